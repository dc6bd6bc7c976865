/// The weapons by family, for the factory, and the shots that several of them fire.
#pragma once

#include "battle/allies/weapons/weapon.h"

namespace duskhold::Weapons {

// melee_weapons.cpp
WeaponParts KnightsSword();
WeaponParts WhirlwindAxe();
WeaponParts BloodScythe();
WeaponParts QuakeHammer();

// ranged_weapons.cpp
WeaponParts HuntersBow();
WeaponParts StormRod();
WeaponParts FrostCrossbow();
WeaponParts TideTrident();
WeaponParts DragonCannon();

// dawn_staff.cpp
WeaponParts DawnStaff();

// sun_prism.cpp
WeaponParts SunPrism();

template <class Active, class Passive>
WeaponParts Make() {
    return {std::make_unique<Active>(), std::make_unique<Passive>()};
}

/// A magic bolt flies the faster, the faster its caster attacks.
float BoltSpeed(const UnitBattleInterface& caster);

} // namespace duskhold::Weapons
