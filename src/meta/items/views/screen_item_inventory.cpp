/*
 * Draws the equipment page: equipped slots and hero power on one side, the filtered inventory and
 * the merge and fusion buttons on the other. Refresh rebuilds all of it from ItemService, and runs
 * when the page is enabled, when a filter is picked and on the events from ItemEvents. A tap on an
 * item opens a modal for it, while the page itself changes no item.
 */
#include "meta/items/views/screen_item_inventory.h"

#include "core/events/events.h"
#include "meta/items/item_fusion_service.h"
#include "meta/items/item_service.h"
#include "meta/items/views/equipped_rider.h"
#include "meta/items/views/item_screens.h"
#include "meta/items/views/screen_item_upgrade.h"
#include "ui/economy/money_bar.h"
#include "ui/economy/reward_screens.h"
#include "ui/home/screen_main_menu.h"
#include "ui/widgets/tabs.h"
#include "ui/windows/screen_confirm.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;
using namespace ItemScreens;

namespace {

// The order here is the order of the slots on the page. The number of each type also names its
// widget and its slot sign.
constexpr ItemType Slots[] = {ItemType::Weapon, ItemType::Artifact, ItemType::Mount, ItemType::Hero};
// One tab for everything and one for each of the four item types; the names array in OnAttach has
// this length.
constexpr int FilterCount = 5;

// Special upgrade items get the plain info window, the others the upgrade window. The comma with
// void() discards what ShowModal returns, so that the function can return in one statement.
void OpenItem(const ItemResource& item) {
    if (ItemService::IsSpecialUpgradeItem(item.id))
        return UILoader::ShowModal(ModalKey::ResourceInfo, ResourceInfoProperty{item}), void();
    // The id goes along with the inventory id, because the upgrade window still needs a name to
    // show when the piece has left the inventory.
    UILoader::ShowModal(ModalKey::ItemUpgrade, ItemUpgradeProperties{item.id, item.inventoryId});
}

/// The hero still wears the starting piece in a slot with nothing equipped, so the slot shows it, faintly, over the
/// slot's sign; a slot with no starting piece shows the sign alone.
void EmptySlot(Widget& slot, ItemType type) {
    // The starter or the sign is added as a child of this card, which is why it can be centred on
    // it.
    Image& card = Theme::Icon(slot, Theme::PartPath("card_grey"), 92);
    const int starter = ItemService::StarterPick(type);
    if (starter == GameConstant::NULL_NUMBER)
        Theme::Icon(card, fmt::format("Graphics/IconItemType/slot_{}", static_cast<int>(type)), 64).At(Anchor::Centre);
    else
        Theme::Icon(card, ItemService::GetIconResourcePath(starter), 72).At(Anchor::Centre).SetOpacity(0.6f);
}

} // namespace

void ScreenItemInventory::OnAttach() {
    auto& page = Theme::Page(*this, ItemText("equipment_title"), "Graphics/Backdrops/equipment");
    AddMoneyBar(*page.corner, MoneyType::Gold);
    AddMoneyBar(*page.corner, MoneyType::Gem);
    page.AsRow(Theme::Gap::Large);

    Widget& hero = Theme::Column(page, Theme::Gap::Small).Width(460).FillY();
    slots = Theme::Grid(hero, 4, Theme::Gap::Small);
    Widget& figure = hero.AddChild("figure").Fill();
    AddPedestal(figure).Stage().Add<EquippedRider>();
    Widget& numbers = Theme::Row(hero, Theme::Gap::Large);
    healthTxt =
        Theme::StatRow(Theme::Pill(numbers), "Graphics/IconStat/iconStat_6", Localization::Get("stats", "stat_6"));
    damageTxt =
        Theme::StatRow(Theme::Pill(numbers), "Graphics/IconStat/iconStat_0", Localization::Get("stats", "stat_0"));

    Widget& list = Theme::Column(page, Theme::Gap::Small).Fill().Align(Anchor::Top);
    auto& tabs = list.AddChild<ButtonContainer>("filters");
    const char* names[FilterCount] = {"all", "item_type_1", "item_type_2", "item_type_3", "item_type_4"};
    for (int filter = 0; filter < FilterCount; ++filter)
        tabs.AddTab(fmt::format("filter_{}", filter),
                    filter == 0 ? ItemText("all") : Localization::Get("item", names[filter]));
    // The tab index is kept as the filter and later cast to ItemFilter, so the order of the tabs
    // must match the values of that enum. It stays in the field, so a refresh caused by an event
    // keeps the chosen tab.
    tabs.OnPick([this](int pick) {
        itemFilter = pick;
        Refresh();
    });
    loopList = Theme::ScrollList(list);
    // As many columns as the list is wide, so that a wide screen shows more items and no empty margins. A worn item's
    // tag hangs below its cell, so the rows leave room for it above the grade of the item beneath.
    loopList->AsGrid(0, Theme::Gap::Medium).Align(Anchor::Top);
    empty = Theme::Text(list, ItemText("inventory_empty"));
    Theme::Spacer(list);
    Widget& actions = Theme::Row(list, Theme::Gap::Medium);
    Theme::Button(actions, "merge_all_btn", ItemText("merge_all"), Theme::Tone::Violet).OnClick([this] { MergeAll(); });
    Theme::Button(actions, "fusion_btn", ItemText("fusion"), Theme::Tone::Blue)
        .SetIcon(Theme::Glyph("hammer"))
        .OnClick([] { UILoader::ShowModal(ModalKey::ItemFusion); });
}

// Refreshes once by hand as well, since the page does not listen while it is disabled and may have
// missed changes.
void ScreenItemInventory::OnEnable() {
    for (const AnyEvent event : ItemEvents())
        AppBus().Listen(event, this, [this] { Refresh(); });
    Refresh();
}

void ScreenItemInventory::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenItemInventory::Refresh() {
    slots->RemoveChildren();
    for (const ItemType type : Slots) {
        Widget& slot = slots->AddChild(fmt::format("slot_{}", static_cast<int>(type)));
        // The tap handler holds its own copy of the item, because the optional ends with this pass
        // of the loop.
        if (const std::optional<ItemResource> item = ItemService::GetEquipped(type))
            slot.AddChild<ItemHeroView>("equipped", *item, [item = *item] { OpenItem(item); }, 92.f, UpgradeDot::With);
        else
            EmptySlot(slot, type);
    }

    // Worked out again at each refresh, so that the two numbers follow a change of equipment.
    const HeroPower power = HeroShowStatOutGame();
    healthTxt->SetText(U::FormatNumber(power.health));
    damageTxt->SetText(U::FormatNumber(power.attack));

    loopList->RemoveChildren();
    const auto rows = ItemService::GetAllItemWithFilter(static_cast<ItemFilter>(itemFilter));
    // The service answers in rows, but the cells go into the grid one after another, and the grid
    // sets its own line breaks.
    for (const auto& row : rows)
        for (const ItemResource& item : row)
            loopList->AddChild<ItemHeroView>(
                "cell", item, [item] { OpenItem(item); }, Theme::IconSize::Cell, UpgradeDot::With);
    empty->Show(rows.empty());
}

// Checks first, so that the question is not asked when there is nothing to merge. MergeAllAndShow
// is handed to the confirm window as its action and is not called here.
void ScreenItemInventory::MergeAll() {
    if (!ItemFusionService::CanMergeAll())
        return UILoader::ShowNotification(ItemText("can_not_merge"));
    UILoader::ShowModal(ModalKey::MergeAllConfirm,
                        ConfirmProperty{ItemText("confirm"), ItemText("confirm_merge_all"), MergeAllAndShow});
}

} // namespace duskhold
