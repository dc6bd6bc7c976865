/// The shrines of the adventure. A shrine slot offers a small shrine and a big one; the one taken is owned for the rest
/// of the season (`AdventureService::AddShrine`), and every owned shrine acts in each later adventure battle.
#pragma once

#include <memory>
#include <vector>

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
} // namespace AdventureService

/// A new live shrine of the type's class on every `Get`; null for a type without one.
using ShrineBuffFactory = FactoryGeneric<ShrineBuffType, ShrineBase>;
const ShrineBuffFactory& ShrineFactory();

} // namespace duskhold
