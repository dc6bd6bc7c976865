/// The equipment between battles: the inventory with the hero's four slots and his power, the window of one item in
/// which it is equipped and its slot levelled, the fusion of three items into a rarer one, and the refunds of an item.
/// This header holds what those windows share.
#pragma once

#include "core/economy/resource.h"
#include "engine/base/event.h"
#include "ui/screen.h"

namespace duskhold {

/// The hero's health and attack with what he carries.
struct HeroPower {
    float health = 0;
    float attack = 0;
};
HeroPower HeroShowStatOutGame();

/// Whether an item's cell carries the red dot of an upgrade the player can pay for: the equipment page's cells and
/// slots do, the fusion's do not.
enum class UpgradeDot { Without, With };

/// One item: its face, a mark while it is equipped, its fusions towards the next rarity, a frame while it waits in
/// the fusion, and on the equipment page a red dot while it is worn and its next level is paid for. The dot is
/// worked out when the cell is drawn; the page draws its cells again after each change of the inventory or purse.
class ItemHeroView final : public engine::WidgetOf<ItemHeroView> {
public:
    ItemHeroView(ItemResource item, std::function<void()> onClick, float size = Theme::IconSize::Cell,
                 UpgradeDot upgradeDot = UpgradeDot::Without)
        : itemResource(std::move(item)), onClick(std::move(onClick)), size(size), upgradeDot(upgradeDot) {}

    const ItemResource& Item() const { return itemResource; }

private:
    void OnAttach() override;

    ItemResource itemResource;
    std::function<void()> onClick;
    float size;
    UpgradeDot upgradeDot;
};

namespace ItemScreens {

/// A text of the "common" table.
std::string ItemText(std::string_view key);
std::string RarityName(Rarity rarity);
/// What changes the inventory, on the application's bus.
std::vector<engine::AnyEvent> ItemEvents();
/// Merges all that can be merged, and shows what came of it.
void MergeAllAndShow();

} // namespace ItemScreens

void RegisterItemScreens();

} // namespace duskhold

namespace duskhold::ItemInventory {

inline constexpr engine::Event<> MergeAllSuccess = "MergeAllSuccess";

} // namespace duskhold::ItemInventory
