/*
 * Handles the items a player owns: adding, equipping, levelling and working out their stats. One
 * module holds the items and what sits in each slot, and a second holds one level per slot, so all
 * items of a type share a level. Table values come from DataManager, and quest listeners are told
 * after a change. Init belongs before any levelling, as a slot level that is already stored makes
 * it skip the refund of old item levels. Lists are returned as copies, so callers can change the
 * inventory while they walk one.
 */
#include "meta/items/item_service.h"

#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/links.h"
#include "core/text/localization.h"
#include "core/util/formula.h"
#include "engine/base/log.h"
#include "meta/campaign/feature_service.h"
#include "meta/items/item_down_service.h"
#include "meta/items/player_item.h"

namespace duskhold::ItemService {
namespace {

using GameConstant::NULL_NUMBER;
using PublisherService::NotifyListener;

PlayerItem& Inventory() {
    return DataPlayer::GetModule<PlayerItem>();
}

PlayerItemLevel& Levels() {
    return DataPlayer::GetModule<PlayerItemLevel>();
}

int SlotOf(const ItemResource& item) {
    // The type's number is the slot's number: 3004 / 1000 = 3, the slot of mounts.
    return static_cast<int>(ItemTypeEnum(item.id));
}

int PickOf(ItemType type) {
    const std::optional<ItemResource> item = GetEquipped(type);
    // Answers the item's id, not its inventory id.
    return item ? item->id : NULL_NUMBER;
}

bool TellEquipFail() {
    CoreLinks::Windows().showNotification(Localization::Get("common", "equip_fail"));
    return false;
}

bool IsHero(int itemId) {
    return ItemTypeEnum(itemId) == ItemType::Hero;
}

using MoneyService::IsEnoughManyMoney;

/// Of an item that may rise.
std::vector<Resource> NextLevelPrice(int inventoryId) {
    // CanUpgrade must have passed before, since the item is taken to exist.
    const ItemResource& item = *Inventory().GetItem(inventoryId);
    return GetResourceUpgrade(item.id, Level(item));
}

void RaiseLevel(const ItemResource& item) {
    SetLevel(item, Level(item) + 1);
    // Levels are stored from 0 and reported from 1: going from stored 4 to 5 reports 6.
    NotifyListener(GetItemUpgradeLevel(item.id), 1, QuestLocation::All, {static_cast<float>(Level(item) + 1)});
    NotifyListener(GetItemUpgradeCount(item.id));
}

} // namespace

std::vector<Reward> Init() {
    // Any stored slot level marks the move as done, so the refund happens once.
    if (!Levels().dataBase.levelSlot.empty())
        return {};
    std::vector<Reward> refund;
    for (const ItemResource& item : GetAllItem())
        if (ItemDownService::CanLevelDown(item.inventoryId))
            std::ranges::copy(ItemDownService::OnLevelDownForOldUser(item.inventoryId), std::back_inserter(refund));
    // These entries are what stops the next run. Stones have no slot level.
    for (const ItemType type : {ItemType::Weapon, ItemType::Artifact, ItemType::Mount, ItemType::Hero})
        Levels().SetLevelSlot(static_cast<int>(type), 0);
    // Only returned here; granting it is left to the caller.
    return RewardsService::FixDuplicateRewardsList(refund);
}

void ConnectCore() {
    CoreLinks::ResourceLinks& links = CoreLinks::Keeper(ResourceType::Item);
    links.grant = [](const Reward& reward) { AddNewItem(reward.resId, reward.resLevel, reward.resRarity); };
    links.name = GetNameLocalize;
    links.description = GetDescriptionLocalize;
}

std::optional<ItemResource> GetItemResource(int inventoryId) {
    const ItemResource* item = Inventory().GetItem(inventoryId);
    // A copy stays valid when the inventory changes; the pointer from GetItem may not.
    return item ? std::optional(*item) : std::nullopt;
}

std::vector<ItemResource> GetAllItem() {
    return Inventory().dataBase.dataList;
}

std::vector<ItemResource> GetItemWithType(ItemType type) {
    std::vector<ItemResource> items = GetAllItem();
    std::erase_if(items, [type](const ItemResource& item) { return ItemTypeEnum(item.id) != type; });
    return items;
}

std::vector<std::vector<ItemResource>> GetAllItemWithFilter(ItemFilter filter) {
    const bool oneType = filter >= ItemFilter::Weapon && filter <= ItemFilter::Hero;
    std::vector<std::vector<ItemResource>> rows;
    // The cast needs ItemFilter and ItemType to give Weapon to Hero the same numbers. Other
    // filters list everything, stones included.
    for (ItemResource& item : oneType ? GetItemWithType(static_cast<ItemType>(filter)) : GetAllItem()) {
        if (rows.empty() || rows.back().size() == GameConstant::ITEM_INVENTORY_COLUMN)
            rows.emplace_back();
        rows.back().push_back(std::move(item));
    }
    return rows;
}

ItemResource AddNewItem(int itemId, int level, Rarity rarity) {
    return Inventory().AddNewItem({{ResourceType::Item, itemId, 1, rarity, level}});
}

bool IsHave(int itemId, std::optional<Rarity> rarity) {
    return std::ranges::any_of(Inventory().dataBase.dataList, [&](const ItemResource& item) {
        return item.id == itemId && (!rarity || item.rarity == *rarity);
    });
}

Rarity GetRarity(int inventoryId) {
    const ItemResource* item = Inventory().GetItem(inventoryId);
    return item ? item->rarity : Rarity::Common;
}

int GetUpgradeRarity(int inventoryId, Rarity rarity) {
    const ItemResource* item = Inventory().GetItem(inventoryId);
    return item ? item->upgradeRarityDict.ValueOr(static_cast<int>(rarity)) : 0;
}

void SetUpgradeRarity(int inventoryId, Rarity rarity, int upgradeCount) {
    Inventory().SetUpgradeRarity(inventoryId, rarity, upgradeCount);
}

std::vector<ItemResource> GetAllItemEquips() {
    std::vector<ItemResource> equipped;
    // A slot whose item is no longer owned is skipped.
    for (const auto& [slot, inventoryId] : Inventory().dataBase.itemEquips)
        if (const ItemResource* item = Inventory().GetItem(inventoryId))
            equipped.push_back(*item);
    return equipped;
}

std::optional<ItemResource> GetEquipped(ItemType type) {
    // Goes by the type of the worn item, not by the slot number.
    for (const ItemResource& item : GetAllItemEquips())
        if (ItemTypeEnum(item.id) == type)
            return item;
    return std::nullopt;
}

int GetCurrentWeaponPick() {
    return PickOf(ItemType::Weapon);
}

int GetHorsePick() {
    return PickOf(ItemType::Mount);
}

int GetHeroPick() {
    return PickOf(ItemType::Hero);
}

int StarterPick(ItemType type) {
    switch (type) {
    case ItemType::Weapon: return GameConstant::WEAPON_DEFAULT;
    case ItemType::Mount: return 3000;
    case ItemType::Hero: return 4000;
    default: return NULL_NUMBER;
    }
}

int GetItemTypeEquip(int slot) {
    // Answers the slot itself when it is free, so callers compare with NULL_NUMBER.
    return Inventory().dataBase.itemEquips.contains(slot) ? NULL_NUMBER : slot;
}

int GetIndexUnEquip(int inventoryId) {
    for (const auto& [slot, held] : Inventory().dataBase.itemEquips)
        if (held == inventoryId)
            return slot;
    return NULL_NUMBER;
}

bool Equip(int slot, int inventoryId) {
    if (!Inventory().AddEquipmentItem(slot, inventoryId))
        return TellEquipFail();
    // Runs once the item is in its slot, so that it is counted.
    CheckAllEquipRarity();
    return true;
}

bool UnEquip(int slot, int inventoryId) {
    return Inventory().GetItem(inventoryId) ? Inventory().RemoveEquipmentItem(slot) : TellEquipFail();
}

void EquipDefault() {
    // The first item in inventory order takes a free slot; later ones of its type find it taken.
    for (const ItemResource& item : GetAllItem())
        if (!IsSpecialUpgradeItem(item.id) && GetItemTypeEquip(SlotOf(item)) != NULL_NUMBER)
            Equip(SlotOf(item), item.inventoryId);
}

void CheckAllEquipRarity() {
    const std::vector<ItemResource> equipped = GetAllItemEquips();
    for (auto item = equipped.begin(); item != equipped.end(); ++item) {
        const Rarity rarity = item->rarity;
        // Reports each rarity once, at the first item that has it.
        if (std::ranges::find(equipped, rarity, &ItemResource::rarity) != item)
            continue;
        // Higher rarities count for lower ones: Common, Unique and Unique give 3 for Common and 2
        // for Unique.
        const auto count =
            std::ranges::count_if(equipped, [&](const ItemResource& each) { return each.rarity >= rarity; });
        NotifyListener(SubjectType::AllEquipmentReachRarity, 1, QuestLocation::All,
                       {static_cast<float>(count), static_cast<float>(rarity)});
    }
}

int Level(const ItemResource& item) {
    // The item's own `level` field is not read here, so swapping in another item of the type keeps
    // the level.
    return Levels().GetLevelSlot(SlotOf(item));
}

void SetLevel(const ItemResource& item, int level) {
    Levels().SetLevelSlot(SlotOf(item), level);
}

bool CanUpgrade(int inventoryId) {
    const ItemResource* item = Inventory().GetItem(inventoryId);
    // An empty price means the tables hold no cost for this level, so the item is refused rather
    // than raised for free.
    return item && !IsSpecialUpgradeItem(item->id) && !IsLevelMax(inventoryId) &&
           !GetResourceUpgrade(item->id, Level(*item)).empty();
}

bool IsLevelMax(int inventoryId) {
    const ItemResource* item = Inventory().GetItem(inventoryId);
    return item && IsLevelMax(item->id, Level(*item));
}

bool IsLevelMax(int itemId, int level) {
    // With 10 levels the stored ones run from 0 to 9, so 9 is the last.
    return level >= DataManager::ItemUpgrades().GetLevelMax(itemId) - 1;
}

std::vector<Resource> GetResourceUpgrade(int itemId, int level) {
    return DataManager::ItemUpgrades().GetCostRequire(itemId, level);
}

bool UpgradeItem(const ItemResource& item) {
    // Takes no payment; BuyUpgrade is the way that charges.
    if (!CanUpgrade(item.inventoryId))
        return false;
    RaiseLevel(item);
    return true;
}

bool CanBuyUpgrade(int inventoryId) {
    // The order matters: NextLevelPrice may only be asked about an item that CanUpgrade accepts.
    // Silent, because the badge check comes through here too.
    return CanUpgrade(inventoryId) && IsEnoughManyMoney(NextLevelPrice(inventoryId), Shortfall::Silent);
}

bool BuyUpgrade(int inventoryId) {
    if (!CanUpgrade(inventoryId))
        return false;
    // Taken once, before the level changes, so the amount checked is the amount charged.
    const std::vector<Resource> price = NextLevelPrice(inventoryId);
    if (!IsEnoughManyMoney(price, Shortfall::Tell))
        return false;
    const ItemResource item = *GetItemResource(inventoryId);
    MoneyService::SubManyMoney(price, "item_upgrade", std::to_string(item.id));
    RaiseLevel(item);
    return true;
}

bool IsNotification() {
    return FeatureService::IsUnlockFeature(FeatureType::ItemEquipment) &&
           std::ranges::any_of(GetAllItemEquips(),
                               [](const ItemResource& item) { return IsItemNotification(item.inventoryId); });
}

bool IsItemNotification(int inventoryId) {
    const ItemResource* item = Inventory().GetItem(inventoryId);
    return item && item->isEquipInventory && CanBuyUpgrade(inventoryId);
}

const ItemConfig* GetItemConfig(int itemId) {
    return DataManager::Items().GetItemConfig(itemId);
}

Grade ItemGrade(int itemId) {
    return DataManager::ItemUpgrades().GetGrade(itemId);
}

const ItemRaritySubStat* GetItemStat(int itemId, Rarity rarity, int upgradeCount) {
    // For 2013 the type is Artifact, while the grade comes from the upgrade table; together they
    // pick the block of stats.
    return DataManager::ItemGradeStats().GetStatWithGradeAndRarity(ItemTypeEnum(itemId), ItemGrade(itemId), rarity,
                                                                   upgradeCount);
}

RPGStatType GetItemRPGStatType(int itemId) {
    // A type without a row gives RPGStatType::None.
    return DataManager::ItemGradeStats().GetRow(ItemTypeEnum(itemId)).statType;
}

float GetStatAtLevel(int itemId, const ItemRaritySubStat& subStat, int level) {
    const ItemGradeStatConfig& row = DataManager::ItemGradeStats().GetRow(ItemTypeEnum(itemId));
    // Value 50 and bonus 5 at stored level 4 put a = 50, b = 5 and c = 4 into the formula.
    return U::CalculatorStatFormula(row.formula, row.bonus, subStat.value, static_cast<float>(level));
}

float GetStatItem(const ItemResource& item) {
    // Rarity and count choose the base value, and the slot's level is then applied to it.
    if (const ItemRaritySubStat* subStat = GetItemStat(item.id, item.rarity, item.GetUpgradeCount()))
        return GetStatAtLevel(item.id, *subStat, Level(item));
    engine::Log::Error(Format("ItemConfigGrade Null: {0}, {1}", item.id, engine::EnumName(item.rarity)));
    // Marks a missing row and is no real stat.
    return NULL_NUMBER;
}

engine::OrderedMap<int, std::vector<const ItemPerkConfig*>> GetPerksDict() {
    engine::OrderedMap<int, std::vector<const ItemPerkConfig*>> perks;
    // Collects the tiers up to the item's rarity: at Unique, those of Common and Unique count and
    // one of Divine does not. An item with no unlocked tier gets no entry.
    for (const ItemResource& item : GetAllItemEquips())
        if (const ItemConfig* config = GetItemConfig(item.id))
            for (const ItemPerkConfig& tier : config->perkConfigs)
                if (tier.rarityUnlock <= item.rarity)
                    perks[item.id].push_back(&tier);
    return perks;
}

SubjectType GetItemUpgradeLevel(int itemId) {
    // Everything but a hero counts as equipment.
    return IsHero(itemId) ? SubjectType::UpgradeHeroReachLevel : SubjectType::UpgradeEquipmentReachLevel;
}

SubjectType GetItemReachRarity(int itemId) {
    return IsHero(itemId) ? SubjectType::HeroReachRarity : SubjectType::EquipmentReachRarity;
}

SubjectType GetItemUpgradeCount(int itemId) {
    // Here each type that can be levelled has its own subject; stones get None.
    switch (ItemTypeEnum(itemId)) {
    case ItemType::Weapon: return SubjectType::UpgradeWeapon;
    case ItemType::Artifact: return SubjectType::UpgradeArtifact;
    case ItemType::Mount: return SubjectType::UpgradeMount;
    case ItemType::Hero: return SubjectType::UpgradeHero;
    default: return SubjectType::None;
    }
}

} // namespace duskhold::ItemService
