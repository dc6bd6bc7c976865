/// The three quest lists: a fresh selection each day, one group of weekly quests at a time, and the achievements,
/// which never reset. Events reach them through `PublisherService`.
#pragma once

#include <optional>

#include "meta/quests/quest_config.h"

namespace duskhold {

/// The numbers are saved. A fresh quest is `Doing`.
enum class QuestState { Claimed, Doing, Done };
enum class ChestState { Locked, Open, Claimed };

struct QuestProgress {
    QuestType type = QuestType::None;
    /// It may pass what is required.
    std::int64_t progress = 0;
    QuestState state = QuestState::Doing;

    void Describe(engine::Fields& fields);
};

/// `list` is always one of the three lists.
namespace QuestService {

/// Brings the lists in line with the configuration, and saves them.
void SyncQuest();

/// Nothing for a quest that the list does not hold.
std::optional<QuestProgress> GetProgress(QuestLocation list, int id);
/// Today's ids, in the order they were picked.
std::vector<int> GetListQuest();
int GetCurrentWeeklyGroup();

/// The rows that the list shows now: finished ones first, claimed ones last.
std::vector<const BaseQuestData*> GetShownQuests(QuestLocation list);
/// For each kind of quest in the group, the first of its rows that is not claimed, in whichever group that is.
std::vector<const BaseQuestData*> GetQuestDataListWithGroup(QuestLocation list, int group);
/// Whether a row that the list shows is finished.
bool CanClaim(QuestLocation list);

/// Marks a finished quest as claimed and adds the list's chest point, and grants nothing: the claims of
/// `quest_chests.h` mark and grant together. Answers whether it did.
bool MarkClaimed(QuestLocation list, int id);

/// Of the daily or the weekly list. Its reset locks them all again.
ChestState GetChestState(QuestLocation list, int chestId);
void SetChestState(QuestLocation list, int chestId, ChestState state);

/// Has the core's logins, earnings and spends counted.
void ConnectCore();

} // namespace QuestService
} // namespace duskhold
