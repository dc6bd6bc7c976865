/*
 * Times the hero's return on the battle bus: his death starts a coroutine that publishes the time
 * left each frame and ends by sending `HeroRevive`. Nightfall and daybreak set the flag that the
 * loop tests, so a new day cuts the wait short. Listeners and coroutine share one lifetime, which
 * `Destroy` renews.
 */
#include "battle/allies/hero/hero_revive_service.h"

#include "battle/allies/hero/hero.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"

namespace duskhold::HeroReviveService {
namespace {

engine::Lifetime battle;
/// From the press that calls the night, or the night itself, until the next day.
bool isNight = false;
std::optional<Countdown> countdown;

engine::Task<> CountDownToRevival() {
    const float interval = BattleManager::MainHero()->GetStat(RPGStatType::RespawnCooldown);
    // A cooldown of 0, or a death by day, skips the loop.
    for (float remaining = interval; remaining > 0 && isNight;
         remaining -= engine::Time::Delta(engine::TimeBase::Game)) {
        countdown = Countdown{remaining, interval};
        co_await engine::WaitFrames();
    }
    // Cleared first, so that listeners of `HeroRevive` already find no countdown.
    countdown.reset();
    BattleBus().Emit(Battle::HeroRevive);
}

} // namespace

void Init() {
    Destroy();
    engine::Bus& bus = BattleBus();
    for (const engine::Event<> dusk : {Battle::FinishDay, Battle::StartNight})
        bus.Listen(dusk, &battle, [] { isNight = true; });
    bus.Listen(Battle::StartDay, &battle, [] { isNight = false; });
    bus.Listen(Battle::HeroDie, &battle, [] { engine::Run(&battle, CountDownToRevival()); });
}

void Destroy() {
    battle.Renew();
    isNight = false;
    countdown.reset();
}

std::optional<Countdown> Current() {
    return countdown;
}

} // namespace duskhold::HeroReviveService
