#include "battle/flow/hud/indicators.h"

#include "battle/buildings/on_map/build_slot.h"
#include "battle/buildings/on_map/building_base_unit_view.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/spawn_points.h"
#include "core/events/events.h"
#include "engine/anim/rig_view.h"
#include "engine/anim/tween.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprites.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "ui/theme/theme.h"

#include <fmt/format.h>

#include <array>
#include <limits>
#include <numeric>

namespace duskhold {

using namespace engine;

namespace {

/// Kinds shown on one marker; the rest are counted in a "+N".
constexpr std::size_t MostKinds = 4;
constexpr float DiscSize = 56;
constexpr float ArrowSize = 40;
/// Between an enemy marker's box and its arrow.
constexpr float ArrowGap = 2;
/// The room that an indicator needs around itself for its arrow, which reaches at most its diagonal past the gap,
/// turned to a corner.
constexpr float ArrowRoom = 2 * (ArrowGap + ArrowSize * 1.4143f);
/// A control whose top is this close to the screen's top belongs to the top bar, below which the markers stay.
constexpr float TopBarReach = 40;
/// Between the top bar and what keeps below it.
constexpr float TopBarGap = 4;
/// The beacon's pointer over a place in view: its size, how far above the place it stands and how far it bobs.
constexpr float BeaconSize = 64;
constexpr float BeaconRise = 56;
constexpr float BeaconBob = 20;

/// How far below the hero's feet his ring reaches, as a share of his height.
constexpr float HeroRingDepth = 0.2f;

Ref<EnemyIndicatorManager> instance;

Rect WholeScreen() {
    return Rect::Between({}, Screen::Size());
}

Image& AddDisc(WidgetCore& parent, float size = 72) {
    return parent.AddChild<Image>("disc", Theme::PartPath("edge_disc")).Size(size);
}

Image& AddArrow(WidgetCore& parent) {
    return parent.AddChild<Image>("arrow", Theme::PartPath("edge_arrow")).At(Anchor::Centre).Size(ArrowSize);
}

/// Puts the arrow just outside the oval of a round widget of `size`.
void Aim(Image& arrow, Vec2 size, Vec2 towards) {
    arrow.Owner().SetLocalPosition(towards.Normalized() * (size / 2 + Vec2{16, 16}));
    arrow.Owner().SetLocalRotation(towards.Angle());
}

/// Puts the arrow just outside the box of a widget of `size`, turned as it points, so that it never covers what the
/// widget shows, such as the counts in its corners, whichever way it points.
void AimClear(Image& arrow, Vec2 size, Vec2 towards) {
    const Vec2 way = towards.Normalized();
    // How far the arrow's opaque part reaches from its centre, upright and then turned, along each axis.
    const Rect ink = arrow.GetPicture().Opaque();
    const Vec2 half =
        ink.width > 0 && ink.height > 0
            ? Vec2{std::max(0.5f - ink.x, ink.Max().x - 0.5f), std::max(0.5f - ink.y, ink.Max().y - 0.5f)} * ArrowSize
            : Vec2{ArrowSize, ArrowSize} / 2;
    // The arrow is turned to the way it points.
    const float across = std::abs(way.x), along = std::abs(way.y);
    const Vec2 reach{half.x * across + half.y * along, half.x * along + half.y * across};
    const Vec2 clear = size / 2 + reach + Vec2{ArrowGap, ArrowGap};
    // As far out along the way as it takes to clear the box on one axis.
    float distance = std::numeric_limits<float>::max();
    if (std::abs(way.x) > 1e-4f)
        distance = std::min(distance, clear.x / std::abs(way.x));
    if (std::abs(way.y) > 1e-4f)
        distance = std::min(distance, clear.y / std::abs(way.y));
    arrow.Owner().SetLocalPosition(distance == std::numeric_limits<float>::max() ? Vec2{} : way * distance);
    arrow.Owner().SetLocalRotation(towards.Angle());
}

float ScaleOf(const Affine& place) {
    return std::min(place.xAxis.Length(), place.yAxis.Length());
}

/// Where a picture in the world lies on the screen, through the camera's `projection`, whose scale is `zoom`.
std::optional<Rect> OnScreen(const Affine& projection, float zoom, const Sprite& sprite) {
    const Vec2 own = sprite.picture.Size();
    if (!sprite.picture || own.x <= 0 || own.y <= 0)
        return std::nullopt;
    const Vec2 drawn = sprite.size == Vec2{} ? own : sprite.size * PixelsPerUnit;
    const Vec2 pivot = sprite.picture.Pivot() * Vec2{drawn.x / own.x, drawn.y / own.y};
    const float scale = zoom / PixelsPerUnit * ScaleOf(sprite.Owner().WorldTransform());
    const Vec2 at = projection.Point(sprite.Owner().Position());
    return Rect{at.x - pivot.x * scale, at.y - pivot.y * scale, drawn.x * scale, drawn.y * scale};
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

/// A place that the player sees: on the screen, below the top bar and under no control.
bool InSight(Vec2 place, const Rect& view, const std::vector<Rect>& controls) {
    return view.Contains(place) &&
           std::ranges::none_of(controls, [&](const Rect& rect) { return rect.Contains(place); });
}

bool Holds(const Rect& frame, const Rect& box) {
    return box.x >= frame.x && box.y >= frame.y && box.Max().x <= frame.Max().x && box.Max().y <= frame.Max().y;
}

} // namespace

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
    AimClear(*arrow, size, flag - at);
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

void EnemyIndicatorManager::KeepClearOf(Ref<Widget> control) {
    controls.push_back(std::move(control));
    controlRectsFrame = -1;
}

const std::vector<Rect>& EnemyIndicatorManager::ControlRects() {
    if (controlRectsFrame != Time::Frame()) {
        controlRects = Interface::ScreenRectsOfShown(controls);
        controlRectsFrame = Time::Frame();
    }
    return controlRects;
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
    KeptSpot once;
    return ClearSpot(once, wanted, size, others);
}

Vec2 EnemyIndicatorManager::ClearSpot(KeptSpot& kept, Vec2 wanted, Vec2 size, const std::vector<Rect>& others) {
    if (!instance)
        return wanted;
    // Asked by every tag in every frame, so the list is kept from call to call.
    static std::vector<Rect> taken;
    taken.assign(others.begin(), others.end());
    const std::vector<Rect>& controls = instance->ControlRects();
    for (const Rect& control : controls)
        taken.push_back(control.Grown(TopBarGap));
    return kept.Find(wanted, size, BelowTopBar(controls), taken);
}

void EnemyIndicatorManager::AddHero(const Affine& projection, float zoom, std::vector<Rect>& taken) {
    // The hero is what the player watches most, so no marker stands over him either. He is about as wide as he is
    // tall, from his feet to the top of his rig or to his bar above it, whichever is higher.
    const UnitPtr& hero = BattleManager::MainHero();
    if (!hero || !hero->HasObject() || !hero->UnitTransform().IsActive())
        return;
    const Vec2 feet = projection.Point(hero->Position());
    float height = 0;
    if (const Ref<RigView> rig = hero->UnitTransform().GetInChildren<RigView>())
        height = rig->Height() * zoom * ScaleOf(rig->Owner().WorldTransform());
    const Vec2 bar = projection.Point(hero->View().Transform(UnitView::HpBarPoint).Position());
    height = std::max(height, feet.y - bar.y);
    // The ring under his feet reaches a little below them.
    if (height > 0)
        taken.push_back(Rect::Between(feet - Vec2{height / 2, height}, feet + Vec2{height / 2, height * HeroRingDepth})
                            .Grown(TopBarGap));
}

void EnemyIndicatorManager::AddPlayersBuildings(const Camera& camera, std::vector<Rect>& taken) {
    // The projection is worked out once for the frame's hundreds of pictures.
    const Affine projection = camera.Projection();
    const float zoom = ScaleOf(projection);
    const auto addAll = [&](const Object& object) {
        Pictures& kept = pictures[&object];
        if (kept.object != object.GetLife() || kept.treeVersion != object.TreeVersion())
            kept = {object.GetLife(), object.TreeVersion(), object.GetAllInChildren<Sprite>()};
        for (const Ref<Sprite>& each : kept.sprites)
            if (const Sprite* sprite = each.Get(); sprite && sprite->IsRunning())
                if (const auto rect = OnScreen(projection, zoom, *sprite))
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
    AddHero(projection, zoom, taken);
    // Those of buildings that are gone are dropped once there are twice as many as stand.
    if (pictures.size() >= prunePicturesAt) {
        std::erase_if(pictures, [](const auto& each) { return !each.second.object.Alive(); });
        prunePicturesAt = std::max<std::size_t>(64, 2 * pictures.size());
    }
}

void EnemyIndicatorManager::OnEndOfFrame() {
    const Ref<Camera> camera = Camera::Main();
    const auto arrows = Owner().GetAllInChildren<ObjectIndicator>();
    if (!camera ||
        (arrows.empty() && std::ranges::none_of(indicators, [](const auto& each) { return each->IsShown(); })))
        return;
    // Kept from frame to frame, for its room.
    std::vector<Rect>& taken = takenThisFrame;
    taken.clear();
    const std::vector<Rect>& shown = ControlRects();
    for (const Rect& control : shown)
        taken.push_back(control.Grown(ArrowRoom / 2));
    // Where the player sees the map, and within it where a marker has room for its arrow.
    const Rect view = BelowTopBar(shown);
    const Rect frame = view.Grown(-ArrowRoom / 2);
    AddPlayersBuildings(*camera, taken);
    // The tutorial's arrows lead the way, so the markers make room for them.
    for (const auto& arrow : arrows)
        arrow->Stand(*camera, {view, frame, shown}, taken);
    // A callback may add indicators.
    for (const auto& indicator : std::vector(indicators)) {
        if (!indicator->IsShown())
            continue;
        const Vec2 flag = camera->WorldToScreen(indicator->position);
        const Vec2 size = indicator->LaidOutSize();
        const Vec2 spot = indicator->keptSpot.Find(flag, size, frame, taken);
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

void ObjectIndicator::Stand(const Camera& camera, const Sight& sight, std::vector<Rect>& taken) {
    const Vec2 place = camera.WorldToScreen(target);
    const Rect& frame = sight.frame;
    // A place under the top bar, or too near it for the beacon, counts as out of view. A thing that marks itself is in
    // view as soon as the player sees its place, however near the edge, or the arrow would stand beside what it points
    // at; under the top bar or a control it is hidden, and the arrow leads to it.
    const bool inView = onlyAway ? InSight(place, sight.view, sight.controls) : Holds(frame, BeaconAt(place));
    vfx->Show(inView && !onlyAway);
    panel->Show(!inView);
    if (inView && onlyAway) {
        covers = {};
        if (onSeen)
            onSeen();
        return;
    }
    if (inView) {
        covers = BeaconAt(place);
        SetScreenPosition(covers.Centre());
        taken.push_back(covers);
        if (onSeen)
            onSeen();
        return;
    }
    const Vec2 size = LaidOutSize();
    const Vec2 spot = keptSpot.Find(place, size, frame, taken);
    covers = Rect::Around(spot, size).Grown(ArrowRoom / 2);
    taken.push_back(covers);
    SetScreenPosition(spot);
    Aim(*arrow, size, place - spot);
}

} // namespace duskhold
