/*
 * Builds the card screens, carries the player's taps to CardService and spreads the results as
 * events. InitCardEquip throws the slot views away and makes them again from the saved slots after
 * each successful change, so a slot view keeps its card for life. Equipping with no free slot is a
 * hand-over: ScreenCardUpgrade emits SwapEquipCard with a callback and closes, the open occupied
 * slots offer a swap, and the tapped one frees itself and calls back with its index.
 * CancelEquipCard ends the offer, and each rebuild of the row sends it. The information window and
 * the battle's list only read the cards.
 */
#include "meta/cards/views/card_screens.h"

#include <fmt/format.h>

#include "core/base/game_constant.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "core/text/format.h"
#include "meta/cards/card_service.h"
#include "meta/shop/quest_growth_fund.h"
#include "meta/shop/views/growth_fund_views.h"
#include "ui/links.h"
#include "ui/windows/go_to_service.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr float SlotWidth = 112;
/// A slot's column is wider than its card, so that the stage under a lock reads on one line and apart from the next.
constexpr float SlotViewWidth = 150;
/// Room under a slot for a card's name on two lines and its fragments.
constexpr float SlotFootHeight = 86;
constexpr float GridWidth = 120;
constexpr int GridColumns = 5;

constexpr Localization::Table Text{"common"};

void Announce(Event<CardEquipOrUnEquipDelivery> event, int index, bool done, int cardId) {
    AppBus().Emit(event, CardEquipOrUnEquipDelivery{index, done, cardId});
}

} // namespace

// One slot.

bool CardEquipmentView::IsValid() const {
    // A regular slot always passes; the premium one passes only while its purchase holds.
    return !isEquipmentIap || CardService::IsPurchasedSlot();
}

bool CardEquipmentView::IsLocked() const {
    // GetCountMax is compared as the highest open index, not as a number of slots: at 3, indices 0
    // to 3 are open and 4 is the first locked.
    return index > CardService::GetCountMax();
}

void CardEquipmentView::OnAttach() {
    AsColumn(Theme::Gap::Small).Width(SlotViewWidth).Align(Anchor::Top);
    Named(fmt::format("slot_{}", index));
    // The marks stand where the card's frame would: the face's name and fragments hang into the foot below.
    Widget& holder = AddChild("holder").Size(SlotWidth, SlotWidth);
    view = holder.AddChild<CardTemplateView>("face", SlotWidth).At(Anchor::Top);
    view->Surface().OnClick([this] { OnClickBtn(); });
    empty = holder.AddChild<Image>("empty", "Graphics/IconCardCommon/slot_empty").Cover();
    lockObj = holder.AddChild<Image>("lock", "Graphics/IconCardCommon/slot_locked").Cover();
    // The face is hidden while a mark shows, and its click surface with it, so each mark carries a
    // button of its own to the same handler.
    for (Widget* mark : {empty.Get(), lockObj.Get()})
        Theme::Audible(mark->AddChild<Button>("slot_btn", "")).Cover().OnClick([this] { OnClickBtn(); });
    Widget& foot = AddChild("foot").Size(SlotViewWidth, SlotFootHeight);
    unlockSlotTxt = Theme::Caption(foot).Named("unlock_stage").FillX().At(Anchor::Top);
    auto& swap = Theme::Button(holder, "swap_btn", Text("equip"), Theme::Tone::Gold).Small();
    swap.At(Anchor::Bottom, {0, 10});
    swapCard = swap;
    UpdateView();
}

// Equip events are not handled here, since the row answers them with new slot views. A raised star
// leaves the card in its slot, so redrawing is enough.
void CardEquipmentView::OnEnable() {
    AppBus().Listen(CardInventory::UpgradeCardSuccess, this, [this](int upgraded) {
        if (IsValid() && cardId != -1 && upgraded == cardId)
            UpdateView();
    });
    AppBus().Listen(CardInventory::SwapEquipCard, this, &CardEquipmentView::OfferSwap);
    AppBus().Listen(CardInventory::CancelEquipCard, this, [this] {
        if (IsValid())
            swapCard->Hide();
    });
}

