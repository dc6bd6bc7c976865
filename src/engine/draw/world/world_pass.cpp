#include "engine/draw/world/world_pass.h"

#include "engine/base/log.h"
#include "engine/draw/screen.h"

namespace engine {
namespace {

constexpr Affine pixelsToUnits{{1 / PixelsPerUnit, 0}, {0, -1 / PixelsPerUnit}, {}};

/// Asks the memory for the first two lines of what `at` points to, which hold all that a pass reads of a component or
/// of its object.
void Prefetch(const void* at) {
    __builtin_prefetch(at);
    __builtin_prefetch(static_cast<const char*>(at) + 64);
}

/// How far ahead a pass asks for the components it is about to read, and for their objects, which it can only find
/// once the component has come.
constexpr std::size_t componentsAhead = 16, objectsAhead = 8;

/// Visits the running members of a roster in their order, asking for each and its object a few steps ahead: they lie
/// all over the heap, and a crowded night has thousands of them, so a pass would otherwise spend most of its time
/// waiting for each in turn.
template <class T, class Visit>
void ForEachAhead(Visit&& visit) {
    std::vector<T*> all;
    Roster<T>::Get().ForEach([&](T& member) { all.push_back(&member); });
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i + componentsAhead < all.size())
            Prefetch(all[i + componentsAhead]);
        if (i + objectsAhead < all.size())
            Prefetch(&all[i + objectsAhead]->Owner());
        visit(*all[i]);
    }
}

/// The running sorting groups by their objects: a hash table that lasts one pass.
class GroupTable {
public:
    GroupTable() {
        std::size_t count = 0;
        Roster<SortingGroup>::Get().ForEach([&](SortingGroup&) { ++count; });
        slots.resize(std::bit_ceil(3 * count + 1));
        ForEachAhead<SortingGroup>([&](SortingGroup& group) {
            SlotOf(&group.Owner()) = {&group.Owner(), &group};
            anyKeptInSight |= group.keptInSight;
        });
    }

    /// Without one, nothing need be measured for covering.
    bool anyKeptInSight = false;

    const SortingGroup* Of(const Object* object) { return SlotOf(object).group; }

private:
    /// The object is kept beside its group, so that a search reads no group but the one it finds.
    struct Slot {
        const Object* object = nullptr;
        const SortingGroup* group = nullptr;
    };

    Slot& SlotOf(const Object* object) {
        for (std::size_t index = reinterpret_cast<std::uintptr_t>(object) * 0x9e3779b97f4a7c15 >> 32;; ++index)
            if (Slot& slot = slots[index & (slots.size() - 1)]; !slot.object || slot.object == object)
                return slot;
    }

    std::vector<Slot> slots;
};

bool InView(const Painter& world, const Affine& place, float reach) {
    const float scale = std::sqrt(std::max(place.xAxis.LengthSquared(), place.yAxis.LengthSquared()));
    return world.Shows(Rect::Around(place.origin, Vec2{2, 2} * (reach * scale / PixelsPerUnit)));
}

/// The upright bounds in world units of a drawable's `Bounds`.
Rect InWorld(const Affine& local, const Rect& bounds) {
    const Vec2 centre = local.Point(bounds.Centre());
    const Vec2 size{std::abs(local.xAxis.x) * bounds.width + std::abs(local.yAxis.x) * bounds.height,
                    std::abs(local.xAxis.y) * bounds.width + std::abs(local.yAxis.y) * bounds.height};
    return Rect::Around(centre, size);
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 high{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

} // namespace

WorldPass::WorldPass(const Painter& world, const SortingGroup* diorama) : world(world) {
    GroupTable groups;
    std::vector<Sight> sights;
    std::vector<Cover> covers;
    const auto gather = [&](Drawable& drawable) {
        // Most of a large map is out of sight, and what is need not have its ancestors read.
        if (!InView(world, drawable.Owner().WorldTransform(), drawable.Reach()))
            return;
        Entry entry{.y = drawable.Position().y,
                    .group = drawable.serial,
                    .order = drawable.order,
                    .serial = drawable.serial,
                    .drawable = &drawable,
                    .tint = drawable.color};
        const SortingGroup* stage = nullptr;
        bool keptInSight = false;
        float coverOpacity = 1;
        for (const Object* object = &drawable.Owner(); object && !stage; object = object->Parent().Get()) {
            const SortingGroup* group = groups.Of(object);
            if (!group)
                continue;
            entry.tint = entry.tint * group->color;
            keptInSight |= group->keptInSight;
            coverOpacity = std::min(coverOpacity, group->coverOpacity);
            if (group->inWorld) {
                entry.y = object->Position().y + group->feet;
                entry.group = group->serial;
            } else {
                stage = group;
            }
        }
        if (stage != diorama || entry.tint.a <= 0 || std::isnan(entry.y))
            return;
        const float y = entry.y;
        std::size_t standing = 0;
        for (unsigned layers = drawable.Layers(); layers; layers &= layers - 1) {
            entry.layer = static_cast<DrawLayer>(std::countr_zero(layers));
            entry.rank = entry.layer == DrawLayer::Standing ? 0 : entry.order;
            // Flat things lie in the order they were made, so they never swap as they move.
            entry.y = entry.layer < DrawLayer::Standing ? 0 : y;
            if (entry.layer == DrawLayer::Standing)
                standing = entries.size();
            entries.push_back(entry);
        }
        if (!groups.anyKeptInSight || !(drawable.Layers() & Drawable::Bit(DrawLayer::Standing)) ||
            (!keptInSight && coverOpacity >= 1))
            return;
        const Rect bounds = drawable.Bounds();
        if (bounds.width <= 0 || bounds.height <= 0)
            return;
        const Rect area = InWorld(drawable.Owner().WorldTransform() * pixelsToUnits, bounds);
        if (!keptInSight) {
            covers.push_back({standing, area, coverOpacity});
            return;
        }
        const auto sight = std::ranges::find(sights, entry.group, &Sight::group);
        if (sight == sights.end()) {
            sights.push_back({entry.group, y, area});
        } else {
            sight->area = Union(sight->area, area);
        }
    };
    ForEachAhead<Drawable>([&](Drawable& drawable) { Log::Guarded("drawing", [&] { gather(drawable); }); });
    FadeCovers(sights, covers);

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

void WorldPass::FadeCovers(std::span<const Sight> sights, std::span<const Cover> covers) {
    for (const Cover& cover : covers) {
        Entry& entry = entries[cover.entry];
        // How deep it stands in the sight that it hides most of, as a share of the fading depth.
        float depth = 0;
        for (const Sight& sight : sights) {
            if (sight.group == entry.group || sight.y <= entry.y || !sight.area.Overlaps(cover.area))
                continue;
            const Rect overlap = Overlap(sight.area, cover.area);
            depth = std::max(depth, std::min(overlap.width, overlap.height));
        }
        if (depth > 0)
            entry.tint = entry.tint * Color{1, 1, 1, Lerp(1.f, cover.opacity, depth / SortingGroup::CoverFadeDepth)};
    }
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
    // In the order of painting, the drawables and their objects are all over the heap again.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i + componentsAhead < entries.size())
            Prefetch(entries[i + componentsAhead].drawable);
        if (i + objectsAhead < entries.size())
            Prefetch(&entries[i + objectsAhead].drawable->Owner());
        if (entries[i].layer != DrawLayer::Light)
            Paint(entries[i], night);
    }
}

} // namespace engine
