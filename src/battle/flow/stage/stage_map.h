/// The map of a stage, from its three documents: the template (plots and spawn points), the decor (ground and scenery)
/// and the grid of where one can walk.
#pragma once

#include "battle/buildings/building_container.h"
#include "core/base/game_constant.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>
#include <string_view>

namespace duskhold {

class SpawnPointManager;

struct SpawnPointData {
    int id = 0;
    engine::Vec2 pos;
};
BOOST_DESCRIBE_STRUCT(SpawnPointData, (), (id, pos))

/// A tile that the map editor marked as a border.
struct BorderDelivery {
    bool isActive = false;
    /// The tile's column and row in the editor's grid.
    engine::Vec2 index;
    /// The marker's place on the map.
    engine::Vec2 localPos;
};
BOOST_DESCRIBE_STRUCT(BorderDelivery, (), (isActive, index, localPos))

struct MapTemplate {
    /// The land that the map is drawn in, by which stories choose their looks; unset where the file lacks it.
    int theme = GameConstant::NULL_NUMBER;
    std::vector<BuildingMapData> dataList;
    std::vector<SpawnPointData> spawnPoints;
    /// Free places for what stories bring: a character, a tower, an area on a road.
    std::vector<engine::Vec2> storyCharacters;
    std::vector<engine::Vec2> pointTowers;
    std::vector<engine::Vec2> pointAreaEffect;
    /// The tiles that the map editor marked as borders; none in a map it never saved.
    std::vector<BorderDelivery> borderDelivery;
};
BOOST_DESCRIBE_STRUCT(MapTemplate, (),
                      (theme, dataList, spawnPoints, storyCharacters, pointTowers, pointAreaEffect, borderDelivery))

/// The root of a template in the scene, over its building layout and its spawn points.
class LevelDesignMapEditor final : public engine::Component {
public:
    explicit LevelDesignMapEditor(MapTemplate map) : map(std::move(map)) {}

    const MapTemplate& Map() const { return map; }

    /// The border markers, from the map's border tiles: shown under the map's `decor`, or taken away.
    void ShowBorder();
    void HideBorder();
    /// The points in the order of a walk that always goes on to the nearest point left, from the first.
    static std::vector<engine::Vec2> SortPointsByProximity(std::vector<engine::Vec2> points);

    engine::Ref<BuildingContainer> buildingContainer;
    engine::Ref<SpawnPointManager> spawnPointManager;
    /// The parent of the border markers.
    engine::Ref<engine::Object> decor;

private:
    void OnAttach() override;

    MapTemplate map;
};

namespace StageMap {

/// Builds the map of a normal stage id under `parent`, and keeps the camera within it: its ground and scenery in `land`
/// where the map has been dressed in it, else its own. Without a template it logs the error, leaves open ground and
/// answers false.
bool Load(engine::Object& parent, int originId, std::string_view land = {});
/// Builds a map under `parent` from a template at hand, on the ground and the grid of the map of that file name.
LevelDesignMapEditor& LoadTemplate(engine::Object& parent, const std::string& fileName, MapTemplate map);
/// Only the ground and scenery of a map by its file name ("map_101001"), where it has them, with the camera kept
/// within it: what the map editor lays a stage out on.
void LoadGround(engine::Object& parent, const std::string& fileName);
/// The land that the map of a normal stage id is drawn in, such as "meadow"; empty for a stage without a map.
std::string LandOf(int originId);

} // namespace StageMap
} // namespace duskhold
