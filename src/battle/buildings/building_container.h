/// The layout of a stage: which building stands where, and whose plot it opens at which level. When the map is ready
/// it puts the buildings up, places the hero and lifts the loading screen; after each build and as each night falls it
/// scans the path grid afresh.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace duskhold {

class Unit;

struct BuildingLinkingData {
    int level = 0;
    std::vector<int> gIdList;
};
BOOST_DESCRIBE_STRUCT(BuildingLinkingData, (), (level, gIdList))

struct BuildingMapData {
    int unitId = 0;
    /// Its number within the layout, by which links name it.
    int gId = 0;
    /// The battle is flat: it reads x and y of the place and the scale and the turn about z, in degrees, and keeps
    /// the rest for the map editor.
    engine::Vec3 pos;
    engine::Vec3 localScale{1, 1, 1};
    engine::Vec3 localEuler;
    std::vector<BuildingLinkingData> linkingBuildings;
};
BOOST_DESCRIBE_STRUCT(BuildingMapData, (), (unitId, gId, pos, localScale, localEuler, linkingBuildings))

class BuildingContainer final : public engine::Component {
public:
    explicit BuildingContainer(std::vector<BuildingMapData> dataList = {}) : dataList(std::move(dataList)) {}

    /// Makes `units` anew from `dataList`. Every house is named "unit_33001"; the slots of the third are named
    /// "slot_33001_2", so that a play script or the bot can walk to one plot of many.
    void LoadDataFromEditor();
    /// The footprints keep their own cells up to date; this builds the whole grid anew.
    static void Scan();

    std::vector<BuildingMapData> dataList;
    std::vector<engine::Ref<Unit>> units;

private:
    void OnCreate() override;
    engine::Task<> InitGame();
    engine::Task<> ScanAtNight();
    void DestroyUnits();
};

} // namespace duskhold

namespace duskhold::Battle {

inline constexpr engine::Event<> SetHeroPositionDone = "SetHeroPositionDone";

} // namespace duskhold::Battle

namespace duskhold::UnitEventName::BuildingEvent {

inline constexpr engine::Event<> OpenReferBuilding = "OpenReferBuilding";

} // namespace duskhold::UnitEventName::BuildingEvent
