/*
 * Pulls troops along with the hero between two events of the battle bus. `StartLure` places the
 * lure point and switches on a circle around him; a troop that the circle reports is listed, given
 * the commander's speed and told on its own bus whom to follow, while `OnUpdate` keeps the point
 * under him. `EndLure`, or the loss of his unit, goes through `ResetAllLure`, which undoes this
 * for the listed troops still standing.
 */
#include "battle/allies/hero/hero_lure.h"

#include "battle/allies/hero/hero_switches.h"
#include "battle/buildings/traits/trait.h"
#include "battle/buildings/traits/trait_kinds.h"
#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/core/units/unit_queries.h"
#include "core/events/events.h"
#include "engine/draw/effect_view.h"
#include "engine/scene/scene.h"

namespace duskhold {
namespace {

constexpr float LureRadius = 3.5f;

} // namespace

void HeroLure::OnAttach() {
    area = Owner().AddChild("lure");
    area->SetActive(false);
    area->SetLayer(static_cast<int>(GameLayers::Attack));
    area->Add<engine::Collider>(engine::Shape::Circle(LureRadius))
        .Report({this, GetLife()}, engine::MaskOf(GameLayers::Ally));
    engine::Object& ring = area->AddChild("ring");
    // The same constant scales the picture and sizes the collider, so the two grow together.
    ring.SetLocalScale(LureRadius);
    ring.Add<engine::EffectView>("aura_command", engine::TimeBase::Game);
}

void HeroLure::OnInit() {
    ListenBattle(Battle::Trait::StartCommanderTrait, this, &HeroLure::StartCommanderTrait);
    ListenBattle(Battle::StartLure, this, &HeroLure::OnEnableLure);
    ListenBattle(Battle::EndLure, this, &HeroLure::OnDisableLure);
}

void HeroLure::StartCommanderTrait(const CommanderDelivery& delivery) {
    commanderSpeed = delivery.moveSpeed;
}

void HeroLure::OnEnableLure() {
    // The point has to exist before the circle goes on, because `OnUpdate` dereferences it
    // unchecked whenever the circle is active.
    engine::Ref<engine::Object>& lurePoint = BattleManager::State().lurePoint;
    if (!lurePoint)
        lurePoint = engine::Scene::Create("LurePoint");
    lurePoint->SetPosition(Position());
    area->SetActive(true);
}

void HeroLure::OnDisableLure() {
    area->SetActive(false);
    ResetAllLure();
}

void HeroLure::OnUpdate() {
    if (IsBound() && area->ActiveSelf())
        BattleManager::State().lurePoint->SetPosition(Position());
}

void HeroLure::OnTriggerEnter(engine::Collider& other) {
    const UnitPtr troop = U::GetTargetToAttack(other.Owner());
    // A scarecrow cannot follow, and would only hold its fire.
    if (!troop || !BattleManagerExtension::IsTroop(troop->UnitId()) || (BattleManager::IsNight() && troop->IsDie()))
        return;
    AddLure(troop);
    troop->Observer().Emit(UnitEventName::TroopEvent::OnLure, unit);
}

void HeroLure::AddLure(const UnitPtr& troop) {
    RecheckList();
    // A troop that leaves the circle stays listed, so riding past it again must not add the same
    // bonus twice.
    if (std::ranges::count(lureList, troop) > 0)
        return;
    BattleManager::BonusStats(troop, RPGStatType::MoveSpeed, commanderSpeed);
    lureList.push_back(troop);
}

void HeroLure::RecheckList() {
    // By day nobody is registered, which would count them all as dead.
    if (BattleManager::IsNight())
        std::erase_if(lureList, [](const UnitPtr& troop) { return troop->IsDie(); });
}

void HeroLure::ResetAllLure() {
    // The list is emptied before the first event goes out, so handlers cannot disturb the loop and
    // a second call finds nothing to undo.
    for (const UnitPtr& troop : std::exchange(lureList, {})) {
        // The bus of a fallen troop may by now be that of its replacement.
        if (!troop->HasObject() || troop->CurrentHealth() <= 0)
            continue;
        troop->Observer().Emit(UnitEventName::TroopEvent::EndLure);
        BattleManager::RemoveStat(troop, RPGStatType::MoveSpeed, commanderSpeed);
    }
}

} // namespace duskhold
