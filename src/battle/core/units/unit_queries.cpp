/*
 * Turns physics overlaps into battle units or scene objects. Both circle searches pass the layer
 * mask and the count to the engine and filter by tag afterwards, so the count limits the colliders
 * read, not the results promised. GetTargetToAttack is the step from an object to its unit, which
 * FindTargetInCircle takes for each collider whose tag is accepted. No state is kept between
 * calls.
 */
#include "battle/core/units/unit_queries.h"

#include "battle/core/units/unit_battle_interface.h"
#include "engine/base/enum.h"
#include "engine/physics/physics.h"

namespace duskhold {
namespace {

bool Accepts(const TagList& tags, const engine::Object& object) {
    return tags.empty() || std::ranges::count(tags, object.Tag()) > 0;
}

} // namespace

UnitPtr U::GetTargetToAttack(const engine::Object& hit) {
    const auto hitBox = hit.Get<UnitHitBox>();
    return hitBox ? hitBox->GetUnitBattleInterface() : nullptr;
}

UnitList U::FindTargetInCircle(engine::Vec2 centre, float radius, engine::LayerMask layerMask, int number,
                               const TagList& tags) {
    const auto colliders = engine::Physics::OverlapCircle(centre, radius, layerMask, number);
    UnitList found;
    found.reserve(colliders.size());
    // With a `number` of 5, two colliders refused by tag and one without a hit box leave two
    // records; no others are fetched to make up the count.
    for (const engine::Collider* collider : colliders)
        if (Accepts(tags, collider->Owner()))
            if (UnitPtr record = GetTargetToAttack(collider->Owner()))
                found.push_back(std::move(record));
    return found;
}

engine::Object* U::GetNearestTarget(engine::Vec2 centre, float radius, engine::LayerMask layerMask, int number,
                                    const TagList& tags) {
    engine::Object* nearest = nullptr;
    for (const engine::Collider* collider : engine::Physics::OverlapCircle(centre, radius, layerMask, number)) {
        // The comparison is strict, so of two equally near objects the first one read stays.
        const bool nearer =
            !nearest || DistanceSquared(centre, collider->Position()) < DistanceSquared(centre, nearest->Position());
        if (nearer && Accepts(tags, collider->Owner()))
            nearest = &collider->Owner();
    }
    return nearest;
}

UnitPtr U::GetClosest(engine::Vec2 root, const UnitList& detected) {
    const auto closest = std::ranges::min_element(
        detected, {}, [root](const UnitPtr& unit) { return DistanceSquared(root, unit->Position()); });
    return closest == detected.end() ? nullptr : *closest;
}

void U::ChangeLayerUnit(engine::Object& unit, std::string_view layerName) {
    if (const auto layer = engine::ParseEnum<GameLayers>(layerName))
        unit.SetLayer(static_cast<int>(*layer));
}

} // namespace duskhold
