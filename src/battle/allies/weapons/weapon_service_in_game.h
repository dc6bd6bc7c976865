/// The equipment in a battle: the hero's weapon, and what the equipped items add to his stats. Nothing here is saved.
#pragma once

#include <memory>
#include <string>

#include "battle/core/units/unit_fwd.h"
#include "core/base/enums.h"
#include "core/base/game_constant.h"

namespace duskhold {

class WeaponBase;

namespace WeaponServiceInGame {

/// What was equipped as the battle began.
struct Picks {
    int HeroPickCache = GameConstant::NULL_NUMBER;
    int WeaponPickCache = GameConstant::NULL_NUMBER;
    std::string IconHeroPickCache;
    std::string IconWeaponPickCache;
    Rarity HeroRarityPickCache = Rarity::Common;
    Rarity HorseRarityPickCache = Rarity::Common;
    Rarity ArtifactRarityPickCache = Rarity::Common;
    Rarity WeaponRarityPickCache = Rarity::Common;
};
const Picks& GetPicks();

/// Arms the hero, after equipping what the player owns if no weapon is equipped.
void InitWeapon();
void RemoveWeapon();
/// Null when he has none.
WeaponBase* CurrentWeapon();
/// One swing of the hero's.
void OnPassive();

/// Adds the equipped items to the hero's base stats, which lose them again when they are next rebuilt.
void ReInitStat();
/// The same for one item and any carrier. An item that is not configured adds nothing.
void AddItemStats(UnitBattleInterface& carrier, int itemId, Rarity rarity, int upgradeCount, int level);

/// Null for an id that is no configured weapon's. Its owner calls `Remove` before dropping it.
std::unique_ptr<WeaponBase> GetWeapon(int id, int level, Rarity rarity, UnitPtr unit);
/// Also null unless a weapon of that id is equipped.
std::unique_ptr<WeaponBase> GetWeaponEquip(int id, int level, Rarity rarity, UnitPtr unit);

} // namespace WeaponServiceInGame
} // namespace duskhold
