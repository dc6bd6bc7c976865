/// What an adventure battle adds to the battle's own course: it is fought in the land of its region, under the
/// region's banner, and the first one a player fights is reported.
#pragma once

#include "battle/flow/battle_dressing.h"
#include "engine/scene/component.h"

namespace duskhold {

class AdventureBattleStart final : public engine::Component {
public:
    /// The preference that marks the first adventure battle as played.
    static constexpr char playedKey[] = "PlayAdventureFirst";

private:
    void OnFirstFrame() override;
};

namespace AdventureBattle {
/// The land of a theme of the climb ("meadow", "autumn", "snow"); empty for a theme it does not know.
std::string LandOfTheme(int themeId);
/// The crest that the battles of a theme fly, the first theme's for one it does not know.
std::string CrestOf(int themeId);
/// The battle of the selected slot: its map in the land of the slot's theme, the banner of its region with the
/// theme's crest, and a result whose way home leads back to the climb.
BattleDressing Dressing();
} // namespace AdventureBattle

} // namespace duskhold
