/*
 * Pictures payments as coins flying to the hero. The controller turns each delivery on the battle
 * bus into one coin per position, launched one after another. A coin hops by tween, then homes in
 * frame by frame and deactivates itself on arrival, which frees it for the next launch.
 */
#include "battle/flow/world/coin_fly.h"

#include "battle/buildings/build_hold_service.h"
#include "battle/buildings/building_events.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/silver/castle_income.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/events/events.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/draw/sprites.h"

namespace duskhold {

using namespace engine;

namespace {

namespace Building = Battle::Building;

/// Real seconds of the hop, and between two coins of one delivery.
constexpr float HopTime = 0.3f;
constexpr float Cooldown = 0.2f;
constexpr float Speed = 6;
constexpr float Fast = 0.2f;
constexpr float CoinScale = 0.3f;

} // namespace

void CoinFlyView::OnAttach() {
    Owner().Add<Sprite>(SilverIcon, DrawLayer::Effects);
    Owner().SetLocalScale(CoinScale);
}

// Coins are reused, so the state of the last flight has to be cleared: a leftover isRun would
// start the homing during the hop, and a leftover deltaSpeed would make the coin start too fast.
void CoinFlyView::Launch(Vec2 start, Ref<Object> goal) {
    target = goal;
    isRun = false;
    deltaSpeed = 0;
    Owner().SetPosition(start);
    Owner().SetActive(true);
    const Vec2 hop{CosmeticRandom().Range(-0.5f, 0.5f), CosmeticRandom().Range(0.5f, 2.f)};
    Tweens::Move(Owner(), start + hop, RealSeconds(HopTime)).OnComplete([this] { isRun = true; });
}

void CoinFlyView::OnUpdate() {
    // deltaSpeed is added whole to each step, not scaled by time, so without the zero check a coin
    // would keep flying while game time stands still.
    if (!isRun || Time::Delta(engine::TimeBase::Game) == 0)
        return;
    // With the target gone the coin's own place becomes the goal, so it counts as arrived and
    // hides in this frame.
    const Vec2 goal = target ? target->Position() : Position();
    const Vec2 reached = MoveTowards(Position(), goal, Time::Delta(engine::TimeBase::Game) * Speed + deltaSpeed);
    // At frames of 0.02 s the first step is 0.12 units; after one second deltaSpeed is 0.2 and the
    // step is 0.32.
    deltaSpeed += Time::Delta(engine::TimeBase::Game) * Fast;
    Owner().SetPosition(reached);
    if (reached == goal)
        Owner().SetActive(false);
}

void CoinFlyController::OnFirstFrame() {
    for (const engine::Event<CoinFlyDelivery> event : {Building::FarmBuildIncome, Building::HouseBuildIncome,
                                                       Building::CastleIncome, Building::CancelUpgradeBuilding}) {
        BattleBus().Listen(event, this, [this](const CoinFlyDelivery& flight) { Run(Deliver(flight.positions)); });
    }
}

Task<> CoinFlyController::Deliver(std::vector<Vec2> positions) {
    for (const Vec2 position : positions) {
        // Looked up anew for each coin, since the hero may go during the wait; the rest of the
        // delivery is then dropped.
        const UnitPtr hero = BattleManager::MainHero();
        if (!hero || !hero->HasObject())
            co_return;
        TakeCoin().Launch(position, hero->View().Transform(UnitView::Torso));
        co_await WaitRealSeconds(Cooldown);
    }
}

// An inactive coin counts as free. The list grows only when all its coins are in flight, and never
// shrinks.
CoinFlyView& CoinFlyController::TakeCoin() {
    for (const auto& coin : coinList)
        if (!coin->Owner().ActiveSelf())
            return *coin;
    return *coinList.emplace_back(Owner().AddChild("coin").Add<CoinFlyView>());
}

} // namespace duskhold
