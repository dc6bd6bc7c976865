/*
 * Turns the groups of raw packs into one family that the shop's rules can read. `GetShopWithType`
 * reads the entry, then runs `Validate` and `Convert`, which fills `offers` from `dataGroups`;
 * `RawPackOffers` hands out that derived list. A later change to `dataGroups` shows in `offers`
 * only after another `Convert`.
 */
#include "meta/shop/raw_pack.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/data/record.h"
#include "meta/shop/shop_service.h"

namespace duskhold {

const std::vector<PackTemplateConfig>* RawPackCollection::GetTemplateConfig(RawPack rawPack) const {
    const auto found = std::ranges::find(dataGroups, rawPack, &RawPackConfig::rawPack);
    return found == dataGroups.end() ? nullptr : &found->pack;
}

void RawPackCollection::Validate(std::string_view name) const {
    // The packs of all groups are one family, which keys its saved counts by pack id alone.
    ShopOfferCollection all;
    std::set<RawPack> kinds;
    std::vector<std::string> problems;
    for (const RawPackConfig& group : dataGroups) {
        if (!kinds.insert(group.rawPack).second)
            problems.push_back(fmt::format("{} has a second group", engine::EnumName(group.rawPack)));
        if (group.pack.empty())
            problems.push_back(fmt::format("{} has no packs", engine::EnumName(group.rawPack)));
        for (const PackTemplateConfig& pack : group.pack) {
            all.dataGroups.push_back({pack, {}});
            if (pack.bonusForFirst < 0)
                problems.push_back(fmt::format("pack {}: its first-take bonus is below 0", pack.id));
        }
    }
    // The problems of the groups are gathered and thrown first; the flattened list is then checked
    // by the rules of any family.
    ShopService::ThrowProblems(name, problems);
    all.Validate(name);
}

void RawPackCollection::Convert() {
    // Starts empty, so that converting twice does not list the packs twice.
    offers = {};
    for (const RawPackConfig& group : dataGroups)
        for (const PackTemplateConfig& pack : group.pack)
            offers.dataGroups.push_back({pack, {}});
    // Has to come before the filter below, which reads the `freeAdsDict` filled here. If the first
    // group holds packs 1 and 2, the second pack 3, and 1 and 3 have free options, only 1 is kept.
    offers.Convert();
    // Only the first group's free and video options light a red dot.
    engine::OrderedMap<int, std::vector<PackData>> firstOnly;
    if (!dataGroups.empty())
        for (const PackTemplateConfig& pack : dataGroups.front().pack)
            if (const std::vector<PackData>* options = offers.freeAdsDict.Find(pack.id))
                firstOnly[pack.id] = *options;
    offers.freeAdsDict = std::move(firstOnly);
}

void RawPackCollection::Describe(engine::Fields& fields) {
    fields("dataGroups", dataGroups);
}

const ShopOfferCollection* RawPackOffers(std::string_view name) {
    const RawPackCollection* raw = ShopService::GetShopWithType<RawPackCollection>(name);
    return raw ? &raw->offers : nullptr;
}

} // namespace duskhold
