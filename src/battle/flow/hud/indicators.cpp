#include "battle/flow/hud/indicators.h"

#include "battle/buildings/on_map/build_slot.h"
#include "battle/buildings/on_map/building_base_unit_view.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/spawn_points.h"
#include "core/events/events.h"
#include "engine/anim/tween.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprites.h"
#include "ui/theme/theme.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <numeric>

namespace duskhold {

using namespace engine;

namespace {

/// Kinds shown on one marker; the rest are counted in a "+N".
constexpr std::size_t MostKinds = 4;
constexpr float DiscSize = 56;
/// The room that an indicator needs around itself for its arrow.
constexpr float ArrowRoom = 36;
/// A control whose top is this close to the screen's top belongs to the top bar, below which the markers stay.
constexpr float TopBarReach = 40;
/// Between the top bar and what keeps below it.
constexpr float TopBarGap = 4;
/// The beacon's pointer over a place in view: its size, how far above the place it stands and how far it bobs.
constexpr float BeaconSize = 64;
constexpr float BeaconRise = 56;
constexpr float BeaconBob = 20;

Ref<EnemyIndicatorManager> instance;

Rect WholeScreen() {
    return Rect::Between({}, Screen::Size());
}

Vec2 Confined(Vec2 point, const Rect& area) {
    return {std::max(area.x, std::min(point.x, area.Max().x)), std::max(area.y, std::min(point.y, area.Max().y))};
}

Image& AddDisc(WidgetCore& parent, float size = 72) {
    return parent.AddChild<Image>("disc", Theme::PartPath("edge_disc")).Size(size);
}

Image& AddArrow(WidgetCore& parent) {
    return parent.AddChild<Image>("arrow", Theme::PartPath("edge_arrow")).At(Anchor::Centre).Size(40);
}

/// Puts the arrow just outside the oval of a widget of `size`.
void Aim(Image& arrow, Vec2 size, Vec2 towards) {
    arrow.Owner().SetLocalPosition(towards.Normalized() * (size / 2 + Vec2{16, 16}));
    arrow.Owner().SetLocalRotation(towards.Angle());
}

float ScaleOf(const Affine& place) {
    return std::min(place.xAxis.Length(), place.yAxis.Length());
}

/// Where a picture in the world lies on the screen; `zoom` is the scale of the camera's projection.
std::optional<Rect> OnScreen(const Camera& camera, float zoom, const Sprite& sprite) {
    const Vec2 own = sprite.picture.Size();
    if (!sprite.picture || own.x <= 0 || own.y <= 0)
        return std::nullopt;
    const Vec2 drawn = sprite.size == Vec2{} ? own : sprite.size * PixelsPerUnit;
    const Vec2 pivot = sprite.picture.Pivot() * Vec2{drawn.x / own.x, drawn.y / own.y};
    const float scale = zoom / PixelsPerUnit * ScaleOf(sprite.Owner().WorldTransform());
    const Vec2 at = camera.WorldToScreen(sprite.Owner().Position());
    return Rect{at.x - pivot.x * scale, at.y - pivot.y * scale, drawn.x * scale, drawn.y * scale};
}

/// The pictures of the player's standing buildings and of the plots and pads that are offered.
void AddPlayersBuildings(const Camera& camera, std::vector<Rect>& taken) {
    // The projection is worked out once for the frame's hundreds of pictures.
    const float zoom = ScaleOf(camera.Projection());
    const auto addAll = [&](const Object& object) {
        for (const auto& sprite : object.GetAllInChildren<Sprite>())
            if (sprite->IsRunning())
                if (const auto rect = OnScreen(camera, zoom, *sprite))
                    taken.push_back(*rect);
    };
    // Both are on rosters of their own, since a crowded night has thousands of objects in the scene and a few of these.
    Roster<BuildingBaseUnitView>::Get().ForEach([&](const BuildingBaseUnitView& view) {
        const BuildingPtr& building = view.Building();
        if (view.Owner().IsActive() && building && building->Level() > 0)
            addAll(view.Owner());
    });
    Roster<BuildSlot>::Get().ForEach([&](const BuildSlot& slot) {
        if (slot.Owner().IsActive())
            addAll(slot.Owner());
    });
}

/// Where the controls on show stand on the screen.
std::vector<Rect> ControlRects(const std::vector<Ref<Widget>>& controls) {
    std::vector<Rect> rects;
    for (const auto& control : controls)
        if (control && control->IsRunning())
            rects.push_back(control->ScreenRect());
    return rects;
}

/// The screen less the top bar, given where the controls stand.
Rect BelowTopBar(const std::vector<Rect>& controls) {
    float top = 0;
    for (const Rect& rect : controls)
        if (rect.y < TopBarReach)
            top = std::max(top, rect.Max().y + TopBarGap);
    return Rect::Between({0, top}, Screen::Size());
}

/// Where the beacon over a place in view bobs, in screen points.
Rect BeaconAt(Vec2 place) {
    return Rect::Between(place - Vec2{BeaconSize / 2, BeaconRise + BeaconBob + BeaconSize / 2},
                         place + Vec2{BeaconSize / 2, BeaconSize / 2 - BeaconRise});
}

bool Holds(const Rect& frame, const Rect& box) {
    return box.x >= frame.x && box.y >= frame.y && box.Max().x <= frame.Max().x && box.Max().y <= frame.Max().y;
}

} // namespace

namespace {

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
    std::vector<float> xs, ys;
    /// The rows from the top down, each value once with the first index it has in `ys`, and the top and bottom edges of
    /// a box in each.
    std::vector<std::uint32_t> rows;
    std::vector<float> tops, bottoms, heights;
    /// The columns from the nearest across, as a heap of keys of the squared distance and the index in `xs`.
    std::vector<std::uint64_t> columns;
    std::vector<std::uint64_t> keys;
    /// The runs of rows that the taken cover in one column, from the first row to past the last.
    std::vector<std::pair<int, int>> runs;
    /// The places of the columns already searched at the distance across that is being searched.
    std::vector<float> searched;
};

} // namespace

