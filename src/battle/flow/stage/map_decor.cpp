#include "battle/flow/stage/map_decor.h"

#include "core/data/res_loader.h"
#include "core/text/format.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/draw/picture.h"
#include "engine/draw/sprites.h"
#include "engine/physics/collider.h"
#include "meta/campaign/mode_service.h"

namespace duskhold {
namespace {

/// How a piece of scenery shines at night.
struct SceneryLight {
    float radius = 0;
    float height = 0;
    engine::Color color;
};
BOOST_DESCRIBE_STRUCT(SceneryLight, (), (radius, height, color))

/// By picture. A plain table of the engine's, which has no place to name its file, so it is loaded by path.
using SceneryLights = engine::OrderedMap<std::string, SceneryLight>;
constexpr char SceneryLightsPath[] = "Collection/gameplay/map/scenery_lights";

/// The frames over which the spawners of a map spread their work.
constexpr int MostFramesToWait = 4;

} // namespace

void RandomObjectInSpriteShape::OnCreate() {
    // A shape drawn to scatter the pieces in, not something to bump into.
    if (const auto collider = Owner().Get<engine::Collider>())
        collider->SetEnabled(false);
}

engine::Task<> RandomObjectInSpriteShape::UpdateRunTimeDecor() {
    co_await engine::WaitFrames(engine::CosmeticRandom().Range(1, MostFramesToWait + 1));
    if (shape.positions.empty() || shape.templates.size() < shape.positions.size())
        co_return;
    for (std::size_t index = 0; index < shape.positions.size(); ++index)
        Place(index);
}

void RandomObjectInSpriteShape::Place(std::size_t index) {
    const std::string& picture = shape.templates[index];
    if (!engine::Picture::Find(picture)) {
        engine::Log::Error(Format("Map {0} - Object: {1} ", ModeService::CurrentStage(), Owner().GetName()));
        return;
    }
    engine::Object& piece = Owner().AddChild("scenery");
    piece.SetLocalPosition(shape.positions[index]);
    piece.SetLocalScale(index < shape.scales.size() ? shape.scales[index] : engine::Vec2{1, 1});
    if (index < shape.eulers.size())
        piece.SetLocalRotation(shape.eulers[index].z);
    piece.Add<engine::Sprite>(picture);
    if (const SceneryLight* light = ResLoader::Load<SceneryLights>(SceneryLightsPath).Find(picture)) {
        engine::Object& glow = piece.AddChild("light");
        glow.SetLocalPosition({0, light->height});
        glow.Add<engine::Light>(light->radius, light->color);
    }
    transforms.push_back(piece);
}

} // namespace duskhold
