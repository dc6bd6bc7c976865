/*
 * Fills the UiLinks slots and registers the notification checks, so that shared interface code can
 * reach the features through plain callables. The lambdas look their answers up when they are
 * called, so they follow the state of the moment. They outlive this function, and therefore
 * capture nothing but, for the growth funds, a pointer to the fund.
 */
#include "app/ui_links.h"

#include "meta/adventure/views/adventure_map_view.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/research/building_research_service.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cards/card_service.h"
#include "meta/free_reward/free_reward_service.h"
#include "meta/gacha/gacha_service.h"
#include "meta/idle/idle_reward_service.h"
#include "meta/items/item_service.h"
#include "meta/mail/mail_service.h"
#include "meta/online_reward/lucky_wheel_service.h"
#include "meta/quests/quest_chests.h"
#include "meta/shop/daily_deals.h"
#include "meta/shop/growth_fund.h"
#include "meta/shop/shop_service.h"
#include "online/cloud_utility.h"
#include "online/views/account_views.h"
#include "tutorial/tutorial_container.h"
#include "ui/links.h"
#include "ui/widgets/notification.h"

namespace duskhold {

void ConnectUiLinks() {
    // Only the grade S itself counts; every other grade answers false.
    UiLinks::Items().isGradeS = [](int itemId) { return ItemService::ItemGrade(itemId) == Grade::S; };
    UiLinks::Items().isSpecialUpgradeItem = ItemService::IsSpecialUpgradeItem;

    UiLinks::Cards().borderPath = CardService::GetIconBorderPath;

    // The service is asked for a condition only while the feature is locked. It takes a list,
    // hence the braces around the single feature.
    UiLinks::Campaign().unlockCondition = [](FeatureType feature) {
        return FeatureService::IsUnlockFeature(feature) ? "" : FeatureService::GetUnlockCondition({feature});
    };
    // This link changes state instead of answering: the stage to play becomes the one that the
    // world map service names at the moment of the call.
    UiLinks::Campaign().pickNextStage = [] {
        WorldMapService::SetStagePlaying(WorldMapService::GetNextStageMaxReached());
    };
    // Leaving a stage is handled as losing it, with the current stage read when the link is
    // called.
    UiLinks::Campaign().abandonStage = [] { ModeService::SetStagePlayingAfterLost(ModeService::CurrentStage()); };

    // Wrapped in a lambda so that the flag is read at each question; its value copied here would
    // stay as it was when the links were connected.
    UiLinks::Tutorial().isRunning = [] { return TutorialContainer::isRunning; };

    UiLinks::Account().cards = AccountCards;
    // Without a signed-in user there is nothing to read the id from, so the test comes before the
    // access and the answer is an empty string.
    UiLinks::Account().userId = [] {
        const auto& user = CloudUtility::GetBackendUser();
        return user ? user->userId : std::string();
    };

    NotificationFactory::Register(NotificationType::TabResearch, BuildingResearchService::IsNotificationCanUpgrade);
    NotificationFactory::Register(NotificationType::ItemInventory, ItemService::IsNotification);
    NotificationFactory::Register(NotificationType::CardInventory, CardService::IsNotification);
    // The gacha check needs a mode, while a notification check takes no arguments, so a lambda
    // fixes the mode for each of the two types.
    NotificationFactory::Register(NotificationType::GachaItemFree,
                                  [] { return GachaService::HaveGachaNoti(GachaMode::Item); });
    NotificationFactory::Register(NotificationType::GachaCard,
                                  [] { return GachaService::HaveGachaNoti(GachaMode::Card); });
    NotificationFactory::Register(NotificationType::Mail, MailService::IsNotification);
    NotificationFactory::Register(NotificationType::Adventure, AdventureButton::IsNotification);
    // One periodic family with something to show is enough, and the search stops at the first. The
    // families are listed by pointer, hence the dereference.
    NotificationFactory::Register(NotificationType::DWMPack, [] {
        return std::ranges::any_of(ShopFamilies::Periodic,
                                   [](const PackFamily* family) { return ShopService::IsNotificationPack(*family); });
    });
    NotificationFactory::Register(NotificationType::ShopGemPack, ShopService::IsNotificationShopGemPack);
    NotificationFactory::Register(NotificationType::ShopGoldPack, ShopService::IsNotificationShopGoldPack);
    NotificationFactory::Register(NotificationType::ShopStaminaPack, ShopService::IsNotificationStaminaPack);
    NotificationFactory::Register(NotificationType::DailyDeal, ShopService::IsNotificationDailyDeal);
    // Lit while the bonus can be claimed: after the first one-press take and until the claim.
    NotificationFactory::Register(NotificationType::FirstPurchased, ShopService::IsNotificationFirstPurchase);
    // The lock is tested first, so the multiplier is not asked for while the feature is locked. A
    // multiplier of 0 leaves the mark off, and anything above it lights the mark.
    NotificationFactory::Register(NotificationType::IdleReward, [] {
        return FeatureService::IsUnlockFeature(FeatureType::IdleReward) && IdleRewardService::GetMultiplierReward() > 0;
    });
    NotificationFactory::Register(NotificationType::FreeReward, FreeRewardService::IsNotification);
    NotificationFactory::Register(NotificationType::LuckyWheel, LuckyWheelService::LuckyWheelIsNotification);
    // Mind the two similar names here: this type takes the PlayRewardAds check, and the combined
    // type below takes the PlayReward check. Swapped, they would still compile.
    NotificationFactory::Register(NotificationType::PlayRewardsAds, LuckyWheelService::PlayRewardAdsIsNotification);
    NotificationFactory::Register(NotificationType::LuckyWheelAndPlayReward,
                                  LuckyWheelService::PlayRewardIsNotification);
    NotificationFactory::Register(NotificationType::DailyQuest, QuestService::CanClaimDailyQuest);
    NotificationFactory::Register(NotificationType::WeeklyQuest, QuestService::CanClaimWeeklyQuest);
    NotificationFactory::Register(NotificationType::Achievement, QuestService::CanClaimAchievement);
    // The claim-all types have checks of their own, separate from those of the quest types above,
    // so a change to one pair does not carry over to the other.
    NotificationFactory::Register(NotificationType::DailyQuestClaimAll, QuestService::CanClaimDailyJustQuest);
    NotificationFactory::Register(NotificationType::WeeklyQuestClaimAll, QuestService::CanClaimWeeklyJustQuest);
    // Only the first pair spells out its type, and the others take theirs from it. The lambda
    // copies the pointer: the list of pairs is gone after the loop, but the pointer still leads to
    // the fund. Capturing by reference would leave the check with a dangling reference.
    for (const auto& [type, fund] : {std::pair{NotificationType::GrowthFundNormal, &GrowthFunds::Normal},
                                     {NotificationType::GrowthFundHard, &GrowthFunds::Hard},
                                     {NotificationType::GrowthFundNightMare, &GrowthFunds::NightMare},
                                     {NotificationType::GrowthFundNormalWorld2, &GrowthFunds::NormalWorld2},
                                     {NotificationType::GrowthFundHardWorld2, &GrowthFunds::HardWorld2},
                                     {NotificationType::GrowthFundNightMareWorld2, &GrowthFunds::NightMareWorld2}})
        NotificationFactory::Register(type, [fund] { return GrowthFundService::IsNotification(*fund); });
}

} // namespace duskhold
