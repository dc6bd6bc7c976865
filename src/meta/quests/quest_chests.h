/// The chests along the daily and the weekly track: each claimed quest of the list is a point, and a chest opens when
/// the points reach it. What a chest holds grows with the campaign.
#pragma once

#include <functional>

#include "meta/quests/quest_service.h"

namespace duskhold {

struct ChestDailyConfig {
    /// Its rewards, each grown by its bonus for every map passed.
    std::vector<Reward> GetRewards(float value) const;

    int id = 0;
    int chestPoint = 0;
    std::vector<RewardWithBonus> rewards;
};
BOOST_DESCRIBE_STRUCT(ChestDailyConfig, (), (id, chestPoint, rewards))

/// In track order; the last chest's points are the track's end.
struct ChestDailyCollection {
    std::vector<ChestDailyConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(ChestDailyCollection, (), (dataGroups))

namespace QuestService {

/// `list` is the daily or the weekly list.
const std::vector<ChestDailyConfig>& GetChestConfig(QuestLocation list);
int ChestPoint(QuestLocation list);
/// The last chest's points; 0 for a track without chests.
float MaxPoint(QuestLocation list);
/// Opens the locked chests that the points have reached, and answers the state.
ChestState RefreshChest(QuestLocation list, const ChestDailyConfig& chest);
/// What the chest holds now.
std::vector<Reward> GetChestRewards(const ChestDailyConfig& chest);
/// The claims of the quest window. Each marks what it takes and grants it at once, with the reward screen, and answers
/// what it granted; nothing, and no grant, when there was nothing to take.
///
/// A finished quest of the list, by its id: its rewards, and the list's chest point.
bool Claim(QuestLocation list, int id);
/// An open chest of the daily or the weekly track.
std::vector<Reward> ClaimChest(QuestLocation list, const ChestDailyConfig& chest);

bool CanClaimDailyJustQuest();
bool CanClaimDailyChest();
bool CanClaimDailyQuest();
bool CanClaimWeeklyJustQuest();
bool CanClaimWeeklyChest();
bool CanClaimWeeklyQuest();
bool CanClaimAchievement();
bool CanClaimQuest();

/// Every finished quest that the list shows and, on the daily and weekly list, every open chest, granted together.
std::vector<Reward> ClaimAll(QuestLocation list);

/// The press of a row's video button: refused, with nothing shown, for a row that does not ask for a video
/// (`ShowAdsQuest`). Else the rewarded video runs, named after the list, and once it has paid the row advances by one
/// and `paid` runs. The video itself already counts as a watched advertisement, so a row about those is not advanced
/// twice.
bool AdvanceWithVideo(QuestLocation list, const BaseQuestData& row, std::function<void()> paid = {});

/// A row's description, its numbers in the colour `hexa`.
std::string GetDescription(const BaseQuestData& row, std::string_view hexa);

} // namespace QuestService
} // namespace duskhold
