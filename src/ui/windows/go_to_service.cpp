/*
 * Finds the way from a quest target to its window. QuestGoTo looks the target up in Routes, checks
 * its feature, closes the top modal and runs the route's `arrive`; the draw routes go on through
 * Go, which opens the shop and clicks a tab. A locked route closes nothing and shows its
 * condition.
 */
#include "ui/windows/go_to_service.h"

#include "core/scenes/scene_constant.h"
#include "core/time/delay_service.h"
#include "engine/ui/controls.h"
#include "ui/links.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using namespace engine;

namespace {

struct Route {
    QuestGoToType target;
    std::optional<FeatureType> needs;
    /// Runs when the top modal has closed.
    void (*arrive)();
};

// A route with empty `needs` has no lock. MainMenu arrives by doing nothing, as closing the modal
// is all it takes.
constexpr Route Routes[] = {
    {QuestGoToType::MainMenu, {}, [] {}},
    {QuestGoToType::CardInventory, FeatureType::CardEquipment, [] { UILoader::ShowModal(ModalKey::CardInventory); }},
    {QuestGoToType::ItemInventory, FeatureType::ItemEquipment, [] { UILoader::ShowModal(ModalKey::ItemInventory); }},
    {QuestGoToType::IdleReward, FeatureType::IdleReward, [] { UILoader::ShowModal(ModalKey::IdleReward); }},
    {QuestGoToType::GachaCard, {}, [] { GoToService::Go(GoToType::GachaCard); }},
    {QuestGoToType::GachaItem, {}, [] { GoToService::Go(GoToType::GachaItem); }},
    {QuestGoToType::FreeReward, {}, [] { UILoader::ShowModal(ModalKey::FreeReward); }},
    {QuestGoToType::GoCampaign,
     {},
     [] {
         UiLinks::Campaign().pickNextStage();
         UILoader::ShowModal(ModalKey::PreBattle);
     }},
};

Task<> OpenShop(GoToType target) {
    if (!co_await UILoader::ShowModal(ModalKey::Shop) || target == GoToType::Shop)
        co_return;
    // The tab is looked up some frames after the shop has opened. If it or its button is not
    // found, the shop stays as it opened.
    co_await WaitFrames(5);
    if (const Ref<Object> tab = Scene::Find(target == GoToType::GachaItem ? "TabGachaItem" : "TabGachaSkill"))
        if (const Ref<Button> button = tab->Get<Button>())
            button->Click();
}

// The route is taken by value, so the coroutine keeps its own copy across the wait.
Task<> Follow(Route route) {
    co_await UILoader::PopModal();
    route.arrive();
}

} // namespace

void GoToService::Go(GoToType target) {
    if (!SceneConstant::IsInAnyBattle())
        RunInApp(OpenShop(target));
}

void GoToService::QuestGoTo(QuestGoToType target) {
    const Route* route = std::ranges::find(Routes, target, &Route::target);
    if (route == std::end(Routes))
        return;
    // An empty condition means that the way is open; a target without `needs` skips the question.
    const std::string condition = route->needs ? UiLinks::Campaign().unlockCondition(*route->needs) : "";
    if (condition.empty())
        RunInApp(Follow(*route));
    else
        UILoader::ShowNotification(condition);
}

} // namespace duskhold
