/// The scenery of a stage's map: trees, rocks and totems, set out by spawners a few frames after the map is up, so
/// that a large map does not put all its pieces up in one frame.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/scene/component.h"

namespace duskhold {

/// What one spawner puts where, by index: a picture, its place and its scale, and its turn where the list reaches.
struct SceneryShape {
    std::vector<std::string> templates;
    std::vector<engine::Vec2> positions;
    std::vector<engine::Vec2> scales;
    /// Degrees; the flat map turns about z alone. May be shorter than the others.
    std::vector<engine::Vec3> eulers;
};
BOOST_DESCRIBE_STRUCT(SceneryShape, (), (templates, positions, scales, eulers))

class RandomObjectInSpriteShape final : public engine::Component {
public:
    explicit RandomObjectInSpriteShape(SceneryShape shape) : shape(std::move(shape)) {}

    /// The pieces put up so far, in the order of the lists.
    const std::vector<engine::Ref<engine::Object>>& Transforms() const { return transforms; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { Run(UpdateRunTimeDecor()); }
    engine::Task<> UpdateRunTimeDecor();
    void Place(std::size_t index);

    SceneryShape shape;
    std::vector<engine::Ref<engine::Object>> transforms;
};

/// The root of a map's scenery, over its spawners.
class MapDecorContainer final : public engine::Component {
public:
    std::vector<engine::Ref<RandomObjectInSpriteShape>> spawners;
};

} // namespace duskhold
