#include "battle/flow/hud/free_spot.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace duskhold {

using namespace engine;

namespace {

Vec2 Confined(Vec2 point, const Rect& area) {
    return {std::max(area.x, std::min(point.x, area.Max().x)), std::max(area.y, std::min(point.y, area.Max().y))};
}

/// A float's place in the order of floats, as a whole number, so that a value and the index it came from sort as one
/// number. The two zeros are one.
std::uint64_t OrderKey(float value, std::size_t index) {
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.f);
    const std::uint32_t ordered = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return std::uint64_t{ordered} << 32 | static_cast<std::uint32_t>(index);
}

std::uint32_t IndexOf(std::uint64_t key) {
    return static_cast<std::uint32_t>(key);
}

/// What one search works with, kept from search to search so that a frame's many searches allocate nothing.
struct SpotSearch {
    /// The columns and rows of all the spots, inside the room; the wanted spot's are the first.
    std::vector<float> allXs, allYs;
    /// Those within reach, in the same order.
    std::vector<float> xs, ys;
    /// The rows from the top down, each value once with the first index it has in `ys`, and the top and bottom edges of
    /// a box in each.
    std::vector<std::uint32_t> rows;
    std::vector<float> tops, bottoms, heights;
    /// The columns from the nearest across, as keys of the squared distance and the index in `xs`.
    std::vector<std::uint64_t> columns;
    std::vector<std::uint64_t> keys;
    /// The run of rows that each of the taken covers in any column it covers, from the first row to past the last, with
    /// its index in the taken, in the order of their first rows; the taken that cover no row are left out.
    std::vector<std::tuple<int, int, std::size_t>> covers;
    /// The runs of rows covered in one column.
    std::vector<std::pair<int, int>> runs;
    /// The places of the columns already searched at the distance across that is being searched.
    std::vector<float> searched;
};

/// The best of the spots whose squared distance from `wanted` is at most `reach`, or none. Only the columns and rows
/// within that distance can hold one, and only the taken that reach into the boxes on those lines can cover one. The
/// lines keep their order, so of spots as near the first is the same one. With none within reach, a spot farther off
/// may still be nearer than any found here, so none is given. An infinite `reach` searches everything.
std::optional<Vec2> SpotWithin(SpotSearch& search, float reach, Vec2 wanted, Vec2 size,
                               const std::vector<Rect>& taken) {
    auto& [allXs, allYs, xs, ys, rows, tops, bottoms, heights, columns, keys, covers, runs, searched] = search;
    const auto square = [](float across) { return across * across; };
    const bool everywhere = reach == std::numeric_limits<float>::infinity();
    // The columns and rows within reach, in the order of the sides they come from; the wanted spot's are the first.
    xs.clear();
    ys.clear();
    keys.clear();
    columns.clear();
    for (const float x : allXs)
        if (const float across = square(x - wanted.x); everywhere || across <= reach) {
            columns.push_back(OrderKey(across, xs.size()));
            xs.push_back(x);
        }
    for (const float y : allYs)
        if (everywhere || square(y - wanted.y) <= reach) {
            keys.push_back(OrderKey(y, ys.size()));
            ys.push_back(y);
        }
    // The boxes on those lines lie inside this, so only the taken that reach into it can cover one of them.
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    const Rect reached =
        Rect::Between({left, top}, {right, bottom}).Grown(std::max(std::abs(size.x), std::abs(size.y)) / 2 + 1);
    // The rows from the top down: of rows in one place, only the first counts. One of the taken covers a run of them
    // wherever it covers a column, found by halving. Away from the wanted row, up or down, the spots of a column come
    // no nearer.
    std::ranges::sort(keys);
    rows.clear();
    tops.clear();
    bottoms.clear();
    heights.clear();
    for (std::size_t key = 0; key < keys.size(); ++key) {
        if (key > 0 && keys[key] >> 32 == keys[key - 1] >> 32)
            continue;
        const float y = ys[IndexOf(keys[key])];
        const Rect box = Rect::Around({wanted.x, y}, size);
        rows.push_back(IndexOf(keys[key]));
        tops.push_back(box.y);
        bottoms.push_back(box.Max().y);
        heights.push_back(y);
    }
    const int count = static_cast<int>(rows.size());
    // The first row at or below the wanted one.
    const int split = static_cast<int>(std::ranges::lower_bound(heights, wanted.y) - heights.begin());
    // A box in a row overlaps one of the taken, across, wherever it does so in any other: the runs are found once.
    covers.clear();
    for (std::size_t index = 0; index < taken.size(); ++index) {
        const Rect& other = taken[index];
        if (!everywhere && !other.Overlaps(reached))
            continue;
        const auto first = std::ranges::upper_bound(bottoms, other.y) - bottoms.begin();
        const auto end = std::ranges::lower_bound(tops, other.y + other.height) - tops.begin();
        if (first < end)
            covers.emplace_back(static_cast<int>(first), static_cast<int>(end), index);
    }
    std::ranges::sort(covers);
    const auto coverColumn = [&](float x) {
        const Rect box = Rect::Around({x, wanted.y}, size);
        runs.clear();
        // Runs that meet or overlap become one.
        for (const auto& [first, end, index] : covers) {
            const Rect& other = taken[index];
            if (other.x < box.x + box.width && box.x < other.x + other.width) {
                if (!runs.empty() && first <= runs.back().second)
                    runs.back().second = std::max(runs.back().second, end);
                else
                    runs.emplace_back(first, end);
            }
        }
    };
    // The run that covers a rank, if any.
    const auto coverOf = [&](int rank) -> const std::pair<int, int>* {
        const auto after = std::ranges::upper_bound(runs, rank, {}, &std::pair<int, int>::first);
        return after != runs.begin() && std::prev(after)->second > rank ? &*std::prev(after) : nullptr;
    };
    // The columns from the nearest across; within reach most are searched, so they are sorted. Of columns in one
    // place, which lie as far across, only the first counts: it comes before the others.
    std::ranges::sort(columns);
    searched.clear();
    float searchedAcross = -1;
    std::optional<std::tuple<float, int, int>> best;
    for (const std::uint64_t key : columns) {
        const auto column = static_cast<int>(IndexOf(key));
        const float across = square(xs[column] - wanted.x);
        if (best && across > std::get<0>(*best))
            break;
        if (std::exchange(searchedAcross, across) != across)
            searched.clear();
        if (std::ranges::find(searched, xs[column]) != searched.end())
            continue;
        searched.push_back(xs[column]);
        coverColumn(xs[column]);
        const auto distance = [&](int rank) { return DistanceSquared({xs[column], heights[rank]}, wanted); };
        // The free rank nearest the wanted row downwards and upwards: past the run that covers the first, if one does.
        std::array<int, 2> sides{};
        std::size_t sideCount = 0;
        if (split < count) {
            const auto* cover = coverOf(split);
            if (!cover || cover->second < count)
                sides[sideCount++] = cover ? cover->second : split;
        }
        if (split > 0) {
            const auto* cover = coverOf(split - 1);
            if (!cover || cover->first > 0)
                sides[sideCount++] = cover ? cover->first - 1 : split - 1;
        }
        std::optional<float> nearest;
        for (std::size_t side = 0; side < sideCount; ++side)
            nearest = std::min(nearest.value_or(distance(sides[side])), distance(sides[side]));
        if (!nearest)
            continue;
        // Of the free spots as near, which may lie side by side, the first row.
        for (std::size_t side = 0; side < sideCount; ++side) {
            const int step = sides[side] >= split ? 1 : -1;
            for (int rank = sides[side]; rank >= 0 && rank < count && distance(rank) == *nearest; rank += step) {
                const std::tuple spot{*nearest, column, static_cast<int>(rows[rank])};
                if (!coverOf(rank) && (!best || spot < *best))
                    best = spot;
            }
        }
    }
    if (!best || std::get<0>(*best) > reach)
        return std::nullopt;
    return Vec2{xs[std::get<1>(*best)], ys[std::get<2>(*best)]};
}

} // namespace

