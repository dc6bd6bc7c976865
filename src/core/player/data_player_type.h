/// The keys of the player-data modules. A key's name is the module's entry in the store, so it never changes.
#pragma once

#include "engine/base/enum_list.h"

namespace duskhold {

// clang-format off
#define DUSKHOLD_DATA_PLAYER_TYPES(X) \
    X(PlayerMoney, 1) \
    X(PlayerSetting, 2) \
    X(PlayerTutorial, 3) \
    X(PlayerTime, 4) \
    X(PlayerDailyDeal, 52) \
    X(PlayerDailyPack, 54) \
    X(PlayerWeeklyPack, 55) \
    X(PlayerMonthlyPack, 56) \
    X(PlayerChapterPack, 57) \
    X(PlayerStarterPack, 58) \
    X(PlayerFirstPurchased, 59) \
    X(PlayerLimited, 60) \
    X(PlayerLimitedLogin, 67) \
    X(PlayerWatchAdsPack, 68) \
    X(PlayerLimitedGacha, 69) \
    X(PlayerLimitedOwnedCard, 70) \
    X(PlayerLimitedHero, 104) \
    X(PlayerCountItemAds, 121) \
    X(PlayerDailyQuest, 123) \
    X(PlayerWeeklyQuest, 124) \
    X(PlayerAchievement, 130) \
    X(PlayerRawPack, 132) \
    X(PlayerWorldMap, 133) \
    X(PlayerItem, 134) \
    X(PlayerGacha, 135) \
    X(PlayerCard, 136) \
    X(PlayerBuildingResearch, 137) \
    X(PlayerFreeRewards, 138) \
    X(PlayerLuckyWheel, 139) \
    X(PlayerPlayReward, 140) \
    X(PlayerRewardMode, 141) \
    X(PlayerGachaCard, 142) \
    X(PlayerGachaHero, 143) \
    X(PlayerGrowthFund, 150) \
    X(PlayerGrowthFundHard, 151) \
    X(PlayerGrowthFundNightMare, 152) \
    X(PlayerFeature, 153) \
    X(PlayerSlotCard, 154) \
    X(PlayerGachaArtifact, 155) \
    X(PlayerGachaMount, 156) \
    X(PlayerShop, 157) \
    X(PlayerGameSpeedPackX2, 158) \
    X(PlayerGameSpeedPackX3, 159) \
    X(PlayerGemPack, 160) \
    X(PlayerGoldPack, 161) \
    X(PlayerQuestGrowthFund, 162) \
    X(PlayerAds, 163) \
    X(PlayerNoAdsPack, 164) \
    X(PlayerCoinX2Pack, 165) \
    X(PlayerCoinX3Pack, 166) \
    X(PlayerSaveLoad, 168) \
    X(PlayerAccount, 169) \
    X(PlayerRating, 170) \
    X(PlayerStaminaPack, 171) \
    X(PlayerItemLevel, 172) \
    X(PlayerSpeedGameNew, 173) \
    X(PlayerMail, 174) \
    X(PlayerAdventureMode, 175) \
    X(PlayerAdventurePack, 176) \
    X(PlayerAdventurePassPack, 177) \
    X(PlayerHeroShopPack, 178) \
    X(PlayerAdventureHeroPack, 179) \
    X(PlayerPlayRewardPack, 180) \
    X(PlayerGrowthFundNormalWorld2, 181) \
    X(PlayerGrowthFundHardWorld2, 182) \
    X(PlayerGrowthFundNightMareWorld2, 183)
// clang-format on
ENGINE_ENUM_FROM_LIST(DataPlayerType, DUSKHOLD_DATA_PLAYER_TYPES)

} // namespace duskhold
