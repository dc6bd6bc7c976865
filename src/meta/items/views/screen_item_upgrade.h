/// The window of one item, in which it is equipped and its slot levelled.
#pragma once

#include "core/economy/resource.h"
#include "engine/base/event.h"
#include "ui/screen.h"

namespace duskhold {

class MoneyBarRequireView;

struct ItemUpgradeProperties {
    int id = 0;
    int inventoryId = 0;
};

/// "screen_item_upgrade": one item.
class ScreenItemUpgrade final : public ModalGeneric<ItemUpgradeProperties> {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPropertySet() override;
    void UpdateView();
    void Equip();
    void Upgrade();

    engine::Ref<engine::Widget> face;
    engine::Ref<engine::Label> rarityTxt;
    engine::Ref<engine::Label> levelTxt;
    engine::Ref<engine::Label> desStatTxt;
    engine::Ref<engine::Label> perkTxt;
    engine::Ref<engine::Widget> equipBtn, gotoShopBtn, fusionBtn;
    engine::Ref<engine::Widget> equippedTag;
    engine::Ref<Theme::TextButton> upgradeBtn;
    engine::Ref<engine::Widget> requireContainer;
    std::vector<engine::Ref<MoneyBarRequireView>> requireViews;
    engine::Ref<engine::Label> maxLevel;
};

} // namespace duskhold

namespace duskhold::ItemInventory {

/// With the upgraded item's inventory id.
inline constexpr engine::Event<int> UpgradeItemSuccess = "UpgradeItemSuccess";
inline constexpr engine::Event<> EquipItemWeapon = "EquipItem";

} // namespace duskhold::ItemInventory
