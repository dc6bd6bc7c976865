/*
 * Ties a source to the battle bus and turns its events into overridable hooks. StartSettled
 * subscribes and joins at once but delays the first run; Leave undoes both.
 */
#include "battle/flow/phase_source.h"

#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"

namespace duskhold {

void PhaseSource::StartSettled() {
    // Listening starts before the wait, so a night that begins within those frames reaches
    // OnStartNight before OnInit has run.
    InitEvent();
    AddSource();
    engine::Run(this, Settle());
}

engine::Task<> PhaseSource::Settle() {
    co_await engine::WaitFrames(SettleFrames);
    OnInit();
    OnExecute();
}

void PhaseSource::Leave() {
    RemoveSource();
    RemoveEvent();
}

void PhaseSource::InitEvent() {
    BattleBus().Listen(Battle::StartDay, this, &PhaseSource::StartDay);
    BattleBus().Listen(Battle::StartNight, this, &PhaseSource::StartNight);
    BattleBus().Listen(Battle::FinishDay, this, &PhaseSource::FinishDay);
    BattleBus().Listen(Battle::FinishNight, this, &PhaseSource::FinishNight);
}

// Mirrors InitEvent pair by pair. An override of either must call this class's version too, or the
// four phases are lost or stay subscribed.
void PhaseSource::RemoveEvent() {
    BattleBus().Stop(Battle::StartDay, this, &PhaseSource::StartDay);
    BattleBus().Stop(Battle::StartNight, this, &PhaseSource::StartNight);
    BattleBus().Stop(Battle::FinishDay, this, &PhaseSource::FinishDay);
    BattleBus().Stop(Battle::FinishNight, this, &PhaseSource::FinishNight);
}

void PhaseSource::StartDay() {
    if (dawnFrames == 0)
        OnStartDay();
    else
        engine::Run(this, Dawn());
}

engine::Task<> PhaseSource::Dawn() {
    co_await engine::WaitFrames(dawnFrames);
    OnStartDay();
}

} // namespace duskhold
