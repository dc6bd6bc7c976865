/*
 * Keeps the hero's single weapon for the battle, turns his equipped items into stats and remembers
 * the picks. Setup removes the old weapon, builds the new one, adds the stats of the equipped
 * items and then resets his health. The weapon and the picks live in file-wide variables, so there
 * is one of each at a time. Another carrier's weapon can be built, and item stats added to him,
 * without touching either.
 */
#include "battle/allies/weapons/weapon_service_in_game.h"

#include "battle/allies/weapons/weapon.h"
#include "battle/core/battle_manager.h"
#include "meta/items/item_service.h"
#include "online/tracking_service.h"

namespace duskhold::WeaponServiceInGame {
namespace {

std::unique_ptr<WeaponBase> currentWeapon;
Picks picks;

void NoteRarity(const ItemResource& item) {
    switch (ItemService::ItemTypeEnum(item.id)) {
    case ItemType::Weapon: picks.WeaponRarityPickCache = item.rarity; break;
    case ItemType::Artifact: picks.ArtifactRarityPickCache = item.rarity; break;
    case ItemType::Mount: picks.HorseRarityPickCache = item.rarity; break;
    case ItemType::Hero: picks.HeroRarityPickCache = item.rarity; break;
    case ItemType::Stone: break;
    }
}

void AddToBase(UnitBattleInterface& carrier, RPGStatType type, float amount) {
    if (RPGAttribute* stat = carrier.Stats().GetStat(type)) {
        // The linked part is taken out of the base before the amount goes in: a base of 120 with
        // 20 linked and an amount of 30 becomes 130.
        stat->SetStatBaseValue(stat->StatBaseValue() - stat->StatLinkerValue() + amount);
        stat->UpdateModifiers();
    }
}

void Report(const UnitBattleInterface& hero, const std::vector<ItemResource>& items) {
    AnalyticsEventConfig report;
    report.battle_id = BattleManager::BattleId();
    for (std::size_t n = 0; n < std::min(items.size(), report.items.size()); ++n)
        report.items[n] = {std::to_string(items[n].id), ItemService::Level(items[n]),
                           static_cast<int>(items[n].rarity)};
    report.health = engine::Truncate(hero.Stats().GetStat(RPGStatType::Health)->StatBaseValue());
    report.attack = engine::Truncate(hero.Stats().GetStat(RPGStatType::Attack)->StatBaseValue());
    TrackingService::Send(AnalyticsEvent::hero_battle, report);
}

} // namespace

const Picks& GetPicks() {
    return picks;
}

void InitWeapon() {
    RemoveWeapon();
    if (!ItemService::GetEquipped(ItemType::Weapon))
        ItemService::EquipDefault();
    const UnitPtr hero = BattleManager::MainHero();
    if (const auto item = ItemService::GetEquipped(ItemType::Weapon); item && hero) {
        // Null when the id is not the current weapon pick; the stats and picks below are set all
        // the same.
        currentWeapon = GetWeaponEquip(item->id, ItemService::Level(*item), item->rarity, hero);
        ReInitStat();
        // Follows the stats, as a reset before them would work from the values without the items.
        hero->ResetHealth();
        picks.WeaponPickCache = item->id;
        picks.IconWeaponPickCache = ItemService::GetIconResourcePath(item->id);
    }
    picks.HeroPickCache = ItemService::GetHeroPick();
    picks.IconHeroPickCache = ItemService::GetIconResourcePath(picks.HeroPickCache);
}

void RemoveWeapon() {
    // Moving the weapon out empties the shared pointer first, so CurrentWeapon already answers
    // null while the weapon takes itself down. A second call finds nothing to do.
    if (const auto weapon = std::move(currentWeapon))
        weapon->Remove();
}

// The weapon stays owned here, so the pointer is dead once InitWeapon or RemoveWeapon has run.
WeaponBase* CurrentWeapon() {
    return currentWeapon.get();
}

void OnPassive() {
    if (currentWeapon)
        currentWeapon->Passive();
}

void ReInitStat() {
    const UnitPtr hero = BattleManager::MainHero();
    if (!hero)
        return;
    const std::vector<ItemResource> items = ItemService::GetAllItemEquips();
    for (const ItemResource& item : items) {
        NoteRarity(item);
        AddItemStats(*hero, item.id, item.rarity, item.GetUpgradeCount(), ItemService::Level(item));
    }
    // Sent after the loop, so that the reported health and attack include the item stats.
    Report(*hero, items);
}

void AddItemStats(UnitBattleInterface& carrier, int itemId, Rarity rarity, int upgradeCount, int level) {
    const ItemConfig* config = ItemService::GetItemConfig(itemId);
    const ItemRaritySubStat* gradeStat = config ? ItemService::GetItemStat(itemId, rarity, upgradeCount) : nullptr;
    if (!gradeStat)
        return;
    AddToBase(carrier, RPGStatType::AttackRange, config->attackRange);
    AddToBase(carrier, RPGStatType::AttackSpeed, config->attackSpeed);
    const RPGStatType type = ItemService::GetItemRPGStatType(itemId);
    // With melee damage 5, ranged damage 3 and a level value of 40, an attack item adds 48; an
    // item with another main stat adds its 40 alone.
    const float extra = type == RPGStatType::Attack
                            ? carrier.GetStat(RPGStatType::MeleeDamage) + carrier.GetStat(RPGStatType::RangeDamage)
                            : 0;
    AddToBase(carrier, type, extra + ItemService::GetStatAtLevel(itemId, *gradeStat, level));
}

std::unique_ptr<WeaponBase> GetWeapon(int id, int level, Rarity rarity, UnitPtr unit) {
    const ItemConfig* config = ItemService::GetItemConfig(id);
    // Item ids double as enum values, so an unknown id may be cast as well: 1008 has no entry in
    // the factory and gives null.
    std::unique_ptr<WeaponBase> weapon = config ? WeaponInGameFactory::Get(static_cast<WeaponType>(id)) : nullptr;
    if (weapon)
        weapon->Init(level, rarity, *config, std::move(unit));
    return weapon;
}

std::unique_ptr<WeaponBase> GetWeaponEquip(int id, int level, Rarity rarity, UnitPtr unit) {
    return id == ItemService::GetCurrentWeaponPick() ? GetWeapon(id, level, rarity, std::move(unit)) : nullptr;
}

} // namespace duskhold::WeaponServiceInGame
