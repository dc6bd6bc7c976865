/// The campaign's level table. It lists worlds, maps and normal stages in rising order, with the hard and the
/// nightmare form of a stage after it. Where a lookup finds no stage it answers `GameConstant::NULL_NUMBER`.
#pragma once

#include <unordered_map>

#include "engine/base/ordered_map.h"
#include "meta/campaign/level_config.h"

namespace duskhold {

struct WorldMapEnemyList {
    /// Each kind once, in the order in which they first come.
    std::vector<int> enemyList;
    int levelMax = 0;
};

struct WorldMapCollection {
    /// The levels of one map, of every difficulty.
    using Levels = std::vector<const WorldMapConfig*>;

    struct World {
        engine::OrderedMap<int, Levels> maps;
        int maxMap = 0;
        /// For each level, the number of the world's normal levels up to it.
        std::unordered_map<int, int> mileStone;
        int mileStoneMax = 0;
        /// The last level that has `mileStoneMax`.
        int stageMax = 0;
    };

    std::vector<WorldMapConfig> dataGroups;

    engine::OrderedMap<int, World> worlds;
    std::unordered_map<int, WorldMapEnemyList> enemyStageDict;
    /// The highest normal stage.
    int maxStage = 0;

    /// Throws a `DataError` for an empty table, a stage listed twice, a level without waves or with waves not numbered
    /// from 0 in order, and a level out of order.
    void Convert();

    /// Null for a map that the table lacks.
    const Levels* GetLevelGameplayStages(int mode, int map) const;
    bool IsValidModeMap(int mode, int map) const { return GetLevelGameplayStages(mode, map) != nullptr; }
    int GetFirstStage(int mode, int map) const;
    /// The map's last normal stage.
    int GetStageMaxWithModeMapId(int mode, int map) const;

    /// A stage that the table lacks is logged, and gets the last level.
    const WorldMapConfig& GetGamePlayData(int stage) const;
    /// Always a normal stage, on this map, the next one or the next world's first.
    int GetNextStage(int stage) const;
    /// Stays at the map's last stage.
    int GetNextStageInMap(int stage) const;
    /// Wraps round to the map's last stage.
    int GetPrevStageInMap(int stage) const;
};
BOOST_DESCRIBE_STRUCT(WorldMapCollection, (), (dataGroups))

namespace DataManager {
const WorldMapCollection& WorldMaps();
}

} // namespace duskhold
