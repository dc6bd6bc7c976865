/// The shrines of the adventure. A shrine slot offers a small shrine and a big one; the one taken is owned for the rest
/// of the season (`AdventureService::AddShrine`), and every owned shrine acts in each later adventure battle.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/economy/resource.h"
#include "core/registry/registry.h"
#include "meta/adventure/bonus_buffs.h"

namespace duskhold {

namespace ShrineAdventureModeService {

const ShrineBuffCollection& shrineCollection();
/// The live shrines of the running adventure battle; empty outside one.
const std::vector<std::unique_ptr<ShrineBase>>& shrineList();

/// Starts a live shrine for every shrine owned, in the order they were taken, after ending those of an earlier
/// battle. An owned id without a row, or a row whose type has no class, is passed by.
void Init();
void OnDestroy();
/// Null when no row has the id.
const ShrineBuffConfig* GetShrineBuffConfig(int shrineId);

} // namespace ShrineAdventureModeService

namespace AdventureService {
/// The real ids owned this season, in the order they were taken.
const std::vector<int>& GetShrineOwned();
/// The row of a shrine slot's index, through the season's shrine template; null when the table lacks it.
const ShrineBuffConfig* GetShrineBuffConfig(int index);

/// How a shrine is paid for this season: a video shrine after its video, a gem shrine for its gems, which the diamond
/// pass waives (`gems` is then none).
struct ShrinePrice {
    bool video = false;
    std::optional<Resource> gems;
};
/// None where the shrine is not offered: the diamond pass offers no video shrine. Its take button shows this, and
/// `ChooseShrine` asks it.
std::optional<ShrinePrice> GetShrinePrice(const ShrineBuffConfig& shrine);
} // namespace AdventureService

/// A new live shrine of the type's class on every `Get`; null for a type without one.
using ShrineBuffFactory = FactoryGeneric<ShrineBuffType, ShrineBase>;
const ShrineBuffFactory& ShrineFactory();

} // namespace duskhold
