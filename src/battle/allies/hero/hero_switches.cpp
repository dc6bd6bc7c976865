/*
 * Keeps the hero's two orders and announces their changes on the battle bus. A setter refuses when
 * the order cannot be given or would change nothing; otherwise it stores the new state first and
 * then acts on it, the run through a stat modifier and the lure through events. `Init` begins with
 * `Destroy`, which renews the lifetime that the listeners and the rest timer hang on, so calling
 * it twice does not double them.
 */
#include "battle/allies/hero/hero_switches.h"

#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"

namespace duskhold {
namespace HeroRunService {
namespace {

engine::Lifetime battle;
ModifierPtr modifier;

// Brings the stat in line with the order, so callers change the order first. It does nothing
// without a hero or before `Init`.
void Apply() {
    const UnitPtr& hero = BattleManager::MainHero();
    if (!hero || !modifier)
        return;
    if (IsRunning())
        BattleManager::BonusStats(hero, RPGStatType::MoveSpeed, modifier);
    else
        BattleManager::RemoveStat(hero, RPGStatType::MoveSpeed, modifier);
}

} // namespace

void Init() {
    Destroy();
    // One modifier serves the whole battle, since removal is asked for with the same pointer that
    // was added.
    modifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, Bonus);
    engine::Bus& bus = BattleBus();
    // At dusk the hero's stats are built anew, without the bonus.
    bus.Listen(Battle::FinishDay, &battle, Apply);
    // The registry has cleared the order at the day's start; the bonus goes with it.
    bus.Listen(Battle::StartDay, &battle, [] {
        Apply();
        BattleBus().Emit(Battle::HeroSwitchesChanged);
    });
}

void Destroy() {
    battle.Renew();
    modifier = nullptr;
}

bool IsRunning() {
    return BattleManager::State().HeroActiveFastRun;
}

bool CanRun() {
    return modifier && BattleManager::MainHero();
}

bool SetRunning(bool running) {
    if (!CanRun() || running == IsRunning())
        return IsRunning();
    BattleManager::State().HeroActiveFastRun = running;
    Apply();
    BattleBus().Emit(Battle::HeroSwitchesChanged);
    return running;
}

} // namespace HeroRunService

namespace HeroLureService {
namespace {

engine::Lifetime battle;
bool isOn = false;
bool isResting = false;

engine::Task<> Rest() {
    co_await engine::WaitRealSeconds(RestSeconds);
    isResting = false;
    BattleBus().Emit(Battle::HeroSwitchesChanged);
}

} // namespace

void Init() {
    Destroy();
    engine::Bus& bus = BattleBus();
    bus.Listen(Battle::FinishNight, &battle, [] {
        // Resting is set before `EndLure` goes out, so a listener that tries to switch the lure
        // back on is refused.
        isResting = true;
        if (std::exchange(isOn, false))
            BattleBus().Emit(Battle::EndLure);
        BattleBus().Emit(Battle::HeroSwitchesChanged);
    });
    bus.Listen(Battle::StartDay, &battle, [] { engine::Run(&battle, Rest()); });
}

void Destroy() {
    battle.Renew();
    isOn = false;
    isResting = false;
}

bool IsLuring() {
    return isOn;
}

bool CanLure() {
    return !isResting;
}

bool SetLuring(bool luring) {
    if (!CanLure() || luring == isOn)
        return isOn;
    isOn = luring;
    BattleBus().Emit(luring ? Battle::StartLure : Battle::EndLure);
    BattleBus().Emit(Battle::HeroSwitchesChanged);
    return isOn;
}

} // namespace HeroLureService
} // namespace duskhold
