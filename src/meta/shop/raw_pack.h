/// The raw packs: plain packs of gold, gems, stamina or a bundle of them, in one group for each kind, whose first take
/// of an option adds the pack's `bonusForFirst` to its first reward.
///
/// Their collection, "RawPackCollection" in the all-shop collection, lists groups in place of packs; the shop reaches
/// its packs through `RawPackOffers`, which sees every group's packs as one family.
#pragma once

#include <boost/describe/enum.hpp>

#include "meta/shop/pack_data.h"

namespace duskhold {

enum class RawPack { Gold = 1, Gem = 2, Stamina = 3, Bundle = 4 };
BOOST_DESCRIBE_ENUM(RawPack, Gold, Gem, Stamina, Bundle)

/// The raw packs, in the order that the shop's tab shows their groups.
inline constexpr RawPack RawPackKinds[] = {RawPack::Gem, RawPack::Gold, RawPack::Stamina, RawPack::Bundle};

struct RawPackConfig {
    RawPack rawPack = RawPack::Gem;
    std::vector<PackTemplateConfig> pack;
};
BOOST_DESCRIBE_STRUCT(RawPackConfig, (), (rawPack, pack))

struct RawPackCollection {
    std::vector<RawPackConfig> dataGroups;

    /// Every group's packs as one family, for the shop's rules. Its red-dot list holds those of the first group only.
    ShopOfferCollection offers;

    /// The packs of the first group of that kind; null when there is none.
    const std::vector<PackTemplateConfig>* GetTemplateConfig(RawPack rawPack) const;

    /// Throws a `DataError` naming what breaks the rules of a pack (as any family's), a pack id used in two groups or
    /// a kind with two groups.
    void Validate(std::string_view name) const;
    void Convert();

    void Describe(engine::Fields& fields);
};

/// The raw packs' collection as the shop's rules read a family's; null without its entry.
const ShopOfferCollection* RawPackOffers(std::string_view name);

} // namespace duskhold
