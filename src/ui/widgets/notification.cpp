/*
 * Decides which dots are lit and shows them. NotificationFactory keeps one shared map of tests by
 * type and works out the summing types from their members; NotificationView asks it about its own
 * types and shows or hides the dot. The view looks on enable and after its events, so an answer
 * that changes without an event goes unnoticed until the next look.
 */
#include "ui/widgets/notification.h"

#include <map>

#include "core/events/events.h"
#include "core/time/delay_service.h"
#include "platform/preferences.h"
#include "ui/theme/theme.h"

namespace duskhold {

using namespace engine;

namespace {

using enum NotificationType;

// Built on first use, so Register works however early it is called. Registering a type again,
// Discord included, replaces its test.
std::map<NotificationType, std::function<bool()>>& Tests() {
    static std::map<NotificationType, std::function<bool()>> tests{
        {Discord, [] { return platform::Preferences::GetInt("first_time_click_discord") == 0; }},
    };
    return tests;
}

// Members may sum up others themselves: TabHome reaches LuckyWheel through
// LuckyWheelAndPlayReward. IsNotification follows these lists recursively, so they must never form
// a circle.
std::vector<NotificationType> MembersOf(NotificationType type) {
    switch (type) {
    case AllQuest: return {DailyQuest, Achievement, WeeklyQuest};
    case LuckyWheelAndPlayReward: return {LuckyWheel, PlayRewardsAds};
    case TabHome: return {LuckyWheelAndPlayReward, Achievement, DailyQuest, FreeReward};
    case ShopNoti: return {GachaItemFree, GachaCard, DailyDeal};
    case GrowthFundWorld1: return {GrowthFundNormal, GrowthFundHard, GrowthFundNightMare};
    case GrowthFundWorld2: return {GrowthFundNormalWorld2, GrowthFundHardWorld2, GrowthFundNightMareWorld2};
    case AllGrowthFund: return {GrowthFundWorld1, GrowthFundWorld2};
    default: return {};
    }
}

} // namespace

void NotificationFactory::Register(NotificationType type, std::function<bool()> logic) {
    Tests()[type] = std::move(logic);
}

bool NotificationFactory::IsNotification(NotificationType type) {
    const auto test = Tests().find(type);
    // Members are asked first, and one that is lit ends the search. An empty function counts as no
    // test.
    return std::ranges::any_of(MembersOf(type), IsNotification) ||
           (test != Tests().end() && test->second && test->second());
}

std::vector<std::string> NotificationFactory::Unconnected() {
    std::vector<std::string> unconnected;
    for (const auto& [type, name] : Enumerators<NotificationType>) {
        const auto test = Tests().find(type);
        if (type != None && MembersOf(type).empty() && (test == Tests().end() || !test->second))
            unconnected.push_back("NotificationFactory::Register(" + std::string(name) + ")");
    }
    return unconnected;
}

NotificationView::NotificationView(NotificationType type, std::vector<AnyEvent> eventIdList, bool isAnim,
                                   std::vector<NotificationType> bonusNotifications)
    : types(std::move(bonusNotifications)), eventIdList(std::move(eventIdList)), isAnim(isAnim) {
    types.insert(types.begin(), type);
}

void NotificationView::OnAttach() {
    notification = Theme::Dot(*Owner().Get<Widget>()).Hidden();
}

void NotificationView::OnEnable() {
    for (const AnyEvent event : eventIdList)
        AppBus().Listen(event, this, [this] { Run(Recheck()); });
    if (isAnim) {
        // Pulses between full opacity and about 0.47.
        tween = Tweens::Value(this, 1, 120.f / 255, GameSeconds(0.35f),
                              [this](float alpha) { notification->SetOpacity(alpha); });
        tween.SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopKind::Yoyo);
    }
    UpdateView();
}

void NotificationView::OnDisable() {
    AppBus().StopAll(this);
    // Drops a recheck that is still waiting for its two frames, which could otherwise show the dot
    // again after the Hide below.
    StopRoutines();
    tween.Kill();
    notification->Hide();
}

Task<> NotificationView::Recheck() {
    co_await WaitFrames(2);
    UpdateView();
}

void NotificationView::UpdateView() {
    // The gate is asked first, so while it is closed no test runs.
    notification->Show((!gate || gate()) && std::ranges::any_of(types, NotificationFactory::IsNotification));
}

} // namespace duskhold
