/*
 * Builds the round switches and ties them to the battle. An order switch keeps no truth of its
 * own: a press is passed on as a request, and the switch then shows whatever the hero services
 * answer. The switch for upgrade marks has no such service behind it and just emits an event for
 * each change.
 */
#include "battle/flow/hud/toggles.h"

#include "battle/allies/hero/hero_switches.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "meta/campaign/world_map_service.h"
#include "ui/theme/theme.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr int UpgradeToggleAfterStage = 103000;

} // namespace

RoundToggle::RoundToggle(std::string_view glyph, float size, std::string caption, bool on)
    : WidgetOf(Theme::PartPath("button_round_gold"), Theme::PartPath("button_round_blue"), on),
      iconPath(Theme::Glyph(glyph)), caption(std::move(caption)), size(size) {
    Theme::Audible(Size(size));
}

// Everything scales with the button: at 92 the symbol is about 53 across and the caption may be
// about 110 wide, a little beyond the face.
void RoundToggle::OnAttach() {
    Theme::Icon(*this, iconPath, size * 0.58f).At(Anchor::Centre, {0, -size * 0.04f});
    Theme::Value(*this, caption)
        .SetFontSize(19)
        .At(Anchor::Bottom, {0, -2})
        .Pivot(Anchor::Centre)
        .MaxWidth(size * 1.2f);
}

void OrderToggle::OnCreate() {
    Refresh();
    OnChange([this](bool on) {
        Ask(on);
        // The press has already flipped the switch, so reading the order back undoes that if the
        // request was refused.
        Refresh();
    });
    // Orders can also change without a press here, and this keeps the switch in step.
    BattleBus().Listen(Battle::HeroSwitchesChanged, this, &OrderToggle::Refresh);
}

void OrderToggle::Refresh() {
    SetInteractable(CanChange());
    SetOn(IsGiven());
}

LureContainer::LureContainer() : OrderToggle("banner", 92, Localization::Get("battle", "lure")) {}

bool LureContainer::IsGiven() const {
    return HeroLureService::IsLuring();
}

bool LureContainer::CanChange() const {
    return HeroLureService::CanLure();
}

void LureContainer::Ask(bool on) const {
    HeroLureService::SetLuring(on);
}

PlayerRunningController::PlayerRunningController() : OrderToggle("run", 92, Localization::Get("battle", "run")) {}

bool PlayerRunningController::IsGiven() const {
    return HeroRunService::IsRunning();
}

void PlayerRunningController::Ask(bool on) const {
    HeroRunService::SetRunning(on);
}

ShowHideUpgradeGamePlayContainer::ShowHideUpgradeGamePlayContainer()
    : RoundToggle("upgrade", 64, Localization::Get("battle", "prices"), true) {}

void ShowHideUpgradeGamePlayContainer::OnCreate() {
    OnChange([](bool shown) { BattleBus().Emit(shown ? Battle::OnShowUpgrade : Battle::OnHideUpgrade); });
    // Tested once, at creation, and strictly: a value of exactly 103000 still leaves the switch
    // hidden.
    Show(WorldMapService::StageDifficultyOriginId(WorldMapService::GetStageMaxReached()) > UpgradeToggleAfterStage);
}

} // namespace duskhold
