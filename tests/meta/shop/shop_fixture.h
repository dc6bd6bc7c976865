/// Packs and collections that a shop case lays out for the shop to find in place of the shipped ones.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/data/res_loader.h"
#include "meta/shop/shop_service.h"

namespace test {

/// A pack that pays `first` and offers these options, in order.
inline duskhold::PackTemplateConfig ShopPack(int id, std::vector<duskhold::PackData> options,
                                             duskhold::Reward first = duskhold::Reward::Money(duskhold::MoneyType::Gold,
                                                                                              100)) {
    duskhold::PackTemplateConfig pack;
    pack.id = id;
    pack.rewards = {{first, 0}};
    pack.purchaseList = std::move(options);
    return pack;
}

/// A collection of the plain layout, a group for each pack; the milestones go with the first.
inline duskhold::ShopOfferCollection ShopOffers(std::vector<duskhold::PackTemplateConfig> packs,
                                                std::vector<duskhold::TotalPurchasedDWMConfig> milestones = {}) {
    duskhold::ShopOfferCollection collection;
    for (duskhold::PackTemplateConfig& pack : packs)
        collection.dataGroups.push_back({std::move(pack), std::exchange(milestones, {})});
    return collection;
}

/// The all-shop collection holds just these entries, each under its collection's name.
inline void ShopHolds(std::vector<std::pair<std::string_view, engine::Json>> entries) {
    duskhold::ShopAllDataCollection all;
    for (auto& [name, json] : entries)
        all.shopDict[std::string(name)] = std::move(json);
    duskhold::ResLoader::Replace(std::move(all));
}

} // namespace test
