/*
 * Feeds the hero two lists of enemies. The reach sensor has a standing circle whose enter and exit
 * reports add and remove targets, and it prunes the dead and sorts on a timer; the wide sensor
 * sorts and trims its list before the inherited `UpdateCollider` runs. Both wake at `StartNight`
 * and are switched off by `LoseInNight`.
 */
#include "battle/allies/hero/hero_targeting.h"

#include "battle/core/battle_manager.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "engine/base/random.h"
#include "tutorial/battle_tutorial.h"
#include "tutorial/first_battle.h"

namespace duskhold {
namespace {

constexpr float LeastReach = 2;
/// How many of a sweep's finds the wide sensor keeps when the next one begins.
constexpr std::size_t KeptTargets = 3;

} // namespace

void HeroDetectToAttack::OnAttach() {
    layerMask = Masks::Enemies;
    engine::Object& object = Owner().AddChild("reach");
    object.SetLayer(static_cast<int>(GameLayers::Attack));
    circle = object.Add<engine::Collider>(engine::Shape::Circle(LeastReach));
    // Off until `UpdateRadius` has measured his range, at nightfall or when the tutorial asks.
    circle->SetEnabled(false);
    circle->Report({this, GetLife()}, layerMask);
}

void HeroDetectToAttack::OnInit() {
    sortInterval = engine::Random().Range(0.2f, 0.3f);
    ListenBattle(Battle::StartNight, [this] { RunBound(UpdateRadius()); });
    ListenBattle(BattleTutorial::UpdateRadius, [this] { RunBound(UpdateRadius()); });
    ListenBattle(BattleTutorial::CampaignTutorial, [this] { isTutorial = true; });
    ListenBattle(BattleTutorial::EndCampaignTutorial, [this] { isTutorial = false; });
    ListenBattle(Battle::LoseInNight, this, &HeroDetectToAttack::LoseInNight);
}

engine::Task<> HeroDetectToAttack::UpdateRadius() {
    // His weapon's range is added on the same event.
    co_await engine::WaitFrames(3);
    // An attack range of 1.2 gives a radius of 2, and one of 6 stays 6.
    radius = std::max(unit->GetStat(RPGStatType::AttackRange), LeastReach);
    circle->SetRadius(radius);
    circle->SetEnabled(true);
}

void HeroDetectToAttack::LoseInNight() {
    // Switched off before the list is cleared, so no later entry fills it again.
    circle->SetEnabled(false);
    ClearTarget();
}

void HeroDetectToAttack::OnUpdate() {
    // By day, outside the tutorial, the `||` stops before the timer is touched. With an interval
    // of 0.25 and frames of 0.1 seconds, the third frame brings it to 0.3 and sorts.
    if ((!BattleManager::IsNight() && !isTutorial) ||
        (sinceSort += engine::Time::Delta(engine::TimeBase::Game)) <= sortInterval)
        return;
    sinceSort = 0;
    UpdateTargets();
    SortTargets();
}

void HeroDetectToAttack::OnTriggerEnter(engine::Collider& other) {
    const UnitPtr target = IsTargetValid(other.Owner().Tag()) ? U::GetTargetToAttack(other.Owner()) : nullptr;
    if (target && !target->IsDie())
        OnAddTarget(target);
}

void HeroDetectToAttack::OnTriggerExit(engine::Collider& other) {
    RemoveTarget(U::GetTargetToAttack(other.Owner()));
}

void HeroDetectToAttack::UpdateTargets() {
    std::erase_if(seekTargets, [](const UnitPtr& target) { return target->IsDie(); });
}

UnitList HeroDetectToAttack::GetTargetList(int count) {
    return FirstTargets(count < 0 ? std::numeric_limits<int>::max() : count);
}

HeroDetectTarget::HeroDetectTarget() : ICharacterDetectTarget({1, 1, 1, 0}) {
    layerMask = Masks::Enemies;
    Max = 10;
}

void HeroDetectTarget::OnInit() {
    ListenBattle(Battle::StartNight, [this] {
        SetEnabled(true);
        ClearTarget();
    });
    ListenBattle(Battle::LoseInNight, [this] { SetEnabled(false); });
}

void HeroDetectTarget::UpdateCollider() {
    SortTargets();
    // Sorting has to come first, or the cut could drop near targets. Seven finds shrink to three,
    // while two stay two, since `resize` must not grow the list with empty entries.
    seekTargets.resize(std::min(seekTargets.size(), KeptTargets));
    ICharacterDetectTarget::UpdateCollider();
}

} // namespace duskhold
