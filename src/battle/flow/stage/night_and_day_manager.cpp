/*
 * Drives the change between day and night and, while night lasts, gives the units their orders
 * every frame. FinishDay starts a fade to dark that ends in StartNight; WinWave starts a fade to
 * light that ends in FinishNight and StartDay. OnUpdate goes by three flags: `isNight`,
 * `isPaused`, and `isStop`, which the castle's fall sets and the next day clears. Orders are
 * events on a unit's own observer, so nothing here moves or strikes by itself.
 */
#include "battle/flow/stage/night_and_day_manager.h"

#include "battle/buildings/building_events.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/effects/effect_manager.h"
#include "battle/core/units/unit_events.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "engine/draw/camera.h"
#include "ui/windows/battle_pause.h"

namespace duskhold {
namespace {

namespace Order = UnitEventName::CharacterEvent;

void Give(const CharacterDataContainer& unit, engine::Event<> order) {
    unit.Observer().Emit(order);
}

void Give(const CharacterDataContainer& unit, engine::Event<UnitPtr> order, UnitPtr target) {
    unit.Observer().Emit(order, std::move(target));
}

// The first that applies wins: crowd control, channeling, a victim to attack, a goal to walk to,
// then idling.
void OrderEnemy(CharacterDataContainer& enemy) {
    if (EffectInGameService::IsCC(enemy))
        return Give(enemy, Order::Idle);
    if (EffectInGameService::IsChanneling(enemy))
        return Give(enemy, Order::Channeling);
    UnitPtr victim = enemy.GetTargetToAttack();
    // One that strikes has no use for where it would walk, but a hunter is asked all the same, for what it hears.
    const bool asks = !victim || (enemy.detectTarget && enemy.detectTarget->AskingTells());
    UnitPtr goal = asks ? enemy.GetDetectTarget() : nullptr;
    if (victim)
        Give(enemy, Order::Attack, std::move(victim));
    else if (goal)
        Give(enemy, Order::Move, std::move(goal));
    else
        Give(enemy, Order::Idle);
}

/// With nothing in sight a troop keeps its last order.
void OrderTroop(CharacterDataContainer& troop) {
    // A troop that has no `move` is told to idle even with an enemy in reach.
    if (!troop.move || EffectInGameService::IsCC(troop))
        return Give(troop, Order::Idle);
    // No order is given during a lure, as it would cut across the one the troop is following.
    if (troop.move->IsLuring())
        return;
    // Unlike an enemy, a troop looks for a goal first and asks for a victim only once it has one.
    if (UnitPtr goal = troop.GetDetectTarget()) {
        if (UnitPtr victim = troop.GetTargetToAttack())
            Give(troop, Order::Attack, std::move(victim));
        else
            Give(troop, Order::Move, std::move(goal));
    } else if (troop.move->IsEndDurationLure()) {
        // When a lure has run out with nothing in sight, keeping the last order would keep the
        // troop on the lure's errand.
        Give(troop, Order::Idle);
    }
}

// It is never told to move: with something detected but nobody to attack, it idles.
void OrderScarecrow(CharacterDataContainer& scarecrow) {
    const bool alert = !EffectInGameService::IsCC(scarecrow) && scarecrow.GetDetectTarget();
    if (UnitPtr victim = alert ? scarecrow.GetTargetToAttack() : nullptr)
        Give(scarecrow, Order::Attack, std::move(victim));
    else
        Give(scarecrow, Order::Idle);
}

/// The list is not copied. Should an order change it, the pass ends and the next frame starts over.
void OrderAll(const std::vector<CharacterPtr>& units, void (*order)(CharacterDataContainer&)) {
    // The size is compared before each step. If the second of five orders removes a unit, four are
    // left and the others wait for the next frame.
    for (std::size_t i = 0, count = units.size(); i < count && units.size() == count; ++i)
        if (const CharacterPtr unit = units[i]; !unit->IsDie())
            order(*unit);
}

} // namespace

void NightAndDayManager::OnCreate() {
    engine::Bus& bus = BattleBus();
    bus.Listen(Battle::BuildingMainDie, this, &NightAndDayManager::LoseInNight);
    bus.Listen(Battle::WinWave, this, [this] { Run(OnDay()); });
    bus.Listen(Battle::FinishDay, this, [this] { Run(OnNight()); });
    bus.Listen(Battle::Paused, this, [this] { isPaused = true; });
    bus.Listen(Battle::UnPaused, this, [this] { isPaused = false; });
    bus.Listen(Battle::StartDay, this, [this] { isStartNight = false; });
}

void NightAndDayManager::OnUpdate() {
    if (isPaused || !isNight || isStop)
        return;
    OrderAll(BattleManager::EnemyList(), OrderEnemy);
    OrderAll(BattleManager::AllyList(), OrderTroop);
    OrderAll(BattleManager::ScareRowList(), OrderScarecrow);
}

engine::Task<> NightAndDayManager::OnNight() {
    // True from the start of dusk until StartDay, whereas `isNight` turns true only once the fade
    // is over.
    isStartNight = true;
    SoundManager::Play(MusicType::music_go_night, false);
    FadeTo(1, Duration);
    // The wait and the fade both run on game time, so they stay together when the clock's scale
    // changes.
    co_await engine::WaitGameSeconds(Duration);
    BattleBus().Emit(Battle::StartNight);
    isNight = true;
}

engine::Task<> NightAndDayManager::OnDay() {
    FadeTo(0, Duration);
    // `isNight` is still set during this fade, so units go on getting orders until BeginDay.
    co_await engine::WaitGameSeconds(Duration);
    BeginDay();
}

// The light returns at once and the orders stop, though `isNight` stays set.
void NightAndDayManager::LoseInNight() {
    FadeTo(0, 0);
    isStop = true;
}

// FinishNight goes out before StartDay, so what belongs to the night, such as the challenges'
// hearing of spawns, is closed before the day opens.
void NightAndDayManager::BeginDay() {
    isNight = false;
    BattleBus().Emit(Battle::FinishNight);
    BattleBus().Emit(Battle::StartDay);
    isStop = false;
}

void NightAndDayManager::FadeTo(float darkness, float seconds) {
    // A fade still running would go on writing `night` against the new value, as when the castle
    // falls before dusk has ended.
    fade.Kill();
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera)
        return;
    if (seconds > 0)
        fade = engine::Tweens::To(camera.Get(), camera->night, darkness, engine::GameSeconds(seconds))
                   .SetEase(engine::Ease::InOutSine);
    else
        camera->night = darkness;
}

} // namespace duskhold
