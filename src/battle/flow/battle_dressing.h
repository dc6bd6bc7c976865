/// How a battle that is not the campaign's dresses itself: the land its map is drawn in, and the banner that says
/// where it is fought, over the battle's titles and on its result. The scene sets it as it is built; the campaign's
/// battles have none, and keep their maps and titles as they are.
#pragma once

#include <string>

namespace duskhold {

struct BattleDressing {
    /// The land of the map's ground and scenery, such as "snow": the map's decor dressed in it, where there is one.
    /// Empty for the map's own.
    std::string land;
    /// The place named on the banner, such as a region; no banner without it.
    std::string place;
    /// The picture beside the place.
    std::string emblem;
    /// The result's way home, where it leads elsewhere than home; empty for the plain one.
    std::string homeCaption;

    bool HasBanner() const { return !place.empty(); }
};

namespace BattleDressings {
const BattleDressing& Current();
/// As the scene is built, for the battle about to be fought.
void Set(BattleDressing dressing);
} // namespace BattleDressings

} // namespace duskhold
