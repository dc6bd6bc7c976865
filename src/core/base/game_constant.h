/// The numbers and keys that the whole game shares.
#pragma once

#include <array>

namespace duskhold::GameConstant {

/// Stands for a number that is not set.
inline constexpr int NULL_NUMBER = -111111;

/// Milliseconds of real time before the start logic runs.
inline constexpr int PREPARE_TIME_INIT = 6000;
/// Seconds between two saves of the player's time.
inline constexpr int TIME_INTERVAL_SAVE_TIME = 600;

/// The time scales of the game speeds x2 and x3.
inline constexpr float RealX2 = 1.4f;
inline constexpr float RealX3 = 1.8f;

inline constexpr float TIME_ENEMY_ROTATE = 0.5f;
inline constexpr int DAILY_QUEST_MAX = 12;
inline constexpr int ITEM_INVENTORY_COLUMN = 5;
inline constexpr int SPECIAL_UPGRADE_ITEM = 5000;
inline constexpr int WEAPON_DEFAULT = 1001;

/// Stage ids from here on end in a difficulty digit.
inline constexpr int STAGE_DIFFICULTY_CONVERT = 1000000;
inline constexpr int MODE_CONVERT = 100000;
inline constexpr int MAP_CONVERT = 1000;
inline constexpr int MAPS_PER_WORLD = 12;

inline constexpr int UNIT_TYPE_CONVERT = 10000;
inline constexpr int UNIT_FACTION_CONVERT = 1000;

/// Integer flags in the preference store.
inline constexpr char PlayFirst[] = "PlayFirstTime";

inline constexpr char PremiumPackageName[] = "org.duskhold.game.premium";

/// The buildings that stand on a slot of one cell.
inline constexpr std::array Building1x1List{33001, 33002, 33003, 34001, 35002, 35006, 35007};

/// The faction digit of a building's id.
namespace Faction::Building {
inline constexpr int Castle = 1;
inline constexpr int Income = 3;
inline constexpr int Tower = 4;
inline constexpr int Wall = 5;
} // namespace Faction::Building

namespace Faction::Enemy {
inline constexpr int Melee = 1;
inline constexpr int Ranged = 2;
inline constexpr int Fly = 3;
inline constexpr int Slayer = 6;
inline constexpr int Tanker = 7;
} // namespace Faction::Enemy

/// Not the faction digits of troop ids, which are 1 for melee and 2 for ranged.
namespace Faction::Ally {
inline constexpr int Melee = 2;
inline constexpr int Ranged = 3;
inline constexpr int Hero = 4;
} // namespace Faction::Ally

/// Physics layers.
namespace Faction::Layer {
inline constexpr int Hero = 7;
inline constexpr int Building = 9;
inline constexpr int Enemy = 10;
inline constexpr int Ally = 11;
inline constexpr int BuildingIgnoreHero = 15;
} // namespace Faction::Layer

namespace Faction::LayerString {
inline constexpr char Enemy[] = "Enemy";
inline constexpr char Fly[] = "Fly";
} // namespace Faction::LayerString

} // namespace duskhold::GameConstant
