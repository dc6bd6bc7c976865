/*
 * Answers what quests and chests hold and which of them can be claimed, and turns claims into
 * granted rewards. A chest passes from Locked to Open in RefreshChest and from Open to Claimed in
 * TakeChest; both steps are stored, so a chest has to be refreshed after its points are reached
 * before it can be taken. The single claims grant one quest or one chest, while ClaimAll gathers
 * everything first and grants it in one go. In each claim the marking comes before the grant, so a
 * repeated press finds nothing left to take.
 */
#include "meta/quests/quest_chests.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "engine/base/log.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cards/card_service.h"
#include "online/ads_service.h"

namespace duskhold {

// Builds a new list on each call, so the rows of the shared configuration keep their ungrown
// amounts.
std::vector<Reward> ChestDailyConfig::GetRewards(float value) const {
    std::vector<Reward> grown;
    for (const RewardWithBonus& reward : rewards)
        grown.push_back(reward.GetReward(value));
    return grown;
}

namespace QuestService {
namespace {

/// Marks an open chest claimed, and answers what it holds; nothing for any other.
std::vector<Reward> TakeChest(QuestLocation list, const ChestDailyConfig& chest) {
    // Locked and Claimed chests both leave here with an empty list, which the callers take to mean
    // that there is nothing to grant.
    if (GetChestState(list, chest.id) != ChestState::Open)
        return {};
    SetChestState(list, chest.id, ChestState::Claimed);
    return GetChestRewards(chest);
}

// Reads the stored states and opens nothing itself: a chest whose points were just reached counts
// once RefreshChest has run for it. A list without a chest table answers false.
bool AnyChestOpen(QuestLocation list) {
    return std::ranges::any_of(GetChestConfig(list), [list](const ChestDailyConfig& chest) {
        return GetChestState(list, chest.id) == ChestState::Open;
    });
}

} // namespace

const std::vector<ChestDailyConfig>& GetChestConfig(QuestLocation list) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::vector<ChestDailyConfig> none;
    const char* path = QuestLists::Of(list).chestPath;
    return path ? ResLoader::Load<ChestDailyCollection>(path).dataGroups : none;
}

// The points are a balance in MoneyService, raised by one in MarkClaimed.
int ChestPoint(QuestLocation list) {
    const MoneyType points = QuestLists::Of(list).chestPoints;
    return points == MoneyType::None ? 0 : static_cast<int>(MoneyService::Balance(points));
}

// Relies on the table being in track order: chests at 2, 5 and 8 points give 8.
float MaxPoint(QuestLocation list) {
    const auto& chests = GetChestConfig(list);
    return chests.empty() ? 0.f : static_cast<float>(chests.back().chestPoint);
}

ChestState RefreshChest(QuestLocation list, const ChestDailyConfig& chest) {
    // Only a locked chest may move. Without that test a claimed chest would open again, because
    // its points are still reached.
    if (GetChestState(list, chest.id) == ChestState::Locked && ChestPoint(list) >= chest.chestPoint)
        SetChestState(list, chest.id, ChestState::Open);
    return GetChestState(list, chest.id);
}

std::vector<Reward> GetChestRewards(const ChestDailyConfig& chest) {
    // The amounts follow the campaign at the moment of the call, so the same chest can hold more
    // after another map is passed.
    std::vector<Reward> rewards = chest.GetRewards(static_cast<float>(U::GetMapPassed()));
    // A chest's card is one of the rarity it names that the player still gathers: the same card every day would
    // soon be full, and leave the other cards of the rarity unknown.
    for (Reward& reward : rewards)
        if (reward.resType == ResourceType::Card)
            reward.resId = CardService::GetRewardCard(reward.resId);
    return rewards;
}

bool Claim(QuestLocation list, int id) {
    const BaseQuestData* row = DataManager::Quests(list).GetQuestDataWithId(id);
    // The row is looked up before anything is marked; otherwise an id without a row could become
    // claimed with no rewards to grant for it.
    if (!row || !MarkClaimed(list, id))
        return false;
    RewardsService::RecieveManyRewards(row->rewards, {.type = PurchaseType::None,
                                                      .source = "quest",
                                                      .sourceId = std::string(QuestLists::Of(list).source),
                                                      .showPopup = true});
    return true;
}

std::vector<Reward> ClaimChest(QuestLocation list, const ChestDailyConfig& chest) {
    const std::vector<Reward> rewards = TakeChest(list, chest);
    // Skips the grant and its popup when the chest was not open.
    if (!rewards.empty())
        RewardsService::RecieveManyRewards(
            rewards, {.source = std::string(QuestLists::Of(list).chestSource), .showPopup = true});
    return rewards;
}

bool CanClaimDailyJustQuest() {
    return CanClaim(QuestLocation::DailyQuest);
}
bool CanClaimDailyChest() {
    return AnyChestOpen(QuestLocation::DailyQuest);
}
bool CanClaimDailyQuest() {
    return CanClaimDailyJustQuest() || CanClaimDailyChest();
}
bool CanClaimWeeklyJustQuest() {
    return CanClaim(QuestLocation::WeeklyQuest);
}
bool CanClaimWeeklyChest() {
    return AnyChestOpen(QuestLocation::WeeklyQuest);
}
bool CanClaimWeeklyQuest() {
    return CanClaimWeeklyJustQuest() || CanClaimWeeklyChest();
}
bool CanClaimAchievement() {
    return CanClaim(QuestLocation::Achievement);
}
// True when any tab has something to take, chests of the daily and weekly tracks included.
bool CanClaimQuest() {
    return CanClaimDailyQuest() || CanClaimAchievement() || CanClaimWeeklyQuest();
}

std::vector<Reward> ClaimAll(QuestLocation list) {
    std::vector<Reward> rewards;
    // The shown rows are collected before the first one is marked. If claiming one step of a kind
    // uncovers a next step that is also finished, that step waits for another call.
    for (const BaseQuestData* row : GetShownQuests(list))
        if (MarkClaimed(list, row->id))
            rewards.insert(rewards.end(), row->rewards.begin(), row->rewards.end());
    // Chests come after the quests because each claimed quest adds a point. With 4 points and two
    // finished quests, a chest at 6 opens and is taken in the same call.
    for (const ChestDailyConfig& chest : GetChestConfig(list)) {
        RefreshChest(list, chest);
        const std::vector<Reward> held = TakeChest(list, chest);
        rewards.insert(rewards.end(), held.begin(), held.end());
    }
    // Done before the grant, so the caller gets back the same list that was granted.
    rewards = RewardsService::FixDuplicateRewards(rewards);
    if (!rewards.empty())
        RewardsService::RecieveManyRewards(
            rewards, {.source = "quest", .sourceId = std::string(QuestLists::Of(list).source), .showPopup = true});
    return rewards;
}

bool AdvanceWithVideo(QuestLocation list, const BaseQuestData& row, std::function<void()> paid) {
    if (row.questGoToType != QuestGoToType::ShowAdsQuest)
        return false;
    // The kind is copied out of the row, so the callback does not depend on the row reference
    // still being valid when the video has paid.
    AdsService::ShowRewardedVideo(std::string(engine::EnumName(list)), [list, type = row.type, paid = std::move(paid)] {
        PublisherService::NotifyListener(SubjectType::WatchQuestAds, 1);
        if (type != SubjectType::WatchAds && type != SubjectType::WatchQuestAds)
            PublisherService::NotifyListener(type, 1, list);
        // The callback is optional, and calling an empty std::function would throw.
        if (paid)
            paid();
    });
    return true;
}

std::string GetDescription(const BaseQuestData& row, std::string_view hexa) {
    std::vector<std::string> arguments;
    for (const QuestCondition& condition : row.condition)
        arguments.push_back(condition.key.empty() ? std::to_string(condition.conditionValue)
                                                  : Localization::Get(condition.category, condition.key));
    // The required count comes last, after the conditions in row order, and the text's
    // placeholders must follow that. A condition of 3 without a key and a required count of 10
    // give "3" and "10".
    arguments.push_back(std::to_string(row.required));
    for (std::string& argument : arguments)
        argument = U::GetValueLocalize(argument, hexa);
    const std::string format = Localization::Get("quest", engine::EnumName(row.type));
    // There is at least one argument, the required count. ConditionCount asks for two conditions
    // at most, which makes three arguments; with more, the text is returned unfilled.
    switch (arguments.size()) {
    case 1: return Format(format, arguments[0]);
    case 2: return Format(format, arguments[0], arguments[1]);
    case 3: return Format(format, arguments[0], arguments[1], arguments[2]);
    default: return format;
    }
}

} // namespace QuestService
} // namespace duskhold
