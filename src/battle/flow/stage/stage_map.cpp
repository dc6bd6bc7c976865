#include "battle/flow/stage/stage_map.h"

#include "battle/flow/stage/map_decor.h"
#include "battle/flow/stage/spawn_points.h"
#include "battle/story/story_templates.h"
#include "core/data/paths.h"
#include "core/data/res_loader.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprites.h"
#include "engine/physics/terrain.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

struct MapDecor {
    std::string land;
    std::string ground;
    /// Laid over the ground and left out of the night, for what glows of itself, such as lava. Optional.
    std::string shine;
    Vec2 cameraMin;
    Vec2 cameraMax;
    /// A spawner each.
    std::vector<SceneryShape> scenery;
};
BOOST_DESCRIBE_STRUCT(MapDecor, (), (land, ground, shine, cameraMin, cameraMax, scenery))

struct MapGrid {
    Vec2 origin;
    float cellSize = 0;
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;
};
BOOST_DESCRIBE_STRUCT(MapGrid, (), (origin, cellSize, width, height, rows))

/// Shows the shine only as far as night has fallen: by day the ground beneath already looks the same, and the shine's
/// soft rim would only thicken the shore.
class NightShine final : public Component {
public:
    explicit NightShine(Ref<Sprite> sprite) : sprite(sprite) {}

private:
    void OnLateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        sprite->color.a = camera ? camera->night : 0;
    }

    Ref<Sprite> sprite;
};

void LoadDecor(Object& parent, const std::string& path) {
    if (!Assets::Exists(path))
        return;
    const auto map = Assets::Load<MapDecor>(path);
    Object& decor = parent.AddChild("decor");
    decor.Add<Sprite>(map.ground, DrawLayer::Ground);
    if (!map.shine.empty()) {
        Object& glow = decor.AddChild("shine");
        auto& shine = glow.Add<Sprite>(map.shine, DrawLayer::Ground);
        shine.emissive = true;
        shine.order = 1;
        shine.color.a = 0;
        glow.Add<NightShine>(shine);
    }
    auto& container = decor.Add<MapDecorContainer>();
    for (std::size_t index = 0; index < map.scenery.size(); ++index)
        container.spawners.push_back(
            decor.AddChild(fmt::format("scenery_{}", index)).Add<RandomObjectInSpriteShape>(map.scenery[index]));
    if (const Ref<Camera> camera = Camera::Main())
        camera->bounds = Rect::Between(map.cameraMin, map.cameraMax);
}

void LoadGrid(Object& parent, const std::string& fileName) {
    const std::string folder = PathResourceUtils::pathMapAstar;
    const std::string own = folder + fileName + "_astar";
    const auto grid = Assets::Load<MapGrid>(Assets::Exists(own) ? own : folder + "map_astar_default");
    parent.AddChild("terrain").Add<Terrain>(grid.origin, grid.rows);
}

} // namespace

void LevelDesignMapEditor::OnAttach() {
    buildingContainer = Owner().AddChild("buildings").Add<BuildingContainer>(map.dataList);
    Object& spawns = Owner().AddChild("spawn_points");
    for (const SpawnPointData& point : map.spawnPoints) {
        Object& location = spawns.AddChild(fmt::format("location_{}", point.id + 1));
        location.SetLocalPosition(point.pos);
        location.Add<SpawnPoint>(point.id);
    }
    spawnPointManager = spawns.Add<SpawnPointManager>();
    // The places that stories look up by name, one child a place. The characters come after the buildings, whose
    // container starts the battle's numbering, so that each takes a number of its own.
    for (const auto& [name, places] :
         {std::pair{"point_story_characters", &map.storyCharacters}, std::pair{"point_towers", &map.pointTowers},
          std::pair{"point_area_effect", &map.pointAreaEffect}}) {
        Object& group = Owner().AddChild(name);
        for (std::size_t index = 0; index < places->size(); ++index) {
            Object& place = group.AddChild(fmt::format("{}_{}", name, index));
            place.SetLocalPosition((*places)[index]);
            if (places == &map.storyCharacters)
                Templates::Instantiate(StoryTemplates::Character(map.theme), &place);
        }
    }
}

std::string StageMap::LandOf(int originId) {
    const std::string path = PathResourceUtils::pathDecorMap + fmt::format("map_{}", originId);
    return Assets::Exists(path) ? Assets::Load<MapDecor>(path).land : std::string();
}

bool StageMap::Load(Object& parent, int originId, std::string_view land) {
    const std::string fileName = fmt::format("map_{}", originId);
    LoadGrid(parent, fileName);
    const std::string path = PathResourceUtils::pathMap + fileName;
    if (!Assets::Exists(path)) {
        Log::Error("init map error:  " + fileName);
        return false;
    }
    parent.AddChild(fileName, [&](Object& map) { map.Add<LevelDesignMapEditor>(Assets::Load<MapTemplate>(path)); });
    const std::string decor = PathResourceUtils::pathDecorMap + fileName;
    const std::string dressed = fmt::format("{}_{}", decor, land);
    LoadDecor(parent, !land.empty() && Assets::Exists(dressed) ? dressed : decor);
    return true;
}

} // namespace duskhold