void CardEquipmentView::OnDisable() {
    AppBus().StopAll(this);
}

// A cardId of -1 means a free slot, which shows the empty mark when open and the lock when not. A
// slot with a card shows its face either way, and the stage text depends on the lock alone.
void CardEquipmentView::UpdateView() {
    swapCard->Hide();
    const bool locked = IsLocked();
    const bool free = cardId == -1;
    empty->Show(free && !locked);
    lockObj->Show(free && locked);
    unlockSlotTxt->SetText(locked ? CardService::GetLocalizeUnlockCardDisplay(LastIndex()) : std::string());
    view->Show(!free);
    if (!free)
        DrawCard(*view, cardId, false, true);
}

void CardEquipmentView::OnClickBtn() {
    if (!IsValid())
        return;
    SoundManager::Play(SoundUI::sfx_ui_select);
    // Asked before the empty check, so that a locked free slot names its milestone instead of
    // staying silent. An open free slot does nothing more than play the sound.
    if (IsLocked())
        return UILoader::ShowNotification(CardService::GetLocalizeUnlockCard(LastIndex()));
    if (cardId == -1)
        return;
    UILoader::ShowModal(ModalKey::CardUpgradeEquip, CardUpgradeProperties{cardId});
}

void CardEquipmentView::OfferSwap(const SwapCardInventoryDelivery& delivery) {
    if (!IsValid() || IsLocked() || cardId == -1)
        return;
    swapCard->Show();
    auto& button = static_cast<Theme::TextButton&>(*swapCard);
    // Each offer replaces the last. If card 7 waits and then card 9, leaving the old handler in
    // place would make one tap run both swaps.
    button.clicked.Clear();
    button.OnClick([this, delivery] { Run(Swap(delivery)); });
}

Task<> CardEquipmentView::Swap(SwapCardInventoryDelivery delivery) {
    swapCard->Hide();
    // The announcement makes the row rebuild its slot views, so what is needed after the wait is
    // kept in locals and in a delivery taken by value, not read from this view.
    const int slot = index;
    const int leaving = cardId;
    const bool done = CardService::UnEquip(slot, leaving);
    Announce(CardInventory::UnEquipCard, slot, done, leaving);
    // Gives the rebuild a frame before the waiting card comes in. With card 4 in slot 2 and card 7
    // waiting, 4 leaves, a frame passes, then equip(2) tries to put 7 there.
    co_await WaitFrames(1);
    delivery.equip(slot);
}

// The row.

int ScrollerCardEquipView::RegularViews() {
    return static_cast<int>(DataManager::CardSlots().dataGroups.size());
}

void ScrollerCardEquipView::OnAttach() {
    AsColumn(Theme::Gap::Small).FillX();
    // The button of the royal slot stands at the end of the heading's line, so that the slots take no more height
    // than their own and the owned cards below keep room for a whole row. The halves either side of the heading share
    // the width equally, which keeps it at the centre.
    Widget& head = Theme::Row(*this, Theme::Gap::Medium).Named("slots_head").FillX();
    head.AddChild("before").FillX();
    Theme::Heading(head, Text("card_slots"));
    Widget& after = head.AddChild("after").FillX().Align(Anchor::Right).Padding({0, 0, Theme::Gap::Large, 0});
    after.AddChild<SlotCardView>("slot_card").AsRow(0);
    // The slots sit in a well of their own, clear of the hall behind them.
    Image& well = Theme::Well(*this).Named("slot_well");
    row = Theme::Row(well, Theme::Gap::Small).Align(Anchor::Top);
    swapBtn = Theme::Tag(*this, Text("swap_hint"), Theme::Tone::Gold).Named("swap_hint");
    swapBtn->Hide();
}

