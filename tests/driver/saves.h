/// Checks of what the player keeps: that no balance or count has gone below nought, and that a restart loses nothing
/// of any saved module.
#pragma once

#include <string>

namespace test::Saves {

/// Throws a `PlayError` for a balance, a card's fragments or stars, an item's level or a relic's number below nought
/// or no number at all.
void CheckCounts();

/// Remembers the record of every module of the player's data, as it stands, also across a restart.
void Keep();
/// Every module's record is as `Keep` remembered it, but for what a start-up changes by design.
void ExpectKept();

/// Sets a field of the settings file in the folder the game reads it from, which takes effect at the next start.
void WriteSetting(const std::string& field, const std::string& value);
/// Makes the remote configuration send the season of the clock as it is now, with the map of the season around
/// `unixSeconds`: its templates and the seed that draws its blessings and curses. From the game's next start on.
void WriteSeasonMap(std::int64_t unixSeconds);

} // namespace test::Saves
