/// Red dots: the mark on a button behind which something waits. Every answer is worked out afresh.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/base/enum_list.h"
#include "engine/base/event.h"
#include "engine/ui/views.h"

namespace duskhold {

/// Each kind of dot, by a number of its own.
// clang-format off
#define DUSKHOLD_NOTIFICATIONS(X) \
    X(None, -1) X(FreeReward, 0) X(DailyQuest, 1) X(Achievement, 2) X(LuckyWheel, 3) X(PlayRewardsAds, 4) \
    X(AllQuest, 5) X(GachaItemFree, 8) X(TabHome, 10) X(LuckyWheelAndPlayReward, 13) X(TabResearch, 14) \
    X(IdleReward, 15) X(FirstPurchased, 16) X(WeeklyQuest, 17) X(GachaCard, 18) X(DailyQuestClaimAll, 19) \
    X(WeeklyQuestClaimAll, 20) X(ShopNoti, 21) X(DailyDeal, 22) X(CardInventory, 23) X(ItemInventory, 24) \
    X(GrowthFundNormal, 25) X(GrowthFundHard, 26) X(GrowthFundNightMare, 27) X(AllGrowthFund, 28) \
    X(ShopGemPack, 29) X(ShopGoldPack, 30) X(ShopStaminaPack, 31) X(DWMPack, 32) X(Mail, 33) \
    X(GrowthFundNormalWorld2, 34) X(GrowthFundHardWorld2, 35) X(GrowthFundNightMareWorld2, 36) \
    X(GrowthFundWorld2, 37) X(GrowthFundWorld1, 38) X(Discord, 39) X(Adventure, 40)
// clang-format on

ENGINE_ENUM_FROM_LIST(NotificationType, DUSKHOLD_NOTIFICATIONS)

namespace NotificationFactory {

/// Gives a type its feature's test; `app/` does so at start-up. The types that sum up others (`AllQuest`, `TabHome`,
/// `ShopNoti`, the groups of funds) know their members already, and ask a test of their own last.
void Register(NotificationType type, std::function<bool()> logic);
/// False for a type without a test.
bool IsNotification(NotificationType type);
/// The types that neither sum up others nor have a test, named as "NotificationFactory::Register(Mail)": such a dot
/// would never show, so start-up stops on one.
std::vector<std::string> Unconnected();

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
