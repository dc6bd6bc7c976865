/// A player of the adventure, through the real screens: on the node map it picks a place of the row it stands on by
/// its path, plays the battles with the campaign bot, using its relics by night, claims chests and heroes, takes a
/// shrine's gift for a video, takes a shop's free wares, and opens the gates and speeds them up with videos. When the
/// day's tickets are spent or a gate still runs it closes the game, and comes back at the next morning or at the
/// gate's end, as the season's time rules allow, until the season ends on its screen.
///
/// It prints a row a node, "row R slot S KIND RESULT ..." and at the season's end "season ...: N nodes done, ...". Its
/// tallies outlast the restarts, in the environment that a restart passes on.
#pragma once

#include "driver/script.h"

namespace test::AdventureBot {

/// The play-test command "adventure PATH [NODES]": with NODES, plays that many nodes in this process and stops;
/// without, plays the whole season over as many days as it takes, restarting the game between them.
void Command(const Arguments& arguments);

} // namespace test::AdventureBot
