/*
 * Turns the flat level table into lookups by world, map and stage, and answers which stage comes
 * first, last, next or before. `Convert` fills the lookups in a single pass and refuses a table
 * whose order they could not rely on. The other methods only read, most of them through
 * `GetLevelGameplayStages`. The lookups hold pointers into `dataGroups`, so after `Convert` that
 * vector must not grow, shrink or be reordered, and a copy of the collection would still point
 * into the original.
 */
#include "meta/campaign/world_map_collection.h"

#include "core/data/res_loader.h"
#include "core/text/format.h"
#include "engine/base/log.h"
#include "meta/campaign/stage_id.h"

namespace duskhold {
namespace {

using GameConstant::NULL_NUMBER;
using namespace WorldMapService;

WorldMapEnemyList EnemiesOf(const WorldMapConfig& level) {
    WorldMapEnemyList list;
    for (const SpawnDataConfig& wave : level.dataRounds) {
        for (const EnemyData& entry : wave.enemies) {
            if (std::ranges::find(list.enemyList, entry.enemyId) == list.enemyList.end())
                list.enemyList.push_back(entry.enemyId);
            // Counts repeated kinds too. Kind 7 at level 3, kind 9 at level 2 and kind 7 again at
            // level 5 give the list 7, 9 and a highest level of 5.
            list.levelMax = std::max(list.levelMax, entry.enemyLevel);
        }
    }
    return list;
}

} // namespace

int LevelGameplayStages::GetFirstElement() const {
    return levelList.empty() ? NULL_NUMBER : levelList.front()->stageId;
}

// Compares ids without difficulty but keeps the id as listed. A harder form has the same origin as
// the normal stage just before it, is not greater, and so does not replace it.
int LevelGameplayStages::GetStageMax() const {
    int last = NULL_NUMBER;
    for (const WorldMapConfig* level : levelList)
        if (StageDifficultyOriginId(level->stageId) > last)
            last = level->stageId;
    return last;
}

std::vector<int> LevelGamePlayDictMap::GetHeroEquipList() const {
    std::vector<int> maps;
    for (const auto& [map, stages] : *this)
        maps.push_back(map);
    return maps;
}

// Checks and fills row by row, so a throw midway leaves the tables part built and the collection
// unfit for use.
void WorldMapCollection::Convert() {
    if (dataGroups.empty())
        throw engine::DataError("the level table is empty");
    levelGameplayDict.clear();
    groupId.clear();
    mileStone.clear();
    enemyStageDict.clear();
    maxStage = 0;
    int lastNormal = 0;
    for (const WorldMapConfig& level : dataGroups) {
        const int stage = level.stageId;
        // `emplace` reports a stage that is in already, so this one condition stores the enemies
        // and also catches a duplicate.
        if (level.dataRounds.empty() || !enemyStageDict.emplace(stage, EnemiesOf(level)).second)
            throw engine::DataError(Format("stage {0} of the level table has no waves, or is listed twice", stage));
        for (std::size_t wave = 0; wave < level.dataRounds.size(); ++wave)
            if (level.dataRounds[wave].waveNumber != static_cast<int>(wave))
                throw engine::DataError(Format("the waves of stage {0} are not numbered 0, 1, 2 and so on", stage));
        // The lookups of a map walk its levels in this order.
        const int normal = StageDifficultyOriginId(stage);
        const bool isNormal = GetDifficulty(stage) == Difficulty::Easy;
        // A harder form must follow its own normal stage. A normal stage must be the next id, or
        // stage 1 of a later map. After the fourth stage of a map, its harder forms, the fifth
        // stage or a later map's first may come, but not the sixth.
        const bool inOrder = !isNormal
                                 ? normal == lastNormal
                                 : normal == lastNormal + 1 || (U::GetStageId(normal) == 1 && normal > lastNormal);
        if (!inOrder)
            throw engine::DataError(Format("stage {0} of the level table is out of order", stage));
        lastNormal = isNormal ? normal : lastNormal;
        maxStage = std::max(maxStage, normal);

        WorldMapMileStoneDict& milestones = mileStone[WorldId(stage)];
        // Only normal stages raise the counter, and harder forms share it: the first stage and its
        // hard and nightmare forms get 1, the second stage gets 2. Each world starts again from 0.
        const int counter = milestones.mileStoneMax + (isNormal ? 1 : 0);
        milestones[stage] = counter;
        milestones.mileStoneMax = counter;
        milestones.stageMax = stage;

        LevelGamePlayDictMap& maps = levelGameplayDict[WorldId(stage)];
        // Keeps the address of the row itself, which is why the loop takes `level` by reference.
        maps[MapId(stage)].levelList.push_back(&level);
        maps.maxMap = std::max(maps.maxMap, MapId(stage));
    }
}

const LevelGameplayStages* WorldMapCollection::GetLevelGameplayStages(int mode, int mapid) const {
    const LevelGamePlayDictMap* maps = GetLevelGamePlayMap(mode);
    return maps ? maps->Find(mapid) : nullptr;
}

int WorldMapCollection::GetFirstStage(int mode, int map) const {
    const LevelGameplayStages* stages = GetLevelGameplayStages(mode, map);
    return stages ? stages->GetFirstElement() : NULL_NUMBER;
}

int WorldMapCollection::GetStageMaxWithModeMapId(int modeId, int mapId) const {
    const LevelGameplayStages* stages = GetLevelGameplayStages(modeId, mapId);
    return stages ? stages->GetStageMax() : NULL_NUMBER;
}

const WorldMapConfig& WorldMapCollection::GetGamePlayData(int stage) const {
    if (const LevelGameplayStages* stages = GetLevelGameplayStages(WorldId(stage), MapId(stage)))
        for (const WorldMapConfig* level : stages->levelList)
            if (level->stageId == stage)
                return *level;
    engine::Log::Error(Format("Map not valid: {0}", stage));
    // There is a last row to return, because `Convert` throws on an empty table.
    return dataGroups.back();
}

// Tries the same map, then the next map, then map 1 of the next world, and gives `NULL_NUMBER`
// after the campaign's last stage. In a world of 8 maps, the end of map 8 finds no map 9 and goes
// on to the next world.
int WorldMapCollection::GetNextStage(int stagePlaying) const {
    const int world = WorldId(stagePlaying);
    const int map = MapId(stagePlaying);
    if (!IsValidModeMap(world, map))
        return NULL_NUMBER;
    if (StageDifficultyOriginId(stagePlaying) < GetStageMaxWithModeMapId(world, map))
        return StageDifficultyOriginId(stagePlaying) + 1;
    return IsValidModeMap(world, map + 1) ? GetFirstStage(world, map + 1) : GetFirstStage(world + 1, 1);
}

int WorldMapCollection::GetNextStageInMap(int stagePlaying) const {
    const int last = GetStageMaxWithModeMapId(U::GetMode(stagePlaying), U::GetMap(stagePlaying));
    return last == NULL_NUMBER ? NULL_NUMBER : std::min(stagePlaying + 1, last);
}

int WorldMapCollection::GetPrevStageInMap(int stagePlaying) const {
    const int world = U::GetMode(stagePlaying);
    const int map = U::GetMap(stagePlaying);
    // In a map of five stages, the third leads to the second and the first to the fifth. For an
    // unknown map the second branch gives `NULL_NUMBER`.
    return IsValidModeMap(world, map) && stagePlaying > GetFirstStage(world, map)
               ? stagePlaying - 1
               : GetStageMaxWithModeMapId(world, map);
}

const WorldMapCollection& DataManager::WorldMaps() {
    return ResLoader::Load<WorldMapCollection>();
}

} // namespace duskhold
