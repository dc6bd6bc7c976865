/*
 * Turns weighted tables of rewards into draws and into the percentages shown for them. A draw runs
 * in a fixed order: the player's draw count chooses a container, one of its rows is picked by
 * weight, and the reward is granted through the rewards service. The `Convert` methods derive
 * lookups and shares from the loaded rows, so they must run after `dataGroups` is filled and again
 * if it changes. Opening a random box takes the same path, after the box's number has chosen the
 * table.
 */
#include "meta/gacha/gacha_tables.h"

#include <algorithm>
#include <cmath>

#include "core/data/res_loader.h"
#include "core/economy/rewards_service.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "core/util/chance.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace duskhold {
namespace {

constexpr char BoxSource[] = "random_scroll";

Grant GrantOf(const GachaGrant& grant) {
    return {.type = grant.purchaseType, .source = grant.source, .sourceId = grant.sourceId};
}

/// Two decimals, halves to even, worked in double so that a third reads 33.33 and three tenths 30.
float Percent(int part, int total) {
    // One part in 32 is 312.5 hundredths, which rounds to 312 and reads 3.12. The total must not
    // be zero, which `RatesOf` makes sure of before it calls.
    const double hundredths = std::nearbyint(static_cast<double>(part) * 10000.0 / static_cast<double>(total));
    return static_cast<float>(hundredths / 100.0);
}

// Rows of one rarity are added up first, and turned into shares once the total is known. Weights 1
// and 2 of one rarity beside 6 of another give 33.33 and 66.67. Each share is rounded by itself,
// so three equal ones add up to 99.99.
std::optional<RarityRateGachaDictionary> RatesOf(const GachaContainer& container) {
    RarityRateGachaDictionary sums;
    int total = 0;
    for (const GachaConfig& row : container.gachaConfigs) {
        sums[row.reward.resRarity] += static_cast<float>(row.weight);
        total += row.weight;
    }
    if (total <= 0)
        return std::nullopt;
    for (auto& [rarity, sum] : sums)
        sum = Percent(engine::Truncate(sum), total);
    return sums;
}

} // namespace

namespace GachaDraw {

const GachaContainer* PickContainer(const std::vector<GachaContainer>& containers, int drawCount) {
    if (containers.empty())
        return nullptr;
    // With counts of 10 and 50, draw count 10 takes the first container, 11 the second, and 51
    // falls back to the second. This relies on ascending order. The pointer reaches into the
    // caller's vector.
    const auto found =
        std::ranges::find_if(containers, [&](const GachaContainer& each) { return each.count >= drawCount; });
    return found == containers.end() ? &containers.back() : &*found;
}

std::optional<Reward> Pick(const GachaContainer* container, const std::vector<int>& excluded,
                           const std::string& notiFail, const std::string& notiFull) {
    // The two lists grow together, so the index drawn from the weights also finds the row, even
    // when exclusions have shifted the positions.
    std::vector<const GachaConfig*> candidates;
    std::vector<float> weights;
    if (container)
        for (const GachaConfig& row : container->gachaConfigs)
            if (std::ranges::find(excluded, row.reward.resId) == excluded.end()) {
                candidates.push_back(&row);
                weights.push_back(static_cast<float>(row.weight));
            }
    // No candidate at all weighs nothing, and is told as a full table.
    const std::optional<int> index = U::GachaIndex(weights, notiFail, notiFull);
    if (!index)
        return std::nullopt;
    return candidates[static_cast<std::size_t>(*index)]->reward;
}

std::optional<Reward> IsGachaSuccess(const GachaContainer* container, const GachaGrant& grant) {
    const std::string fail = grant.notiFail.empty() ? Localization::Get("gacha", "gacha_fail") : grant.notiFail;
    const std::string full = grant.notiFull.empty() ? Localization::Get("gacha", "gacha_full") : grant.notiFull;
    const std::optional<Reward> reward = Pick(container, grant.excluded, fail, full);
    // The reward is already granted when it is returned, so a caller must not grant it again.
    if (reward)
        RewardsService::RecieveReward(*reward, GrantOf(grant));
    return reward;
}

std::vector<Reward> GetGachaRewardList(const GachaContainer* container, const GachaGrant& grant, int amount,
                                       const std::optional<Reward>& guaranteed) {
    std::vector<Reward> rewards;
    // With an amount of 10, a guaranteed reward leaves nine picks. It is only listed here, since
    // granting it again would pay it twice.
    if (guaranteed) {
        rewards.push_back(*guaranteed);
        --amount;
    }
    // The container and the exclusions stay the same for the whole batch, so a reward can come up
    // more than once. A miss is skipped, not drawn again.
    for (int draw = 0; draw < amount; ++draw)
        if (const std::optional<Reward> reward = Pick(container, grant.excluded, {}, {})) {
            RewardsService::RecieveReward(*reward, GrantOf(grant));
            rewards.push_back(*reward);
        }
    return rewards;
}

RarityContainerDictionary Rates(const std::vector<GachaContainer>& containers) {
    RarityContainerDictionary rates;
    for (const GachaContainer& container : containers) {
        std::optional<RarityRateGachaDictionary> shares = RatesOf(container);
        if (!shares)
            break;
        rates[container.count] = std::move(*shares);
    }
    return rates;
}

} // namespace GachaDraw

