#include "engine/draw/world/world_pass.h"

#include "engine/base/log.h"
#include "engine/draw/screen.h"

#include <algorithm>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr Affine pixelsToUnits{{1 / PixelsPerUnit, 0}, {0, -1 / PixelsPerUnit}, {}};

/// Asks the memory for the first lines of what `at` points to, which hold what a pass reads of it: the first of an
/// object, the first two of a drawable, which start at the start of a line, and the first three of a sorting group,
/// which on the heap seldom does.
template <class T>
void Prefetch(const T* at) {
    constexpr int lines = std::is_same_v<T, Object> ? 1 : alignof(T) >= 64 ? 2 : 3;
    for (int line = 0; line < lines; ++line)
        __builtin_prefetch(reinterpret_cast<const char*>(at) + 64 * line);
}

/// How far ahead a pass asks for the components it is about to read, and for their objects, which it can only find
/// once the component has come; then for each object's parent, grandparent and great-grandparent in turn, each once
/// the one below it has come.
constexpr std::size_t componentsAhead = 20;
constexpr std::size_t objectsAhead[] = {14, 9, 5, 2};
/// How far ahead painting asks for the drawables; at half the distance for their objects and the first step of what
/// they read, and at a quarter for the second.
constexpr std::size_t paintingAhead = 16;

/// The running members of a roster, in their order.
template <class T>
struct Members {
    Members() : count(Roster<T>::Get().Count()), all(new T*[count]) { Roster<T>::Get().CopyTo(all.get()); }

    std::size_t size() const { return count; }
    operator std::span<T* const>() const { return {all.get(), count}; }

private:
    std::size_t count;
    std::unique_ptr<T*[]> all;
};

/// Takes `count` steps, each asking ahead with `ask(i, nearEnd)` before `step(i)`. Far from the end every look ahead
/// of up to `ahead` steps finds what it asks for, and only the last `ahead` steps need `nearEnd` to check.
template <class Ask, class Step>
[[gnu::always_inline]] inline void StepAsking(std::size_t count, std::size_t ahead, Ask&& ask, Step&& step) {
    const std::size_t far = count > ahead ? count - ahead : 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i < far)
            ask(i, std::false_type{});
        else
            ask(i, std::true_type{});
        step(i);
    }
}

/// Visits the running members of a roster in their order, asking for each and for `generations` of its object and
/// its ancestors a few steps ahead: they lie all over the heap, and a crowded night has thousands of them, so a pass
/// would otherwise spend most of its time waiting for each in turn. Each generation's ancestor is found from the one
/// below it, kept from a few steps before, so that no step walks up more than once.
template <class T, class Visit>
void ForEachAhead(std::span<T* const> all, std::size_t generations, Visit&& visit) {
    // The ancestors of the members about to be visited, by generation, in rings longer than the farthest look ahead.
    constexpr std::size_t ring = 16;
    static_assert(std::ranges::max(objectsAhead) < ring && std::ranges::max(objectsAhead) < componentsAhead);
    const Object* ancestors[std::size(objectsAhead)][ring]{};
    // Far from the end every look ahead finds a member, and only the last few steps need ask.
    const auto askAhead = [&]<bool nearEnd>(std::size_t i, std::bool_constant<nearEnd>) {
        if (!nearEnd || i + componentsAhead < all.size())
            Prefetch(all[i + componentsAhead]);
        for (std::size_t up = 0; up < generations; ++up) {
            const std::size_t member = i + objectsAhead[up];
            if (nearEnd && member >= all.size())
                continue;
            const Object*& object = ancestors[up][member % ring];
            if (up == 0) {
                object = &all[member]->Owner();
            } else {
                const Object* below = ancestors[up - 1][member % ring];
                object = below ? below->ParentInTree() : nullptr;
            }
            if (object)
                Prefetch(object);
        }
    };
    StepAsking(all.size(), componentsAhead, askAhead, [&](std::size_t i) { visit(*all[i]); });
}

/// The order of painting in one number, as far as it fits: the layer, then its rank (the order, where it goes before
/// the y), then the y downwards, of which the last three bits are cut off. A pass sorts thousands of entries each
/// frame, and this settles nearly every comparison at once.
std::uint64_t SortKey(DrawLayer layer, int rank, float y) {
    // Floats of one sign compare as their bits do, the negative ones backwards; -0 is made +0 first.
    const auto bits = std::bit_cast<std::uint32_t>(y + 0.f);
    const std::uint32_t upwards = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    return std::uint64_t{static_cast<unsigned>(layer)} << 61 |
           std::uint64_t{static_cast<std::uint32_t>(rank) ^ 0x80000000u} << 29 | ~upwards >> 3;
}

