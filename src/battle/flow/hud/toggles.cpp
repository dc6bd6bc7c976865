#include "battle/flow/hud/toggles.h"

#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "meta/campaign/world_map_service.h"
#include "ui/theme/theme.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr float RunBonus = 10;
/// Real seconds of a new day in which the fresh troops cannot be lured yet.
constexpr float LureRest = 2;
constexpr int UpgradeToggleAfterStage = 103000;

} // namespace

RoundToggle::RoundToggle(std::string_view glyph, float size, std::string caption, bool on)
    : WidgetOf(Theme::PartPath("button_round_gold"), Theme::PartPath("button_round_blue"), on),
      iconPath(Theme::Glyph(glyph)), caption(std::move(caption)), size(size) {
    Theme::Audible(Size(size));
}

void RoundToggle::OnAttach() {
    Theme::Icon(*this, iconPath, size * 0.58f).At(Anchor::Centre, {0, -size * 0.04f});
    Theme::Value(*this, caption)
        .SetFontSize(19)
        .At(Anchor::Bottom, {0, -2})
        .Pivot(Anchor::Centre)
        .MaxWidth(size * 1.2f);
}

LureContainer::LureContainer() : RoundToggle("banner", 92, Localization::Get("battle", "lure")) {}

void LureContainer::OnCreate() {
    OnChange([](bool luring) { BattleBus().Emit(luring ? Battle::OnLure : Battle::EndLure); });
    BattleBus().Listen(Battle::FinishNight, this, [this] {
        SetInteractable(false);
        SetOn(false);
    });
    BattleBus().Listen(Battle::StartDay, this, [this] { Run(StartDay()); });
}

Task<> LureContainer::StartDay() {
    co_await WaitRealSeconds(LureRest);
    SetInteractable(true);
}

PlayerRunningController::PlayerRunningController()
    : RoundToggle("run", 92, Localization::Get("battle", "run")),
      modifier(U::GetRpgStatModifier(RPGStatModType::BaseAdd, RunBonus)) {}

void PlayerRunningController::OnCreate() {
    OnChange([this](bool running) { ChangeRunning(running); });
    // At dusk the hero's stats are built anew, without the bonus.
    BattleBus().Listen(Battle::FinishDay, this, [this] { ChangeRunning(IsOn()); });
    BattleBus().Listen(Battle::StartDay, this, [this] { SetOn(false); });
}

void PlayerRunningController::ChangeRunning(bool running) {
    BattleManager::State().HeroActiveFastRun = running;
    const UnitPtr& hero = BattleManager::MainHero();
    if (!hero)
        return;
    if (running)
        BattleManager::BonusStats(hero, RPGStatType::MoveSpeed, modifier);
    else
        BattleManager::RemoveStat(hero, RPGStatType::MoveSpeed, modifier);
}

ShowHideUpgradeGamePlayContainer::ShowHideUpgradeGamePlayContainer()
    : RoundToggle("upgrade", 64, Localization::Get("battle", "prices"), true) {}

void ShowHideUpgradeGamePlayContainer::OnCreate() {
    OnChange([](bool shown) { BattleBus().Emit(shown ? Battle::OnShowUpgrade : Battle::OnHideUpgrade); });
    Show(WorldMapService::StageDifficultyOriginId(WorldMapService::GetStageMaxReached()) > UpgradeToggleAfterStage);
}

} // namespace duskhold