void GachaCollection::Convert() {
    rarityDict = GachaDraw::Rates(dataGroups);
}

std::optional<Reward> GachaGuaranteedCollection::IsGachaSuccess(const GachaGrant& grant) const {
    return GachaDraw::IsGachaSuccess(&container, grant);
}

void GachaGuaranteedCollection::Convert() {
    // Draws read this copy, so before `Convert` they find no rows. The count of 0 plays no part,
    // because the pity draw bypasses `PickContainer`.
    container = {.count = 0, .gachaConfigs = dataGroups.configs};
}

const GachaContainer* GachaRandomCollection::GetContainer(MoneyType box, int drawCount) const {
    const auto config = std::ranges::find(dataGroups, box, &GachaRandomConfig::gachaName);
    return config == dataGroups.end() ? nullptr : GachaDraw::PickContainer(config->gachaContainer, drawCount);
}

void GachaRandomCollection::Convert() {
    randomRarityDict.clear();
    for (const GachaRandomConfig& config : dataGroups)
        randomRarityDict[config.gachaName] = GachaDraw::Rates(config.gachaContainer);
}

std::optional<Resource> GachaTypeSubConfig::PriceIn(int moneyId) const {
    const auto price = std::ranges::find(prices, moneyId, &CostRequire::costId);
    return price == prices.end() ? std::nullopt : std::optional(price->GetResource());
}

const GachaTypeSubConfig* GachaTypeConfig::GetGachaTypeSubConfig(GachaCountType count) const {
    const auto sub = std::ranges::find(gachaSubConfigs, count, &GachaTypeSubConfig::gachaCountType);
    return sub == gachaSubConfigs.end() ? nullptr : &*sub;
}

const GachaTypeConfig* GachaTypeCollection::Find(GachaType type) const {
    return dataDict.Find(type);
}

void GachaTypeCollection::Convert() {
    // Cleared so that a second run keeps no type that the rows have dropped. A type listed twice
    // keeps its last settings.
    dataDict.clear();
    for (const GachaTypeConfig& config : dataGroups)
        dataDict[config.gachaType] = config;
}

std::string GachaCollection::CardBoxFile(Rarity rarity) {
    std::string name = engine::EnumName(rarity);
    // The cast to unsigned char matters because `std::tolower` is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Format("Collection/gacha/random_equipment/gacha_card_{0}_config", name);
}

std::vector<Reward> OpenRandomBox(MoneyType box, int count, int drawCount) {
    const int number = static_cast<int>(box);
    const GachaGrant grant{
        .purchaseType = PurchaseType::Currency, .source = BoxSource, .sourceId = Format("money_type_{0}", number)};
    // The card boxes lie in the order of the rarity values: 603 becomes rarity 3, which names the
    // file to load. Any other number goes to the equipment table, where a box without a config
    // yields an empty list.
    if (number >= 600 && number <= 605) {
        const auto rarity = static_cast<Rarity>(number - 600);
        return ResLoader::Load<GachaCollection>(GachaCollection::CardBoxFile(rarity))
            .GetGachaRewardList(grant, count, drawCount);
    }
    return ResLoader::Load<GachaRandomCollection>().GetGachaRewardList(box, grant, count, drawCount);
}

} // namespace duskhold
