/// The campaign's level table. It lists worlds, maps and normal stages in rising order, with the hard and the
/// nightmare form of a stage after it. Where a lookup finds no stage it answers `GameConstant::NULL_NUMBER`.
#pragma once

#include <unordered_map>

#include "core/data/serializable_dictionary.h"
#include "meta/campaign/level_config.h"

namespace duskhold {

struct WorldMapEnemyList {
    /// Each kind once, in the order in which they first come.
    std::vector<int> enemyList;
    int levelMax = 0;
};

/// By stage id, of every difficulty. The tables by stage hold hundreds of entries, and so are hashed.
struct WorldMapEnemyDictMode : std::unordered_map<int, WorldMapEnemyList> {};

/// The levels of one map, of every difficulty, in the table's order.
struct LevelGameplayStages {
    std::vector<const WorldMapConfig*> levelList;

    /// `GameConstant::NULL_NUMBER` for an empty list.
    int GetFirstElement() const;
    /// The map's last normal stage, given the table's order.
    int GetStageMax() const;
};

/// The maps of one world, by map number.
struct LevelGamePlayDictMap : SerializableDictionary<int, LevelGameplayStages> {
    int maxMap = 0;

    bool IsContain(int mapId) const { return contains(mapId); }
    /// The map numbers in the table's order.
    std::vector<int> GetHeroEquipList() const;
};

/// By world.
struct LevelGamePlayDictMode : SerializableDictionary<int, LevelGamePlayDictMap> {};

/// For each level of a world, the number of the world's normal levels up to it.
struct WorldMapMileStoneDict : std::unordered_map<int, int> {
    int mileStoneMax = 0;
    /// The last level that has `mileStoneMax`.
    int stageMax = 0;
};

/// By world.
struct WorldMapMileStoneDictMode : SerializableDictionary<int, WorldMapMileStoneDict> {};

struct WorldMapCollection {
    static constexpr std::string_view file = "Collection/gameplay/world_map/world_map_config";

    std::vector<WorldMapConfig> dataGroups;

    LevelGamePlayDictMode levelGameplayDict;
    /// Kept empty.
    std::vector<int> groupId;
    WorldMapMileStoneDictMode mileStone;
    WorldMapEnemyDictMode enemyStageDict;
    /// The highest normal stage.
    int maxStage = 0;

    /// Builds the tables above from `dataGroups`, once, as the table is read. Throws a `DataError` for an empty table,
    /// a stage listed twice, a level without waves or with waves not numbered from 0 in order, and a level out of
    /// order: a table built only in part would send stages to the wrong levels.
    void Convert();

    bool IsValidMode(int mode) const { return levelGameplayDict.contains(mode); }
    bool IsValidModeMap(int mode, int map) const { return GetLevelGameplayStages(mode, map) != nullptr; }
    /// Null for a world that the table lacks.
    const LevelGamePlayDictMap* GetLevelGamePlayMap(int mode) const { return levelGameplayDict.Find(mode); }
    /// Null for a map that the table lacks.
    const LevelGameplayStages* GetLevelGameplayStages(int mode, int mapid) const;
    int GetFirstStage(int mode, int map) const;
    /// The map's last normal stage.
    int GetStageMaxWithModeMapId(int modeId, int mapId) const;

    /// A stage that the table lacks is logged, and gets the last level.
    const WorldMapConfig& GetGamePlayData(int stage) const;
    /// Always a normal stage, on this map, the next one or the next world's first.
    int GetNextStage(int stagePlaying) const;
    /// Stays at the map's last stage.
    int GetNextStageInMap(int stagePlaying) const;
    /// Wraps round to the map's last stage.
    int GetPrevStageInMap(int stagePlaying) const;
};
BOOST_DESCRIBE_STRUCT(WorldMapCollection, (), (dataGroups))

namespace DataManager {
const WorldMapCollection& WorldMaps();
}

} // namespace duskhold
