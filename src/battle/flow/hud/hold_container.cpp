/*
 * Builds the battle's action controls and switches the go-night button with the battle bus.
 * `OnAttach` makes the widgets, which `OnCreate` then fills and ties to events, so it has to come
 * first. A press of go-night only announces the day's end; the button comes back when a night
 * finishes. The revive bar listens to no event: it is set from the hero's countdown in each late
 * update.
 */
#include "battle/flow/hud/hold_container.h"

#include "battle/allies/hero/hero_revive_service.h"
#include "battle/buildings/building_logic.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/hud/indicators.h"
#include "battle/flow/hud/skill_button.h"
#include "battle/flow/hud/toggles.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "engine/anim/tween.h"
#include "meta/campaign/mode_service.h"
#include "ui/theme/theme.h"

namespace duskhold {

using namespace engine;

void ShowTextToNight::OnAttach() {
    Image& panel = Theme::Panel(*this).Width(340);
    text = Theme::Value(panel);
    fillImg = Theme::ProgressBar(panel, Theme::Tone::Gold);
}

void ShowTextToNight::SetText(std::string_view words, float fill) {
    text->SetText(words);
    // The bar takes only 0 to 1, so a fill of 1.2 shows as full.
    fillImg->SetValue(Clamp01(fill));
    Show();
}

void HoldContainer::OnAttach() {
    SkillButton& action = AddChild<SkillButton>("button_action").At(Anchor::BottomRight, {-28, -26});
    indicators->KeepClearOf(action);
    // The markers keep clear of the rays too, which reach beyond the button while the skill is ready.
    indicators->KeepClearOf(action.Rays());
    indicators->KeepClearOf(AddChild<LureContainer>("button_lure").At(Anchor::BottomRight, {-186, -26}));
    indicators->KeepClearOf(AddChild<PlayerRunningController>("button_run").At(Anchor::BottomRight, {-298, -26}));

    // The picker hides the button's holder, so that it never has to know whether the button was shown.
    Widget& holder = AddChild("go_night_holder").Cover();
    // Hiding the holder leaves the button's own shown state alone, so showing it again can't bring
    // up a button that the night has hidden.
    BattleBus().Listen(Battle::StopPlayer, &holder, [&holder] { holder.Hide(); });
    BattleBus().Listen(Battle::FinishStopPlayer, &holder, [&holder] { holder.Show(); });
    auto& button = Theme::RoundButton(holder, "button_go_night", Theme::Glyph("moon"), Theme::Tone::Violet, 124);
    button.SetCaption(Localization::Get("battle", "go_night")).OnClick([this] { GoNight(); });
    // Hidden until the main building reaches level 1 or a night finishes.
    goNight = button.At(Anchor::BottomRight, {-34, -192}).Hidden();
    Image& pay = Theme::Pill(button).Padding({10, 2, 14, 2}).At(Anchor::Top, {0, -6}).Pivot(Anchor::Centre);
    payPill = pay;
    Theme::Icon(pay, SilverIcon, 28);
    silverBonus = Theme::Value(pay);
    indicators->KeepClearOf(button);
    indicators->KeepClearOf(pay);

    textToRevive = AddChild<ShowTextToNight>("revive_bar").At(Anchor::Bottom, {0, -130}).IgnorePresses().Hidden();
}

void HoldContainer::OnCreate() {
    SetupMoneyRequire();
    Bus& bus = BattleBus();
    bus.Listen(Battle::FinishNight, this, &HoldContainer::ShowGoNight);
    bus.Listen(Battle::StartDay, this, &HoldContainer::StartDay);
    bus.Listen(Battle::StartNight, this, &HoldContainer::StartNight);
    bus.Listen(Battle::Building::BuildOrUpgradeSuccess, this, &HoldContainer::BuildOrUpgradeSuccess);
    // Once the battle is decided there is nothing left to command.
    bus.Listen(Battle::Win, this, [this] { Hide(); });
    bus.Listen(Battle::Lose, this, [this] { Hide(); });
}

void HoldContainer::GoNight() {
    // The flag is set before the event goes out, so a second press, or one made while listeners
    // are still at work, ends no second day.
    if (std::exchange(isNight, true))
        return;
    BattleBus().Emit(Battle::FinishDay);
    goNight->Hide();
}

void HoldContainer::StartDay() {
    SetupMoneyRequire();
    isNight = false;
}

// Also covers a night that begins without a press of the button.
void HoldContainer::StartNight() {
    isNight = true;
    goNight->Hide();
}

// Only the main building at level 1 counts; its later upgrades and other buildings leave the
// button as it is.
void HoldContainer::BuildOrUpgradeSuccess(const UnitPtr& building) {
    if (building && building == BattleManager::MainBuilding() && building->Level() == 1)
        ShowGoNight();
}

void HoldContainer::ShowGoNight() {
    goNight->Show();
    // Starts at half size and springs to full in 0.3 real seconds, whatever the game's speed.
    goNight->Owner().SetLocalScale(0.5f);
    Tweens::Scale(goNight->Owner(), 1, RealSeconds(0.3f)).SetEase(Ease::OutBack);
}

// The percent is used as a plain factor: a drop of 200 at 0.1 gives a bonus of 20.
void HoldContainer::SetupMoneyRequire() {
    const float silver = ModeService::GetSpawnDataByWave().silverDropMax;
    const float bonus = silver * EconomyInGameService::GetLastBonusWavePercent();
    silverBonus->SetText("+" + ToText(bonus));
    // A night that pays nothing, such as the last one, promises nothing.
    payPill->Show(bonus > 0);
}

void HoldContainer::OnLateUpdate() {
    const std::optional<HeroReviveService::Countdown> countdown = HeroReviveService::Current();
    if (!countdown) {
        // Without a countdown the bar is hidden once, then left alone.
        if (textToRevive->IsShown())
            textToRevive->HideText();
        return;
    }
    // The bar fills as the wait runs out: with 3 of 10 seconds remaining it stands at 0.7.
    const std::string seconds = U::FormatNumber(countdown->remaining, RoundingType::NotRounding, 1);
    textToRevive->SetText(Localization::Get("battle", "revive_in", seconds),
                          1 - Fraction(countdown->remaining, countdown->interval));
}

} // namespace duskhold
