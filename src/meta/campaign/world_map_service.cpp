/*
 * Answers the game's questions about the campaign by joining two sources: the fixed level table
 * and the player's own record. The functions keep no state themselves; the stage, world and map
 * selected live in the player's module and are shared by all callers. After a battle, the win or
 * loss is written to that record, and a win also opens and selects the next stage. Stage ids carry
 * the difficulty, so functions that compare progress often reduce an id to its normal form first.
 */
#include "meta/campaign/world_map_service.h"

#include "battle/flow/silver/economy_in_game_service.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/player_world_map.h"

namespace duskhold::WorldMapService {
namespace {

using DataManager::WorldMaps;

PlayerWorldMap& Campaign() {
    return DataPlayer::GetModule<PlayerWorldMap>();
}

template <class Map>
std::vector<int> KeysOf(const Map& map) {
    const auto keys = map | std::views::keys;
    // The braces choose the constructor from two iterators, as these do not convert to `int`. The
    // keys are copied, so the result does not depend on the map afterwards.
    return {keys.begin(), keys.end()};
}

// Hands out a copy of the list, which callers may filter without changing the table. An unknown
// map gives an empty list.
std::vector<const WorldMapConfig*> LevelsOf(int world, int map) {
    const LevelGameplayStages* stages = WorldMaps().GetLevelGameplayStages(world, map);
    return stages ? stages->levelList : std::vector<const WorldMapConfig*>{};
}

} // namespace

int CurrentStage() {
    return Campaign().selection.stagePlaying;
}

int CurrentStageOrigin() {
    return StageDifficultyOriginId(CurrentStage());
}

int CurrenWorld() {
    return Campaign().selection.worldId;
}

int CurrentMap() {
    return Campaign().selection.mapId;
}

// Moves only the map on view and leaves the stage being played. The two may differ while the
// player browses, and the map page compares them on entering.
void SetCurrentMap(int map) {
    Campaign().selection.mapId = map;
}

void InitData() {
    Campaign().OpenStagesAddedBehind();
    // World and map are worked out afresh from the stage, so all three agree before listeners hear
    // of `InitData`.
    Campaign().selection = {CurrentStage(), WorldId(CurrentStage()), MapId(CurrentStage())};
    AppBus().Emit(WorldMap::InitData);
}

void SetStagePlaying(int stage) {
    Campaign().SetStagePlaying(stage);
    // `NULL_NUMBER` stands for no stage and so has no world to take over; the selected world then
    // stays.
    if (stage != GameConstant::NULL_NUMBER)
        Campaign().selection.worldId = WorldId(stage);
}

void SetWorldId(int world) {
    // Needed although `SetStagePlaying` sets the world too: for a world without a first stage it
    // gets `NULL_NUMBER` and leaves the world alone.
    Campaign().selection.worldId = world;
    SetStagePlaying(GetFirstStageWithMapId(world, 1));
}

std::vector<int> GetWorldMapCampaignList() {
    return KeysOf(WorldMaps().levelGameplayDict);
}

bool IsOpen(int world) {
    return WorldId(GetNextStageMaxReached()) >= world;
}

int GetMaxMap(int world) {
    const LevelGamePlayDictMap* found = WorldMaps().GetLevelGamePlayMap(world);
    return found ? found->maxMap : 0;
}

// Judges by the table alone, not by the player's progress. If the highest map listed is 8, map 9
// is coming soon.
bool IsMapComingSoon(int world, int map) {
    return !WorldMaps().IsValidMode(world) || map > GetMaxMap(world);
}

// Counts each difficulty as a level of its own. With 10 stages in three forms, passing all the
// normal ones is 10 of 30 and shows as 33%. The division is sound because a world enters the table
// together with its first level.
std::string GetPercentWorldPassed(int world) {
    const LevelGamePlayDictMap* found = WorldMaps().GetLevelGamePlayMap(world);
    if (!found)
        return Localization::Get("common", "locked");
    int count = 0;
    int passed = 0;
    for (const auto& [map, stages] : *found) {
        for (const WorldMapConfig* level : stages.levelList) {
            ++count;
            passed += GetStageStatus(level->stageId) == StageStatus::Passed ? 1 : 0;
        }
    }
    return Format("{0}%", engine::RoundToInt(static_cast<float>(passed * 100) / static_cast<float>(count)));
}

std::vector<int> GetDataList() {
    const LevelGamePlayDictMap* maps = WorldMaps().GetLevelGamePlayMap(CurrenWorld());
    return maps ? maps->GetHeroEquipList() : std::vector<int>{};
}

// Needs both sources to agree: the player's record must have the map open, and the table must have
// levels for it.
bool CanPickMap(int map) {
    return Campaign().IsMapOpen(CurrenWorld(), map) && WorldMaps().IsValidModeMap(CurrenWorld(), map);
}

std::string GetLengthMap(int map) {
    return Format("{0} {1}", Localization::Get("world_map", "map_length"), LevelsOf(CurrenWorld(), map).size());
}

MapProgress GetMapProgress(int world, int map) {
    MapProgress progress;
    for (const WorldMapConfig* level : LevelsOf(world, map)) {
        ++progress.battles;
        progress.won += GetStageStatus(level->stageId) == StageStatus::Passed ? 1 : 0;
    }
    return progress;
}

std::vector<const WorldMapConfig*> GetStageIgnoreDifficultyList(int map) {
    return GetStageIgnoreDifficultyList(CurrenWorld(), map);
}

std::vector<const WorldMapConfig*> GetStageIgnoreDifficultyList(int world, int map) {
    std::vector<const WorldMapConfig*> levels = LevelsOf(world, map);
    std::erase_if(levels,
                  [](const WorldMapConfig* level) { return GetDifficulty(level->stageId) != Difficulty::Easy; });
    return levels;
}

int GetFirstStageWithMapId(int world, int map) {
    return WorldMaps().GetFirstStage(world, map);
}

int GetStageMaxInMapPlaying(int stage) {
    return WorldMaps().GetStageMaxWithModeMapId(U::GetMode(stage), U::GetMap(stage));
}

int GetPrevStagePlayingInWorld(int stage) {
    return WorldMaps().GetPrevStageInMap(stage);
}

const WorldMapConfig& GetCurrentWorldMapConfig() {
    return GetWorldMapConfigWithStageId(CurrentStage());
}

// The amount belongs to the current level, so the stage has to be selected before this runs.
void AddSilverGame() {
    EconomyInGameService::AddCoin(GetCurrentWorldMapConfig().silverStart);
}

const WorldMapConfig& GetWorldMapConfigWithStageId(int stage) {
    return WorldMaps().GetGamePlayData(stage);
}

std::string GetFullLocalize(int stage) {
    return Format("{0} {1} {2} {3} {4}", Localization::Get("world_map", "map"), MapId(stage),
                  Localization::Get("world_map", "stage"), U::GetStageId(StageDifficultyOriginId(stage)),
                  Localization::Get("world_map", DifficultyKey(GetDifficulty(stage))));
}

// Stage 7 of map 3 gives "3-7" on every difficulty.
std::string GetFullLocalizeWithoutDiff(int stage) {
    return Format("{0}-{1}", MapId(stage), U::GetStageId(StageDifficultyOriginId(stage)));
}

// The text key is made from the enumerator's name, so renaming a `Difficulty` value also changes
// the key that is looked up.
std::string DifficultyKey(Difficulty difficulty) {
    return U::ToUnderScoreCase(engine::EnumName(difficulty));
}

StageStatus GetStageStatus(int stage) {
    return Campaign().GetStageStatus(stage);
}

bool IsContainStage(int stage) {
    return Campaign().IsContainStage(stage);
}

int GetPassedCount(int stage) {
    return Campaign().GetPassedCount(stage);
}

int GetWavePassedCount(int stage, int wave) {
    return Campaign().GetWavePassedCount(stage, wave);
}

int GetWavePassedMax(int stage) {
    return Campaign().GetWavePassedMax(stage);
}

// A stage with an open or passed record can be played. Without one, only a normal stage up to the
// highest opened can; a harder form must first get its record, as `PickDifficulty` gives it.
bool CanPlayStage(int stage) {
    return GetStageStatus(stage) != StageStatus::Lock ||
           (GetDifficulty(stage) == Difficulty::Easy && stage <= GetNextStageMaxReached());
}

// Each difficulty waits for a pass on the one below: Hard for Easy, Nightmare for Hard. For these
// two, any form of the stage may be passed in, since the id is reduced to its normal form.
bool IsUnLockDifficulty(int stage, Difficulty difficulty) {
    if (difficulty == Difficulty::Easy)
        return GetStageStatus(stage) != StageStatus::Lock;
    const Difficulty easier = difficulty == Difficulty::Hard ? Difficulty::Easy : Difficulty::Hard;
    return GetStageStatus(StageDifficultyId(StageDifficultyOriginId(stage), easier)) == StageStatus::Passed;
}

bool PickDifficulty(int stage, Difficulty difficulty) {
    if (!IsUnLockDifficulty(stage, difficulty))
        return false;
    const int picked = StageDifficultyId(StageDifficultyOriginId(stage), difficulty);
    // The form is opened before it is selected, because a locked stage is refused. Only a locked
    // one is touched, so a passed form keeps its record.
    if (GetStageStatus(picked) == StageStatus::Lock)
        AddStageInfo(picked, StageStatus::Open);
    SetStagePlaying(picked);
    return true;
}

// Compares ids and does not read the record of passes: the map's last normal stage already answers
// true.
bool IsPassedChapter(int stage) {
    return stage >= GetStageMaxInMapPlaying(stage);
}

bool IsMaxStage(int stage) {
    return stage >= WorldMaps().maxStage;
}

int GetStageMaxReached() {
    return Campaign().dataBase.stageMax;
}

int GetStageHardMax() {
    return Campaign().dataBase.stageHardMax;
}

int GetStageNightMareMaxReached() {
    return Campaign().dataBase.stageNightMareMax;
}

int GetNextStageMaxReached() {
    return Campaign().dataBase.nextStageMax;
}

const WorldMapEnemyList* GetWorldMapEnemyList(int stage) {
    const auto found = WorldMaps().enemyStageDict.find(stage);
    return found == WorldMaps().enemyStageDict.end() ? nullptr : &found->second;
}

std::vector<int> GetEnemyIdShowList(int stage) {
    const WorldMapEnemyList* list = GetWorldMapEnemyList(stage);
    return list ? list->enemyList : std::vector<int>{};
}

int GetEnemyLevelMax() {
    // The player's highest stage may lie beyond the end of the table. Reaching 130 where the table
    // ends at 120 looks up 120; a stage that is not listed gives 0.
    const WorldMapEnemyList* list = GetWorldMapEnemyList(std::min(GetStageMaxReached(), WorldMaps().maxStage));
    return list ? list->levelMax : 0;
}

void AddEnemyMetList(const std::vector<int>& enemyIds) {
    Campaign().AddEnemyMetSecond(enemyIds);
}

bool IsMetEnemy(int id) {
    return std::ranges::count(Campaign().dataBase.enemy2ndMetList, id) > 0;
}

// Records the pass, then opens the next stage and selects it, in that order, since a locked stage
// cannot be selected. `GetNextStage` drops the difficulty, so winning a hard form also leads to
// the next normal stage.
void SetStagePlayingAfterWinning(int stage) {
    FeatureService::CheckUnlockFeature(stage, Condition::Win);
    AddStageInfo(stage, StageStatus::Passed);
    if (const int next = WorldMaps().GetNextStage(stage); next != GameConstant::NULL_NUMBER) {
        AddStageInfo(next, StageStatus::Open);
        SetStagePlaying(next);
    } else {
        // After the last stage there is nothing to select, so the current stage stays and the pass
        // is saved here.
        Campaign().Save();
    }
}

// The selection does not move, so the same stage is up for another try.
void SetStagePlayingAfterLost(int stage) {
    FeatureService::CheckUnlockFeature(stage, Condition::Play);
    AddStageInfo(stage, StageStatus::Open);
}

void AddStageInfo(int stage, StageStatus status) {
    Campaign().AddStageInfo(stage, status);
}

// Follows the table's order, in which the stages open one after another. The last row has no next
// stage, so the run ends with a save.
void CheatWinAll() {
    for (const WorldMapConfig& level : WorldMaps().dataGroups)
        SetStagePlayingAfterWinning(level.stageId);
}

} // namespace duskhold::WorldMapService

// Works from the highest stage reached, not from the one selected.
int duskhold::U::GetMapPassed() {
    return GetMapOverall(WorldMapService::GetStageMaxReached());
}
