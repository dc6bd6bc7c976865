/// The traits that a building can gain with a level, and what they tell the rest of the battle.
#pragma once

#include "battle/core/stats/stat.h"
#include "engine/base/enum.h"

namespace duskhold {

/// A trait's number ends the keys of its texts and the name of its icon.
BOOST_DEFINE_ENUM_CLASS(Trait, None, RoyalMastery, BuilderGuild, Magic_Armor, AssassinTraining, Commander, CastleUp,
                        GodlyCurse, Knight, Spear, Flail, Berserker, Longbow, Crossbow, Hunter, FireArrow, Fortress,
                        Ballista, HotOil, Church, ProsperousFarm, ExplodingFarm, ScareCrow, MagicWinds)

/// The payload of "StartCommanderTrait": what the hero's lure gives to the troops that follow it.
struct CommanderDelivery {
    ModifierPtr moveSpeed;
    ModifierPtr attack;
    float durationAttack = 0;
};

/// The payload of "StartTowerTrait".
struct TowerTraitDelivery {
    /// The tower's battle id.
    int uId = -1;
    Trait trait = Trait::None;
};

} // namespace duskhold
