/// The names of the game's scenes, and which of them is on.
#pragma once

namespace duskhold::SceneConstant {

inline constexpr char LoaderScene[] = "LoadScene";
inline constexpr char SplashScene[] = "SplashScene";
inline constexpr char HomeScene[] = "HomeScene";
inline constexpr char BattleHome[] = "BattleScene";
inline constexpr char Adventure[] = "AdventureScene";
inline constexpr char Endless[] = "EndlessScene";
inline constexpr char MapEditor[] = "MapEditor";
inline constexpr char PlayEditor[] = "PlayEditor";
/// The designers' effect test scene.
inline constexpr char VfxEditor[] = "VfxEditor";

bool IsInSceneSplash();
bool IsInHomeScene();
/// False in the adventure's battles, which have a scene of their own.
bool IsInBattleScene();
/// In a battle of the campaign or of the adventure.
bool IsInAnyBattle();

} // namespace duskhold::SceneConstant
