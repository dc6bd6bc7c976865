/*
 * Keeps a sorted list of nearby targets by sweeping at intervals. A sweep asks physics once for
 * everyone in reach, stores them in `ahead`, and `Grow` moves them into `seekTargets` over the
 * following updates as the circle passes their distance. Pruning happens before a sweep and when a
 * caller asks for targets, so between those moments the list may hold the dead.
 */
#include "battle/core/units/target_sensor.h"

#include "battle/core/battle_manager.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"

namespace duskhold {
namespace {

/// Seconds after which a sweep no longer holds the next one back, though its circle may still be growing.
constexpr float SweepHold = 0.22f;
/// A sweep reads this many colliders beyond what its list can hold, since some are dying or wrongly tagged.
constexpr int SweepSlack = 12;

} // namespace

void TargetSensor::OnCreate() {
    // Drawn once for each sensor, so sensors made together do not all sweep on the same frame.
    intervalTimeRefresh = engine::Random().Range(rhythm.shortestPause, rhythm.longestPause);
}

void TargetSensor::OnEnable() {
    // Starts with the pause already spent, so the first night update in which time passes begins a
    // sweep.
    time = intervalTimeRefresh;
}

void TargetSensor::OnDisable() {
    sweepAge = -1;
    ahead.clear();
    isRunning = false;
    timeCheckRunning = 0;
    Reset();
}

void TargetSensor::OnUpdate() {
    if (!IsBound())
        return;
    // Growing is not tied to night, so a sweep under way at daybreak still finishes. It also comes
    // before the refresh, so a new sweep starts growing on the next update.
    if (sweepAge >= 0)
        Grow();
    if (BattleManager::IsNight())
        RefreshTargets();
}

void TargetSensor::RefreshTargets() {
    if (isRunning) {
        // The pause in `time` does not run during the hold. A sweep that ends sooner, such as the
        // attack sensor's 0.2 seconds, lifts the hold itself.
        timeCheckRunning += engine::Time::Delta(engine::TimeBase::Game);
        isRunning = timeCheckRunning <= SweepHold;
        return;
    }
    time += engine::Time::Delta(engine::TimeBase::Game);
    if (time > intervalTimeRefresh)
        ForceRefresh();
}

void TargetSensor::ForceRefresh() {
    time = 0;
    UpdateTargets();
    UpdateCollider();
}

void TargetSensor::UpdateCollider() {
    isRunning = true;
    timeCheckRunning = 0;
    sweepAge = 0;
    ahead.clear();
    const auto colliders = engine::Physics::OverlapCircle(Position(), radius, layerMask, Max + SweepSlack);
    // `Grow` takes from the back, so the nearest must be pushed last. Walking backwards relies on
    // the query answering nearest first.
    for (auto collider = colliders.rbegin(); collider != colliders.rend(); ++collider) {
        const engine::Object& object = (*collider)->Owner();
        if (UnitPtr record = IsTargetValid(object.Tag()) ? U::GetTargetToAttack(object) : nullptr)
            ahead.push_back({(*collider)->WorldShape().DistanceTo(Position()), std::move(record)});
    }
}

void TargetSensor::Grow() {
    sweepAge += engine::Time::Delta(engine::TimeBase::Game);
    const float left = 1 - engine::Clamp01(sweepAge / rhythm.growth);
    // Fast at first, then slowing: with radius 50 and growth of 1 second, at 0.5 seconds `left` is
    // 0.5 and the reach is already 37.5.
    const float reach = radius * (1 - left * left);
    // At full growth all that remain are taken, whatever their distance, so rounding at the rim
    // leaves nobody behind.
    while (!ahead.empty() && (left == 0 || ahead.back().distance <= reach)) {
        const UnitPtr record = std::move(ahead.back().record);
        ahead.pop_back();
        // It may have died since the query, which ran once at the start.
        if (record->IsDie())
            continue;
        // With `Max` 3 and `spare` 1 the list stops at four, and the rest of the sweep is dropped.
        if (std::ssize(seekTargets) >= Max + rhythm.spare)
            return ForceDoneUpdateCollider();
        OnAddTarget(record);
    }
    if (left == 0)
        ForceDoneUpdateCollider();
}

void TargetSensor::ForceDoneUpdateCollider() {
    sweepAge = -1;
    ahead.clear();
    isRunning = false;
    // Units have moved since they were added, so the order is settled anew.
    SortTargets();
}

void TargetSensor::OnAddTarget(const UnitPtr& target) {
    // A sweep finds again those that the list kept from earlier ones.
    if (std::ranges::find(seekTargets, target) == seekTargets.end())
        seekTargets.push_back(target);
    SortTargets();
}

void TargetSensor::UpdateTargets() {
    if (seekTargets.empty())
        return;
    const float range = KeepRange();
    // Squares are compared to spare a root for each target.
    std::erase_if(seekTargets,
                  [&](const UnitPtr& target) { return target->IsDie() || DistanceSquaredTo(*target) > range * range; });
}

bool TargetSensor::Sort(const UnitBattleInterface& a, const UnitBattleInterface& b) const {
    // Strictly less, so targets at equal distance keep their order and do not swap back and forth.
    return DistanceSquaredTo(a) < DistanceSquaredTo(b);
}

void TargetSensor::SortTargets() {
    // By insertion: the lists are short and nearly in order, and it is stable without a buffer.
    for (auto next = seekTargets.begin(); next != seekTargets.end(); ++next)
        for (auto at = next; at != seekTargets.begin() && Sort(**at, **(at - 1)); --at)
            std::iter_swap(at, at - 1);
}

UnitPtr TargetSensor::FirstLiving() const {
    const auto living = std::ranges::find(seekTargets, false, &UnitBattleInterface::IsDie);
    return living == seekTargets.end() ? nullptr : *living;
}

UnitPtr TargetSensor::FirstLivingOrRefresh() {
    UpdateTargets();
    UnitPtr living = FirstLiving();
    if (!living && !isRunning)
        ForceRefresh();
    // Still null after a forced sweep, since the sweep fills the list only in later updates.
    // Callers ask again.
    return living;
}

UnitList TargetSensor::FirstTargets(int count) {
    UpdateTargets();
    // The clamp keeps the range valid: -1 gives an empty list, and 10 with four targets gives
    // four.
    return {seekTargets.begin(), seekTargets.begin() + std::clamp(count, 0, static_cast<int>(seekTargets.size()))};
}

bool TargetSensor::IsTargetValid(engine::Name tag) const {
    // `std::tolower` is undefined for negative values, so each letter passes through `unsigned
    // char`.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // An empty tag list admits every tag.
    return tags.empty() || std::ranges::any_of(tags, [&](engine::Name wanted) {
               return std::ranges::equal(wanted.Text(), tag.Text(), {}, lower, lower);
           });
}

} // namespace duskhold