// The best spot is the wanted one, or has a side against something.
Vec2 FreeSpot(Vec2 wanted, Vec2 size, const Rect& frame, const std::vector<Rect>& taken) {
    const Rect room = Rect::Between(frame.Min() + size / 2, frame.Max() - size / 2);
    wanted = Confined(wanted, room);
    if (std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(Rect::Around(wanted, size)); }))
        return wanted;
    static SpotSearch search;
    auto& [xs, ys, rows, tops, bottoms, heights, columns, keys, runs, searched] = search;
    // The columns and rows of the spots, inside the room; the wanted spot's are the first.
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
    const auto square = [](float across) { return across * across; };
    // The rows from the top down: of rows in one place, only the first counts. One of the taken covers a run of them
    // wherever it covers a column, found by halving. Away from the wanted row, up or down, the spots of a column come
    // no nearer.
    keys.clear();
    for (std::size_t index = 0; index < ys.size(); ++index)
        keys.push_back(OrderKey(ys[index], index));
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
    const auto coverColumn = [&](float x) {
        const Rect box = Rect::Around({x, wanted.y}, size);
        runs.clear();
        for (const Rect& other : taken)
            if (other.x < box.x + box.width && box.x < other.x + other.width) {
                const auto first = std::ranges::upper_bound(bottoms, other.y) - bottoms.begin();
                const auto end = std::ranges::lower_bound(tops, other.y + other.height) - tops.begin();
                if (first < end)
                    runs.emplace_back(static_cast<int>(first), static_cast<int>(end));
            }
        std::ranges::sort(runs);
        // Runs that meet or overlap become one.
        std::size_t kept = 0;
        for (const auto& run : runs)
            if (kept > 0 && run.first <= runs[kept - 1].second)
                runs[kept - 1].second = std::max(runs[kept - 1].second, run.second);
            else
                runs[kept++] = run;
        runs.resize(kept);
    };
    // The run that covers a rank, if any.
    const auto coverOf = [&](int rank) -> const std::pair<int, int>* {
        const auto after = std::ranges::upper_bound(runs, rank, {}, &std::pair<int, int>::first);
        return after != runs.begin() && std::prev(after)->second > rank ? &*std::prev(after) : nullptr;
    };
    // The columns from the nearest across, taken from a heap as they are needed. Of columns in one place, which lie as
    // far across, only the first counts: it comes off the heap before the others.
    columns.clear();
    for (std::size_t index = 0; index < xs.size(); ++index)
        columns.push_back(OrderKey(square(xs[index] - wanted.x), index));
    std::ranges::make_heap(columns, std::greater<>{});
    searched.clear();
    float searchedAcross = -1;
    std::optional<std::tuple<float, int, int>> best;
    while (!columns.empty()) {
        std::ranges::pop_heap(columns, std::greater<>{});
        const auto column = static_cast<int>(IndexOf(columns.back()));
        columns.pop_back();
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
    return best ? Vec2{xs[std::get<1>(*best)], ys[std::get<2>(*best)]} : wanted;
}

