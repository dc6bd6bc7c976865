/// The battle record of a building: its level, its picks and its health. It lasts the whole battle under one battle id,
/// and is in the registry, where it can be hit, only on the nights when it stands.
#pragma once

#include "battle/core/units/unit_battle_interface.h"
#include "engine/base/ordered_map.h"

namespace duskhold {

class BuildingDataContainer;
class IBuildingLogic;
struct StraitInfo;

using BuildingPtr = std::shared_ptr<BuildingDataContainer>;
using BuildingList = std::vector<BuildingPtr>;

namespace BuildingId {
inline constexpr int Castle = 31001;
inline constexpr int ArcheryRange = 32001;
inline constexpr int Barrack = 32002;
inline constexpr int House = 33001;
inline constexpr int Windmill = 33002;
inline constexpr int Farm = 33003;
inline constexpr int Tower = 34001;
inline constexpr int Bastion = 34009;
/// A tower that a story raises, of one level.
inline constexpr int StoryTower = 34010;
/// The main wall, which is built for the pieces on either side of it.
inline constexpr int Gate = 35002;
inline constexpr int RisingWall = 35006;
inline constexpr int FallingWall = 35007;
} // namespace BuildingId

struct BuildingData {
    bool IsUpgrade() const { return level > 0; }
    /// Option 0 where no pick was recorded.
    int GetStraitWithLevel(int atLevel) const { return straitDict.ValueOr(atLevel); }
    int GetPickStraitPrev(int currentLevel) const { return GetStraitWithLevel(currentLevel - 1); }
    /// Carries the last pick over to a level that was reached without one.
    void SetStraitDefaultForCurrentLevel();

    /// 0 until it is built.
    int level = 0;
    /// From its fall until the next nightfall, though it is seen standing again at dawn.
    bool isDie = false;
    bool isMain = false;
    /// The option picked at each level.
    engine::OrderedMap<int, int> straitDict;
};

/// The buildings whose plots open when another one reaches `level`.
struct UnitConditionOpenContainer {
    int level = 0;
    std::vector<engine::Ref<Unit>> buildings;
};

/// The component that puts a building's record on the map.
class IBuildingView {
public:
    virtual void SetUnit(BuildingPtr record) = 0;
    virtual void RemoveUnit() = 0;
    /// Of its footprint.
    virtual engine::Vec2 NearestPoint(engine::Vec2 from) const = 0;
    /// Gives its build slots the name by which a play script or the bot walks to them.
    virtual void NameSlots(const std::string& name) = 0;

    std::vector<UnitConditionOpenContainer> openBuildings;

protected:
    ~IBuildingView() = default;
};

class BuildingDataContainer final : public UnitBattleInterface {
public:
    /// Takes the battle id that the unit already has. The view may be null.
    BuildingDataContainer(Unit& unit, engine::Ref<IBuildingView> view, std::unique_ptr<IBuildingLogic> logic,
                          BuildingData buildingPack);
    ~BuildingDataContainer() override;

    /// Binds the logic and the view; the record must be shared by then.
    void SetUnit();
    /// What it does by day and night, as its kind has it.
    const IBuildingLogic& Logic() const { return *logic; }
    void RemoveUnit();

    int Level() const override { return buildingPack.level; }
    engine::Vec2 NearestPoint(engine::Vec2 from) const override;
    /// The option of its present level; null when the table has none.
    const StraitInfo* Option() const;
    /// False while the building that opens its plot has not reached the level for it.
    bool IsOpen() const { return HasObject() && GetUnit().Owner().IsActive(); }
    /// Built, open and not destroyed.
    bool IsStanding() const { return buildingPack.IsUpgrade() && !buildingPack.isDie && IsOpen(); }

    /// Sets the base of every stat to the present option's. Modifiers and health stay.
    void LoadBaseStats();
    void HealthChange(float health, bool isShowVfx = false) override;
    void ResetHealth() override;

    BuildingData buildingPack;

private:
    void UpdateStats();
    void CheckLose();

    engine::Ref<IBuildingView> view;
    std::unique_ptr<IBuildingLogic> logic;
};

/// The building whose record an event of the battle bus carries; null for any other unit.
BuildingPtr AsBuilding(const UnitPtr& unit);

} // namespace duskhold
