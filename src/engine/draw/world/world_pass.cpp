#include "engine/draw/world/world_pass.h"

#include "engine/base/log.h"
#include "engine/draw/screen.h"

namespace engine {
namespace {

constexpr Affine pixelsToUnits{{1 / PixelsPerUnit, 0}, {0, -1 / PixelsPerUnit}, {}};

/// The running sorting groups by their objects: a hash table that lasts one pass.
class GroupTable {
public:
    GroupTable() {
        std::size_t count = 0;
        Roster<SortingGroup>::Get().ForEach([&](SortingGroup&) { ++count; });
        slots.resize(std::bit_ceil(3 * count + 1));
        Roster<SortingGroup>::Get().ForEach([&](SortingGroup& group) { SlotOf(&group.Owner()) = &group; });
    }

    const SortingGroup*& SlotOf(const Object* object) {
        for (std::size_t index = reinterpret_cast<std::uintptr_t>(object) * 0x9e3779b97f4a7c15 >> 32;; ++index)
            if (const SortingGroup*& slot = slots[index & (slots.size() - 1)]; !slot || &slot->Owner() == object)
                return slot;
    }

private:
    std::vector<const SortingGroup*> slots;
};

bool InView(const Painter& world, const Affine& place, float reach) {
    const float scale = std::sqrt(std::max(place.xAxis.LengthSquared(), place.yAxis.LengthSquared()));
    return world.Shows(Rect::Around(place.origin, Vec2{2, 2} * (reach * scale / PixelsPerUnit)));
}

} // namespace

WorldPass::WorldPass(const Painter& world, const SortingGroup* diorama) : world(world) {
    GroupTable groups;
    const auto gather = [&](Drawable& drawable) {
        Entry entry{.y = drawable.Position().y,
                    .group = drawable.serial,
                    .order = drawable.order,
                    .serial = drawable.serial,
                    .drawable = &drawable,
                    .tint = drawable.color};
        const SortingGroup* stage = nullptr;
        for (const Object* object = &drawable.Owner(); object && !stage; object = object->Parent().Get()) {
            const SortingGroup* group = groups.SlotOf(object);
            if (!group)
                continue;
            entry.tint = entry.tint * group->color;
            if (group->inWorld) {
                entry.y = object->Position().y + group->feet;
                entry.group = group->serial;
            } else {
                stage = group;
            }
        }
        if (stage != diorama || entry.tint.a <= 0 || std::isnan(entry.y) ||
            !InView(world, drawable.Owner().WorldTransform(), drawable.Reach()))
            return;
        const float y = entry.y;
        for (unsigned layers = drawable.Layers(); layers; layers &= layers - 1) {
            entry.layer = static_cast<DrawLayer>(std::countr_zero(layers));
            entry.rank = entry.layer == DrawLayer::Standing ? 0 : entry.order;
            // Flat things lie in the order they were made, so they never swap as they move.
            entry.y = entry.layer < DrawLayer::Standing ? 0 : y;
            entries.push_back(entry);
        }
    };
    Roster<Drawable>::Get().ForEach([&](Drawable& drawable) { Log::Guarded("drawing", [&] { gather(drawable); }); });

    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.y != b.y)
            return a.y > b.y;
        return std::tie(a.group, a.order, a.serial) < std::tie(b.group, b.order, b.serial);
    });
}

void WorldPass::Paint(const Entry& entry, bool night) const {
    const Painter painter = world.Tinted(entry.tint).UnderNight(night && entry.layer <= DrawLayer::Standing);
    const Affine local = entry.drawable->Owner().WorldTransform() * pixelsToUnits;
    Log::Guarded("drawing", [&] { entry.drawable->Paint({painter.Within(local), painter, entry.layer}); });
}

void WorldPass::PaintLights() const {
    for (const Entry& entry : entries)
        if (entry.layer == DrawLayer::Light)
            Paint(entry, false);
}

void WorldPass::PaintLayers(bool night) const {
    for (const Entry& entry : entries)
        if (entry.layer != DrawLayer::Light)
            Paint(entry, night);
}

} // namespace engine
