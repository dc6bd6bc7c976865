/*
 * Keeps drawables and sorting groups on their rosters while they are enabled, and paints a diorama
 * by running a world pass through the inverse of its object's transform. Both kinds take their
 * serials from one counter.
 */
#include "engine/draw/drawable.h"

#include "engine/draw/screen.h"
#include "engine/draw/world/world_pass.h"

namespace engine {
namespace {

unsigned lastSerial = 0;

} // namespace

Drawable::Drawable(DrawLayer layer) : serial(++lastSerial), layer(layer) {}

void Drawable::OnEnable() {
    Roster<Drawable>::Get().Join(*this);
}

void Drawable::OnDisable() {
    Roster<Drawable>::Get().Leave(*this);
}

SortingGroup::SortingGroup() : SortingGroup(true) {}

SortingGroup::SortingGroup(bool inWorld) : serial(++lastSerial), inWorld(inWorld) {}

void SortingGroup::OnEnable() {
    Roster<SortingGroup>::Get().Join(*this);
    ++Owner().sortingGroups;
}

void SortingGroup::OnDisable() {
    Roster<SortingGroup>::Get().Leave(*this);
    --Owner().sortingGroups;
}

void Diorama::Paint(const Painter& painter) const {
    const Affine& place = Owner().WorldTransform();
    // Where the world's origin lies as the object sees it; with the inverted axes it makes up the
    // inverse, which brings the object's own place to 0, 0.
    const Vec2 origin = place.ToLocal({});
    const Affine axes{place.xAxis, place.yAxis, {}};
    const Affine worldToLocal{axes.ToLocal({1, 0}), axes.ToLocal({0, 1}), origin};
    const Affine unitsToPixels = Affine::From({}, 0, {PixelsPerUnit, -PixelsPerUnit});
    WorldPass(painter.Within(unitsToPixels * worldToLocal), this).PaintLayers(false);
}

} // namespace engine
