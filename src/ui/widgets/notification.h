/// Red dots: the mark on a button behind which something waits. Every answer is worked out afresh.
#pragma once

#include "engine/anim/tween.h"
#include "engine/base/event.h"
#include "engine/ui/views.h"

namespace duskhold {

enum class NotificationType {
    None = -1,
    FreeReward,
    DailyQuest,
    Achievement,
    LuckyWheel,
    PlayRewardsAds,
    AllQuest,
    GachaItemFree = 8,
    TabHome = 10,
    LuckyWheelAndPlayReward = 13,
    TabResearch,
    IdleReward,
    FirstPurchased,
    WeeklyQuest,
    GachaCard,
    DailyQuestClaimAll,
    WeeklyQuestClaimAll,
    ShopNoti,
    DailyDeal,
    CardInventory,
    ItemInventory,
    GrowthFundNormal,
    GrowthFundHard,
    GrowthFundNightMare,
    AllGrowthFund,
    ShopGemPack,
    ShopGoldPack,
    ShopStaminaPack,
    DWMPack,
    Mail,
    GrowthFundNormalWorld2,
    GrowthFundHardWorld2,
    GrowthFundNightMareWorld2,
    GrowthFundWorld2,
    GrowthFundWorld1,
    Discord,
    Adventure,
};

namespace NotificationFactory {

/// Gives a type its feature's test; `app/` does so at start-up. The types that sum up others (`AllQuest`, `TabHome`,
/// `ShopNoti`, the groups of funds) know their members already, and ask a test of their own last.
void Register(NotificationType type, std::function<bool()> logic);
/// False for a type without a test.
bool IsNotification(NotificationType type);

} // namespace NotificationFactory

/// Shows a dot on the corner of its widget while any of its types is lit:
/// `button.With<NotificationView>(NotificationType::Mail, std::vector<engine::AnyEvent>{Mail::OpenMail})`.
class NotificationView final : public engine::Component {
public:
    /// It looks when it is shown, and two frames after each of the events on the application's bus.
    NotificationView(NotificationType type, std::vector<engine::AnyEvent> eventIdList, bool isAnim = false,
                     std::vector<NotificationType> bonusNotifications = {});

    bool IsLit() const { return notification->IsShown(); }
    /// The dot shows only while `allows` does too, as a feature's button while the campaign has not opened it: a dot
    /// says that something can be done there now.
    void OnlyWhile(std::function<bool()> allows) { gate = std::move(allows); }

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Task<> Recheck();
    void UpdateView();

    std::vector<NotificationType> types;
    std::function<bool()> gate;
    std::vector<engine::AnyEvent> eventIdList;
    bool isAnim;
    engine::Ref<engine::Image> notification;
    engine::Tween tween;
};

} // namespace duskhold
