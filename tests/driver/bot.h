/// A player that plays a whole stage through the real controls: by day it rides to the slots it can pay for and
/// builds, by night it rides at the enemy on the screen nearest the castle and casts. The campaign run plays every
/// level with it.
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

/// Whether the bot rides to the story character when it comes, and takes the first free story of its offer.
enum class Stories { Taken, Refused };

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
    /// Stories taken from the character.
    int stories = 0;
};

enum class Gear {
    /// What a new player has: the starting items, no research, no draws and no cards.
    Starter,
    /// What the first clears of the levels on the way to this one pay for (see `ClearedBefore`), drawn with, worn,
    /// raised and spent through the screens as `bot_kit.h` does it.
    Earned,
    /// What the first clears of every normal stage pay for, spent as with `Earned`, and then all the rest: all research
    /// done, a Divine piece of each kind at its highest level and rarity worn, and every card at its highest star with
    /// the best of them in the slots.
    Maxed,
};

/// Whether a player has made the first clear of `level` by the time he reaches `stageId` with that gear.
bool ClearedBefore(Gear gear, int stageId, int level);

/// Pays what the first clears before `stageId` pay, as their victory screens do: the win's first milestone and each
/// wave's, and the features that the wins open. Nothing is spent.
void PayTheClears(Gear gear, int stageId);

/// Pays the clears, then comes home and spends what they paid through the screens. Run it at home. Throws where a
/// research node or a worn item ends above its last level, which no player can reach.
void Outfit(Gear gear, int stageId);

/// From the next battle on, the story character comes at the chance of the level table as shipped, in place of the
/// play-tests' own.
void UseTheShippedStoryChance();

/// Plays the stage that is on the field to its result screen. With BOT_DEBUG set in the environment it tells on
/// stderr what it builds and, when a night runs long, which enemies are still out. `atNightfall` runs as each night is
/// sent, with its number from 0, and may fight on through the night.
Outcome Play(Style style, const std::function<void(int night)>& atNightfall = {}, Stories stories = Stories::Taken);

/// A row of the campaign table: "STAGE RESULT nights N castle P% time Ss lost N stories N".
std::string Row(int stageId, const Outcome& outcome);

} // namespace test::Bot
