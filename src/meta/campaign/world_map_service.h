/// The campaign: where the player is in it, what is open and passed, and what a won or lost battle changes.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/world_map_collection.h"

namespace duskhold::WorldMap {
/// On the application's bus once the level table is read.
inline constexpr engine::Event<> InitData = "InitData";
} // namespace duskhold::WorldMap

namespace duskhold::WorldMapService {

// Where the player is. None of it is saved.

/// With its difficulty digit.
int CurrentStage();
int CurrentStageOrigin();
int CurrenWorld();
/// The map that the world map screen shows.
int CurrentMap();
void SetCurrentMap(int map);

/// Opens the stages that the level table has gained behind passed ones, puts world and map at the current stage, and
/// announces `WorldMap::InitData`.
void InitData();
/// A locked stage is refused, but its world still becomes the current one.
void SetStagePlaying(int stage);
/// Also picks the world's first stage.
void SetWorldId(int world);

// Worlds, and the maps of the current one.

std::vector<int> GetWorldMapCampaignList();
bool IsOpen(int world);
/// 0 for a world that the table lacks.
int GetMaxMap(int world);
bool IsMapComingSoon(int world, int map);
/// "33%", over the levels of all difficulties.
std::string GetPercentWorldPassed(int world);

std::vector<int> GetDataList();
bool CanPickMap(int map);
std::string GetLengthMap(int map);
/// The levels of a map, of every difficulty, and how many of them are passed.
struct MapProgress {
    int won = 0;
    int battles = 0;
};
MapProgress GetMapProgress(int world, int map);
/// The map's normal levels.
std::vector<const WorldMapConfig*> GetStageIgnoreDifficultyList(int map);
/// The same for a map of any world.
std::vector<const WorldMapConfig*> GetStageIgnoreDifficultyList(int world, int map);
int GetFirstStageWithMapId(int world, int map);
/// The last normal stage on the map of `stage`.
int GetStageMaxInMapPlaying(int stage);
int GetPrevStagePlayingInWorld(int stage);

// Stages.

const WorldMapConfig& GetCurrentWorldMapConfig();
/// Gives the running battle the current level's starting silver.
void AddSilverGame();
const WorldMapConfig& GetWorldMapConfigWithStageId(int stage);
/// "Map 1 Stage 3 Hard".
std::string GetFullLocalize(int stage);
/// "1-3".
std::string GetFullLocalizeWithoutDiff(int stage);
/// "easy", "hard" or "nightmare": the key of its name in the category "world_map".
std::string DifficultyKey(Difficulty difficulty);

StageStatus GetStageStatus(int stage);
bool IsContainStage(int stage);
int GetPassedCount(int stage);
int GetWavePassedCount(int stage, int wave);
int GetWavePassedMax(int stage);
/// Whether the player may pick it on the world map: a normal stage is open up to the highest one opened, whether the
/// record has it yet or not.
bool CanPlayStage(int stage);
/// Hard needs the normal stage passed, and nightmare the hard one.
bool IsUnLockDifficulty(int stage, Difficulty difficulty);
/// Makes that difficulty of a normal stage the one to play, and records it as open. False, and nothing changes, while
/// the difficulty is locked.
bool PickDifficulty(int stage, Difficulty difficulty);
/// Whether it is the last normal stage of its map.
bool IsPassedChapter(int stage);
bool IsMaxStage(int stage);

/// The highest stages passed; the normal one is 101000 before the first win.
int GetStageMaxReached();
int GetStageHardMax();
int GetStageNightMareMaxReached();
/// The highest stage opened.
int GetNextStageMaxReached();

// Enemies.

/// Null for a stage that the table lacks.
const WorldMapEnemyList* GetWorldMapEnemyList(int stage);
std::vector<int> GetEnemyIdShowList(int stage);
/// The highest enemy level of the highest stage passed.
int GetEnemyLevelMax();
void AddEnemyMetList(const std::vector<int>& enemyIds);
bool IsMetEnemy(int id);

// Results.

/// Unlocks what the win unlocks, and opens the next normal stage, which becomes the current one. Saves.
void SetStagePlayingAfterWinning(int stage);
void SetStagePlayingAfterLost(int stage);
void AddStageInfo(int stage, StageStatus status);
void CheatWinAll();

} // namespace duskhold::WorldMapService

namespace duskhold::U {
/// The number of the highest passed stage's map, counted over all worlds.
int GetMapPassed();
} // namespace duskhold::U
