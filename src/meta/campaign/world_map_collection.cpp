#include "meta/campaign/world_map_collection.h"

#include "core/data/paths.h"
#include "core/data/res_loader.h"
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
            list.levelMax = std::max(list.levelMax, entry.enemyLevel);
        }
    }
    return list;
}

} // namespace

void WorldMapCollection::Convert() {
    if (dataGroups.empty())
        throw engine::DataError("the level table is empty");
    worlds.clear();
    enemyStageDict.clear();
    maxStage = 0;
    int lastNormal = 0;
    for (const WorldMapConfig& level : dataGroups) {
        const int stage = level.stageId;
        if (level.dataRounds.empty() || !enemyStageDict.emplace(stage, EnemiesOf(level)).second)
            throw engine::DataError(Format("stage {0} of the level table has no waves, or is listed twice", stage));
        for (std::size_t wave = 0; wave < level.dataRounds.size(); ++wave)
            if (level.dataRounds[wave].waveNumber != static_cast<int>(wave))
                throw engine::DataError(Format("the waves of stage {0} are not numbered 0, 1, 2 and so on", stage));
        // The lookups of a map walk its levels in this order.
        const int normal = StageDifficultyOriginId(stage);
        const bool inOrder = GetDifficulty(stage) != Difficulty::Easy
                                 ? normal == lastNormal
                                 : normal == lastNormal + 1 || (U::GetStageId(normal) == 1 && normal > lastNormal);
        if (!inOrder)
            throw engine::DataError(Format("stage {0} of the level table is out of order", stage));
        lastNormal = GetDifficulty(stage) == Difficulty::Easy ? normal : lastNormal;
        maxStage = std::max(maxStage, normal);

        World& world = worlds[WorldId(stage)];
        world.maps[MapId(stage)].push_back(&level);
        world.maxMap = std::max(world.maxMap, MapId(stage));
        world.mileStoneMax += GetDifficulty(stage) == Difficulty::Easy ? 1 : 0;
        world.mileStone[stage] = world.mileStoneMax;
        world.stageMax = stage;
    }
}

const WorldMapCollection::Levels* WorldMapCollection::GetLevelGameplayStages(int mode, int map) const {
    const World* world = worlds.Find(mode);
    return world ? world->maps.Find(map) : nullptr;
}

int WorldMapCollection::GetFirstStage(int mode, int map) const {
    const Levels* levels = GetLevelGameplayStages(mode, map);
    return levels ? levels->front()->stageId : NULL_NUMBER;
}

int WorldMapCollection::GetStageMaxWithModeMapId(int mode, int map) const {
    int last = NULL_NUMBER;
    if (const Levels* levels = GetLevelGameplayStages(mode, map))
        for (const WorldMapConfig* level : *levels)
            last = std::max(last, StageDifficultyOriginId(level->stageId));
    return last;
}

const WorldMapConfig& WorldMapCollection::GetGamePlayData(int stage) const {
    if (const Levels* levels = GetLevelGameplayStages(WorldId(stage), MapId(stage)))
        for (const WorldMapConfig* level : *levels)
            if (level->stageId == stage)
                return *level;
    engine::Log::Error(Format("Map not valid: {0}", stage));
    return dataGroups.back();
}

int WorldMapCollection::GetNextStage(int stage) const {
    const int world = WorldId(stage);
    const int map = MapId(stage);
    if (!IsValidModeMap(world, map))
        return NULL_NUMBER;
    if (StageDifficultyOriginId(stage) < GetStageMaxWithModeMapId(world, map))
        return StageDifficultyOriginId(stage) + 1;
    return IsValidModeMap(world, map + 1) ? GetFirstStage(world, map + 1) : GetFirstStage(world + 1, 1);
}

int WorldMapCollection::GetNextStageInMap(int stage) const {
    const int last = GetStageMaxWithModeMapId(U::GetMode(stage), U::GetMap(stage));
    return last == NULL_NUMBER ? NULL_NUMBER : std::min(stage + 1, last);
}

int WorldMapCollection::GetPrevStageInMap(int stage) const {
    const int world = U::GetMode(stage);
    const int map = U::GetMap(stage);
    return IsValidModeMap(world, map) && stage > GetFirstStage(world, map) ? stage - 1
                                                                           : GetStageMaxWithModeMapId(world, map);
}

const WorldMapCollection& DataManager::WorldMaps() {
    return ResLoader::Load<WorldMapCollection>(PathUtils::worldMapConfig);
}

} // namespace duskhold
