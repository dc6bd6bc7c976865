/*
 * Holds what each tower attack does in a volley: which targets come first, what is spawned and
 * what happens when it arrives. The plain attack spawns a missile for each target and launches it
 * with callbacks for a hit and for a landing without damage. Those callbacks run after the volley
 * is over, so they hold their own references and check what may be gone by then. Hot oil adds a
 * second timer to the arrows, and the church sends healing instead of damage.
 */
#include "battle/buildings/towers/tower_attacks.h"

#include "battle/core/damage.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/hits/movers.h"
#include "core/data/paths.h"
#include "core/sound/sound_manager.h"

namespace duskhold {
namespace {

using Missile = engine::Ref<BattleComponent>;

/// Units a second.
constexpr float ArrowSpeed = 10;
constexpr float BoltSpeed = 32;

Missile SpawnSkill(const std::string& name, engine::Vec2 position, BattleDelivery delivery = {}) {
    return BattleExtension::Spawn(PathOf(PathResourceUtils::pathBuildingSkill, name), position, std::move(delivery));
}

/// Ends the missile where it is.
FlightCallback Landing(Missile missile) {
    return [missile] {
        if (!missile)
            return;
        missile->ShowImpact(missile->Position());
        missile->SwitchOff();
    };
}

// Keeps the target's id, not the target. The tower's damage is read on impact, so a stat that
// changes during the flight counts.
FlightCallback Hit(Missile missile, const UnitPtr& tower, const UnitPtr& target) {
    return [missile, tower, targetId = target->UniqueId()] {
        BattleManager::TakeDamageByBuilding(tower, tower->GetStat(RPGStatType::RangeDamage), targetId, 0,
                                            DamageType::MeleeDamage);
        Landing(missile)();
    };
}

void FlyStraight(Missile missile, const UnitPtr& tower, const UnitPtr& target, float speed) {
    MoveToTarget::Execute(missile->Owner(), U::AimPoint(*target), speed, Hit(missile, tower, target), Landing(missile));
}

/// The place of the unit's tag among the favourites; after them all when it is none of them.
std::ptrdiff_t Rank(const UnitBattleInterface& unit, std::initializer_list<engine::Name> favourites) {
    // A tag that is not found gives the length of the list. With two favourites the ranks are 0, 1
    // and 2 for all others.
    return std::ranges::find(favourites, unit.UnitTransform().Tag()) - favourites.begin();
}

bool IsUnhurt(const UnitPtr& unit) {
    return unit->HealthFraction() >= 1;
}

} // namespace

void BuildingTowerBasicAttack::Shoot() {
    const UnitList targets = GetTargetList(TargetCount());
    // One sound for the whole volley, however many missiles fly, and none without targets.
    if (!targets.empty())
        SoundManager::Play(SoundGamePlay::arrow_shoot_1);
    for (const UnitPtr& target : targets)
        Launch(SpawnSkill(bullet, GetAttackPoint()), target);
}

void BuildingTowerBasicAttack::Launch(Missile missile, const UnitPtr& target) {
    // Handed to the flight for when it needs another target. The missile flies straight on to the
    // sensor's next target, or lands if there is none or if the tower's sensor is gone.
    // `FlyStraight` takes no such callback, so the second flight is not redirected.
    const auto retarget = [missile, tower = unit, sensor = engine::Ref(this)] {
        if (const UnitPtr next = sensor && missile ? sensor->GetTarget() : nullptr)
            FlyStraight(missile, tower, next, ArrowSpeed);
        else
            Landing(missile)();
    };
    BezierAttack::Run(target, missile->Owner(), ArrowSpeed, Hit(missile, unit, target), Landing(missile), retarget);
}

// Both numbers are cut before they are added: 2.6 and 1.6 give 3, not 4.
int BuildingTowerFortress::TargetCount() const {
    return engine::Truncate(Configured(BuildingStatTypeInCsv::TowerTargetCount)) + ExtraTargets();
}

bool BuildingTowerFortress::Sort(const UnitBattleInterface& a, const UnitBattleInterface& b) const {
    // Pairs compare by rank first and by distance second. A `BuildingDestroyer` 3 units away, (0,
    // 9), comes before an untagged foe 1 unit away, (1, 1).
    const auto key = [this](const auto& foe) {
        return std::pair(Rank(foe, {"BuildingDestroyer"}), DistanceSquaredTo(foe));
    };
    return key(a) < key(b);
}

// A bolt flies straight and gets no new target on the way.
void BuildingTowerBalista::Launch(Missile missile, const UnitPtr& target) {
    FlyStraight(missile, unit, target, BoltSpeed);
}

bool BuildingTowerBalista::Sort(const UnitBattleInterface& a, const UnitBattleInterface& b) const {
    const auto key = [this](const auto& foe) {
        return std::pair(Rank(foe, {"BuildingDestroyer", "Tanker"}), DistanceSquaredTo(foe));
    };
    return key(a) < key(b);
}

// The oil has a timer of its own beside the arrows. Its interval is the configured one, without
// the reduction and the lower limit that the arrows have.
void BuildingTowerHotOil::SetBattle() {
    BuildingTowerBasicAttack::SetBattle();
    threadSkill =
        ThreadService::IntervalInBattle(Configured(BuildingStatTypeInCsv::SkillCoolDown), "BuildingTowerHotOil")
            .Subscribe([this] { Pour(); })
            .AddTo(this)
            .Start();
}

// Must end both timers. The sensor's `FinishNight` listener calls this override too, as the call
// is virtual.
void BuildingTowerHotOil::StopAttack() {
    BuildingTowerBasicAttack::StopAttack();
    threadSkill.Dispose();
}

// Pours on every tick without asking for targets. The damage is worked out once for each pour and
// is the same for every foe it touches: 40 at 1.5 gives 60.
void BuildingTowerHotOil::Pour() {
    SoundManager::Play(SoundGamePlay::arrow_shoot_1);
    const float damage =
        unit->GetStat(RPGStatType::RangeDamage) * Configured(BuildingStatTypeInCsv::SkillPercentDamage);
    const auto scald = [tower = unit, damage](const UnitPtr& foe) {
        BattleManager::TakeDamageByBuilding(tower, damage, foe->UniqueId(), 0, DamageType::MeleeDamage);
    };
    SpawnSkill("skill_hot_oil", Position(), {.unit = unit->GetUnit(), .target = Owner(), .OnTriggerAction = scald});
}

void BuildingTowerChurch::Shoot() {
    // An attack of 50 with a healing of 0.3 restores 15 health to each target.
    const float heal = Configured(BuildingStatTypeInCsv::Attack) * Configured(BuildingStatTypeInCsv::SkillHealing);
    for (const UnitPtr& target : GetTargetList(ExtraTargets() + 1)) {
        const Missile missile = SpawnSkill("skill_church", GetAttackPoint());
        const auto arrive = [missile, target, heal] {
            Landing(missile)();
            // The target may have died while the missile flew, and the dead are not healed.
            if (!target->IsDie())
                target->HealthChange(heal, true);
        };
        BezierAttack::Run(target, missile->Owner(), ArrowSpeed, arrive, Landing(missile));
    }
}

void BuildingTowerChurch::OnAddTarget(const UnitPtr& target) {
    if (!IsUnhurt(target))
        BuildingRangeDetect::OnAddTarget(target);
}

// `OnAddTarget` keeps the unhurt out, but a target can be healed after it was added, so the list
// is cleared of them after each update.
void BuildingTowerChurch::UpdateTargets() {
    BuildingRangeDetect::UpdateTargets();
    std::erase_if(seekTargets, IsUnhurt);
}

// Lowest health in points first, not in share: 25 of 50 comes before 30 of 300. Distance has no
// say.
bool BuildingTowerChurch::Sort(const UnitBattleInterface& a, const UnitBattleInterface& b) const {
    return a.CurrentHealth() < b.CurrentHealth();
}

} // namespace duskhold
