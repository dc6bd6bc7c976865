/*
 * Runs the hold that pays for a building, one cell at a time. `OnAttach` makes all the cells once,
 * and showing only switches on as many as are needed. Every new show begins with `Hide`, which
 * stops a running hold and cancels its payment, so two holds never overlap.
 */
#include "battle/buildings/views/building_upgrade_view.h"

#include "battle/buildings/build_hold_service.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/events/events.h"
#include "engine/anim/tween.h"
#include "engine/draw/sprites.h"

namespace duskhold {
namespace {

namespace Building = Battle::Building;

constexpr int MaxElementInRow = 3;
constexpr float CellSize = 0.7f;
/// Seconds that a whole hold takes, and that each cell adds to it.
constexpr float TimeDuration = 0.8f;
constexpr float TimeBonusPerCount = 0.2f;

// Relies on the fill being the cell's first child.
engine::Object& FillOf(const engine::Object& cell) {
    return *cell.Children().front();
}

} // namespace

void BuildingUpgradeView::OnAttach() {
    for (int index = 0; index < Cells; ++index) {
        engine::Object& cell = Owner().AddChild("cell");
        // Three cells to a row, centred on the middle column: index 4 is column 0 of row 1, at (0,
        // 0.7).
        const int row = index / MaxElementInRow;
        cell.SetActive(false);
        cell.SetLocalPosition(engine::Vec2{static_cast<float>(index % MaxElementInRow - 1), static_cast<float>(row)} *
                              CellSize);
        cell.Add<engine::Ellipse>(engine::Vec2{CellSize, CellSize} * 0.45f, engine::InkColor.WithAlpha(0.6f)).layer =
            engine::DrawLayer::Overlay;
        auto& coin = cell.AddChild("fill").Add<engine::Sprite>(SilverIcon, engine::DrawLayer::Overlay);
        coin.size = {CellSize, CellSize};
        coin.order = 1;
        views.emplace_back(cell);
    }
    BattleBus().Listen(BuildingRequest::CancelHold, this, &BuildingUpgradeView::Hide);
}

void BuildingUpgradeView::Show(int count) {
    Hide();
    for (int index = 0; index < std::min(count, Cells); ++index)
        views[index]->SetActive(true);
}

void BuildingUpgradeView::Show(int count, std::function<void()> callback) {
    Show(count);
    Run(Hold(std::min(count, Cells), std::move(callback)));
}

engine::Task<> BuildingUpgradeView::Hold(int count, std::function<void()> callback) {
    // Four cells take 0.8 / 4 + 0.2 = 0.4 seconds each, 1.6 in all.
    const float perCell = engine::Fraction(TimeDuration, static_cast<float>(count)) + TimeBonusPerCount;
    for (int index = 0; index < count; ++index) {
        if (!BuildHoldService::CanPayCell())
            co_return;
        engine::Tweens::Scale(FillOf(*views[index]), 1, engine::GameSeconds(perCell));
        co_await engine::WaitGameSeconds(perCell);
        // Paid only once the cell is full. The silver may have been spent elsewhere during the
        // wait, so this can fail although the check above passed.
        if (!BuildHoldService::PayCell(views[index]->Position()))
            co_return;
    }
    // Must come before `Hide`, whose `Cancel` would otherwise treat the hold as broken off and
    // return the silver.
    BuildHoldService::Complete();
    Hide();
    BattleBus().Emit(Building::HoldSuccess);
    if (callback)
        callback();
}

void BuildingUpgradeView::Hide() {
    StopRoutines();
    for (const engine::Ref<engine::Object>& cell : views) {
        // A tween left running would go on filling the cell after its scale is reset.
        engine::Tweens::KillAll(&FillOf(*cell));
        FillOf(*cell).SetLocalScale(0);
        cell->SetActive(false);
    }
    BuildHoldService::Cancel();
}

} // namespace duskhold
