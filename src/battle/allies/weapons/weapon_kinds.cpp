/*
 * Builds a weapon from its item id through a table of makers, and works out how fast a magic bolt
 * flies.
 */
#include "battle/allies/weapons/weapon_kinds.h"

#include "battle/core/battle_manager.h"

namespace duskhold {

std::unique_ptr<WeaponBase> WeaponInGameFactory::Get(WeaponType type) {
    using enum WeaponType;
    using namespace Weapons;
    static constexpr std::pair<WeaponType, WeaponParts (*)()> kinds[] = {
        {WeaponDefault, KnightsSword}, {Weapon1, HuntersBow},    {Weapon2, WhirlwindAxe},  {Weapon3, StormRod},
        {Weapon4, DawnStaff},          {Weapon5, BloodScythe},   {Weapon6, FrostCrossbow}, {Weapon7, TideTrident},
        {Weapon9, SunPrism},           {Weapon12, DragonCannon}, {Weapon13, QuakeHammer},
    };
    for (const auto& [key, make] : kinds)
        if (key == type)
            return std::make_unique<WeaponBase>(make());
    return nullptr;
}

float Weapons::BoltSpeed(const UnitBattleInterface& caster) {
    const float attackSpeed = BattleManager::GetStat(caster.UniqueId(), RPGStatType::AttackSpeed);
    // An attack speed of 2 gives 30; at 0 or below the bolt flies at a fixed 150, so it never
    // stands still.
    return attackSpeed > 0 ? 15 * attackSpeed : 150;
}

} // namespace duskhold