// The best spot is the wanted one, or has a side against something. It is nearly always near, among a few of the
// many things on the screen, so it is looked for near first and farther only when there is none as near.
Vec2 FreeSpot(Vec2 wanted, Vec2 size, const Rect& frame, const std::vector<Rect>& taken) {
    const Rect room = Rect::Between(frame.Min() + size / 2, frame.Max() - size / 2);
    wanted = Confined(wanted, room);
    if (std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(Rect::Around(wanted, size)); }))
        return wanted;
    static SpotSearch search;
    std::vector<float>& xs = search.allXs;
    std::vector<float>& ys = search.allYs;
    xs.resize(2 * taken.size() + 1);
    ys.resize(xs.size());
    xs[0] = wanted.x;
    ys[0] = wanted.y;
    for (std::size_t index = 0; index < taken.size(); ++index) {
        const Rect& other = taken[index];
        xs[2 * index + 1] = other.x - size.x / 2 - 1;
        xs[2 * index + 2] = other.Max().x + size.x / 2 + 1;
        ys[2 * index + 1] = other.y - size.y / 2 - 1;
        ys[2 * index + 2] = other.Max().y + size.y / 2 + 1;
    }
    for (float& x : xs)
        x = Confined({x, wanted.y}, room).x;
    for (float& y : ys)
        y = Confined({wanted.x, y}, room).y;
    const float step = std::max(size.x, size.y);
    for (const float reach : {2 * step, 8 * step})
        if (const std::optional<Vec2> spot = SpotWithin(search, reach * reach, wanted, size, taken))
            return *spot;
    return SpotWithin(search, std::numeric_limits<float>::infinity(), wanted, size, taken).value_or(wanted);
}

namespace {

/// Bit for bit.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

Vec2 KeptSpot::Find(Vec2 wantedNow, Vec2 sizeNow, const Rect& frameNow, const std::vector<Rect>& takenNow) {
    if (known && Same(wanted, wantedNow) && Same(size, sizeNow) && Same(frame, frameNow) &&
        taken.size() == takenNow.size() &&
        (taken.empty() || std::memcmp(taken.data(), takenNow.data(), taken.size() * sizeof(Rect)) == 0))
        return spot;
    known = true;
    wanted = wantedNow;
    size = sizeNow;
    frame = frameNow;
    taken = takenNow;
    return spot = FreeSpot(wantedNow, sizeNow, frameNow, takenNow);
}

} // namespace duskhold
