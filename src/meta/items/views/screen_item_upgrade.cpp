/*
 * Shows one item of the inventory and lets the player equip it, level it or take it to fusion.
 * Property carries the ids, and UpdateView looks the item up by them each time, so the window
 * follows changes made elsewhere and can also show a piece that no longer exists. Equip and
 * Upgrade go through ItemService and announce success on the app bus. ItemFusionService is
 * prepared here before the fusion screen opens.
 */
#include "meta/items/views/screen_item_upgrade.h"

#include "core/events/events.h"
#include "meta/items/item_fusion_service.h"
#include "meta/items/item_service.h"
#include "meta/items/views/item_screens.h"
#include "ui/economy/icon_view.h"
#include "ui/economy/money_bar.h"
#include "ui/windows/go_to_service.h"
#include "ui/windows/overlays.h"

#include <algorithm>

#include <fmt/format.h>

namespace duskhold {

using namespace engine;
using namespace ItemScreens;

namespace {
/// Half the height of the level-up toast, with a little air around it.
constexpr float ToastHalfHeight = 48;
} // namespace

void ScreenItemUpgrade::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Medium);
    container = window;
    Widget& top = Theme::Row(window, Theme::Gap::Large);
    face = top.AddChild("face");
    Widget& about = Theme::Column(top, Theme::Gap::Small);
    rarityTxt = Theme::Heading(about).AlignLeft();
    levelTxt = Theme::Text(about).AlignLeft();
    desStatTxt = Theme::Text(about).AlignLeft();
    perkTxt = Theme::Caption(about).AlignLeft();
    Widget& buttons = Theme::Row(window, Theme::Gap::Large);
    equipBtn = Theme::Button(buttons, "equip_btn", ItemText("equip"), Theme::Tone::Blue).OnClick([this] { Equip(); });
    equippedTag = Theme::Tag(buttons, ItemText("equipped"), Theme::Tone::Green);
    // Added to the window after the button row, while the buttons made below still go into that
    // row.
    requireContainer = Theme::Row(window, Theme::Gap::Large);
    upgradeBtn = Theme::Button(buttons, "upgrade_btn", ItemText("upgrade"), Theme::Tone::Green);
    upgradeBtn->SetIcon(Theme::Glyph("arrow_up")).OnClick([this] { Upgrade(); });
    maxLevel = Theme::Heading(buttons, Localization::Get("common", "max"));
    // Gone from the inventory, the piece can be drawn again.
    gotoShopBtn =
        Theme::Button(buttons, "goto_shop_btn", Localization::Get("gacha", "go_to_item_draw"), Theme::Tone::Gold)
            .SetIcon(Theme::Glyph("sparkle"))
            .OnClick([] { GoToService::QuestGoTo(QuestGoToType::GachaItem); });
    fusionBtn = Theme::Button(buttons, "fusion_btn", ItemText("fusion"), Theme::Tone::Violet).OnClick([this] {
        // An item already in a fusion slot leaves the slots as they are. Otherwise they are
        // emptied and this item becomes the main one in slot 0. Both happen before the modal
        // opens, because the fusion screen draws its slots from the service as it attaches.
        if (!ItemFusionService::IsEquipItemInFusion(Property.inventoryId)) {
            ItemFusionService::ClearFusion();
            ItemFusionService::EquipFusion(0, Property.inventoryId);
        }
        UILoader::ShowModal(ModalKey::ItemFusion);
    });
}

void ScreenItemUpgrade::OnEnable() {
    for (const AnyEvent event : ItemEvents())
        AppBus().Listen(event, this, [this] { UpdateView(); });
}

void ScreenItemUpgrade::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenItemUpgrade::OnPropertySet() {
    UpdateView();
}

