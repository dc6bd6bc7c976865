/*
 * Decides whom a troop walks to and whom it can hit. The troop's own events switch a lure flag in
 * its sensors, and a shared sort puts the preferred foes first and leaves ties to the base sensor.
 * The plain attack sensor asks the physics for a new list every fraction of a second and in
 * between drops those who died or moved out of reach. The one for hero-like troops keeps a radius
 * that follows the attack range. The spider takes its prey from a perk event and falls back on the
 * main hero.
 */
#include "battle/allies/troops/troop_targeting.h"

#include "battle/allies/hero/hero_lure.h"
#include "battle/allies/troops/special_troops.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "meta/perks/hero_summon_perks.h"

namespace duskhold {
namespace {

using namespace UnitEventName;

/// How many enemies one look takes in.
constexpr int MostTargets = 10;
constexpr float LeastReach = 1;

// Lower goes first, so a "Tanker" comes before a "BuildingDestroyer", and both before the rest.
int ThreatRank(const UnitBattleInterface& enemy) {
    const engine::Name tag = enemy.UnitTransform().Tag();
    return tag == "Tanker" ? 0 : tag == "BuildingDestroyer" ? 1 : 2;
}

} // namespace

template <class Sensor>
TroopSensor<Sensor>::TroopSensor(engine::LayerMask layers, TroopPreference preference) : preference(preference) {
    this->layerMask = layers;
    if (preference == TroopPreference::MostHealth)
        this->Max = MostTargets;
}

template <class Sensor>
void TroopSensor<Sensor>::OnInit() {
    isOnLure = false;
    this->ListenUnit(TroopEvent::OnLure, [this] { isOnLure = true; });
    this->ListenUnit(TroopEvent::EndLure, [this] { isOnLure = false; });
    this->ListenUnit(CharacterEvent::Die, [this] { isOnLure = false; });
}

template <class Sensor>
bool TroopSensor<Sensor>::Sort(const UnitBattleInterface& a, const UnitBattleInterface& b) const {
    // Equal health falls through to the base order: of 50, 80 and 80, the two 80s come first and
    // Sensor::Sort decides between them.
    if (preference == TroopPreference::MostHealth && a.CurrentHealth() != b.CurrentHealth())
        return a.CurrentHealth() > b.CurrentHealth();
    if (preference == TroopPreference::Tankers && ThreatRank(a) != ThreatRank(b))
        return ThreatRank(a) < ThreatRank(b);
    return Sensor::Sort(a, b);
}

// The members are defined in this file, so a sensor built on another base needs its own line here
// or it will not link.
template class TroopSensor<ICharacterDetectTarget>;
template class TroopSensor<ICharacterAttackTarget>;

void TroopSpiderDetectTarget::SetupDefaultTarget() {
    defaultTarget = BattleManager::MainHero();
}

void TroopSpiderDetectTarget::OnInit() {
    // Its own copy: the perk and the other spiders must not lose what this one drops.
    ListenUnit(PerkEvent::Perk4006RareActive, [this](const UnitList& targets) {
        seekTargets = targets;
        SortTargets();
    });
}

UnitPtr TroopSpiderDetectTarget::GetTarget() {
    UpdateTargets();
    const UnitPtr prey = FirstLiving();
    return prey ? prey : defaultTarget;
}

float TroopDetectToAttack::Reach() const {
    return std::max(unit->GetStat(RPGStatType::AttackRange), LeastReach);
}

void TroopDetectToAttack::OnUpdate() {
    // The timer starts at 0, so the first update of a bound sensor looks at once. An unbound one
    // does not count down.
    if (!IsBound() || (timeCheck -= engine::Time::Delta(engine::TimeBase::Game)) > 0)
        return;
    // The random step keeps troops that spawned together from all asking in the same frame.
    timeCheck = engine::Random().Range(0.1f, 0.2f);
    CheckForTargets();
}

void TroopDetectToAttack::CheckForTargets() {
    // The cap comes before the sort, so the preference orders only the ten or fewer that the query
    // returned.
    seekTargets = U::FindTargetInCircle(Position(), Reach(), layerMask, MostTargets, tags);
    SortTargets();
}

void TroopDetectToAttack::UpdateTargets() {
    // To the outline, as the look measures. To the centre, an archer would halt at a big foe's edge and never shoot.
    std::erase_if(seekTargets, [this, reach = Reach()](const UnitPtr& target) {
        if (target->IsDie())
            return true;
        const auto body = target->GetUnit().Owner().Get<engine::Collider>();
        // A foe whose centre is 5 away but whose outline is 3 away stays in a reach of 3.5. One
        // without a collider has no outline to measure and stays until the next look.
        return body && body->WorldShape().DistanceTo(Position()) > reach;
    });
}

void TroopSpecialDetectToAttack::OnInit() {
    TroopSensor::OnInit();
    UpdateRadius();
    // The radius is a copy of the stat, so it is read again at nightfall and whenever the troop
    // announces a change.
    ListenBattle(Battle::StartNight, this, &TroopSpecialDetectToAttack::UpdateRadius);
    ListenUnit(TroopEvent::UpdateRadius, this, &TroopSpecialDetectToAttack::UpdateRadius);
}

void TroopSpecialDetectToAttack::UpdateRadius() {
    radius = std::max(unit->GetStat(RPGStatType::AttackRange), LeastReach);
}

} // namespace duskhold
