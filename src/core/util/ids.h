/// The digits of composite ids.
///
/// A unit's id is type x 10000 + faction x 1000 + number. A normal stage's is world x 100000 + map x 1000 + stage, and
/// its hard and nightmare forms append the difficulty as one more digit.
#pragma once

#include "core/base/enums.h"
#include "core/base/game_constant.h"

namespace duskhold::U {

constexpr UnitType GetUnitType(int id) {
    return static_cast<UnitType>(id / GameConstant::UNIT_TYPE_CONVERT);
}
constexpr int GetUnitFaction(int id) {
    return id % GameConstant::UNIT_TYPE_CONVERT / GameConstant::UNIT_FACTION_CONVERT;
}
constexpr int GetUnitRealId(int id) {
    return id % GameConstant::UNIT_FACTION_CONVERT;
}
constexpr bool IsUnitType(int id, UnitType type) {
    return GetUnitType(id) == type;
}
constexpr bool IsUnitFaction(int id, int faction) {
    return GetUnitFaction(id) == faction;
}
/// Looks at the faction alone, so ask it of buildings only.
constexpr bool IsMainBuilding(int id) {
    return IsUnitFaction(id, GameConstant::Faction::Building::Castle);
}
constexpr bool IsMeleeTroop(int id) {
    return IsUnitType(id, UnitType::Ally) && IsUnitFaction(id, 1);
}
constexpr bool IsRangeTroop(int id) {
    return IsUnitType(id, UnitType::Ally) && IsUnitFaction(id, 2);
}

// The stage accessors expect the normal form of an id.

/// The world.
constexpr int GetMode(int stage) {
    return stage / GameConstant::MODE_CONVERT;
}
constexpr int GetMap(int stage) {
    return stage % GameConstant::MODE_CONVERT / GameConstant::MAP_CONVERT;
}
/// The stage's number on its map.
constexpr int GetStageId(int stage) {
    return stage % GameConstant::MAP_CONVERT;
}
constexpr int CombineToStageId(int mode, int map, int stage) {
    return mode * GameConstant::MODE_CONVERT + map * GameConstant::MAP_CONVERT + stage;
}
/// The number of the stage's map, counted over all worlds.
constexpr int GetMapOverall(int stage) {
    return (GetMode(stage) - 1) * GameConstant::MAPS_PER_WORLD + GetMap(stage);
}

constexpr int GetRarityMax() {
    return static_cast<int>(Rarity::Divine);
}

} // namespace duskhold::U