void ScrollerCardEquipView::OnEnable() {
    const auto rebuild = [this](const CardEquipOrUnEquipDelivery& delivery) {
        if (delivery.isSuccess)
            InitCardEquip();
    };
    AppBus().Listen(CardInventory::EquipCard, this, rebuild);
    AppBus().Listen(CardInventory::UnEquipCard, this, rebuild);
    AppBus().Listen(CardInventory::AddSlotCard, this, [this] { InitCardEquip(); });
    AppBus().Listen(CardInventory::PurchasedSlotCard, this, [this] { InitCardEquip(); });
    AppBus().Listen(CardInventory::SwapEquipCard, this, [this] { swapBtn->Show(); });
    AppBus().Listen(CardInventory::CancelEquipCard, this, [this] { swapBtn->Hide(); });
    // Runs after the listeners are in place, so that the CancelEquipCard it sends also hides this
    // row's swap hint.
    InitCardEquip();
}

void ScrollerCardEquipView::OnDisable() {
    AppBus().StopAll(this);
    AppBus().Emit(CardInventory::CancelEquipCard);
}

void ScrollerCardEquipView::InitCardEquip() {
    AppBus().Emit(CardInventory::CancelEquipCard);
    row->RemoveChildren();
    const bool premium = CardService::IsPurchasedSlot();
    // The premium slot takes the highest open index and pushes the locked ones up by one. With
    // GetCountMax at 3 and 6 table rows there are 7 views, premiumIndex is 3 and marker is 2, so
    // LastIndex turns view 4 into row 3. Without the purchase, marker is 9999, beyond the slots,
    // and LastIndex leaves the index as it is.
    const int premiumIndex = premium ? CardService::GetCountMax() : -1;
    const int marker = premium ? premiumIndex - 1 : 9999;
    const int count = RegularViews() + (premium ? 1 : 0);
    const auto& equips = CardService::GetCardEquipDictionary();
    for (int index = 0; index < count; ++index)
        row->AddChild<CardEquipmentView>("slot", index, equips.ValueOr(index, -1), index == premiumIndex, marker);
}

// The inventory.

void ScreenCardInventory::OnAttach() {
    auto& page = Theme::Page(*this, Text("cardequipment"), "Graphics/Backdrops/equipment");
    page.AsColumn(Theme::Gap::Small);
    page.AddChild<ScrollerCardEquipView>("slots");
    ownedTxt = Theme::Heading(page).Named("owned");
    ScrollView& grid = Theme::ScrollList(page).Fill();
    grid.AsGrid(GridColumns * 2, Theme::Gap::Small).Align(Anchor::Top);
    for (const std::vector<int>& cardRow : CardService::GetAllCard(GridColumns * 2))
        for (const int id : cardRow)
            grid.AddChild<CardView>("card", id, CardPick::Inventory, GridWidth);
}

void ScreenCardInventory::OnEnable() {
    for (const AnyEvent event : {AnyEvent(CardInventory::EquipCard), AnyEvent(CardInventory::UpgradeCardSuccess)})
        AppBus().Listen(event, this, [this] { RefreshCount(); });
    RefreshCount();
}

void ScreenCardInventory::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenCardInventory::RefreshCount() {
    int owned = 0;
    // Goes through the table's ids, not the saved list, so a saved card that the table does not
    // name is left out of the count.
    for (const int id : DataManager::Cards().GetListId())
        owned += CardService::GetCard(id) ? 1 : 0;
    ownedTxt->SetText(Format(Text("cards_owned"), owned, DataManager::Cards().dataGroups.size()));
}

// One card's window.

