/// The lists that fill the perk registries, one for each item family and tier family.
#pragma once

#include "core/registry/registry.h"
#include "meta/perks/perk_tier.h"

namespace duskhold::PerkLists {

using Rares = FactoryNormal<PerkRareLogic>;
using Uniques = FactoryNormal<PerkUniqueLogic>;
using Divines = FactoryNormal<PerkDivineLogic>;

struct Family {
    std::vector<Rares::Member> rares;
    std::vector<Uniques::Member> uniques;
    std::vector<Divines::Member> divines;
};

/// Items 1000 to 1013.
Family Weapons();
/// Items 2001 to 2013.
Family Artifacts();
/// Items 3000 to 3013.
Family Mounts();
/// Items 4000 to 4013.
Family Heroes();

} // namespace duskhold::PerkLists
