/*
 * Keeps a sensor's targets for a building and fires volleys at them from a timer. `SetBattle`
 * starts the timer, each tick runs `Attack`, and that calls the `Shoot` of the concrete attack one
 * or more times. The unit must be set before arming, because the interval, the range and the
 * configured values are all read through it.
 */
#include "battle/buildings/towers/building_range_detect.h"

#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "engine/base/random.h"
#include "meta/perks/mount_perks.h"

namespace duskhold {
namespace {

constexpr float ShortestInterval = 0.2f;
/// Real seconds between the volleys of one attack.
constexpr float VolleyGap = 0.15f;

} // namespace

BuildingRangeDetect::BuildingRangeDetect(engine::LayerMask sees) : TargetSensor(0, {0.2f, 0.5f, 0.5f, 0}) {
    layerMask = sees;
    Max = 4;
}

void BuildingRangeDetect::OnInit() {
    ListenBattle(Battle::FinishNight, this, &BuildingRangeDetect::StopAttack);
    // The interval is worked out only in `SetBattle`, so the perk's event arms the attack again,
    // but only during a night.
    ListenUnit(UnitEventName::PerkEvent::Perk3006RareActive, [this] {
        if (IsRunning() && BattleManager::IsNight())
            SetBattle();
    });
}

void BuildingRangeDetect::OnUpdate() {
    TargetSensor::OnUpdate();
    if (!BattleManager::IsNight())
        ClearTarget();
}

// The radius is taken from the stat before the base updates the collider, so a changed range
// counts at once.
void BuildingRangeDetect::UpdateCollider() {
    radius = KeepRange();
    TargetSensor::UpdateCollider();
}

void BuildingRangeDetect::SetBattle() {
    const float interval =
        Configured(BuildingStatTypeInCsv::AttackCoolDown) * (1 - unit->GetStat(RPGStatType::ReductionAttackCooldown));
    thread = ThreadService::IntervalInBattle(std::max(interval, ShortestInterval), "BuildingRangeDetect")
                 .Subscribe([this] { RunBound(Attack()); })
                 .AddTo(this)
                 .Start();
}

// The extra volleys are rounded up: a `MultiShoot` of 1.5 gives two more, three in all, spread
// over 0.3 real seconds. At 0 there is just the first.
engine::Task<> BuildingRangeDetect::Attack() {
    Shoot();
    for (int left = engine::CeilToInt(unit->GetStat(RPGStatType::MultiShoot)); left > 0; --left) {
        co_await engine::WaitRealSeconds(VolleyGap);
        Shoot();
    }
}

// The result may be null, and callers have to check it. The extra search is made only at night and
// only when the list came up empty.
UnitPtr BuildingRangeDetect::GetTarget() {
    UpdateTargets();
    if (seekTargets.empty() && !isRunning && IsRunning() && BattleManager::IsNight())
        ForceRefresh();
    return FirstLiving();
}

float BuildingRangeDetect::Configured(BuildingStatTypeInCsv stat) const {
    return BuildingService::GetBaseStatWithType(unit->UniqueId(), stat);
}

engine::Vec2 BuildingRangeDetect::GetAttackPoint() const {
    const float stray = engine::Random().Range(-0.1f, 0.1f);
    return Position() + attackPoint + engine::Vec2{stray, stray};
}

} // namespace duskhold
