/*
 * Lets the player fill the fusion slots from a grid of candidates and fuse them, or merge
 * everything at once. The slots live in ItemFusionService, not here, so each action changes the
 * service first and then calls UpdateFusionView, which rebuilds slots, preview and candidates from
 * it. Slots filled before the screen is attached therefore show up at once, and OnDisable empties
 * them.
 */
#include "meta/items/views/screen_item_fusion.h"

#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "meta/items/item_fusion_service.h"
#include "meta/items/views/item_screens.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;
using namespace ItemScreens;

void ScreenItemFusion::OnAttach() {
    auto& window = Theme::Window(*this, ItemText("fusion"), Theme::WindowWidth::Medium);
    window.MaxHeight(680);
    Widget& top = Theme::Row(window, Theme::Gap::Large);
    slotRow = Theme::Row(top, Theme::Gap::Medium).FillX(0);
    Widget& right = Theme::Column(top, Theme::Gap::Small);
    previewShow = Theme::Text(right);
    Widget& buttons = Theme::Row(right, Theme::Gap::Medium);
    fusionBtn =
        Theme::Button(buttons, "fuse_btn", ItemText("fuse"), Theme::Tone::Gold).OnClick([this] { OnClickFusion(); });
    Theme::Button(buttons, "merge_all_btn", ItemText("merge_all"), Theme::Tone::Violet).Small().OnClick([this] {
        OnClickMergeAll();
    });
    candidates = Theme::ScrollList(window);
    candidates->AsGrid(7, Theme::Gap::Small).CentreLastLine().Align(Anchor::Top);
    UpdateFusionView();
}

// The service outlives the screen, so without this the chosen items would still sit in their slots
// after it closes.
void ScreenItemFusion::OnDisable() {
    ItemFusionService::ClearFusion();
}

void ScreenItemFusion::UpdateFusionView() {
    slotRow->RemoveChildren();
    for (int index = 0; index < ItemFusionService::FusionSlots; ++index) {
        Widget& slot = slotRow->AddChild(fmt::format("fusion_slot_{}", index));
        if (const std::optional<ItemResource> item = ItemFusionService::GetItemInSlot(index)) {
            // The index and the id are captured by value, because the loop variable and the
            // optional are gone by the time of a tap.
            slot.AddChild<ItemHeroView>("item", *item, [this, index, id = item->inventoryId] {
                ItemFusionService::UnEquipFusion(index, id);
                // Taking the main item out takes its foods with it.
                if (index == 0)
                    ItemFusionService::ClearFusion();
                AppBus().Emit(ItemInventory::UnEquipItemInFusion);
                UpdateFusionView();
            });
        } else {
            Theme::Icon(Theme::Icon(slot, Theme::PartPath("card_grey"), Theme::IconSize::Cell), Theme::Glyph("plus"),
                        Theme::IconSize::Small)
                .At(Anchor::Centre);
        }
        // The arrow follows slot 0, which sets the main item apart from its foods.
        if (index == 0)
            Theme::Icon(slotRow->AddChild("plus"), Theme::Glyph("arrow_right"), Theme::IconSize::Small);
    }

    const std::optional<ItemResource> main = ItemFusionService::GetItemInSlot(0);
    // Worked out even without a main item, since the button below is shown or hidden by it in
    // every case.
    const bool ready = ItemFusionService::CanFusionItem(main, ItemFusionService::GetFoodsInSlots());
    // Three cases: no main item asks for one, an ended item shows its rarity with the "max" text,
    // and any other shows the outcome once the foods suffice or asks for food until then.
    if (!main) {
        previewShow->SetText(ItemText("fusion_pick_main"));
    } else if (ItemFusionService::IsEnded(main->inventoryId)) {
        previewShow->SetText(fmt::format("{} - {}", RarityName(main->rarity), Localization::Get("common", "max")));
    } else {
        // What the fusion really gives: a rarity, or one more count at the same rarity.
        const Rarity next = ItemFusionService::GetNextRarity(main->inventoryId);
        // With a next rarity named Epic and a next count of 2 the step reads "Epic +2"; where
        // IsRarityUpgrade is false it is the bare rarity name.
        const std::string step =
            ItemFusionService::IsRarityUpgrade(main->inventoryId)
                ? fmt::format("{} +{}", RarityName(next), ItemFusionService::GetUpgradeCountNext(main->inventoryId))
                : RarityName(next);
        previewShow->SetText(ready ? fmt::format("{} > {}", RarityName(main->rarity), step)
                                   : ItemText("fusion_pick_food"));
    }
    fusionBtn->Show(ready);

    candidates->RemoveChildren();
    // Without a main item everything that can be fused is offered; with one, the list narrows to
    // the foods that suit it. Items already in a slot are left out below, so the same piece can't
    // be picked twice.
    const auto rows =
        main ? ItemFusionService::GetFoodItemWithFusion(main->inventoryId) : ItemFusionService::GetAllItemFusion();
    for (const auto& row : rows)
        for (const ItemResource& item : row)
            if (!ItemFusionService::IsEquipItemInFusion(item.inventoryId))
                candidates->AddChild<ItemHeroView>("cell", item, [this, item] { Pick(item); }, 88.f);
}

// Puts the tapped item into the slot that the service names; NULL_NUMBER means that no slot takes
// it. If EquipFusion refuses, no event goes out, but the view is still rebuilt.
void ScreenItemFusion::Pick(const ItemResource& item) {
    const int slot = ItemFusionService::GetItemTypeEquipInfusion();
    if (slot == GameConstant::NULL_NUMBER)
        return UILoader::ShowNotification(ItemText("equip_fail"));
    if (ItemFusionService::EquipFusion(slot, item.inventoryId))
        AppBus().Emit(ItemInventory::EquipItemFusion);
    UpdateFusionView();
}

void ScreenItemFusion::OnClickFusion() {
    // An empty result means that nothing was fused: no toast, no event, and the slots stay as
    // drawn.
    const std::optional<ItemResource> result = ItemFusionService::FusionSuccess();
    if (!result)
        return;
    RewardsService::ShowToast({{ResourceType::Item, result->id, 1, result->rarity, result->level}});
    AppBus().Emit(ItemInventory::FusionItemSuccess);
    UpdateFusionView();
}

void ScreenItemFusion::OnClickMergeAll() {
    if (!ItemFusionService::CanMergeAll())
        return UILoader::ShowNotification(ItemText("can_not_merge"));
    // Emptied before the merge, so that no slot still holds the id of an item that the merge uses
    // up.
    ItemFusionService::ClearFusion();
    MergeAllAndShow();
    UpdateFusionView();
}

} // namespace duskhold
