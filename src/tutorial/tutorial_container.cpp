/*
 * Moves the tutorial along a fixed table of steps: a locked step opens once its predecessor is
 * passed and its feature is unlocked. The statuses live in the saved `PlayerTutorial` record,
 * while `listed`, `isCompletedTut` and `askedLocation` belong to the session. `Init` has to run
 * first, as it fills `listed`, from which questions about a location are answered. After that
 * screens ask through `CheckTutorial`, and `SetTutorialStatus` writes a status, opens what
 * follows, saves and announces a pass.
 */
#include "tutorial/tutorial_container.h"

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "engine/base/log.h"
#include "meta/campaign/feature_service.h"
#include "online/tracking_service.h"
#include "tutorial/player_tutorial.h"

namespace duskhold::TutorialContainer {
namespace {

using enum TutorialStep;

struct StepRule {
    TutorialStep step;
    // `Campaign2` and `Home` are one value, so the barrack steps and `go_to_battle` answer to the
    // same location.
    Location location;
    /// It opens once this step is passed and this feature is unlocked.
    std::optional<TutorialStep> after;
    // Left empty, `after` or `feature` sets no condition: `welcome_first` opens at once, while
    // `go_to_shop` waits for both `go_to_shop_2` and `CardEquipment`.
    std::optional<FeatureType> feature;
};

/// In ascending order.
constexpr StepRule rules[] = {
    {welcome_first, Location::Campaign1},
    {try_joystick, Location::Campaign1, welcome_first},
    {try_normal_attack, Location::Campaign1, try_joystick},
    {go_to_upgrade_castle, Location::Campaign1, try_normal_attack},
    {try_to_upgrade_castle, Location::Campaign1, go_to_upgrade_castle},
    {try_go_to_night, Location::Campaign1, try_to_upgrade_castle},
    {try_to_upgrade_house, Location::Campaign1, try_go_to_night},
    {show_npc_content_house, Location::Campaign1, try_to_upgrade_house},
    {try_to_upgrade_tower, Location::Campaign1, show_npc_content_house},
    {show_npc_content_tower, Location::Campaign1, try_to_upgrade_tower},
    {go_to_upgrade_castle_2, Location::Campaign1, show_npc_content_tower},
    {try_to_upgrade_castle_2, Location::Campaign1, go_to_upgrade_castle_2},
    {try_to_upgrade_barrack, Location::Campaign2, confirm_battle},
    {try_to_command_barrack, Location::Campaign2, try_to_upgrade_barrack},
    {go_to_building_research, Location::UI, welcome_first},
    {upgrade_in_building_research, Location::BuildingResearch, go_to_building_research},
    {confirm_research, Location::BuildingResearchConfirm, upgrade_in_building_research},
    {go_to_battle, Location::Home, confirm_research},
    {confirm_battle, Location::PreBattle, go_to_battle},
    {go_to_shop, Location::CardInventory, go_to_shop_2, FeatureType::CardEquipment},
    {go_to_gacha_card_tab, Location::Shop, go_to_shop},
    {gacha_card_success, Location::ShopCard, go_to_gacha_card_tab},
    {equip_card, Location::CardInventory, go_to_equip_card},
    {go_to_shop_2, Location::ItemEquipment, go_to_building_research, FeatureType::ItemEquipment},
    {go_to_gacha_item_tab, Location::Shop, go_to_shop_2},
    {gacha_hero_success, Location::Shop, go_to_gacha_item_tab},
    {equip_hero, Location::ItemInventory, go_to_equip_item},
    {go_to_equip_card, Location::CardInventory, gacha_card_success},
    {go_to_equip_item, Location::ItemEquipment, gacha_hero_success},
    {confirm_equip_card, Location::CardEquipment, equip_card},
    {confirm_equip_item, Location::ItemEquipment2, equip_hero},
};

/// The steps that were still to pass at the last `Init`.
std::vector<const StepRule*> listed;
Location askedLocation = Location::Custom;
bool isCompletedTut = false;

PlayerTutorial& Module() {
    return DataPlayer::GetModule<PlayerTutorial>();
}

const StepRule* RuleOf(TutorialStep step) {
    const auto* rule = std::ranges::find(rules, step, &StepRule::step);
    return rule == std::end(rules) ? nullptr : rule;
}

/// Opens the step if its time has come.
TutorialStatus UpdateStatus(const StepRule& rule) {
    // `Status` is asked anew each time, since its reference is good only until the next call and
    // asking about `after` may add an entry.
    if (Module().Status(rule.step) == TutorialStatus::Lock &&
        (!rule.after || Module().Status(*rule.after) == TutorialStatus::Passed) &&
        (!rule.feature || FeatureService::IsUnlockFeature(*rule.feature)))
        Module().Status(rule.step) = TutorialStatus::Open;
    return Module().Status(rule.step);
}

void UpdateTutorial() {
    if (isCompletedTut)
        return;
    isCompletedTut = true;
    // `&=` does not short-circuit, so the steps behind the first unpassed one are still updated.
    // One sweep is enough in whatever order, because a step opens on a `Passed` status, which the
    // sweep never sets.
    for (const StepRule& rule : rules)
        isCompletedTut &= UpdateStatus(rule) == TutorialStatus::Passed;
    if (isCompletedTut)
        AppBus().Emit(TutorialContainer::CompleteTutorial);
}

} // namespace

void Init() {
    listed.clear();
    for (const StepRule& rule : rules)
        if (UpdateStatus(rule) != TutorialStatus::Passed)
            listed.push_back(&rule);
    isCompletedTut = listed.empty();
    // The saved flag can only turn on here: if it is set and the table has one new step, `listed`
    // holds one rule and `isCompletedTut` is false, but the record still says true.
    Module().dataBase.isCompletedTut |= isCompletedTut;
    Module().Save();
}

void ClearData() {
    listed.clear();
    isCompletedTut = false;
    isRunning = false;
    currentStep = welcome_first;
}

bool IsCompleted() {
    return isCompletedTut;
}

Location CurrentLocation() {
    return askedLocation;
}

std::optional<TutorialStep> GetTutorial(Location location) {
    // Table order decides between several open steps; those passed since `Init` are still listed
    // and drop out by their status. Updating here also catches a feature unlocked since the last
    // change of a status.
    for (const StepRule* rule : listed)
        if (rule->location == location && UpdateStatus(*rule) == TutorialStatus::Open)
            return rule->step;
    return std::nullopt;
}

bool CheckTutorial(Location location, bool show) {
    askedLocation = location;
    const std::optional<TutorialStep> step = isCompletedTut ? std::nullopt : GetTutorial(location);
    if (step && show)
        AppBus().Emit(TutorialContainer::ShowTutorial, *step);
    return step.has_value();
}

TutorialStatus GetTutorialStatus(TutorialStep step) {
    if (RuleOf(step))
        return Module().Status(step);
    engine::Log::Error(" !!!   TutorialStep error :" + engine::EnumName(step));
    // A step without a rule counts as passed, so `FundLessonDraw` adds nothing for it and
    // `SetTutorialStatus` does not report it.
    return TutorialStatus::Passed;
}

bool FundLessonDraw(TutorialStep step, MoneyType currency) {
    if (IsPassed(step))
        return false;
    MoneyService::AddOne(currency, currency == MoneyType::Gem ? LessonDrawGems : 1);
    return true;
}

void SetTutorialStatus(TutorialStep step, TutorialStatus status) {
    // Read before the write: passing a step again still saves and emits `CompleteATutorial`, but
    // it is not reported to tracking a second time.
    const TutorialStatus before = GetTutorialStatus(step);
    if (RuleOf(step))
        Module().Status(step) = status;
    // On the pass that completes the tutorial, `CompleteTutorial` goes out from here, before the
    // save and before `CompleteATutorial`.
    UpdateTutorial();
    Module().Save();
    if (status != TutorialStatus::Passed)
        return;
    if (before != TutorialStatus::Passed)
        TrackingService::Send(AnalyticsEvent::tutorial,
                              {.step_id = std::to_string(static_cast<int>(step)), .step_name = engine::EnumName(step)});
    isRunning = false;
    AppBus().Emit(TutorialContainer::CompleteATutorial);
}

void SetTutorialDoneInLocation(Location location) {
    // Walks a copy, because each pass emits events, and a listener that called `Init` or
    // `ClearData` would change `listed` under the loop.
    for (const StepRule* rule : std::vector(listed))
        if (rule->location == location)
            SetTutorialStatus(rule->step, TutorialStatus::Passed);
}

void DoneAllTutorial() {
    for (const StepRule& rule : rules)
        SetTutorialStatus(rule.step, TutorialStatus::Passed);
}

void SetCompleteAllTut() {
    Module().PassAll();
    // From now on `CheckTutorial` answers false and `UpdateTutorial` returns early, so a later
    // pass does not send `CompleteTutorial`.
    isCompletedTut = true;
}

void SkipAll() {
    SetCompleteAllTut();
    Module().dataBase.isCompletedTut = true;
    Module().Save();
    isRunning = false;
    // Comes last, so that listeners find the record saved and `isRunning` already false.
    AppBus().Emit(TutorialContainer::CompleteTutorial);
}

} // namespace duskhold::TutorialContainer
