/*
 * Keeps the campaign record: which stages are open or passed, how often each number of waves was
 * won, which wave rewards were taken and how far the player has come. Queries go through a lookup
 * that leaves the record alone, while changes go through one that creates missing entries. Some
 * changes save at once, but recording a stage result does not, so its caller must save afterwards.
 * After loading, the unsaved selection is rebuilt from the furthest stage opened.
 */
#include "meta/campaign/player_world_map.h"

#include "core/events/events.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/campaign/world_map_service.h"
#include "online/tracking_service.h"

#include <ranges>

namespace duskhold {

using WorldMapService::MapId;
using WorldMapService::StageDifficultyOriginId;
using WorldMapService::WorldId;

// The quoted keys name the fields in the stored form. Changing one, or giving it to another field,
// would break the reading of existing records.
void PlayerCampaignData::Describe(engine::Fields& fields) {
    fields("0", campaignDict)("3", stageMax)("5", nextStageMax)("6", battleId)("7", enemy2ndMetList);
    fields("8", stageNightMareMax)("9", stageHardMax);
}

// Creates nothing on the way and returns null as soon as the world, map or stage is missing, so
// asking about a stage cannot open it.
const StageInfoData* PlayerWorldMap::Find(int stage) const {
    const auto* world = dataBase.campaignDict.Find(U::GetMode(stage));
    const auto* map = world ? world->Find(U::GetMap(stage)) : nullptr;
    return map ? map->Find(stage) : nullptr;
}

// Creates whatever is missing. A new entry starts as Open, so merely touching a locked stage
// through here unlocks it; use Find for reading.
StageInfoData& PlayerWorldMap::Entry(int stage) {
    return dataBase.campaignDict[U::GetMode(stage)][U::GetMap(stage)][stage];
}

// A refusal comes before any write. On success only the selection's stage changes, not its world
// or map, and the furthest stage is raised by the normal stage's id even when a harder one is
// chosen.
bool PlayerWorldMap::SetStagePlaying(int stage) {
    if (stage == GameConstant::NULL_NUMBER || GetStageStatus(stage) == StageStatus::Lock)
        return false;
    dataBase.nextStageMax = std::max(dataBase.nextStageMax, StageDifficultyOriginId(stage));
    selection.stagePlaying = stage;
    Save();
    return true;
}

void PlayerWorldMap::AddStageInfo(int stage, StageStatus status) {
    const bool won = status == StageStatus::Passed;
    StageInfoData& entry = Entry(stage);
    // Until the first pass the count is held at 0, so a first win makes it 1 and a second makes it
    // 2. Once passed, a later status cannot lower the stage or clear its count.
    if (entry.stageStatus != StageStatus::Passed) {
        entry.stageStatus = status;
        entry.passedCount = 0;
    }
    const int wins = entry.passedCount += won ? 1 : 0;

    if (won)
        AppBus().Emit(PlayerWorldMap::PassedStage);
    if (wins == 1 && WorldMapService::IsPassedChapter(StageDifficultyOriginId(stage))) {
        AppBus().Emit(PlayerWorldMap::PassedMapWithStage, stage);
        AppBus().Emit(PlayerWorldMap::PassedMap, MapId(stage));
    }
    if (won)
        SetStageMax(stage);
}

void PlayerWorldMap::SetStageMax(int stage) {
    const Difficulty difficulty = WorldMapService::GetDifficulty(stage);
    if (difficulty == Difficulty::Hard)
        dataBase.stageHardMax = std::max(dataBase.stageHardMax, stage);
    if (difficulty == Difficulty::Nightmare)
        dataBase.stageNightMareMax = std::max(dataBase.stageNightMareMax, stage);

    const int normal = StageDifficultyOriginId(stage);
    // Replays of earlier stages stop here, before the analytics call. In a new record stageMax is
    // FirstStage - 1, so a win at the first stage gets through.
    if (normal <= dataBase.stageMax)
        return;
    TrackingService::SetUserProperty({.max_stage = stage});
    dataBase.stageMax = normal;
    dataBase.nextStageMax = std::max(dataBase.nextStageMax, normal);
}

void PlayerWorldMap::UpdateWavePassed(int stage, int wavePassed) {
    // Counts this exact number of waves. A battle reporting 1, 2 and 3 in turn adds one to each of
    // the three counts.
    ++Entry(stage).wavePassedDict[wavePassed];
    Save();
}

void PlayerWorldMap::SetWavePassed(int stage, int wavePassed, bool isReceived) {
    Entry(stage).wavePassedReceivedDict[wavePassed] |= isReceived;
    Save();
}

void PlayerWorldMap::AddEnemyMetSecond(const std::vector<int>& enemyIds) {
    std::vector<int>& met = dataBase.enemy2ndMetList;
    const std::size_t known = met.size();
    // The search covers ids added during this loop, so a duplicate within enemyIds is also stored
    // once.
    for (const int id : enemyIds)
        if (std::ranges::find(met, id) == met.end())
            met.push_back(id);
    if (met.size() != known)
        Save();
}

void PlayerWorldMap::OpenStagesAddedBehind() {
    bool opened = false;
    for (const LevelGamePlayDictMap& maps : DataManager::WorldMaps().levelGameplayDict | std::views::values) {
        for (const LevelGameplayStages& stages : maps | std::views::values) {
            int before = 0;
            // Relies on the list's order. With A passed and B and C locked, B opens but C stays
            // locked, because B is open rather than passed. The first normal stage of a map has no
            // predecessor and is never opened here.
            for (const WorldMapConfig* level : stages.levelList) {
                const int stage = level->stageId;
                // Skipped before `before` is updated, so a harder stage in between does not break
                // the chain of normal ones.
                if (WorldMapService::GetDifficulty(stage) != Difficulty::Easy)
                    continue;
                if (before != 0 && GetStageStatus(stage) == StageStatus::Lock &&
                    GetStageStatus(before) == StageStatus::Passed) {
                    AddStageInfo(stage, StageStatus::Open);
                    opened = true;
                }
                before = stage;
            }
        }
    }
    if (opened)
        Save();
}

StageStatus PlayerWorldMap::GetStageStatus(int stage) const {
    const StageInfoData* entry = Find(stage);
    // Without an entry only the first stage counts as open. That is what lets InitData select it
    // in an empty record.
    return entry ? entry->stageStatus : stage == FirstStage ? StageStatus::Open : StageStatus::Lock;
}

int PlayerWorldMap::GetPassedCount(int stage) const {
    const StageInfoData* entry = Find(stage);
    return entry ? entry->passedCount : 0;
}

int PlayerWorldMap::GetWavePassedCount(int stage, int wave) const {
    const StageInfoData* entry = Find(stage);
    return entry ? entry->wavePassedDict.ValueOr(wave) : 0;
}

int PlayerWorldMap::GetWavePassedMax(int stage) const {
    int highest = 0;
    if (const StageInfoData* entry = Find(stage))
        for (const auto& [wave, count] : entry->wavePassedDict)
            highest = std::max(highest, count > 0 ? wave : 0);
    return highest;
}

bool PlayerWorldMap::IsReceivedWaveReward(int stage, int wavePassed) const {
    const StageInfoData* entry = Find(stage);
    return entry && entry->wavePassedReceivedDict.ValueOr(wavePassed);
}

bool PlayerWorldMap::IsMapOpen(int mode, int map) const {
    // Pairs compare the world first, then the map. If the furthest stage is in world 2, map 1,
    // then world 1, map 12 is open and world 2, map 2 is not.
    return std::pair(mode, map) <= std::pair(WorldId(dataBase.nextStageMax), MapId(dataBase.nextStageMax));
}

void PlayerWorldMap::AfterLoad() {
    // A record with no stage opened yet holds 0 here, so the selection falls back to the first
    // stage.
    const int stage = std::max(dataBase.nextStageMax, FirstStage);
    selection = {stage, WorldId(stage), MapId(stage)};
    OpenSecondWorld();
}

/// For a record that finished the first world before there was a second.
void PlayerWorldMap::OpenSecondWorld() {
    constexpr int lastOfFirstWorld = 112005;
    constexpr int firstOfSecondWorld = 201001;
    // The second test makes this happen once: the entry created below is Open, so later loads
    // return here.
    if (GetStageStatus(lastOfFirstWorld) != StageStatus::Passed ||
        GetStageStatus(firstOfSecondWorld) != StageStatus::Lock)
        return;
    Entry(firstOfSecondWorld) = {};
    dataBase.nextStageMax = std::max(dataBase.nextStageMax, firstOfSecondWorld);
    Save();
}

} // namespace duskhold