void ScreenCardUpgrade::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Medium);
    container = window;
    Widget& top = Theme::Row(window, Theme::Gap::Large);
    face = top.AddChild("face");
    Widget& about = Theme::Column(top, Theme::Gap::Small);
    cardNameTxt = Theme::Heading(about).AlignLeft().Named("card_name");
    levelTxt = Theme::Text(about).AlignLeft().Named("card_star");
    describeTxt = Theme::Text(about).AlignLeft().Named("card_des");
    Widget& buttons = Theme::Row(window, Theme::Gap::Large);
    upgradeBtn = Theme::Button(buttons, "upgrade_btn", Text("upgrade"), Theme::Tone::Green)
                     .SetIcon(Theme::Glyph("arrow_up"))
                     .OnClick([this] { OnUpgrade(); });
    maxLevel = Theme::Heading(buttons, Text("max")).Named("max_level");
    equipBtn = Theme::Button(buttons, "equip_btn", Text("equip"), Theme::Tone::Blue).OnClick([this] { Equip(); });
    unEquipBtn =
        Theme::Button(buttons, "unequip_btn", Text("unequip"), Theme::Tone::Red).OnClick([this] { UnEquip(); });
    gotoShopBtn =
        Theme::Button(buttons, "goto_shop_btn", Localization::Get("gacha", "go_to_card_draw"), Theme::Tone::Gold)
            .SetIcon(Theme::Glyph("sparkle"))
            .OnClick([] { GoToService::Go(GoToType::GachaCard); });
}

void ScreenCardUpgrade::OnEnable() {
    AppBus().Listen(CardInventory::UpgradeCardSuccess, this, [this] { UpdateView(); });
}

void ScreenCardUpgrade::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenCardUpgrade::OnPropertySet() {
    face->RemoveChildren();
    // A CardView listens for itself, so UpdateView leaves the face alone when the card is raised
    // or equipped.
    face->AddChild<CardView>("card_view", Property.id, CardPick::Inventory, 170);
    UpdateView();
}

void ScreenCardUpgrade::UpdateView() {
    const int id = Property.id;
    const std::optional<CardResource> card = CardService::GetCard(id);
    // The title carries the card's name, while cardNameTxt carries the rarity, from a key such as
    // rarity_2. The cast relies on OnAttach having set container from Theme::Window.
    static_cast<Theme::WindowFrame&>(*container).title->SetText(CardService::GetNameLocalize(id));
    cardNameTxt->SetText(
        Localization::Get("rarity", fmt::format("rarity_{}", static_cast<int>(CardService::GetCardRarity(id)))));
    describeTxt->SetText(CardService::GetStatDesTxt(id));
    // The top is shown as GetLevelMax plus one: a card at star 2 with a GetLevelMax of 4 reads
    // 2/5. A card not owned reads 0, although its face shows star 1.
    levelTxt->SetText(fmt::format("{} {}/{}", Text("star"), card ? card->star : 0, CardService::GetLevelMax(id) + 1));
    const bool max = card && CardService::IsMax(card->star, id);
    // An owned card shows either the upgrade button or the max heading, and either equip or
    // unequip; a card not owned shows the shop button alone.
    upgradeBtn->Show(card && !max);
    maxLevel->Show(max);
    equipBtn->Show(card && !card->isEquipInventory);
    unEquipBtn->Show(card && card->isEquipInventory);
    gotoShopBtn->Show(!card);
}

void ScreenCardUpgrade::OnUpgrade() {
    const int id = Property.id;
    if (!CardService::UpgradeCard(id, true))
        return;
    SoundManager::Play(SoundUI::sfx_ui_card_upgrade);
    UILoader::ShowNotification(Text("upgrade_success"));
    AppBus().Emit(CardInventory::UpgradeCardSuccess, id);
    UpdateView();
}

void ScreenCardUpgrade::Equip() {
    const int id = Property.id;
    const int slot = CardService::GetIndex();
    if (slot == GameConstant::NULL_NUMBER) {
        // Every open slot is taken: the slots offer to swap, and the waiting card goes where the player picks.
        AppBus().Emit(CardInventory::SwapEquipCard, SwapCardInventoryDelivery{[id](int chosen) {
                          // Called from a slot's swap button after this window has been told to
                          // close, so it holds a copy of the id and not this.
                          const bool done = CardService::Equip(chosen, id);
                          if (done)
                              SoundManager::Play(SoundUI::sfx_ui_card_equip);
                          Announce(CardInventory::EquipCard, chosen, done, id);
                      }});
    } else {
        const bool done = CardService::Equip(slot, id);
        if (done)
            SoundManager::Play(SoundUI::sfx_ui_card_equip);
        Announce(CardInventory::EquipCard, slot, done, id);
    }
    // Closes on both paths, even after a failed attempt; a swap is finished on the slot row, not
    // here.
    RunInApp(OnPressPop());
}

