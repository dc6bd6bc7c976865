/*
 * Checks a family's configured packs and derives from them the lists that the shop reads.
 * `Validate` and `Convert` both work on `dataGroups` alone, while lookups by id use the lists that
 * `Convert` fills, so they find nothing before it has run. Reward amounts are not part of that
 * step: each pack works them out when first asked.
 */
#include "meta/shop/pack_data.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/data/record.h"
#include "meta/campaign/world_map_service.h"

namespace duskhold {

const std::vector<Reward>& PackTemplateConfig::Rewards() const {
    if (!rewardsCache) {
        const auto maps = static_cast<float>(U::GetMapPassed());
        // The cache is created before the loop, so a pack with no rewards also counts as read. It
        // belongs to this object, and a copy takes along whatever it holds.
        rewardsCache.emplace();
        for (const RewardWithBonus& reward : rewards)
            rewardsCache->push_back(reward.GetReward(maps));
    }
    return *rewardsCache;
}

void PackTemplateConfig::Describe(engine::Fields& fields) {
    fields("id", id)("rewards", rewards)("purchaseList", purchaseList)("idCurrency", idCurrency)(
        "currencyNumber", currencyNumber)("sale", sale)("localize", localize)("bonusForFirst", bonusForFirst);
}

std::vector<Reward> TotalPurchasedDWMConfig::GetRewards() const {
    std::vector<Reward> list;
    // Unlike a pack's own rewards, these are not grown by the maps passed, and the list is built
    // anew at each call.
    for (const Reward2& reward : reward2)
        list.push_back(reward.GetReward());
    return list;
}

const PackTemplateConfig* ShopOfferCollection::Find(const std::vector<PackTemplateConfig>& packs, int id) {
    const auto found = std::ranges::find(packs, id, &PackTemplateConfig::id);
    // The pointer leads into the list passed, so it must not be kept across a new `Convert`, which
    // clears that list.
    return found == packs.end() ? nullptr : &*found;
}

void ShopOfferCollection::Validate(std::string_view name) const {
    std::vector<std::string> problems;
    std::set<int> ids;
    // Declared outside the loop so that it carries over from pack to pack; starting at 0 makes a
    // first milestone of 0 or less fail.
    int last = 0;
    for (const ShopOfferData& group : dataGroups) {
        const PackTemplateConfig& pack = group.config;
        const auto fault = [&](std::string_view what) {
            problems.push_back(fmt::format("pack {}: {}", pack.id, what));
        };
        if (!ids.insert(pack.id).second)
            fault("its id is taken by another pack");
        if (pack.purchaseList.empty())
            fault("it has no options");
        if (pack.rewards.empty())
            fault("it has no rewards");
        std::set<PurchaseType> types;
        for (const PackData& option : pack.purchaseList) {
            if (option.purchaseType == PurchaseType::None)
                fault("an option has no way of paying");
            if (option.purchaseCount < 1)
                fault("an option's limit is below 1");
            // Saved takes are keyed by the way of paying, so two options paid alike would share
            // one count.
            if (!types.insert(option.purchaseType).second)
                fault("a way of paying is offered twice");
        }
        if (std::ranges::any_of(pack.purchaseList,
                                [](const PackData& option) { return option.purchaseType == PurchaseType::Currency; }) &&
            pack.currencyNumber <= 0)
            fault("its price is not above 0");
        // The family's track runs through the milestones of all its packs in turn, and a claim is kept by the
        // milestone's number: across the packs too, each must be above the one before it.
        for (const TotalPurchasedDWMConfig& milestone : group.totalPurchaseConfig) {
            // If one pack ends at 10, the next may start at 15 but not at 10.
            if (milestone.mileStone <= last)
                fault(fmt::format("milestone {} is not above the one before it, nor above 0", milestone.mileStone));
            // Keeps the highest milestone even after a fault: in 5, 20, 10, 15 both 10 and 15 are
            // reported.
            last = std::max(last, milestone.mileStone);
        }
    }
    ShopService::ThrowProblems(name, problems);
}

void ShopService::ThrowProblems(std::string_view name, const std::vector<std::string>& problems) {
    if (problems.empty())
        return;
    std::string text = fmt::format("{} in {}:", name, ShopAllDataCollection::file);
    for (const std::string& problem : problems)
        text += "\n  " + problem;
    throw engine::DataError(text);
}

void ShopOfferCollection::Convert() {
    // The lists are emptied first, so that converting again does not double the entries.
    templateConfigs.clear();
    freeAdsDict = {};
    totalPurchaseDWMConfigs.clear();
    for (const ShopOfferData& group : dataGroups) {
        templateConfigs.push_back(group.config);
        std::vector<PackData> freeAds;
        for (const PackData& option : group.config.purchaseList)
            if (option.purchaseType == PurchaseType::Free || option.purchaseType == PurchaseType::Ads)
                freeAds.push_back(option);
        if (!freeAds.empty())
            freeAdsDict[group.config.id] = std::move(freeAds);
    }
    // The minimum keeps the end of the range valid for a family without packs, which gets an empty
    // list.
    firstConfig.assign(templateConfigs.begin(),
                       templateConfigs.begin() + std::min<std::size_t>(templateConfigs.size(), 1));
    for (const ShopOfferData& group : dataGroups)
        for (const TotalPurchasedDWMConfig& milestone : group.totalPurchaseConfig)
            if (milestone.mileStone != 0 && !milestone.reward2.empty())
                totalPurchaseDWMConfigs.push_back(milestone);
}

void ShopOfferCollection::Describe(engine::Fields& fields) {
    // Only the source rows are described; the derived lists have to be rebuilt with `Convert`
    // after `dataGroups` changes.
    fields("dataGroups", dataGroups);
}

} // namespace duskhold
