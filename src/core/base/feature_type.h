/// The features that open as the campaign goes on. The lower-cased name is the key of a feature's title, and the
/// number names its icon.
#pragma once

#include "engine/base/enum_list.h"

namespace duskhold {

// clang-format off
#define DUSKHOLD_FEATURE_TYPES(X) \
    X(BuildingResearch, 2) X(ItemEquipment, 3) X(CardEquipment, 4) X(Shop, 5) X(IdleReward, 6) X(FreeReward, 7) \
    X(Quest, 8) X(LuckyWheel, 9) X(GachaMount, 10) X(GachaArtifact, 11) X(GachaHero, 13) X(HeroShop, 14) \
    X(AdventureMode, 15) X(AdventureHeroPack, 16)
// clang-format on
ENGINE_ENUM_FROM_LIST(FeatureType, DUSKHOLD_FEATURE_TYPES)

} // namespace duskhold