void ScreenCardUpgrade::UnEquip() {
    const int id = Property.id;
    const int slot = CardService::GetIndexUnEquip(id);
    if (slot == GameConstant::NULL_NUMBER)
        return UILoader::ShowNotification(Text("unequip_fail"));
    const bool done = CardService::UnEquip(slot, id);
    Announce(CardInventory::UnEquipCard, slot, done, id);
    RunInApp(OnPressPop());
}

// The information window.

void ScreenCardInfoViewGacha::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Small);
    container = window;
    Widget& top = Theme::Row(window, Theme::Gap::Large);
    cardView = top.AddChild("face");
    describeTxt = Theme::Text(top).AlignLeft().Named("card_des");
    // This is the window's own title, and UpdateView writes the card's name into it.
    rarityTxt = window.title;
}

void ScreenCardInfoViewGacha::OnPropertySet() {
    id = Property.id;
    UpdateView();
}

void ScreenCardInfoViewGacha::UpdateView() {
    cardView->RemoveChildren();
    DrawCard(cardView->AddChild<CardTemplateView>("card", 150), id, false, false);
    rarityTxt->SetText(CardService::GetNameLocalize(id));
    describeTxt->SetText(CardService::GetStatDesTxt(id));
    cardView->Show();
}

// The battle's list.

void CardViewIngame::OnAttach() {
    view = AddChild<CardTemplateView>("face", SlotWidth);
    view->Surface().OnClick([this] {
        SoundManager::Play(SoundUI::sfx_ui_select);
        // The id is read at the tap, so a face reused for another card opens that one.
        UILoader::ShowModal(ModalKey::CardInfo, CardInfoViewGachaProperty{id});
    });
}

void CardViewIngame::SetData(int cardId) {
    id = cardId;
    Named(fmt::format("card_{}", id));
    UpdateView();
}

void CardViewIngame::UpdateView() {
    DrawCard(*view, id, false, false);
    // Has to follow DrawCard, which shows the icon again for an owned card.
    view->HideSubAmount();
}

void ScrollerCardIngame::OnAttach() {
    AsColumn(Theme::Gap::Medium).FillX();
    empty = Theme::Text(*this, Text("no_card_equipped")).Named("empty");
    parent = Theme::Grid(*this, 5, Theme::Gap::Small);
    views.name = "card_face";
    InitCardEquip();
}

void ScrollerCardIngame::SetEmpty(bool isEnable) {
    empty->Show(isEnable);
}

// Nothing here listens for events, so the list changes only when this is called again. Free slots
// have no entry, so an empty map means that no card is equipped.
void ScrollerCardIngame::InitCardEquip() {
    const auto& equips = CardService::GetCardEquipDictionary();
    SetEmpty(equips.empty());
    std::vector<int> ids;
    for (const auto& [slot, cardId] : equips)
        ids.push_back(cardId);
    views.Show(*parent, ids, [](CardViewIngame& face, int cardId) { face.SetData(cardId); });
}

void RegisterCardScreens() {
    UILoader::Register<ScreenCardInventory>(ModalKey::CardInventory);
    UILoader::Register<ScreenCardUpgrade>(ModalKey::CardUpgradeEquip);
    UILoader::Register<ScreenCardInfoViewGacha>(ModalKey::CardInfo);
    // Lets other code open the information window with an id alone. The link is set here, so
    // registration has to come before its first use.
    UiLinks::Cards().showInfo = [](int id) { UILoader::ShowModal(ModalKey::CardInfo, CardInfoViewGachaProperty{id}); };
}

} // namespace duskhold
