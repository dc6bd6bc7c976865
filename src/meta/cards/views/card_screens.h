/// The card screens: the inventory with the equipment slots and every card, the window of one card in which it is
/// raised a star and equipped, and the information window that rewards and the battle's lists open.
#pragma once

#include "engine/base/event.h"
#include "meta/cards/card_events.h"
#include "meta/cards/views/card_face.h"
#include "ui/widgets/lists.h"

namespace duskhold {

struct CardUpgradeProperties {
    int id = 0;
};

struct CardInfoViewGachaProperty {
    int id = 0;
};

/// One equipment slot: its card, an empty mark, or a lock with the stage that opens it. While a card waits for a
/// full slot, each open slot offers to swap.
class CardEquipmentView final : public engine::WidgetOf<CardEquipmentView> {
public:
    CardEquipmentView(int index, int cardId, bool isEquipmentIap, int iapIndexId)
        : index(index), cardId(cardId), isEquipmentIap(isEquipmentIap), iapIndexId(iapIndexId) {}

    /// The slot row whose milestone the view names: views after the premium slot are one place further on.
    int LastIndex() const { return iapIndexId < index ? index - 1 : index; }
    bool IsValid() const;
    bool IsLocked() const;
    int CardId() const { return cardId; }

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();
    void OnClickBtn();
    void OfferSwap(const SwapCardInventoryDelivery& delivery);
    engine::Task<> Swap(SwapCardInventoryDelivery delivery);

    int index;
    int cardId;
    bool isEquipmentIap;
    int iapIndexId;
    engine::Ref<CardTemplateView> view;
    engine::Ref<engine::Widget> empty, lockObj;
    engine::Ref<engine::Label> unlockSlotTxt;
    engine::Ref<engine::Widget> swapCard;
};

/// The row of slots, rebuilt from the saved cards whenever they change.
class ScrollerCardEquipView final : public engine::WidgetOf<ScrollerCardEquipView> {
public:
    /// The regular slot views: one for each row of the slot table.
    static int RegularViews();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitCardEquip();

    engine::Ref<engine::Widget> row;
    engine::Ref<engine::Widget> swapBtn;
};

/// "screen_card_inventory".
class ScreenCardInventory final : public ModalCommon {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshCount();

    engine::Ref<engine::Label> ownedTxt;
};

/// "screen_card_upgrade_equip".
class ScreenCardUpgrade final : public ModalGeneric<CardUpgradeProperties> {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPropertySet() override;
    void UpdateView();
    void OnUpgrade();
    void Equip();
    void UnEquip();

    engine::Ref<engine::Widget> face;
    engine::Ref<engine::Label> cardNameTxt, describeTxt, levelTxt;
    engine::Ref<engine::Widget> upgradeBtn, maxLevel, equipBtn, unEquipBtn, gotoShopBtn;
};

/// "screen_card_info": the card alone, with nothing to change: its face, its name and what it does at its star, or
/// at the first star when the player does not own it.
class ScreenCardInfoViewGacha final : public ModalGeneric<CardInfoViewGachaProperty> {
private:
    void OnAttach() override;
    void OnPropertySet() override;
    void UpdateView();

    int id = 0;
    engine::Ref<engine::Widget> cardView;
    engine::Ref<engine::Label> rarityTxt, describeTxt;
};

/// One face of the battle's list: the card as it stands, without the marks of the inventory. A tap shows it.
class CardViewIngame final : public engine::WidgetOf<CardViewIngame> {
public:
    void SetData(int cardId);
    void UpdateView();
    int Id() const { return id; }

private:
    void OnAttach() override;

    int id = 0;
    engine::Ref<CardTemplateView> view;
};

/// The equipped cards, to be looked at during a battle, or a word that there are none.
class ScrollerCardIngame final : public engine::WidgetOf<ScrollerCardIngame> {
public:
    void SetEmpty(bool isEnable);
    /// Fills the list from the slots, reusing the faces already made.
    void InitCardEquip();

private:
    void OnAttach() override;

    engine::Ref<engine::Widget> empty, parent;
    ReusedViews<CardViewIngame> views;
};

void RegisterCardScreens();

} // namespace duskhold

namespace duskhold::CardInventory {

/// With the card's id.
inline constexpr engine::Event<int> UpgradeCardSuccess = "UpgradeCardSuccess";
/// Every swap offer ends.
inline constexpr engine::Event<> CancelEquipCard = "CancelEquipCard";
inline constexpr engine::Event<SwapCardInventoryDelivery> SwapEquipCard = "SwapEquipCard";

} // namespace duskhold::CardInventory
