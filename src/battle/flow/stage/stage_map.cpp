/*
 * Builds a stage's map as objects in the scene. Each loader puts the walkable grid under the
 * parent, then a root component that holds the template, then the decor with its scenery and the
 * camera's bounds. When the root is attached, it lays out buildings, spawn points and the places
 * for stories, in an order that the battle's numbering and the spawn manager depend on. The border
 * markers are made and destroyed on request.
 */
#include "battle/flow/stage/stage_map.h"

#include "battle/flow/stage/map_check.h"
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
// Boost.Describe makes the listed members known to reflection; a member added to the struct but
// not here stays unseen by code that goes through it.
BOOST_DESCRIBE_STRUCT(MapDecor, (), (land, ground, shine, cameraMin, cameraMax, scenery))

/// Shows the shine only as far as night has fallen: by day the ground beneath already looks the same, and the shine's
/// soft rim would only thicken the shore.
class NightShine final : public Component {
public:
    explicit NightShine(Ref<Sprite> sprite) : sprite(sprite) {}

private:
    // The alpha is the camera's night value itself, so at 0.5 the shine is half transparent.
    // Without a main camera it stays hidden.
    void OnLateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        sprite->color.a = camera ? camera->night : 0;
    }

    Ref<Sprite> sprite;
};

// A missing document is no error: nothing is added, and the camera keeps the bounds it had.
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
        // Ground and shine share a layer, so the order is what sets the shine above the ground.
        shine.order = 1;
        // Hidden until NightShine first sets the alpha, or the shine could flash up by day.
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
    const MapGrid grid = MapCheck::GridOf(fileName);
    parent.AddChild("terrain").Add<Terrain>(grid.origin, grid.rows);
}

} // namespace

void LevelDesignMapEditor::ShowBorder() {
    decor->SetActive(true);
    // Walks over a copy of the list, since destroying a child may change the one it is taken from.
    // Clearing first also means that a second call doesn't double the markers.
    for (Object* marker : std::vector(decor->Children()))
        marker->Destroy();
    for (const BorderDelivery& record : map.borderDelivery) {
        Object& marker = decor->AddChild("border");
        marker.SetPosition(record.localPos);
        marker.Add<Sprite>("Graphics/MapEditor/border", DrawLayer::Decals);
    }
}

void LevelDesignMapEditor::HideBorder() {
    for (Object* marker : std::vector(decor->Children()))
        marker->Destroy();
    decor->SetActive(false);
}

// Greedy, not the shortest route overall. Points at x = 0, 5, 1 and 3 on one line come out as 0,
// 1, 3, 5: from 1 the squared distances are 16 to 5 and 4 to 3, so 3 goes first. Of equally near
// points the earlier in the list wins. The time grows with the square of the number of points.
std::vector<Vec2> LevelDesignMapEditor::SortPointsByProximity(std::vector<Vec2> points) {
    std::vector<Vec2> sorted;
    if (points.empty())
        return sorted;
    sorted.push_back(points.front());
    points.erase(points.begin());
    while (!points.empty()) {
        const Vec2 current = sorted.back();
        const auto nearest = std::ranges::min_element(points, std::less{},
                                                      [&](Vec2 point) { return (point - current).LengthSquared(); });
        // Copied out before the erase, which invalidates the iterator.
        sorted.push_back(*nearest);
        points.erase(nearest);
    }
    return sorted;
}

void LevelDesignMapEditor::OnAttach() {
    decor = Owner().AddChild("border_markers");
    decor->SetActive(false);
    buildingContainer = Owner().AddChild("buildings").Add<BuildingContainer>(map.dataList);
    Object& spawns = Owner().AddChild("spawn_points");
    for (const SpawnPointData& point : map.spawnPoints) {
        // Only the object's name counts from 1: the point with id 0 is "location_1", while its
        // component keeps 0, which the wave's entries refer to.
        Object& location = spawns.AddChild(fmt::format("location_{}", point.id + 1));
        location.SetLocalPosition(point.pos);
        location.Add<SpawnPoint>(point.id);
    }
    // Added after all the points, because the manager collects its children when it is created.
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
            // The group is told by the address of its list. Only the places for characters get
            // something built on them; the other two groups are bare positions.
            if (places == &map.storyCharacters)
                Templates::Instantiate(StoryTemplates::Character(map.theme), &place);
        }
    }
}

LevelDesignMapEditor& StageMap::LoadTemplate(Object& parent, const std::string& fileName, MapTemplate map) {
    LoadGrid(parent, fileName);
    LevelDesignMapEditor* root = nullptr;
    // The callback must have run by the time AddChild returns, as `root` is dereferenced below.
    // The component belongs to its object, so the returned reference lasts only as long as that
    // does.
    parent.AddChild(fileName, [&](Object& object) { root = &object.Add<LevelDesignMapEditor>(std::move(map)); });
    LoadDecor(parent, PathResourceUtils::pathDecorMap + fileName);
    return *root;
}

void StageMap::LoadGround(Object& parent, const std::string& fileName) {
    LoadDecor(parent, PathResourceUtils::pathDecorMap + fileName);
}

std::string StageMap::LandOf(int originId) {
    const std::string path = PathResourceUtils::pathDecorMap + fmt::format("map_{}", originId);
    return Assets::Exists(path) ? Assets::Load<MapDecor>(path).land : std::string();
}

bool StageMap::Load(Object& parent, int originId, std::string_view land) {
    const std::string fileName = fmt::format("map_{}", originId);
    // Laid before the template is looked for, so a stage without one still has its terrain, though
    // neither decor nor new camera bounds.
    LoadGrid(parent, fileName);
    const std::string path = PathResourceUtils::pathMap + fileName;
    if (!Assets::Exists(path)) {
        Log::Error("init map error:  " + fileName);
        return false;
    }
    parent.AddChild(fileName, [&](Object& map) { map.Add<LevelDesignMapEditor>(Assets::Load<MapTemplate>(path)); });
    const std::string decor = PathResourceUtils::pathDecorMap + fileName;
    // For id 101001 and land "meadow" this ends in "map_101001_meadow"; if there is no such
    // document, or no land is given, the plain "map_101001" is used.
    const std::string dressed = fmt::format("{}_{}", decor, land);
    LoadDecor(parent, !land.empty() && Assets::Exists(dressed) ? dressed : decor);
    return true;
}

} // namespace duskhold
