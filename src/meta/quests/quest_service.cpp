/*
 * Keeps the saved progress of the three quest lists and moves each quest from Doing to Done to
 * Claimed. Events enter through NotifyListener and reach AddQuestProgress, which finishes quests;
 * MarkClaimed is the step after that. ListOf gives every operation the saved module and record of
 * its list, so the rest of the code treats the lists alike. Progress is joined to the configured
 * rows by id, and the functions that choose rows for display read both sides.
 */
#include "meta/quests/quest_service.h"

#include "core/economy/money_service.h"
#include "core/links.h"
#include "meta/quests/player_quests.h"

namespace duskhold {
namespace {

using DataPlayer::GetModule;
using Rows = std::vector<const BaseQuestData*>;

// These two maps live in memory only, so counts not yet posted by NotifyQuestCache are lost when
// the program ends.
engine::OrderedMap<SubjectType, int> cacheQuestInGamePlay;
// Keyed by unit id and kept apart, because these counts are posted together with that id as a
// condition value.
engine::OrderedMap<int, int> cacheQuestEnemyInGamePlay;

/// One of the three lists, for the length of an operation.
struct SavedList {
    // The references lead to the live record, so changes made through a const SavedList are real;
    // they last only once Save has been called on the module.
    DataPlayerBase& module;
    PlayerBaseQuestData& record;
    /// Null for the achievements.
    ChestStates* chests = nullptr;
};

SavedList ListOf(QuestLocation list) {
    switch (list) {
    case QuestLocation::DailyQuest: {
        auto& daily = GetModule<PlayerDailyQuest>();
        return {daily, daily.dataBase, &daily.dataBase.claimDict};
    }
    case QuestLocation::WeeklyQuest: {
        auto& weekly = GetModule<PlayerWeeklyQuest>();
        return {weekly, weekly.dataBase, &weekly.dataBase.claimDict};
    }
    case QuestLocation::Achievement: return {GetModule<PlayerAchievement>(), GetModule<PlayerAchievement>().dataBase};
    // QuestLocation::All is no single list and ends here, so callers that may receive it have to
    // test for it first.
    default: throw std::out_of_range("missionType");
    }
}

void AddQuestProgress(QuestLocation list, SubjectType subject, int value, const std::vector<float>& conditions) {
    const SavedList saved = ListOf(list);
    bool met = false;
    for (auto& [id, quest] : saved.record.baseQuest) {
        // Finished and claimed quests no longer count, so their progress stays where it stopped.
        if (quest.state != QuestState::Doing || quest.type != subject)
            continue;
        const BaseQuestData* row = DataManager::Quests(list).GetQuestDataWithId(id);
        // Saved progress can belong to an id that the configuration has no row for; it is left
        // untouched.
        if (!row)
            continue;
        // Set before the conditions are compared, so the list is saved whenever a running quest
        // has this subject, once after the loop.
        met = true;
        // Progress grows only when the conditions accept the event, and by the full value: 8 of 10
        // with a value of 5 becomes 13 and Done.
        if (row->Accepts(conditions) && (quest.progress += value) >= row->required)
            quest.state = QuestState::Done;
    }
    if (met)
        saved.module.Save();
}

QuestState StateOf(QuestLocation list, const BaseQuestData& row) {
    // A row without saved progress counts as Doing, the default of QuestProgress.
    return QuestService::GetProgress(list, row.id).value_or(QuestProgress{}).state;
}

Rows Sorted(QuestLocation list, Rows rows) {
    std::ranges::stable_sort(rows, {}, [list](const BaseQuestData* row) {
        // The negated state puts Done (-2) before Doing (-1) and Claimed (0), so this depends on
        // the enum's numbers. Rows in the same state follow their order field, and ties keep their
        // table order.
        return std::pair(-static_cast<int>(StateOf(list, *row)), row->order);
    });
    return rows;
}

/// The first row of the kind that is not claimed, or else its last.
const BaseQuestData* CurrentStep(QuestLocation list, QuestType kind) {
    const BaseQuestData* step = nullptr;
    // A claimed step gives way to the next row of its kind, and the first unclaimed one stays. For
    // claimed, claimed, doing, doing the third row is the answer.
    for (const BaseQuestData& row : DataManager::Quests(list).dataGroups)
        if (row.type == kind && (!step || StateOf(list, *step) == QuestState::Claimed))
            step = &row;
    return step;
}

} // namespace

// A subject that is posted with values needs its case here, or Convert rejects the rows that
// compare them.
std::size_t PublisherService::ConditionCount(SubjectType subject) {
    switch (subject) {
    case SubjectType::AllCardEquipReachRarity:
    case SubjectType::AllEquipmentReachRarity: return 2;
    case SubjectType::UpgradeCardReachLevel:
    case SubjectType::OwnedCardReachRarity:
    case SubjectType::UpgradeEquipmentReachLevel:
    case SubjectType::EquipmentReachRarity:
    case SubjectType::UpgradeHeroReachLevel:
    case SubjectType::HeroReachRarity:
    case SubjectType::UpgradeBuildingReachLevel: return 1;
    // Subjects numbered from KillEnemy11001 upwards carry one value, the unit id that
    // NotifyQuestCache posts.
    default: return static_cast<int>(subject) >= static_cast<int>(SubjectType::KillEnemy11001) ? 1 : 0;
    }
}

void PublisherService::NotifyListener(SubjectType subject, int value, QuestLocation location,
                                      const std::vector<float>& conditions) {
    for (const QuestList& list : QuestLists::All)
        if (location == list.location || location == QuestLocation::All)
            AddQuestProgress(list.location, subject, value, conditions);
}

namespace QuestService {

void AddQuestCache(SubjectType subject, int count) {
    cacheQuestInGamePlay[subject] += count;
}

void AddQuestEnemyDieCache(int unitId, int count) {
    cacheQuestEnemyInGamePlay[unitId] += count;
}

void NotifyQuestCache() {
    // The map is emptied before the first post, so counts added while listeners run go into a
    // fresh map and do not disturb this loop.
    for (const auto& [subject, total] : std::exchange(cacheQuestInGamePlay, {}))
        PublisherService::NotifyListener(subject, total);
    // The unit id serves both as the subject's number and as the condition value, so the enum's
    // numbers have to match the unit ids.
    for (const auto& [unitId, kills] : std::exchange(cacheQuestEnemyInGamePlay, {}))
        PublisherService::NotifyListener(static_cast<SubjectType>(unitId), kills, QuestLocation::All,
                                         {static_cast<float>(unitId)});
}

void SyncQuest() {
    GetModule<PlayerDailyQuest>().SyncQuest();
    GetModule<PlayerAchievement>().SyncQuest();
    GetModule<PlayerWeeklyQuest>().SyncQuest();
}

std::optional<QuestProgress> GetProgress(QuestLocation list, int id) {
    // All is tested first because ListOf throws for it. The answer is a copy and does not follow
    // later progress.
    const QuestProgress* quest = list == QuestLocation::All ? nullptr : ListOf(list).record.baseQuest.Find(id);
    return quest ? std::optional(*quest) : std::nullopt;
}

std::vector<int> GetListQuest() {
    return GetModule<PlayerDailyQuest>().dataBase.questList;
}

int GetCurrentWeeklyGroup() {
    return GetModule<PlayerWeeklyQuest>().dataBase.group;
}

Rows GetShownQuests(QuestLocation list) {
    // Weekly quests use their current group; the achievements shown are the kinds found in group
    // 1.
    if (list != QuestLocation::DailyQuest)
        return GetQuestDataListWithGroup(list, list == QuestLocation::WeeklyQuest ? GetCurrentWeeklyGroup() : 1);
    const std::vector<int> today = GetListQuest();
    Rows rows;
    // Walks the table rather than today's ids, so an id without a row drops out and the order of
    // picking gives way to the sorting below.
    for (const BaseQuestData& row : DataManager::Quests(list).dataGroups)
        if (std::ranges::count(today, row.id) > 0)
            rows.push_back(&row);
    return Sorted(list, std::move(rows));
}

Rows GetQuestDataListWithGroup(QuestLocation list, int group) {
    Rows rows;
    // Each kind is added once, at its first row in the group. CurrentStep cannot answer null here,
    // since this row is itself of that kind.
    for (const BaseQuestData& row : DataManager::Quests(list).dataGroups)
        if (row.group == group && std::ranges::count(rows, row.type, &BaseQuestData::type) == 0)
            rows.push_back(CurrentStep(list, row.type));
    return Sorted(list, std::move(rows));
}

bool CanClaim(QuestLocation list) {
    return std::ranges::any_of(GetShownQuests(list),
                               [list](const BaseQuestData* row) { return StateOf(list, *row) == QuestState::Done; });
}

bool MarkClaimed(QuestLocation list, int id) {
    const SavedList saved = ListOf(list);
    QuestProgress* quest = saved.record.baseQuest.Find(id);
    // Only Done passes, so a second claim of the same quest adds no further chest point.
    if (!quest || quest->state != QuestState::Done)
        return false;
    quest->state = QuestState::Claimed;
    saved.module.Save();
    if (const MoneyType points = QuestLists::Of(list).chestPoints; points != MoneyType::None)
        MoneyService::AddOne(points, 1);
    return true;
}

ChestState GetChestState(QuestLocation list, int chestId) {
    const ChestStates* chests = ListOf(list).chests;
    return chests ? chests->ValueOr(chestId) : ChestState::Locked;
}

void SetChestState(QuestLocation list, int chestId, ChestState state) {
    // For the achievements, which have no chests, the call does nothing.
    if (const SavedList saved = ListOf(list); saved.chests) {
        (*saved.chests)[chestId] = state;
        saved.module.Save();
    }
}

void ConnectCore() {
    using PublisherService::NotifyListener;
    CoreLinks::QuestLinks& links = CoreLinks::Quests();
    links.loggedIn = [] { NotifyListener(SubjectType::Login); };
    links.earned = [](MoneyType money, int amount) {
        // Anything other than Gold is counted as gems, here and for spending below.
        NotifyListener(money == MoneyType::Gold ? SubjectType::EarnGold : SubjectType::EarnGem, amount);
    };
    links.spent = [](MoneyType money, int amount) {
        NotifyListener(money == MoneyType::Gold ? SubjectType::SpendGold : SubjectType::SpendGem, amount);
    };
}

} // namespace QuestService
} // namespace duskhold
