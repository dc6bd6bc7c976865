/*
 * Pays out rewards one at a time and collects what the player is to see. `RecieveReward` wraps its
 * reward in a list for `RecieveManyRewards`, which sends each through `GrantOne`; that passes
 * money to `MoneyService` and other kinds to their keeper, then reports the flow to analytics. The
 * remaining functions grant nothing: they open the modal, merge lists, or convert between
 * resources, costs and rewards.
 */
#include "core/economy/rewards_service.h"

#include "core/economy/money_service.h"
#include "core/links.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace duskhold::RewardsService {
namespace {

bool Merges(const Reward& a, const Reward& b) {
    // Rarity and level count for items only. Two cards with one id merge even when their rarities
    // differ, and the entry seen first keeps its own.
    const bool sameMake = a.resType != ResourceType::Item || (a.resRarity == b.resRarity && a.resLevel == b.resLevel);
    return a.resType == b.resType && a.resId == b.resId && sameMake;
}

/// Answers what the reward turned out to hold, when it was something to open.
std::vector<Reward> GrantOne(const Reward& reward, const Grant& grant) {
    const bool bought = grant.type == PurchaseType::IAP;
    // A reward for watching ads counts as earned, not bought, and is told apart by its source:
    // "quest" becomes "quest_ads".
    ResourceFlow flow{.kind = bought ? ResourceFlow::Kind::Bought : ResourceFlow::Kind::Earned,
                      .type = reward.resType,
                      .id = reward.resId,
                      .value = reward.resNumber,
                      .source = grant.type == PurchaseType::Ads ? grant.source + "_ads" : grant.source,
                      .sourceId = grant.sourceId,
                      .eventId = bought ? grant.eventId : ""};
    const int count = engine::Truncate(reward.resNumber);
    std::vector<Reward> contents;

    if (reward.resType == ResourceType::MoneyType) {
        const auto money = static_cast<MoneyType>(reward.resId);
        if (MoneyService::AddOneAsReward(money, reward.resNumber))
            flow.remain = MoneyService::Balance(money);
        MoneyService::SetEarnOrBuyMoney(money, reward.resNumber, grant.type);
        flow.total = MoneyService::GetEarnOrBuyMoney(money, grant.type);
        if (money == MoneyType::Gold || money == MoneyType::Gem)
            CoreLinks::Analytics().balance(money, MoneyService::Balance(money));
        if (money == MoneyType::RandomScrollItem)
            contents = MoneyService::RandomScrollItem(count);
        else if (MoneyService::IsRandomBox(money))
            contents = MoneyService::RandomScrollEquipmentAndCard(money, count);
    } else if (reward.resType == ResourceType::Item) {
        // Items do not stack: each is a piece of its own.
        Reward single = reward;
        single.resNumber = 1;
        // A number that truncates to 0 still gives one piece: 0.5 grants 1, while 3.7 grants 3.
        for (int piece = 0; piece < std::max(count, 1); ++piece)
            CoreLinks::Keeper(reward.resType).grant(single);
    } else {
        CoreLinks::Keeper(reward.resType).grant(reward);
    }

    // Comes last, since `remain` and `total` are filled in by the money branch above.
    engine::Log::Guarded("reporting a reward", [&] { CoreLinks::Analytics().resourceFlow(flow); });
    return contents;
}

template <class To, class From, class Convert>
std::vector<To> Converted(const std::vector<From>& list, Convert convert) {
    // Sized beforehand, because `transform` overwrites elements and does not grow the list. `To`
    // must therefore be default-constructible.
    std::vector<To> converted(list.size());
    std::ranges::transform(list, converted.begin(), convert);
    return converted;
}

} // namespace

void RecieveReward(const Reward& reward, const Grant& grant) {
    RecieveManyRewards({reward}, grant);
}

std::vector<Reward> RecieveManyRewards(const std::vector<Reward>& rewards, const Grant& grant) {
    std::vector<Reward> shown;
    std::vector<Reward> opened;
    // A grant is announced at once, and a listener may refill the view that the list belongs to.
    for (const Reward& reward : std::vector(rewards)) {
        const std::vector<Reward> contents = GrantOne(reward, grant);
        // A reward that held something gives way to its contents. These are gathered apart so that
        // they follow the unopened rewards: a box between two gold rewards gives gold, gold,
        // contents.
        if (contents.empty())
            shown.push_back(reward);
        opened.insert(opened.end(), contents.begin(), contents.end());
    }
    shown.insert(shown.end(), opened.begin(), opened.end());
    if (grant.showPopup && !shown.empty())
        ShowToast(shown, grant.sourceObject);
    return shown;
}

void ShowToast(std::vector<Reward> rewards, RewardToken source) {
    CoreLinks::Windows().showRewards({std::move(rewards), source});
}

std::vector<Reward> FixDuplicateRewardsList(const std::vector<Reward>& rewards) {
    std::vector<Reward> merged;
    for (const Reward& reward : rewards) {
        const auto same = std::ranges::find_if(merged, [&](const Reward& entry) { return Merges(entry, reward); });
        if (same == merged.end())
            merged.push_back(reward);
        else
            same->resNumber += reward.resNumber;
    }
    return merged;
}

std::vector<Reward> FixDuplicateRewards(const std::vector<Reward>& rewards) {
    std::vector<Reward> merged = FixDuplicateRewardsList(rewards);
    // Runs after the merging, so that 5 and -5 of one kind cancel and vanish. A negative sum
    // stays.
    std::erase_if(merged, [](const Reward& reward) { return reward.resNumber == 0; });
    return merged;
}

std::vector<Reward> GetRewardFromResource(const std::vector<Resource>& resources) {
    // Rarity and level fall back to Common and 0, unlike in `Reward::From`. The float also rounds
    // large amounts: 16777217 becomes 16777216.
    return Converted<Reward>(
        resources, [](const Resource& each) { return Reward{each.type, each.id, static_cast<float>(each.number)}; });
}

std::vector<Resource> GetRequireCost(const std::vector<CostRequire>& costs) {
    return Converted<Resource>(costs, &CostRequire::GetResource);
}

} // namespace duskhold::RewardsService
