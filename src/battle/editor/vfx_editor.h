/// The effect test scene's battle: the first campaign map with no waves, where a designer fires the hero weapon's
/// skills and the worn perks by hand, with damage switched off, at test enemies that stand where they are put.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace duskhold {

struct MapTemplate;
struct MapGrid;

namespace VfxEditor {

/// The test enemy, always at level 1.
inline constexpr int EnemyId = 11001;
inline constexpr char MapName[] = "map_101001";
/// How many places the test enemies are put at.
inline constexpr int Points = 10;

/// Open tiles of the grid, nearest first to a point a quarter of the way from the castle to the first spawn point,
/// and at least a tile and a half apart; fewer where the ground has no more.
std::vector<engine::Vec2> TestPoints(const MapTemplate& map, const MapGrid& grid, int count = Points);
/// What follows the final "/" of a resource key; the whole key without one.
std::string LastSegment(std::string_view key);

} // namespace VfxEditor

/// Lays the map out without its spawn points, so that no wave comes, and runs the opening of the battle.
class SetupVfxEditor final : public engine::Component {
private:
    void OnFirstFrame() override;
    engine::Task<> InitMap();
};

} // namespace duskhold