std::vector<EnemyIndicator::Kind> EnemyIndicator::KindsOf(const std::vector<EnemyData>& enemyDatas) {
    std::vector<Kind> kinds;
    for (const EnemyData& entry : enemyDatas) {
        const int number = entry.SpawnNumber(EnemyService::PercentReduceEnemySpawn());
        const auto same = std::ranges::find(kinds, entry.enemyId, &Kind::enemyId);
        if (same == kinds.end())
            kinds.push_back({entry.enemyId, number});
        else
            same->count += number;
    }
    return kinds;
}

void EnemyIndicator::OnCreate() {
    BattleBus().Listen(Battle::IndicatorFinish, this, [this](int finished) {
        if (finished == index)
            Hide();
    });
}

void EnemyIndicator::SetData(int spawnPointId, const std::vector<EnemyData>& enemyDatas,
                             std::function<void()> sawEnemy) {
    index = spawnPointId;
    onSeen = std::move(sawEnemy);
    RemoveChildren();
    const std::vector<Kind> kinds = KindsOf(enemyDatas);
    Widget& row = Theme::Pill(*this).AsRow(2).Padding({4, 3});
    for (std::size_t i = 0; i < std::min(kinds.size(), MostKinds); ++i) {
        Image& disc = AddDisc(row, DiscSize).Named("kind");
        Theme::Icon(disc, {}, DiscSize * 0.76f)
            .SetPicture(Picture::Find(fmt::format("Graphics/IconEnemy/unit_{}", kinds[i].enemyId)));
        Theme::Value(disc, std::to_string(kinds[i].count)).SetFontSize(22).At(Anchor::BottomRight, {-2, 2});
    }
    if (kinds.size() > MostKinds)
        Theme::Value(row, fmt::format("+{}", kinds.size() - MostKinds)).Padding({4, 0, 8, 0});
    arrow = AddArrow(*this);
    Show(!kinds.empty());
}

void EnemyIndicator::Stand(Vec2 at, Vec2 flag) {
    SetScreenPosition(at);
    const Vec2 size = LaidOutSize();
    arrow->Show(!Rect::Around(at, size).Contains(flag));
    Aim(*arrow, size, flag - at);
    if (onSeen && WholeScreen().Contains(flag))
        onSeen();
}

Ref<EnemyIndicatorManager> EnemyIndicatorManager::Instance() {
    return instance;
}

void EnemyIndicatorManager::OnCreate() {
    instance = this;
    BattleBus().Listen(Battle::IndicatorShow, this, &EnemyIndicatorManager::IndicatorShow);
    BattleBus().Listen(Battle::FinishNight, this, &EnemyIndicatorManager::FinishNight);
    BattleBus().Listen(Battle::Win, this, &EnemyIndicatorManager::HideAll);
    BattleBus().Listen(Battle::Lose, this, &EnemyIndicatorManager::HideAll);
}

EnemyIndicator& EnemyIndicatorManager::AddIndicator(Vec2 position) {
    return *indicators.emplace_back(AddChild<EnemyIndicator>("enemy_indicator", position).At(Anchor::Centre).Hidden());
}

void EnemyIndicatorManager::ShowAll(bool shown) {
    for (const auto& indicator : indicators)
        indicator->Show(shown);
}

