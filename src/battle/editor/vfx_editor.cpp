/*
 * Picks spread-out test points near a map's castle and opens a battle on a template stripped of
 * its spawn points, sending the opening events a frame apart.
 */
#include "battle/editor/vfx_editor.h"

#include <algorithm>

#include "battle/flow/battle_events.h"
#include "battle/flow/stage/map_check.h"
#include "battle/flow/stage/stage_map.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "engine/data/assets.h"
#include "meta/campaign/mode_service.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

// Gives no points for a template without placed units or a grid without a cell size.
std::vector<engine::Vec2> VfxEditor::TestPoints(const MapTemplate& map, const MapGrid& grid, int count) {
    if (map.dataList.empty() || grid.cellSize <= 0)
        return {};
    const engine::Vec2 castle = map.dataList.front().pos.XY();
    const engine::Vec2 toward = map.spawnPoints.empty() ? castle + engine::Vec2{10, 0} : map.spawnPoints.front().pos;
    // With the castle at (0, 0) and the spawn point at (8, 4), the centre is (2, 1).
    const engine::Vec2 centre = castle + (toward - castle) * 0.25f;
    std::vector<engine::Vec2> open;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            if (grid.Open({x, y}))
                open.push_back(grid.Centre(x, y));
    // A stable sort keeps tiles at equal distance in row order, so the same map gives the same
    // points.
    std::ranges::stable_sort(open, {}, [centre](engine::Vec2 at) { return engine::DistanceSquared(at, centre); });
    // For tiles of side 1 the gap is 1.5: a diagonal neighbour, 1.41 away, is refused and a tile
    // two columns away is taken.
    const float apart = grid.cellSize * 1.5f;
    std::vector<engine::Vec2> points;
    for (const engine::Vec2 at : open) {
        if (static_cast<int>(points.size()) == count)
            break;
        if (std::ranges::none_of(points, [&](engine::Vec2 p) { return engine::Distance(p, at) < apart; }))
            points.push_back(at);
    }
    return points;
}

std::string VfxEditor::LastSegment(std::string_view key) {
    const std::size_t slash = key.rfind('/');
    return std::string(slash == std::string_view::npos ? key : key.substr(slash + 1));
}

void SetupVfxEditor::OnFirstFrame() {
    ModeService::ResetInBattle();
    Run(InitMap());
}

engine::Task<> SetupVfxEditor::InitMap() {
    const std::string path = std::string(PathResourceUtils::pathMap) + VfxEditor::MapName;
    if (!engine::Assets::Exists(path)) {
        UILoader::HideLoading(true);
        co_return;
    }
    MapTemplate map = engine::Assets::Load<MapTemplate>(path);
    // Cleared before the move below hands the template over.
    map.spawnPoints.clear();
    StageMap::LoadTemplate(Owner(), VfxEditor::MapName, std::move(map));
    BattleBus().Emit(Battle::InitGamePlay);
    co_await engine::WaitFrames(1);
    BattleBus().Emit(Battle::StartDay);
    co_await engine::WaitFrames(1);
    BattleBus().Emit(Battle::AfterInitGamePlay);
}

} // namespace duskhold
