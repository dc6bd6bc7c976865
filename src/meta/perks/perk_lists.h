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
/// Items 2001 to 2013, by what they do: those that strike random enemies from the sky, and the others.
Family Artifacts();
Family ArtifactStrikes();
/// Items 3000 to 3013: those that lay something on the field around the rider, and the others.
Family Mounts();
Family MountFields();
/// Items 4000 to 4013: those that call allies to the field, and the others.
Family Heroes();
Family HeroSummons();
/// The tiers of every family that only hand their values on (`PerkAnnouncer`).
Family Announcements();

} // namespace duskhold::PerkLists
