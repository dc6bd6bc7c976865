/*
 * Makes a gate and its listed pieces fight as one wall with a single health. Outside the fight the
 * gate passes its building pack on to the pieces. When night starts, a built gate makes a segment
 * for itself and for each piece, points their collisions at the segments and registers them. A
 * change of health on a segment goes to the gate, which writes the result to them all. When night
 * ends, the collisions get their buildings back and the segments leave the registry.
 */
#include "battle/buildings/on_map/building_wall_view.h"

#include "battle/buildings/building_events.h"
#include "battle/buildings/on_map/building_collision.h"
#include "battle/core/battle_manager.h"
#include "battle/core/roster_events.h"
#include "core/events/events.h"

namespace duskhold {

/// One piece of a wall, for one night. It has no stats but the wall's health.
class BuildingWallRenderInBattle final : public UnitBattleInterface {
public:
    // The unit and the building id are the piece's, but the level and the full health are the
    // gate's, so all segments of a wall have the same maximum.
    BuildingWallRenderInBattle(BuildingWallView& piece, BuildingWallView& gate)
        : UnitBattleInterface(*piece.segmentUnit), piece(piece), gate(gate), level(gate.Level()),
          wallHealth(gate.building->MaxHealth()) {
        GetUnit().uniqueBuildingSpawnId = piece.building->UniqueId();
        ResetHealth();
    }

    int Level() const override { return level; }
    engine::Vec2 NearestPoint(engine::Vec2 from) const override { return piece->NearestPoint(from); }
    float GetStat(RPGStatType type) const override { return type == RPGStatType::Health ? wallHealth : 0; }
    // Passes the change on to the gate instead of applying it here. A dead segment takes neither
    // damage nor healing, so a later hit cannot bring the wall down twice. `shared_from_this`
    // needs the segment to be held by a shared pointer, as `OnStartNight` does.
    void HealthChange(float health, bool /*isShowVfx*/) override {
        if (IsDie() || !gate)
            return;
        if (health < 0)
            piece->look->Flash();
        gate->ChangeSharedHealth(health, shared_from_this());
    }

    const engine::Ref<BuildingWallView> piece;

private:
    const engine::Ref<BuildingWallView> gate;
    const int level;
    const float wallHealth;
};

void BuildingWallView::OnAttach() {
    BuildingBaseUnitView::OnAttach();
    Unit& unit = *Owner().Get<Unit>();
    segmentUnit = Owner().AddChild("segment").Add<Unit>(unit.unitId);
    segmentUnit->View().BindingView(UnitView::Torso, unit.View().Transform(UnitView::Torso));
    if (unit.unitId == BuildingId::Gate)
        collision->Owner().AddChild("door").Add<BuildingCollisionDoor>(look);
}

// Leaves out units that are gone, units without a wall view and pieces that have no building yet,
// so callers can use `piece->building` unchecked.
std::vector<engine::Ref<BuildingWallView>> BuildingWallView::Pieces() const {
    std::vector<engine::Ref<BuildingWallView>> pieces;
    for (const UnitConditionOpenContainer& link : openBuildings)
        for (const engine::Ref<Unit>& unit : link.buildings)
            if (const auto piece = unit ? unit->Owner().Get<BuildingWallView>() : nullptr; piece && piece->building)
                pieces.push_back(piece);
    return pieces;
}

void BuildingWallView::OpenBuildingRefer() {
    for (const auto& piece : Pieces()) {
        piece->Owner().SetActive(Level() > 0);
        // A piece that is already at the gate's level needs no new pack and no view update.
        if (piece->Level() == Level())
            continue;
        piece->building->buildingPack = building->buildingPack;
        piece->building->Observer().Emit(UnitEventName::BuildingEvent::UpdateView);
    }
}

void BuildingWallView::OnStartNight() {
    if (building->UnitId() != BuildingId::Gate || Level() == 0)
        return;
    segments = {std::make_shared<BuildingWallRenderInBattle>(*this, *this)};
    for (const auto& piece : Pieces())
        segments.push_back(std::make_shared<BuildingWallRenderInBattle>(*piece, *this));
    for (const auto& segment : segments) {
        segment->piece->collision->SetBuilding(segment);
        BattleManager::AddUnitBattle(segment);
    }
}

void BuildingWallView::OnFinishNight() {
    // The list is emptied before the loop, while the exchanged copy keeps the segments alive until
    // each is out of the registry.
    for (const auto& segment : std::exchange(segments, {})) {
        segment->piece->collision->SetBuilding(segment->piece->building);
        BattleManager::RemoveUnitBattle(segment);
    }
}

// With 500 health and a gate of four pieces, a hit of -80 on one segment writes 420 to all five.
// At 50 health the same hit is clamped to 0, and the wall falls.
void BuildingWallView::ChangeSharedHealth(float change, UnitPtr struck) {
    const float health = std::clamp(struck->CurrentHealth() + change, 0.f, struck->MaxHealth());
    for (const auto& segment : segments)
        segment->SetCurrentHealth(health);
    // `struck` is one of the segments, so its fraction is right only after the loop has written
    // the new health.
    ShowHealth(struck->HealthFraction());
    if (health > 0)
        return;
    // Goes over a copy, since a listener to `Die` may run code that changes the list. The battle
    // hears of one fallen building, after all the pieces are ruins.
    for (const auto& segment : std::vector(segments)) {
        segment->piece->ShowRuin();
        segment->Observer().Emit(UnitEventName::Common::Die);
    }
    BattleBus().Emit(Battle::BuildingDie, std::move(struck));
}

} // namespace duskhold