void ScreenItemUpgrade::UpdateView() {
    const std::optional<ItemResource> item = ItemService::GetItemResource(Property.inventoryId);
    auto& frame = static_cast<Theme::WindowFrame&>(*container);
    if (!item) {
        // Fused away or merged while the window was open.
        frame.title->SetText(ItemService::GetNameLocalize(Property.id));
        face->RemoveChildren();
        // Whatever is hidden here has to be shown or set again in the normal path below, as the
        // same widgets serve both. The rarity label stays visible and carries the "null" text
        // instead.
        for (const Ref<Widget>& part :
             {Ref<Widget>(levelTxt), Ref<Widget>(desStatTxt), Ref<Widget>(perkTxt), equipBtn, equippedTag,
              Ref<Widget>(upgradeBtn), Ref<Widget>(maxLevel), requireContainer, fusionBtn})
            part->Hide();
        rarityTxt->SetText(Localization::Get("common", "null"));
        gotoShopBtn->Show();
        return;
    }
    gotoShopBtn->Hide();
    fusionBtn->Show();
    frame.title->SetText(ItemService::GetNameLocalize(item->id));
    face->RemoveChildren();
    face->AddChild<IconView>("icon", Theme::IconSize::Huge).SetData(*item);
    rarityTxt->SetText(Theme::RarityText(static_cast<int>(item->rarity), RarityName(item->rarity)));
    // Levels count from 0 inside and from 1 on screen, so level 0 reads as 1. Show() undoes the
    // hiding done for a missing item.
    levelTxt->SetText(fmt::format("{} {}", ItemText("level"), ItemService::Level(*item) + 1)).Show();
    desStatTxt->SetText(ItemService::GetLocalizeStatItem(*item)).Show();
    const std::string perks = ItemService::GetPerkItem(*item);
    perkTxt->SetText(perks).Show(!perks.empty());
    equipBtn->Show(!item->isEquipInventory && !ItemService::IsSpecialUpgradeItem(item->id));
    equippedTag->Show(item->isEquipInventory);
    const bool max = ItemService::IsLevelMax(item->inventoryId);
    const std::vector<Resource> costs = ItemService::GetResourceUpgrade(item->id, ItemService::Level(*item));
    const bool canLevel = ItemService::CanUpgrade(item->inventoryId);
    // The price views are reused and their number only grows. After two costs and then one, the
    // second view stays, gets no data and is hidden.
    for (std::size_t index = requireViews.size(); index < costs.size(); ++index)
        requireViews.push_back(requireContainer->AddChild<MoneyBarRequireView>("require", true));
    for (std::size_t index = 0; index < requireViews.size(); ++index) {
        // The index is tested before costs is read, because there can be more views than costs.
        requireViews[index]->SetData(index < costs.size() ? std::optional(costs[index]) : std::nullopt);
        requireViews[index]->Show(canLevel && index < costs.size());
    }
    requireContainer->Show(canLevel);
    upgradeBtn->Show(canLevel);
    // Grey while the price is out of reach; a tap then says what is missing.
    upgradeBtn->SetTone(ItemService::CanBuyUpgrade(item->inventoryId) ? Theme::Tone::Green : Theme::Tone::Grey);
    maxLevel->Show(max);
}

// Frees the slot of its present item before putting this one in. The event goes out only if Equip
// succeeds, while the view is redrawn either way.
void ScreenItemUpgrade::Equip() {
    // The thousands of an item id give its slot: 2005 / 1000 is 2, which is also used as the
    // ItemType.
    const int slot = Property.id / 1000;
    if (const std::optional<ItemResource> current = ItemService::GetEquipped(static_cast<ItemType>(slot)))
        ItemService::UnEquip(slot, current->inventoryId);
    if (ItemService::Equip(slot, Property.inventoryId))
        AppBus().Emit(ItemInventory::EquipItemWeapon);
    UpdateView();
}

void ScreenItemUpgrade::Upgrade() {
    const std::optional<ItemResource> item = ItemService::GetItemResource(Property.inventoryId);
    // A missing item or a refused purchase ends here, with no event and no toast.
    if (item && ItemService::BuyUpgrade(item->inventoryId)) {
        AppBus().Emit(ItemInventory::UpgradeItemSuccess, item->inventoryId);
        // The toast comes to rest under the window, clear of its ribbon, or at the foot of the screen when the
        // window leaves no room below it.
        const Rect screen = ScreenRect();
        // Turns screen lengths into the units of this widget: 720 units over a screen height of
        // 1440 give 0.5. A height of zero falls back to 1 and avoids the division.
        const float units = screen.height > 0 ? Bounds().height / screen.height : 1.f;
        // Measured from the middle of the screen. A window that ends 500 below it gives 500 * 0.5
        // + 48 = 298.
        const float below = (container->ScreenRect().Max().y - screen.Centre().y) * units + ToastHalfHeight;
        // With a height of 720 the limit is 360 - 48 = 312. So 298 stays as it is, while a window
        // ending 600 below the middle gives 348 and is held at 312.
        const float rest = std::min(below, Bounds().height / 2 - ToastHalfHeight);
        // The level is read from a fresh lookup, because `item` is a copy taken before the
        // purchase and would name the old one.
        ShowOverlay<ShortNotificationView>(
            OverlayKey::SHORT_NOTI_WITH_ICON,
            {.noti = fmt::format("{} {} {}", ItemService::GetNameLocalize(item->id), ItemText("level"),
                                 ItemService::Level(*ItemService::GetItemResource(item->inventoryId)) + 1),
             .iconPath = ItemService::GetIconResourcePath(item->id),
             .rest = Vec2{0, rest}});
    }
}

} // namespace duskhold
