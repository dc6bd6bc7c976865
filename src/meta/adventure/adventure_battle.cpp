/*
 * Turns the selected slot of the node map into the look of its battle, and reports a player's
 * first adventure battle. Land and crest both follow from the slot's theme and share one range
 * check, while the banner's text comes from the region of the slot's row.
 */
#include "meta/adventure/adventure_battle.h"

#include "core/text/localization.h"
#include "meta/adventure/adventure_service.h"
#include "online/tracking_service.h"
#include "platform/preferences.h"

#include <array>
#include <fmt/format.h>

namespace duskhold {
namespace {

/// By theme, from 1: the lands of the climb's regions, as the art draws them.
constexpr std::array<const char*, 3> lands{"meadow", "autumn", "snow"};

bool Known(int themeId) {
    return themeId >= 1 && themeId <= static_cast<int>(lands.size());
}

} // namespace

void AdventureBattleStart::OnFirstFrame() {
    if (platform::Preferences::GetInt(playedKey) != 0)
        return;
    // The mark is saved before the event goes out, so a later battle finds it and returns early.
    platform::Preferences::SetInt(playedKey, 1);
    platform::Preferences::Save();
    TrackingService::Send(AnalyticsEvent::play_first_adventure);
}

namespace AdventureBattle {

std::string LandOfTheme(int themeId) {
    // Themes count from 1 and the array from 0: theme 2 reads `lands[1]`, "autumn", while theme 4
    // fails the check.
    return Known(themeId) ? lands[static_cast<std::size_t>(themeId - 1)] : std::string();
}

std::string CrestOf(int themeId) {
    return fmt::format("Graphics/Adventure/crest_{}", Known(themeId) ? themeId : 1);
}

BattleDressing Dressing() {
    const int node = AdventureService::NodeSelected();
    const AdventureProgressCollection& map = DataManager::AdventureProgress();
    // A missing slot yields an empty detail with theme 0, hence no land and crest 1. The region
    // below comes from the other overload, which falls back to the last row.
    const int theme = map.GetNodeConfig(node, AdventureService::SlotSelected()).themeId;
    return {.land = LandOfTheme(theme),
            .place = Localization::Get("adventure", fmt::format("region_{}", map.GetNodeConfig(node).region)),
            .emblem = CrestOf(theme),
            .homeCaption = Localization::Get("adventure", "to_the_climb")};
}

} // namespace AdventureBattle
} // namespace duskhold