/// The order of a flat thing, which lies at y 0 with the others of its layer and order: the bits of the y hold its
/// group instead, which settles the ties as far as it fits.
std::uint64_t FlatKey(DrawLayer layer, int order, unsigned group) {
    constexpr std::uint64_t yBits = (std::uint64_t{1} << 29) - 1;
    return (SortKey(layer, order, 0) & ~yBits) | std::min<std::uint64_t>(group, yBits);
}

/// An entry's key and its index: what sorting moves about.
struct Ranked {
    std::uint64_t key;
    std::uint32_t entry;
};

/// Whether a painter shows the square of a size about a centre, as `Shows` finds it of the `Rect::Around` them, for
/// one painter and thousands of squares: a pass asks it of every drawable in the world, so what the painter's part of
/// it reads is worked out once, and the rest in the steps of `Shows`, two numbers at a time, to the same answer.
class SquaresInSight {
public:
    /// The painter's transform, clip and tint.
    SquaresInSight(const Painter& painter, const Affine& transform, const Rect& clip, Color tint)
        : painter(painter), any(tint.a > 0 && clip.width > 0 && clip.height > 0)
#if defined(__SSE2__)
          ,
          axes(_mm_loadu_ps(&transform.xAxis.x)), origin(_mm_setr_ps(transform.origin.x, transform.origin.y, 0, 0)),
          clipped(_mm_loadu_ps(&clip.x)), clipEnds(_mm_add_ps(clipped, _mm_movehl_ps(clipped, clipped)))
#endif
    {
    }

    bool Shows(Vec2 centre, float size) const {
#if defined(__SSE2__)
        const __m128 half = _mm_set1_ps(0.5f);
        const __m128 sizes = _mm_set1_ps(size);
        // The square's place, as `Rect::Around` puts it, and then its upright bounds in the painter's pixels.
        const __m128 place =
            _mm_movelh_ps(_mm_sub_ps(_mm_setr_ps(centre.x, centre.y, 0, 0), _mm_mul_ps(sizes, half)), sizes);
        const __m128 middleOf = _mm_add_ps(place, _mm_mul_ps(_mm_movehl_ps(place, place), half));
        const __m128 start = _mm_mul_ps(axes, _mm_shuffle_ps(middleOf, middleOf, _MM_SHUFFLE(1, 1, 0, 0)));
        const __m128 middle = _mm_add_ps(origin, _mm_add_ps(start, _mm_movehl_ps(start, start)));
        const __m128 steps = _mm_andnot_ps(_mm_set1_ps(-0.f), _mm_mul_ps(axes, sizes));
        const __m128 extent = _mm_add_ps(steps, _mm_movehl_ps(steps, steps));
        const __m128 low = _mm_sub_ps(middle, _mm_mul_ps(extent, half));
        const __m128 high = _mm_add_ps(low, extent);
        return any && _mm_movemask_ps(_mm_cmplt_ps(_mm_movelh_ps(clipped, low), _mm_movelh_ps(high, clipEnds))) == 0xf;
#else
        return painter.Shows(Rect::Around(centre, {size, size}));
#endif
    }

private:
    [[maybe_unused]] const Painter& painter;
    [[maybe_unused]] bool any;
#if defined(__SSE2__)
    __m128 axes, origin, clipped, clipEnds;
#endif
};

bool InView(const SquaresInSight& sight, const Affine& place, float reach) {
    const float scale = std::sqrt(std::max(place.xAxis.LengthSquared(), place.yAxis.LengthSquared()));
    return sight.Shows(place.origin, 2 * (reach * scale / PixelsPerUnit));
}

