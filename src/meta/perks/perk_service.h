/// The item perks of a battle: for every unit that carries items, one perk manager per item, and for each manager the
/// tiers that the item's rarity unlocks.
///
/// The hero's perks are built one frame into the battle, from what the player has equipped; a champion that a story
/// sends builds its own when it is dressed, and drops them when it leaves. Nothing here is saved.
#pragma once

#include <memory>
#include <vector>

#include "battle/core/units/unit_fwd.h"
#include "core/economy/resource.h"
#include "meta/items/item_config.h"
#include "meta/perks/perk_tier.h"

namespace duskhold {

/// The perks of one item on one unit. Its tiers appear 5 frames after it is started, in the order of the item's rows.
class PerkManagerBase : public engine::Tracked {
public:
    virtual ~PerkManagerBase();

    /// Returns at once; the tiers follow after the wait.
    void InitPerk(int forItem, std::vector<const ItemPerkConfig*> tiers, UnitPtr carrier);
    /// Drops the tiers, or, during the wait, the tiers to come.
    void RemovePerk();

    /// Null before the tiers exist and after removal.
    const std::vector<std::unique_ptr<PerkRarityLogicBase>>* PerkList() const {
        return perkList ? &*perkList : nullptr;
    }

    /// The item id that the class is registered under.
    int id = 0;
    int itemId = 0;

private:
    engine::Task<> Init();
    void DropTiers();

    std::optional<std::vector<std::unique_ptr<PerkRarityLogicBase>>> perkList;
    std::vector<const ItemPerkConfig*> statConfig;
    UnitPtr unit;
    /// Owns the wait, so that a removal during it cancels the tiers to come.
    engine::Lifetime pending;
};

namespace PerkInGamePlayService {

using Managers = std::vector<std::unique_ptr<PerkManagerBase>>;

/// Rebuilds the hero's perks from the equipped items.
void InitPerks();
/// A troop's perks from the items it wears, at most one of each id.
void AddPerk(const UnitPtr& unit, const std::vector<ItemResource>& equips);
void RemovePerk(const UnitPtr& unit);
/// Every unit's, at the battle's end.
void RemovePerks();

/// Null for a unit without perks.
const Managers* PerksOf(const UnitPtr& unit);
/// Every unit's, in the order the units got their perks.
const std::vector<std::pair<UnitPtr, Managers>>& AllPerks();

} // namespace PerkInGamePlayService

/// The registries of the perk managers and of the five tier families, by item id. An id without a class answers null
/// and is logged.
namespace PerkCatalogue {

std::unique_ptr<PerkManagerBase> Manager(int itemId);
/// Null for Common and for a tier that the item lacks.
std::unique_ptr<PerkRarityLogicBase> Tier(int itemId, Rarity rarity);

} // namespace PerkCatalogue

/// The templates of the perks that are more than a row of "GamePlay/Hits/": the toad's mosquito.
void RegisterPerkTemplates();

} // namespace duskhold
