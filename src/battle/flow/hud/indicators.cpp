#include "battle/flow/hud/indicators.h"

#include "battle/enemies/enemy_service.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/spawn_points.h"
#include "core/events/events.h"
#include "engine/anim/tween.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "ui/theme/theme.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

constexpr std::size_t MostKinds = 6;
/// The room that an indicator needs around itself for its arrow.
constexpr float ArrowRoom = 36;

Ref<EnemyIndicatorManager> instance;

Rect WholeScreen() {
    return Rect::Between({}, Screen::Size());
}

Vec2 Confined(Vec2 point, const Rect& area) {
    return {std::max(area.x, std::min(point.x, area.Max().x)), std::max(area.y, std::min(point.y, area.Max().y))};
}

Image& AddDisc(WidgetCore& parent) {
    return parent.AddChild<Image>("disc", Theme::PartPath("edge_disc")).Size(72);
}

Image& AddArrow(WidgetCore& parent) {
    return parent.AddChild<Image>("arrow", Theme::PartPath("edge_arrow")).At(Anchor::Centre).Size(40);
}

/// Puts the arrow just outside the oval of a widget of `size`.
void Aim(Image& arrow, Vec2 size, Vec2 towards) {
    arrow.Owner().SetLocalPosition(towards.Normalized() * (size / 2 + Vec2{16, 16}));
    arrow.Owner().SetLocalRotation(towards.Angle());
}

/// The point nearest to `wanted` at which a box of `size` is on the screen and touches none of `taken`.
Vec2 FreeSpot(Vec2 wanted, Vec2 size, const std::vector<Rect>& taken) {
    const Rect room = Rect::Between(size / 2, Screen::Size() - size / 2).Grown(-ArrowRoom);
    wanted = Confined(wanted, room);
    // The best spot is the wanted one, or has a side against something.
    std::vector<float> xs{wanted.x};
    std::vector<float> ys{wanted.y};
    for (const Rect& other : taken) {
        xs.insert(xs.end(), {other.x - size.x / 2 - 1, other.Max().x + size.x / 2 + 1});
        ys.insert(ys.end(), {other.y - size.y / 2 - 1, other.Max().y + size.y / 2 + 1});
    }
    std::optional<Vec2> best;
    for (const float x : xs) {
        for (const float y : ys) {
            const Vec2 spot = Confined({x, y}, room);
            if (best && DistanceSquared(spot, wanted) >= DistanceSquared(*best, wanted))
                continue;
            const Rect box = Rect::Around(spot, size);
            if (std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(box); }))
                best = spot;
        }
    }
    return best.value_or(wanted);
}

} // namespace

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
    arrow = AddArrow(*this);
    const std::size_t kinds = std::min(enemyDatas.size(), MostKinds);
    AsGrid(static_cast<int>(kinds > 4 ? 3 : std::clamp<std::size_t>(kinds, 1, 2)), 2);
    for (std::size_t i = 0; i < kinds; ++i) {
        const EnemyData& entry = enemyDatas[i];
        Image& disc = AddDisc(*this);
        Theme::Icon(disc, {}, 54).SetPicture(Picture::Find(fmt::format("Graphics/IconEnemy/unit_{}", entry.enemyId)));
        Theme::Value(disc, std::to_string(entry.SpawnNumber(EnemyService::PercentReduceEnemySpawn())))
            .At(Anchor::BottomRight, {-6, -2});
    }
    Show(kinds > 0);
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

void EnemyIndicatorManager::OnEndOfFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || std::ranges::none_of(indicators, [](const auto& each) { return each->IsShown(); }))
        return;
    std::vector<Rect> taken;
    for (const auto& control : controls)
        if (control && control->IsRunning())
            taken.push_back(control->ScreenRect().Grown(ArrowRoom / 2));
    // A callback may add indicators.
    for (const auto& indicator : std::vector(indicators)) {
        if (!indicator->IsShown())
            continue;
        const Vec2 flag = camera->WorldToScreen(indicator->position);
        const Vec2 size = indicator->LaidOutSize();
        const Vec2 spot = FreeSpot(flag, size, taken);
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
    Image& pointer = Theme::Icon(*vfx, Theme::Glyph("arrow_down"), 64).At(Anchor::Centre, {0, -56});
    Tweens::MoveLocal(pointer.Owner(), {0, -20}, 0.45f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopKind::Yoyo)
        .RealTime();
}

void ObjectIndicator::SetData(Vec2 place, std::string_view iconPath, std::function<void()> sawEnemy) {
    target = place;
    onSeen = std::move(sawEnemy);
    if (!iconPath.empty())
        icon->SetPicture(iconPath);
}

void ObjectIndicator::OnEndOfFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vec2 place = camera->WorldToScreen(target);
    const bool inView = WholeScreen().Contains(place);
    const Vec2 spot = inView ? place : Confined(place, Rect::Between(Screen::Size() * 0.1f, Screen::Size() * 0.9f));
    SetScreenPosition(spot);
    vfx->Show(inView);
    panel->Show(!inView);
    if (!inView)
        Aim(*arrow, LaidOutSize(), place - spot);
    else if (onSeen)
        onSeen();
}

} // namespace duskhold