void EnemyIndicatorManager::IndicatorShow(const IndicatorDelivery& delivery) {
    if (!delivery.enemyDatas.empty())
        AddIndicator(delivery.flagPosition).SetData(delivery.id, delivery.enemyDatas);
}

void EnemyIndicatorManager::FinishNight() {
    for (const auto& indicator : std::exchange(indicators, {}))
        indicator->Hidden().Owner().Destroy();
}

Vec2 EnemyIndicatorManager::ClearSpot(Vec2 wanted, Vec2 size, const std::vector<Rect>& others) {
    if (!instance)
        return wanted;
    std::vector<Rect> taken = others;
    const std::vector<Rect> controls = ControlRects(instance->controls);
    for (const Rect& control : controls)
        taken.push_back(control.Grown(TopBarGap));
    return FreeSpot(wanted, size, BelowTopBar(controls), taken);
}

void EnemyIndicatorManager::OnEndOfFrame() {
    const Ref<Camera> camera = Camera::Main();
    const auto arrows = Owner().GetAllInChildren<ObjectIndicator>();
    if (!camera ||
        (arrows.empty() && std::ranges::none_of(indicators, [](const auto& each) { return each->IsShown(); })))
        return;
    std::vector<Rect> taken;
    const std::vector<Rect> shown = ControlRects(controls);
    for (const Rect& control : shown)
        taken.push_back(control.Grown(ArrowRoom / 2));
    const Rect frame = BelowTopBar(shown).Grown(-ArrowRoom / 2);
    AddPlayersBuildings(*camera, taken);
    // The tutorial's arrows lead the way, so the markers make room for them.
    for (const auto& arrow : arrows)
        arrow->Stand(*camera, frame, taken);
    // A callback may add indicators.
    for (const auto& indicator : std::vector(indicators)) {
        if (!indicator->IsShown())
            continue;
        const Vec2 flag = camera->WorldToScreen(indicator->position);
        const Vec2 size = indicator->LaidOutSize();
        const Vec2 spot = FreeSpot(flag, size, frame, taken);
        taken.push_back(Rect::Around(spot, size).Grown(ArrowRoom / 2));
        indicator->Stand(spot, flag);
    }
}

void ObjectIndicator::OnAttach() {
    At(Anchor::Centre).Size(72);
    panel = AddDisc(*this);
    icon = Theme::Icon(*panel, Theme::Glyph("flag"), 46);
    arrow = AddArrow(*panel);
    vfx = AddChild("beacon").At(Anchor::Centre);
    // The indicator stands over the place while it points down at it, so that it covers what it shows.
    Image& pointer = Theme::Icon(*vfx, Theme::Glyph("arrow_down"), BeaconSize).At(Anchor::Centre, {0, BeaconBob / 2});
    Tweens::MoveLocal(pointer.Owner(), {0, -BeaconBob / 2}, RealSeconds(0.45f))
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopKind::Yoyo);
}

void ObjectIndicator::SetData(Vec2 place, std::string_view iconPath, std::function<void()> sawEnemy) {
    target = place;
    onSeen = std::move(sawEnemy);
    if (!iconPath.empty())
        icon->SetPicture(iconPath);
}

void ObjectIndicator::Stand(const Camera& camera, const Rect& frame, std::vector<Rect>& taken) {
    const Vec2 place = camera.WorldToScreen(target);
    // A place under the top bar, or too near it for the beacon, counts as out of view.
    const bool inView = Holds(frame, BeaconAt(place));
    vfx->Show(inView);
    panel->Show(!inView);
    if (inView) {
        covers = BeaconAt(place);
        SetScreenPosition(covers.Centre());
        taken.push_back(covers);
        if (onSeen)
            onSeen();
        return;
    }
    const Vec2 size = LaidOutSize();
    const Vec2 spot = FreeSpot(place, size, frame, taken);
    covers = Rect::Around(spot, size).Grown(ArrowRoom / 2);
    taken.push_back(covers);
    SetScreenPosition(spot);
    Aim(*arrow, size, place - spot);
}

} // namespace duskhold
