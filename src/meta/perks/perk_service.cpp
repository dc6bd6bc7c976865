/*
 * Keeps the battle's list of units with their perk managers, and turns items into running perk
 * tiers. InitPerks for the hero and AddPerk for any other unit gather the tier rows of each item,
 * start a manager per item and store the lot under the unit. A manager waits 5 frames before it
 * makes its tiers, so a caller that looks at once finds none. Managers that are replaced or
 * removed go through Drop, which takes back what their tiers did.
 */
#include "meta/perks/perk_service.h"

#include "battle/core/battle_manager.h"
#include "engine/base/log.h"
#include "meta/items/item_service.h"

namespace duskhold {
namespace {

using Managers = PerkInGamePlayService::Managers;

/// By unit record, in the order the units got their perks.
std::vector<std::pair<UnitPtr, Managers>>& Perks() {
    // Never freed, so no perk is torn down among the static destructors at exit.
    static auto* perks = new std::vector<std::pair<UnitPtr, Managers>>;
    return *perks;
}

// Must come before the managers are destroyed: their base destructor is defaulted and calls no
// tier's Remove.
void Drop(Managers& managers) {
    for (const auto& manager : managers)
        manager->RemovePerk();
}

/// Replaces the unit's entry.
void Store(const UnitPtr& unit, Managers managers) {
    auto& perks = Perks();
    const auto entry = std::ranges::find(perks, unit, &std::pair<UnitPtr, Managers>::first);
    if (entry == perks.end()) {
        perks.emplace_back(unit, std::move(managers));
        return;
    }
    // The new managers are in place before the old ones are dropped, so a removal hook that looks
    // the unit up finds a whole entry. The new tiers are still 5 frames off, so the old ones are
    // gone before they come.
    Managers replaced = std::exchange(entry->second, std::move(managers));
    Drop(replaced);
}

Managers StartManagers(const UnitPtr& unit,
                       const std::vector<std::pair<int, std::vector<const ItemPerkConfig*>>>& items) {
    Managers managers;
    for (const auto& [itemId, tiers] : items) {
        std::unique_ptr<PerkManagerBase> manager = PerkCatalogue::Manager(itemId);
        if (!manager)
            continue;
        manager->InitPerk(itemId, tiers, unit);
        managers.push_back(std::move(manager));
    }
    return managers;
}

} // namespace

PerkManagerBase::~PerkManagerBase() = default;

void PerkManagerBase::InitPerk(int forItem, std::vector<const ItemPerkConfig*> tiers, UnitPtr carrier) {
    itemId = forItem;
    statConfig = std::move(tiers);
    unit = std::move(carrier);
    // The fields are set first because Init reads them after its wait.
    engine::Run(&pending, Init());
}

engine::Task<> PerkManagerBase::Init() {
    co_await engine::WaitFrames(5);
    if (perkList)
        DropTiers();
    else
        perkList.emplace();
    for (const ItemPerkConfig* tierConfig : statConfig) {
        std::unique_ptr<PerkRarityLogicBase> tier = PerkCatalogue::Tier(itemId, tierConfig->rarityUnlock);
        if (!tier)
            continue;
        // The append stands after the guarded call, not in it, so a tier whose start is cut short
        // there still gets its Remove later.
        engine::Log::Guarded("perk tier", [&] { tier->Init(unit, *tierConfig); });
        perkList->push_back(std::move(tier));
    }
}

void PerkManagerBase::DropTiers() {
    for (const auto& tier : *perkList)
        tier->Remove();
    perkList->clear();
}

void PerkManagerBase::RemovePerk() {
    pending.Renew();
    if (!perkList)
        return;
    DropTiers();
    perkList.reset();
}

void PerkInGamePlayService::InitPerks() {
    // Clears the perks of every unit, not just the hero's, and does so even when there is no hero.
    RemovePerks();
    const UnitPtr& hero = BattleManager::MainHero();
    if (!hero)
        return;
    std::vector<std::pair<int, std::vector<const ItemPerkConfig*>>> items;
    for (const auto& [itemId, tiers] : ItemService::GetPerksDict())
        items.emplace_back(itemId, tiers);
    Store(hero, StartManagers(hero, items));
}

void PerkInGamePlayService::AddPerk(const UnitPtr& unit, const std::vector<ItemResource>& equips) {
    if (!unit)
        return;
    std::vector<std::pair<int, std::vector<const ItemPerkConfig*>>> items;
    for (const ItemResource& item : equips) {
        const ItemConfig* config = ItemService::GetItemConfig(item.id);
        if (!config)
            continue;
        std::vector<const ItemPerkConfig*> tiers;
        // Taken by reference because the list keeps the row's address; the item configuration must
        // outlive the managers.
        for (const ItemPerkConfig& tier : config->perkConfigs)
            if (tier.rarityUnlock <= item.rarity)
                tiers.push_back(&tier);
        if (!tiers.empty())
            items.emplace_back(item.id, std::move(tiers));
    }
    // Stored even when no item counts: earlier perks are dropped, and PerksOf then answers an
    // empty list.
    Store(unit, StartManagers(unit, items));
}

void PerkInGamePlayService::RemovePerk(const UnitPtr& unit) {
    if (!unit)
        return;
    auto& perks = Perks();
    const auto entry = std::ranges::find(perks, unit, &std::pair<UnitPtr, Managers>::first);
    if (entry == perks.end())
        return;
    // Taken out of the list before any removal hook runs, so a hook may change the list freely.
    Managers removed = std::move(entry->second);
    perks.erase(entry);
    Drop(removed);
}

void PerkInGamePlayService::RemovePerks() {
    auto perks = std::exchange(Perks(), {});
    for (auto& [unit, managers] : perks)
        Drop(managers);
}

// The pointer leads into the list, so adding or removing a unit can make it stale.
const Managers* PerkInGamePlayService::PerksOf(const UnitPtr& unit) {
    const auto& perks = Perks();
    const auto entry = std::ranges::find(perks, unit, &std::pair<UnitPtr, Managers>::first);
    return entry == perks.end() ? nullptr : &entry->second;
}

const std::vector<std::pair<UnitPtr, Managers>>& PerkInGamePlayService::AllPerks() {
    return Perks();
}

} // namespace duskhold