/// `outer * inner`, in the steps of `Affine::operator*`, two numbers at a time: every entry painted asks it twice.
Affine Times(const Affine& outer, const Affine& inner) {
#if defined(__SSE2__)
    const __m128 axes = _mm_loadu_ps(&outer.xAxis.x);
    const __m128 across = _mm_movelh_ps(axes, axes);
    const __m128 down = _mm_movehl_ps(axes, axes);
    const __m128 innerAxes = _mm_loadu_ps(&inner.xAxis.x);
    // Each axis and the origin is `Direction` of the inner one: the outer x axis times its x, plus the y axis times
    // its y.
    const __m128 turned = _mm_add_ps(_mm_mul_ps(across, _mm_shuffle_ps(innerAxes, innerAxes, _MM_SHUFFLE(2, 2, 0, 0))),
                                     _mm_mul_ps(down, _mm_shuffle_ps(innerAxes, innerAxes, _MM_SHUFFLE(3, 3, 1, 1))));
    const __m128 moved =
        _mm_add_ps(_mm_mul_ps(across, _mm_set1_ps(inner.origin.x)), _mm_mul_ps(down, _mm_set1_ps(inner.origin.y)));
    const __m128 origin = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&outer.origin)));
    Affine product;
    _mm_storeu_ps(&product.xAxis.x, turned);
    _mm_storel_pi(reinterpret_cast<__m64*>(&product.origin), _mm_add_ps(origin, moved));
    return product;
#else
    return outer * inner;
#endif
}

/// The upright bounds in world units of a drawable's `Bounds`.
Rect InWorld(const Affine& local, const Rect& bounds) {
    const Vec2 centre = local.Point(bounds.Centre());
    const Vec2 size{std::abs(local.xAxis.x) * bounds.width + std::abs(local.yAxis.x) * bounds.height,
                    std::abs(local.xAxis.y) * bounds.width + std::abs(local.yAxis.y) * bounds.height};
    return Rect::Around(centre, size);
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

} // namespace

/// The running sorting groups by their objects: a hash table that lasts one pass. What a pass needs of each group is
/// copied out as the table is filled, so that a drawable's walk up the tree reads no group of its own.
class WorldPass::GroupTable {
public:
    /// What a pass reads of a running sorting group, kept side by side in the order of the roster.
    struct Info {
        Color color;
        float feet;
        float coverOpacity;
        unsigned serial;
        bool keptInSight;
        bool inWorld;
        const SortingGroup* group;
    };

    GroupTable() {
        const Members<SortingGroup> all;
        // A slot is read only where its tag is set, so only the tags start cleared.
        tags.resize(std::bit_ceil(3 * all.size() + 1));
        slots.reset(new Slot[tags.size()]);
        infos.reserve(all.size());
        ForEachAhead<SortingGroup>(all, 1, [&](SortingGroup& group) {
            const Object* object = &group.Owner();
            const std::size_t index = SlotOf(object);
            tags[index] = TagOf(object);
            slots[index] = {object, static_cast<std::uint32_t>(infos.size())};
            infos.push_back(
                {group.color, group.feet, group.coverOpacity, group.serial, group.keptInSight, group.inWorld, &group});
            anyKeptInSight |= group.keptInSight;
        });
    }

    /// Without one, nothing need be measured for covering.
    bool anyKeptInSight = false;

    /// Null for an object without a running group.
    const Info* Of(const Object* object) const {
        const std::size_t index = SlotOf(object);
        return tags[index] ? &infos[slots[index].info] : nullptr;
    }

private:
    struct Slot {
        const Object* object;
        std::uint32_t info;
    };

    static std::uint64_t HashOf(const Object* object) {
        return reinterpret_cast<std::uintptr_t>(object) * 0x9e3779b97f4a7c15;
    }
    /// A few more bits of the hash, with the highest set, so that 0 marks an empty slot.
    static std::uint8_t TagOf(const Object* object) { return static_cast<std::uint8_t>(HashOf(object) >> 24 | 0x80); }

    /// The slot that holds the object, or the empty one where it would go. Nearly every object of a walk up the tree
    /// has no group, and the tags, a byte a slot, settle most searches without reading a slot.
    std::size_t SlotOf(const Object* object) const {
        const std::uint8_t tag = TagOf(object);
        for (std::size_t index = HashOf(object) >> 32;; ++index) {
            index &= tags.size() - 1;
            if (!tags[index] || (tags[index] == tag && slots[index].object == object))
                return index;
        }
    }

    std::vector<std::uint8_t> tags;
    std::unique_ptr<Slot[]> slots;
    std::vector<Info> infos;
};

