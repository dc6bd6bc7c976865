/// The saved quest lists behind `QuestService`.
#pragma once

#include "core/player/data_player.h"
#include "meta/quests/quest_service.h"

namespace duskhold {

struct PlayerBaseQuestData {
    /// By quest id. An entry stays when its quest leaves today's list or the configuration.
    engine::OrderedMap<int, QuestProgress> baseQuest;

    /// Adds the row's entry, or checks the saved one against the row's present target.
    void SyncQuest(const BaseQuestData& row);
    void ResetAllQuest();
    void Describe(engine::Fields& fields) { fields("0", baseQuest); }
};

using ChestStates = engine::OrderedMap<int, ChestState>;

struct PlayerDailyQuestData : PlayerBaseQuestData {
    std::vector<int> questList;
    ChestStates claimDict;

    void Describe(engine::Fields& fields) { fields("0", baseQuest)("1", questList)("2", claimDict); }
};

struct PlayerWeeklyQuestData : PlayerBaseQuestData {
    int group = 1;
    ChestStates claimDict;

    void Describe(engine::Fields& fields) { fields("0", baseQuest)("1", group)("2", claimDict); }
};

class PlayerDailyQuest final : public DataPlayerBaseGeneric<PlayerDailyQuestData> {
public:
    PlayerDailyQuest() : DataPlayerBaseGeneric(DataPlayerType::PlayerDailyQuest) {}

    void SyncQuest();

private:
    void InitData() override;
    void StartListening() override;
    void UpdateDailyQuest();
    void UpdateDailyQuestBonus();

    void SelectQuests(const std::vector<int>& pools);
    /// Fills the free places at random. Answers whether it added any.
    bool DrawFrom(const std::vector<int>& pools);
};

class PlayerWeeklyQuest final : public DataPlayerBaseGeneric<PlayerWeeklyQuestData> {
public:
    PlayerWeeklyQuest() : DataPlayerBaseGeneric(DataPlayerType::PlayerWeeklyQuest) {}

    void SyncQuest();

private:
    void StartListening() override;
    void UpdateWeekly();
};

class PlayerAchievement final : public DataPlayerBaseGeneric<PlayerBaseQuestData> {
public:
    PlayerAchievement() : DataPlayerBaseGeneric(DataPlayerType::PlayerAchievement) {}

    void SyncQuest();
};

} // namespace duskhold
