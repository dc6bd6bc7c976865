/// The names of the events on the application's bus and the battle's, by feature.
#pragma once

#include "engine/base/name.h"

/// An event whose text is its own name.
#define EVENT(name) inline constexpr engine::Name name = #name

namespace duskhold::EventName {

EVENT(PickStar);

namespace Empty {
/// Where an event is a setting, this one means that nothing is sent.
EVENT(None);
} // namespace Empty

namespace LuckySpin {
EVENT(PreSpin10);
EVENT(PreSpin);
EVENT(SpinSuccess);
EVENT(Spin10Success);
EVENT(PlayRewardAdsSuccess);
} // namespace LuckySpin

namespace FreeRewards {
EVENT(WatchRewardSuccess);
} // namespace FreeRewards

namespace MapEditor {
EVENT(SpawnPlayTest);
EVENT(SaveMap);
EVENT(AddBorder);
EVENT(BackToMapEditor);
EVENT(ResetMap);
EVENT(ShowDecor);
EVENT(HideDecor);
EVENT(PlayTest);
EVENT(ClickUnit);
EVENT(DeleteUnit);
EVENT(BuildHouse);
EVENT(SeekHouse);
EVENT(BuiltFinish);
EVENT(AddOpenBuilding);
EVENT(RemoveOpenBuilding);
EVENT(HighLightBuilding);
EVENT(LowLightBuilding);
EVENT(ChangeStatus);
EVENT(GenMap);
EVENT(LoadMap);
EVENT(ClickUnitInTile);
EVENT(BuildHouseInTile);
EVENT(BuiltHouseInTileFinish);
} // namespace MapEditor

namespace Cheat {
EVENT(ClickRpgStatTest);
} // namespace Cheat

namespace CardInventory {
EVENT(UnEquipCard);
EVENT(EquipCard);
EVENT(ShowUnlockSlotCard);
EVENT(AddSlotCard);
EVENT(SwapEquipCard);
EVENT(CancelEquipCard);
EVENT(UpgradeCardSuccess);
} // namespace CardInventory

namespace ItemInventory {
EVENT(GradeDownSuccess);
EVENT(LevelDownSuccess);
EVENT(FilterItem);
inline constexpr engine::Name UnEquipItemWeapon = "UnEquipItem";
inline constexpr engine::Name EquipItemWeapon = "EquipItem";
EVENT(UpgradeItemSuccess);
EVENT(UnEquipItemInFusion);
EVENT(EquipItemFusion);
EVENT(FusionItemSuccess);
EVENT(SwapEquipItem);
EVENT(CancelEquipItem);
EVENT(MergeAll);
EVENT(MergeAllSuccess);
EVENT(PopItemInventory);
} // namespace ItemInventory

namespace Menu {
EVENT(IdleRewardIn1Minute);
EVENT(UpdateGrowthFundTabHero);
EVENT(UpdateGrowthFundTab);
EVENT(ClaimIdleReward);
} // namespace Menu

namespace WorldMap {
EVENT(ScrollMap);
EVENT(EnterMap);
EVENT(InitData);
EVENT(PassedMap);
EVENT(PassedMapWithStage);
EVENT(PassedStage);
EVENT(PickWorldMap);
EVENT(UILoadMapSuccess);
} // namespace WorldMap

namespace Quest {
EVENT(ClaimDailyQuestReward);
EVENT(HideAllPreviewReward);
EVENT(ClaimWeeklyQuestReward);
EVENT(ClaimAllQuestReward);
EVENT(ClaimChest);
EVENT(ClaimAchievement);
} // namespace Quest

namespace Mail {
EVENT(OpenMail);
EVENT(ClaimRewardMail);
} // namespace Mail

namespace Time {
EVENT(NextDay);
EVENT(ResetDailyFeature);
EVENT(ResetWeeklyFeature);
EVENT(ResetMonthlyFeature);
EVENT(ConnectTimeSuccess);
EVENT(ConnectTimeFail);
} // namespace Time

namespace PurchasedTotalDWM {
EVENT(UpdateViewPurchasedDailyPack);
EVENT(UpdateViewPurchasedWeeklyPack);
EVENT(UpdateViewPurchasedMonthlyPack);
EVENT(ClaimedPurchasedDailyPack);
EVENT(ClaimedPurchasedWeeklyPack);
EVENT(ClaimedPurchasedMonthlyPack);
} // namespace PurchasedTotalDWM

namespace ApplicationStatus {
inline constexpr engine::Name Pause = "AppPause";
inline constexpr engine::Name Quit = "AppQuit";
inline constexpr engine::Name Destroy = "AppDestroy";
} // namespace ApplicationStatus

namespace Resources {
EVENT(UpdateResource);
EVENT(UpdateStamina);
} // namespace Resources

namespace Shop {
EVENT(PurchasedPlayRewardPack);
EVENT(ForceStartLimitedPack);
EVENT(SpecialOffer1InitOrUpdateThread);
EVENT(SpecialOffer2InitOrUpdateThread);
EVENT(SpecialOffer3InitOrUpdateThread);
EVENT(BestOfferInitOrUpdateThread);
EVENT(PurchaseGrowthPack);
EVENT(PurchaseGrowthPackQuest);
EVENT(PurchaseGrowthHardPack);
EVENT(PurchaseGrowthNightMarePack);
EVENT(PurchaseGrowthPackNormalWorld2);
EVENT(PurchaseGrowthPackHardWorld2);
EVENT(PurchaseGrowthPackNightMareWorld2);
EVENT(PickMapGrowthPack);
EVENT(ClaimAllGrowth);
EVENT(ClaimGrowth);
EVENT(ClaimAllGrowthNormalWorld2);
EVENT(ClaimGrowthNormalWorld2);
EVENT(AdventurePassPack);
EVENT(ClaimAllGrowthHard);
EVENT(ClaimGrowthHard);
EVENT(ClaimAllGrowthHardWorld2);
EVENT(ClaimGrowthHardWorld2);
EVENT(ClaimAllGrowthNightMare);
EVENT(ClaimGrowthNightMare);
EVENT(ClaimAllGrowthNightMareWorld2);
EVENT(ClaimGrowthNightMareWorld2);
EVENT(ClaimAllGrowthQuest);
EVENT(ClaimGrowthQuest);
EVENT(ClaimShopStaminaPack);
EVENT(ClaimShopGemPack);
EVENT(ClaimShopGoldPack);
EVENT(UpdateTextPiggyBank);
EVENT(ClaimFirstPurchased);
EVENT(PurchasedSlotCard);
EVENT(PurchasedStarterPack);
EVENT(PurchasedLimitedHero);
EVENT(PurchasedLimitedPassXStage);
EVENT(PurchasedLimitedLogin);
EVENT(PurchasedLimitedWatchAds);
EVENT(PurchasedGameSpeedPackX2);
EVENT(PurchasedGameSpeedPackX3);
EVENT(PurchasedLimitedGacha);
EVENT(PurchasedLimitedOwnedCard);
EVENT(ShowLimitedPack);
EVENT(ShowLimitedPackLogin);
EVENT(ShowLimitedWatchAds);
EVENT(ShowLimitedGacha);
EVENT(ShowLimitedOwnedCard);
EVENT(ShowLimitedPackHero);
EVENT(ClaimDailyDealAdsFree);
EVENT(PopStarterPack);
EVENT(PopFirstPurchased);
EVENT(PopLimitedPackPassedStageX);
EVENT(CheckLimitedOffersRunning);
EVENT(PurchasedBundlePack);
EVENT(GachaItem);
EVENT(GachaCard);
EVENT(UpdateNotiGacha);
EVENT(RerollDailyDeal);
EVENT(NoAdsPack);
EVENT(CoinX2Pack);
EVENT(CoinX3Pack);
EVENT(ScrollChapterPack);
EVENT(ClaimShopAdventurePack);
} // namespace Shop

namespace BuildingResearch {
EVENT(Skip);
EVENT(UpgradeSuccess);
EVENT(PickBuildingResearch);
} // namespace BuildingResearch

namespace Ads {
EVENT(ShowInter);
EVENT(ShowReward);
EVENT(StartAds);
EVENT(FinishAds);
} // namespace Ads

namespace Adventure {
EVENT(UseRelic);
} // namespace Adventure

namespace GamePlay {
EVENT(NextWave);
} // namespace GamePlay

namespace Tutorial {
EVENT(ShowTutorial);
EVENT(CheckTutorialInUI);
EVENT(ClickOutSide);
EVENT(FocusTutorial);
EVENT(CompleteTutorial);
EVENT(CompleteATutorial);
EVENT(CampaignTutorial);
EVENT(EndCampaignTutorial);
EVENT(UpdateRadius);
EVENT(TutorialSeekHero);
EVENT(TutorialGachaEnd);
} // namespace Tutorial

namespace Ui {
EVENT(ClickDiscord);
EVENT(UILoadMapSuccess);
EVENT(PickWorldMap);
EVENT(PickDifficulty);
EVENT(UpdateUpgradeTitleText);
EVENT(Init);
EVENT(UpdateCoinBonusUI);
EVENT(ResearchSuccess);
EVENT(ToastRewardPopSuccess);
EVENT(ShowScrollRewardSuccess);
EVENT(ShowRating);
EVENT(GoCampaign);
EVENT(GoEndless);
EVENT(GoHeroMode);
EVENT(LoadScene);
inline constexpr engine::Name CloseWaiting = "Waiting";
} // namespace Ui

namespace Scene {
EVENT(ShowLoading);
EVENT(LoadSceneStart);
EVENT(LoadSceneFinish);
/// The same event: its listeners hear the overlay both rise and fall.
inline constexpr engine::Name HideLoading = "ShowLoading";
} // namespace Scene

namespace RemoteConfig {
EVENT(InitRemoteConfig);
} // namespace RemoteConfig

namespace Setting {
EVENT(PickLanguage);
} // namespace Setting

namespace AdventureMode {
EVENT(PassNode);
EVENT(PassedStage);
EVENT(BuyRelic);
} // namespace AdventureMode

namespace Feature {
EVENT(UnlockFeature);
EVENT(PopUnlockFeature);
} // namespace Feature

} // namespace duskhold::EventName

#undef EVENT