WorldPass::WorldPass(const Painter& world, const SortingGroup* diorama) : world(world) {
    GroupTable groups;
    const SquaresInSight inSight(world, world.transform, world.clip, world.tint);
    std::vector<Sight> sights;
    std::vector<Cover> covers;
    const auto gather = [&](Drawable& drawable) {
        // Most of a large map is out of sight, and what is need not have its ancestors read.
        if (!InView(inSight, drawable.Owner().WorldTransform(), drawable.Reach()))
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
        // Up to the top of the tree, which is no part of the world.
        for (const Object* object = &drawable.Owner(); object->ParentInTree() && !stage;
             object = object->ParentInTree()) {
            if (!object->sortingGroups)
                continue;
            const GroupTable::Info* group = groups.Of(object);
            if (!group)
                continue;
            entry.tint = entry.tint * group->color;
            keptInSight |= group->keptInSight;
            coverOpacity = std::min(coverOpacity, group->coverOpacity);
            if (group->inWorld) {
                entry.y = object->Position().y + group->feet;
                entry.group = group->serial;
            } else {
                stage = group->group;
            }
        }
        if (stage != diorama || entry.tint.a <= 0 || std::isnan(entry.y))
            return;
        const float y = entry.y;
        std::size_t standing = 0;
        const unsigned allLayers = drawable.Layers();
        for (unsigned layers = allLayers; layers; layers &= layers - 1) {
            entry.layer = static_cast<DrawLayer>(std::countr_zero(layers));
            // Flat things lie in the order they were made, so they never swap as they move.
            const bool flat = entry.layer < DrawLayer::Standing;
            entry.y = flat ? 0 : y;
            entry.key = flat ? FlatKey(entry.layer, entry.order, entry.group)
                             : SortKey(entry.layer, entry.layer == DrawLayer::Standing ? 0 : entry.order, entry.y);
            if (entry.layer == DrawLayer::Standing)
                standing = entries.size();
            entries.push_back(entry);
        }
        if (!groups.anyKeptInSight || !(allLayers & Drawable::Bit(DrawLayer::Standing)) ||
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
    const Members<Drawable> all;
    entries.reserve(all.size());
    ForEachAhead<Drawable>(all, std::size(objectsAhead),
                           [&](Drawable& drawable) { Log::Guarded("drawing", [&] { gather(drawable); }); });
    FadeCovers(sights, covers);

    Sort();
}

void WorldPass::Sort() {
    // The key settles all but ties of the y in its last bits, and of flat things in one group and order. The entries
    // are sorted as short pairs of their keys and places, so that a swap moves little and a comparison seldom reads
    // more than the pair.
    const std::size_t count = entries.size();
    const std::unique_ptr<Ranked[]> ranks(new Ranked[count]);
    const std::span<Ranked> ranked(ranks.get(), count);
    for (std::size_t i = 0; i < count; ++i)
        ranked[i] = {entries[i].key, static_cast<std::uint32_t>(i)};
    std::ranges::sort(ranked, [&](const Ranked& a, const Ranked& b) {
        if (a.key != b.key)
            return a.key < b.key;
        const Entry& first = entries[a.entry];
        const Entry& second = entries[b.entry];
        if (first.y != second.y)
            return first.y > second.y;
        return std::tie(first.group, first.order, first.serial) < std::tie(second.group, second.order, second.serial);
    });
    std::vector<Entry> sorted;
    sorted.reserve(count);
    for (const Ranked& rank : ranked)
        sorted.push_back(entries[rank.entry]);
    entries = std::move(sorted);
}

void WorldPass::FadeCovers(std::span<Sight> sights, std::span<const Cover> covers) {
    if (sights.empty() || covers.empty())
        return;
    // Only what stands in front covers a sight, so with the sights from the back forwards a cover need look at none
    // after the first that stands before it.
    std::ranges::sort(sights, std::greater{}, &Sight::y);
    // And only where they meet across: the sights are filed in upright strips of the width that they take together,
    // each in every strip that it reaches into, and a cover looks only in the strips that it reaches into. As a strip
    // follows from the x without going back, two areas that overlap share a strip.
    constexpr int strips = 16;
    float left = sights.front().area.x, right = sights.front().area.Max().x;
    for (const Sight& sight : sights) {
        left = std::min(left, sight.area.x);
        right = std::max(right, sight.area.Max().x);
    }
    const float perUnit = strips / (right - left);
    const bool spread = std::isfinite(left) && std::isfinite(perUnit) && perUnit > 0;
    const auto strip = [&](float x) {
        const float at = (x - left) * perUnit;
        if (!spread || !(at >= 0))
            return 0;
        return at >= strips - 1 ? strips - 1 : static_cast<int>(at);
    };
    std::array<std::uint32_t, strips + 1> starts{};
    for (const Sight& sight : sights)
        for (int at = strip(sight.area.x), last = strip(sight.area.Max().x); at <= last; ++at)
            ++starts[at + 1];
    for (int at = 0; at < strips; ++at)
        starts[at + 1] += starts[at];
    // Each is filed as what a cover reads of it, side by side, with the far edges of its area worked out once.
    struct Filed {
        float y;
        unsigned group;
        Vec2 low, high;
    };
    std::vector<Filed> filed(starts[strips]);
    std::array<std::uint32_t, strips> ends;
    std::copy_n(starts.begin(), strips, ends.begin());
    for (const Sight& sight : sights)
        for (int at = strip(sight.area.x), last = strip(sight.area.Max().x); at <= last; ++at)
            filed[ends[at]++] = {sight.y, sight.group, sight.area.Min(), sight.area.Max()};

    for (const Cover& cover : covers) {
        Entry& entry = entries[cover.entry];
        const Vec2 coverHigh = cover.area.Max();
        // How deep it stands in the sight that it hides most of, as a share of the fading depth. A sight that reaches
        // into several of its strips is met in each, which changes no greatest depth.
        float depth = 0;
        for (int at = strip(cover.area.x), last = strip(cover.area.Max().x); at <= last; ++at)
            for (std::uint32_t i = starts[at]; i < starts[at + 1]; ++i) {
                const Filed& sight = filed[i];
                if (sight.y <= entry.y)
                    break;
                // As `Rect::Overlaps` finds it, and then the overlap's shorter side.
                if (sight.group == entry.group || !(sight.low.x < coverHigh.x && cover.area.x < sight.high.x &&
                                                    sight.low.y < coverHigh.y && cover.area.y < sight.high.y))
                    continue;
                const float width = std::min(sight.high.x, coverHigh.x) - std::max(sight.low.x, cover.area.x);
                const float height = std::min(sight.high.y, coverHigh.y) - std::max(sight.low.y, cover.area.y);
                depth = std::max(depth, std::min(width, height));
            }
        if (depth > 0)
            entry.tint = entry.tint * Color{1, 1, 1, Lerp(1.f, cover.opacity, depth / SortingGroup::CoverFadeDepth)};
    }
}

void WorldPass::Paint(const Entry& entry, bool night) const {
    // What `world.Tinted(entry.tint).UnderNight(...)` and its `Within` the drawable's place make, built in place.
    const Color tint = world.tint * entry.tint;
    const bool darkened = night && entry.layer <= DrawLayer::Standing;
    const Affine local = Times(world.transform, Times(entry.drawable->Owner().WorldTransform(), pixelsToUnits));
    const Drawable::Canvas canvas{Painter(world, local, tint, darkened),
                                  Painter(world, world.transform, tint, darkened), entry.layer};
    Log::Guarded("drawing", [&] { entry.drawable->Paint(canvas); });
}

void WorldPass::PaintLights() const {
    for (const Entry& entry : entries)
        if (entry.layer == DrawLayer::Light)
            Paint(entry, false);
}

void WorldPass::PaintLayers(bool night) const {
    // In the order of painting, the drawables, their objects and what they read of their own are all over the heap
    // again.
    // Far from the end every look ahead finds an entry, and only the last few steps need ask.
    const auto askAhead = [&]<bool nearEnd>(std::size_t i, std::bool_constant<nearEnd>) {
        if (!nearEnd || i + paintingAhead < entries.size())
            Prefetch(entries[i + paintingAhead].drawable);
        if (!nearEnd || i + paintingAhead / 2 < entries.size()) {
            const Drawable& drawable = *entries[i + paintingAhead / 2].drawable;
            Prefetch(&drawable.Owner());
            drawable.Prefetch(0);
        }
        if (!nearEnd || i + paintingAhead / 4 < entries.size())
            entries[i + paintingAhead / 4].drawable->Prefetch(1);
    };
    StepAsking(entries.size(), paintingAhead, askAhead, [&](std::size_t i) {
        if (entries[i].layer != DrawLayer::Light)
            Paint(entries[i], night);
    });
}

} // namespace engine
