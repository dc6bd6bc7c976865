/// A player that plays a whole stage through the real controls: by day it rides to the slots it can pay for and
/// builds, by night it rides at the enemy nearest the castle and casts. The campaign run plays every level with it.
#pragma once

#include <functional>
#include <string>

namespace test::Bot {

enum class Style {
    /// Builds the economy early and defends with the rest, and fights at night.
    Playing,
    /// Builds the castle, sends the night and never moves again.
    Idle,
};

struct Outcome {
    /// "won", "lost", or "stuck" for a night of over five game minutes or a battle without a result.
    std::string result;
    /// Nights fought, the last one included.
    int nights = 0;
    /// Of the castle, from 0 to 1, as the battle ended.
    float castleHealth = 0;
    /// Game seconds from the first day to the result.
    double seconds = 0;
    /// Buildings that stood at some time and were down at the end.
    int buildingsLost = 0;
};

enum class Gear {
    /// What a new player has: the starting items, no research.
    Starter,
    /// What the first clears of the normal stages before this one pay for, spent on research and on the equipped items.
    Earned,
    /// All research done and the equipped items at their highest level.
    Maxed,
};

/// Wins the normal stages before `stageId` when the gear is earned, and equips the player. Run it at home. Throws
/// where a research node or a worn item ends above its last level, which no player can reach.
void Outfit(Gear gear, int stageId);

/// Plays the stage that is on the field to its result screen. With BOT_DEBUG set in the environment it tells on
/// stderr what it builds and, when a night runs long, which enemies are still out. `atNightfall` runs as each night is
/// sent, with its number from 0, and may fight on through the night.
Outcome Play(Style style, const std::function<void(int night)>& atNightfall = {});

/// A row of the campaign table: "STAGE RESULT nights N castle P% time Ss lost N".
std::string Row(int stageId, const Outcome& outcome);

} // namespace test::Bot
