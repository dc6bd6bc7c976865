/*
 * Keeps the saved daily, weekly and achievement quests in step with the configured rows. The daily
 * and weekly resets arrive over the app bus: each wipes progress and chest claims, picks the next
 * quests, syncs them against the configuration and zeroes the matching chest points. Passing a map
 * can also add daily quests in places still free. Achievements are synced the same way, but
 * nothing here resets them.
 */
#include "meta/quests/player_quests.h"

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "engine/base/random.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/world_map_service.h"

namespace duskhold {
namespace {

constexpr std::size_t dailyPlaces = GameConstant::DAILY_QUEST_MAX;

bool Holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// The list must not be empty, which both callers check first. Erasing the drawn value keeps it
// from being drawn twice.
int TakeAtRandom(std::vector<int>& list) {
    const auto drawn = list.begin() + engine::Random().Range(0, static_cast<int>(list.size()));
    const int value = *drawn;
    list.erase(drawn);
    return value;
}

std::vector<int> UnlockedPools(QuestLocation list) {
    return DataManager::UnlockedQuestPools(list, WorldMapService::GetStageMaxReached());
}

/// Saved along with the list, so that no crash leaves the old points to open the new chests.
void ResetChestPoints(MoneyType points) {
    MoneyService::SetOne(points, 0);
    MoneyService::Save();
}

} // namespace

void QuestProgress::Describe(engine::Fields& fields) {
    fields("type", type)("0", progress)("1", state);
}

void PlayerBaseQuestData::SyncQuest(const BaseQuestData& row) {
    QuestProgress& quest = baseQuest[row.id];
    quest.type = row.type == QuestType::None ? QuestType::Login : row.type;
    // Catches a target lowered below saved progress: with 5 done and the target cut from 8 to 5,
    // the quest becomes Done. Other states are left alone, so a raised target does not reopen a
    // finished quest.
    if (quest.state == QuestState::Doing && quest.progress >= row.required)
        quest.state = QuestState::Done;
}

void PlayerBaseQuestData::ResetAllQuest() {
    for (auto& [id, quest] : baseQuest)
        quest = {quest.type};
}

void PlayerDailyQuest::InitData() {
    SelectQuests({1});
}

void PlayerDailyQuest::StartListening() {
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, &PlayerDailyQuest::UpdateDailyQuest);
    AppBus().Listen(PlayerWorldMap::PassedMap, this, &PlayerDailyQuest::UpdateDailyQuestBonus);
}

void PlayerDailyQuest::SyncQuest() {
    for (const BaseQuestData& row : DataManager::Quests(QuestLocation::DailyQuest).dataGroups)
        if (Holds(dataBase.questList, row.id))
            dataBase.SyncQuest(row);
    Save();
}

void PlayerDailyQuest::UpdateDailyQuest() {
    dataBase.ResetAllQuest();
    dataBase.claimDict.clear();
    // Runs after the wipe and before the sync, which reads the new list to decide which entries to
    // create.
    SelectQuests(UnlockedPools(QuestLocation::DailyQuest));
    SyncQuest();
    ResetChestPoints(MoneyType::DailyChestPoint);
}

void PlayerDailyQuest::UpdateDailyQuestBonus() {
    // Quests already listed keep their progress, and nothing is saved when no quest was added.
    if (DrawFrom(UnlockedPools(QuestLocation::DailyQuest)))
        SyncQuest();
}

void PlayerDailyQuest::SelectQuests(const std::vector<int>& pools) {
    dataBase.questList = DataManager::FixedDailyQuests();
    // Taking the smaller size means this only ever cuts; a shorter list is not padded with zero
    // ids.
    dataBase.questList.resize(std::min(dataBase.questList.size(), dailyPlaces));
    DrawFrom(pools);
}

bool PlayerDailyQuest::DrawFrom(const std::vector<int>& pools) {
    std::vector<int>& list = dataBase.questList;
    std::vector<int> candidates;
    for (const BaseQuestData& row : DataManager::Quests(QuestLocation::DailyQuest).dataGroups)
        if (Holds(pools, row.group) && !Holds(list, row.id))
            candidates.push_back(row.id);

    const std::size_t before = list.size();
    // With three free places and two candidates, both are added and one place stays open for a
    // later draw.
    while (list.size() < dailyPlaces && !candidates.empty())
        list.push_back(TakeAtRandom(candidates));
    return list.size() > before;
}

void PlayerWeeklyQuest::StartListening() {
    AppBus().Listen(PlayerTime::ResetWeeklyFeature, this, &PlayerWeeklyQuest::UpdateWeekly);
}

void PlayerWeeklyQuest::SyncQuest() {
    for (const BaseQuestData& row : DataManager::Quests(QuestLocation::WeeklyQuest).dataGroups)
        dataBase.SyncQuest(row);
    Save();
}

void PlayerWeeklyQuest::UpdateWeekly() {
    dataBase.ResetAllQuest();
    dataBase.claimDict.clear();
    std::vector<int> groups = UnlockedPools(QuestLocation::WeeklyQuest);
    // Leaving out the current group prevents a repeat: with 1 and 2 unlocked and 2 current, 1
    // follows. If no other is unlocked, the current group stays.
    if (const auto current = std::ranges::find(groups, dataBase.group); current != groups.end())
        groups.erase(current);
    if (!groups.empty())
        dataBase.group = TakeAtRandom(groups);
    SyncQuest();
    ResetChestPoints(MoneyType::WeekChestPoint);
}

void PlayerAchievement::SyncQuest() {
    for (const BaseQuestData& row : DataManager::Quests(QuestLocation::Achievement).dataGroups)
        dataBase.SyncQuest(row);
    Save();
}

} // namespace duskhold
