/*
 * Holds what the item windows share: texts, the list of events that call for a redraw, the merging
 * of everything at once, the hero's power and the cell of a single item. It also registers those
 * windows under their modal keys. The cell and the power only read from the item services, while a
 * merge changes the inventory and then announces it on the application's bus, where listeners to
 * the shared events pick it up.
 */
#include "meta/items/views/item_screens.h"

#include "battle/allies/hero/hero_config.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "meta/gacha/gacha_service.h"
#include "meta/items/item_fusion_service.h"
#include "meta/items/item_service.h"
#include "meta/items/views/screen_item_down.h"
#include "meta/items/views/screen_item_fusion.h"
#include "meta/items/views/screen_item_inventory.h"
#include "meta/items/views/screen_item_upgrade.h"
#include "ui/economy/icon_view.h"
#include "ui/windows/screen_confirm.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

std::string ItemScreens::ItemText(std::string_view key) {
    return Localization::Get("common", key);
}

std::string ItemScreens::RarityName(Rarity rarity) {
    return Localization::Get("rarity", fmt::format("rarity_{}", static_cast<int>(rarity)));
}

// `EquippedRider` listens to exactly this list, so an event left out here would leave the rider as
// he was.
std::vector<AnyEvent> ItemScreens::ItemEvents() {
    return {ItemInventory::EquipItemWeapon, ItemInventory::UpgradeItemSuccess, ItemInventory::FusionItemSuccess,
            ItemInventory::MergeAllSuccess, MoneyService::UpdateResource,      GachaService::GachaItem};
}

void ItemScreens::MergeAllAndShow() {
    // The merge is done before the event goes out, so listeners that read the inventory find the
    // result. With nothing merged there is no toast, but the event is still sent.
    const std::vector<Reward> rewards = ItemFusionService::MergeAll();
    if (!rewards.empty())
        RewardsService::ShowToast(rewards);
    AppBus().Emit(ItemInventory::MergeAllSuccess);
}

HeroPower HeroShowStatOutGame() {
    HeroPower power;
    for (const StatModel& stat : DataManager::HeroConfigCollection().GetById(HeroUnitId).stats) {
        // The test for 0 makes the first entry of a stat count: with Health 100 and then Health
        // 50, health stays 100.
        if (stat.statType == RPGStatType::Health && power.health == 0)
            power.health = stat.statValue;
        if (stat.statType == RPGStatType::Attack && power.attack == 0)
            power.attack = stat.statValue;
    }
    for (const ItemResource& item : ItemService::GetAllItemEquips()) {
        const float amount = ItemService::GetStatItem(item);
        // Without a sub-stat the amount is only a marker, and adding it would falsify the sum.
        if (amount == GameConstant::NULL_NUMBER)
            continue;
        // Adds to the base from above: a base health of 100 and an item worth 20 give 120. An item
        // with any other stat changes neither number.
        if (ItemService::GetItemRPGStatType(item.id) == RPGStatType::Health)
            power.health += amount;
        else if (ItemService::GetItemRPGStatType(item.id) == RPGStatType::Attack)
            power.attack += amount;
    }
    return power;
}

// Draws from the copy of the item given to the constructor, so a later change of level, rarity or
// equipment shows only in a newly made view. What is added later lies above what came before,
// which is why the order of the steps matters.
void ItemHeroView::OnAttach() {
    auto& cell = AddChild<IconView>(fmt::format("item_{}", itemResource.inventoryId), size);
    cell.SetData(itemResource);
    cell.SetCallBack(onClick);
    // The frame goes under the tags, so a picked item still reads as worn.
    if (ItemFusionService::IsEquipItemInFusion(itemResource.inventoryId))
        Theme::Selection(cell);
    if (itemResource.isEquipInventory)
        Theme::Tag(cell, ItemScreens::ItemText("equipped"), Theme::Tone::Green).At(Anchor::Bottom, {0, 8});
    // From Unique up, the fusions counted towards the next rarity.
    if (const int count = itemResource.GetUpgradeCount(); count > 0)
        Theme::Tag(cell, fmt::format("+{}", count), Theme::Tone::Violet).At(Anchor::TopLeft, {-6, -6});
    // Leaves before either dot is made, so a cell without the upgrade dot has no child of those
    // names.
    if (upgradeDot == UpgradeDot::Without)
        return;
    // The dot is added in either case and merely shown or hidden by the answer, which is asked for
    // once, here.
    Theme::Dot(cell).Named("noti").Show(ItemService::IsItemNotification(itemResource.inventoryId));
    // The dot of a better item to put on: nothing lights it, so every draw puts it out.
    Theme::Dot(cell).Named("noti_equip").Hidden();
}

void RegisterItemScreens() {
    UILoader::Register<ScreenItemDown>(ModalKey::GradeDown);
    UILoader::Register<ScreenItemInventory>(ModalKey::ItemInventory);
    UILoader::Register<ScreenItemUpgrade>(ModalKey::ItemUpgrade);
    UILoader::Register<ScreenItemFusion>(ModalKey::ItemFusion);
    // The question before a merge of everything has no window of its own: the general confirm
    // screen is registered under its key.
    UILoader::Register<ScreenConfirm>(ModalKey::MergeAllConfirm);
}

} // namespace duskhold
