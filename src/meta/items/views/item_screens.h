/// The equipment between battles: the inventory with the hero's four slots and his power, the window of one item in
/// which it is equipped and its slot levelled, and the fusion of three items into a rarer one.
#pragma once

#include "core/economy/resource.h"
#include "ui/screen.h"

namespace duskhold {

class IconView;
class MoneyBarRequireView;

/// The hero's health and attack with what he carries.
struct HeroPower {
    float health = 0;
    float attack = 0;
};
HeroPower HeroShowStatOutGame();

/// One item: its face, a mark while it is equipped, and a red dot when its level can be bought.
class ItemHeroView final : public engine::WidgetOf<ItemHeroView> {
public:
    ItemHeroView(ItemResource item, std::function<void()> onClick, float size = Theme::IconSize::Cell)
        : itemResource(std::move(item)), onClick(std::move(onClick)), size(size) {}

private:
    void OnAttach() override;

    ItemResource itemResource;
    std::function<void()> onClick;
    float size;
};

/// "screen_item_inventory".
class ScreenItemInventory final : public ModalCommon {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void MergeAll();

    int itemFilter = 0;
    engine::Ref<engine::DioramaView> heroPreview;
    engine::Ref<engine::Widget> slots;
    engine::Ref<engine::Label> healthTxt;
    engine::Ref<engine::Label> damageTxt;
    engine::Ref<engine::ScrollView> loopList;
    engine::Ref<engine::Widget> empty;
};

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
    engine::Ref<engine::Widget> equipBtn;
    engine::Ref<engine::Widget> equippedTag;
    engine::Ref<Theme::TextButton> upgradeBtn;
    engine::Ref<engine::Widget> requireContainer;
    std::vector<engine::Ref<MoneyBarRequireView>> requireViews;
    engine::Ref<engine::Label> maxLevel;
};

/// "screen_item_fusion": the main item and its two foods, and what the inventory offers for them.
class ScreenItemFusion final : public ModalCommon {
private:
    void OnAttach() override;
    void OnDisable() override;
    void UpdateFusionView();
    void Pick(const ItemResource& item);
    void OnClickFusion();
    void OnClickMergeAll();

    engine::Ref<engine::Widget> slotRow;
    engine::Ref<engine::Label> previewShow;
    engine::Ref<engine::Widget> fusionBtn;
    engine::Ref<engine::ScrollView> candidates;
};

struct ItemDownProperty {
    ItemResource itemDownGrade;
};

/// "screen_item_grade_down": the refunds of an item, its own levels and its upgrade counts, each with a before and an
/// after. Nothing in the game opens it yet. It closes once the pop-up of a refund it paid has been dismissed.
class ScreenItemDown final : public ModalGeneric<ItemDownProperty> {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPropertySet() override;
    void UpdateView();
    void OnRewardClosed();

    engine::Ref<engine::Widget> downLevelContainer;
    engine::Ref<engine::Widget> downGradeContainer;
    engine::Ref<engine::Widget> levelRefund;
    engine::Ref<engine::Widget> gradeRefund;
    engine::Ref<engine::Widget> levelConfirm;
    engine::Ref<engine::Widget> gradeConfirm;
    engine::Ref<engine::Label> levelNothing;
    engine::Ref<engine::Label> gradeNothing;
    /// Set by a refund of this window, so that only its own pop-up closes it.
    bool paid = false;
};

void RegisterItemScreens();

} // namespace duskhold
