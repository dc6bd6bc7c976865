/// The adventure's battles: the game mode that a battle asks while one is played, and the way into one. A battle
/// slot's stage is fought in the adventure's own scene, with the stage's own waves, its enemies at the level of the
/// furthest campaign stage the player has reached and strengthened by the power row of the stage's difficulty. Winning
/// passes the node's row; losing or going home changes nothing, and the ticket or gems paid stay spent.
#pragma once

#include <memory>

#include "meta/campaign/mode_service.h"

namespace duskhold::AdventureModeService {

/// The real adventure stage of the battle played.
int StagePlaying();
/// From 0.
int CurrentWave();

/// The mode that `ModeService` holds while an adventure battle is played.
std::unique_ptr<IModeGamePlay> MakeMode();

/// Whether the selected battle slot can be started now: it is a battle of the current row that may be chosen.
bool CanStartBattle();
/// The battle node screen's play button: pays the entry (`AdventureService::GetBattleRequire`, asked at the press),
/// makes the adventure the mode and loads its scene with every window closed. Without the ticket or the gems the player
/// is told; a slot that may not be chosen starts nothing; a second press while one start is under way does nothing.
/// Answers whether a start began.
bool StartBattle();
/// The replay of the result screens, for the price they showed; only while the node's battle can still be started.
void Replay(Resource require);

} // namespace duskhold::AdventureModeService
