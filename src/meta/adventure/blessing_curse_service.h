/// The blessings and curses of the adventure's battles. Which rows a battle slot carries is a draw seeded by the
/// season and the slot's place, so the node screen shows before the battle exactly the rows that the battle applies.
/// The draw has a generator of its own: looking at a node never changes the rolls of the game.
#pragma once

#include <memory>
#include <vector>

#include "core/registry/registry.h"
#include "meta/adventure/bonus_buffs.h"

namespace duskhold {

namespace BlessingCurseAdventureService {

const BlessingCurseAdventureCollection& blessingCollection();
/// The live blessings and curses of the running adventure battle; empty outside one.
const std::vector<std::unique_ptr<BlessingCurseBase>>& blessingCurseList();

/// Starts a live object for every row of the selected slot's draw, after ending those of an earlier battle.
void Init();
/// Ends every live object and empties the list.
void OnDestroy();

/// Up to `number` rows of the pool of `option`, drawn with `seed`, never two of one `sortType` nor one that shares a
/// `sortType` with a row of `ignoreList`. Each pick tries as many times as the pool has rows, and adds nothing when
/// every try is excluded, so the answer may be shorter.
std::vector<BlessingCurseAdventureConfig> GetRandomBuff(BlessCurseOption option, int number, int seed,
                                                        const std::vector<BlessingCurseAdventureConfig>& ignoreList);
/// The row with that id; the last row when there is none.
const BlessingCurseAdventureConfig& GetBlessingCurseAdventureConfig(int blessingId);
const std::vector<BlessingCurseAdventureConfig>& TotalBuff(BlessCurseOption option);

} // namespace BlessingCurseAdventureService

namespace AdventureService {
/// The seed of a battle slot's draw: the season's seed x 1000 + row x 100 + slot x 10, wrapping as 32-bit integers.
int BlessingSeed(int node, int slot);
/// The draw of a battle slot: its blessings (as many as its second value), then its curses (its third).
std::vector<BlessingCurseAdventureConfig> GetAdventureBlessing(int node, int slot);
/// The draw of the slot selected on the node map.
std::vector<BlessingCurseAdventureConfig> GetCurrentAdventureBlessing();
} // namespace AdventureService

/// A new live object of the type's class on every `Get`; null for a type without one.
using BlessingCurseAdventureFactory = FactoryGeneric<BlessingCurseType, BlessingCurseBase>;
const BlessingCurseAdventureFactory& BlessingCurseFactory();

} // namespace duskhold
