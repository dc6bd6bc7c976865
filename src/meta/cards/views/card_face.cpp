/*
 * Draws a card's face and keeps it up to date. DrawCard reads the card's present state from
 * CardService and hands it to CardTemplateView, which displays what it is given; CardView adds the
 * id, the event listeners and the tap. A tap opens the card's window or, with QuickPick, equips or
 * unequips at once and emits the result, which makes the enabled CardViews of that id redraw.
 * SetData has to run before ShowAmount and HideSubAmount, since it stores the lock that ShowAmount
 * reads and decides anew whether the fragment icon shows.
 */
#include "meta/cards/views/card_face.h"

#include "meta/cards/views/card_screens.h"

#include "core/base/game_constant.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "meta/cards/card_events.h"
#include "meta/cards/card_service.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using namespace engine;

namespace {
/// The frame stands upright in a square, and the picture fills its window.
constexpr float PictureShare = 0.66f;
constexpr float NameHeight = 50;
} // namespace

void CardTemplateView::OnAttach() {
    AsColumn(Theme::Gap::Small).Width(width);
    showInfoBtn = Theme::Audible(AddChild<Button>("card_btn", "")).Size(width, width);
    frame = showInfoBtn->AddChild<Image>("frame").Cover();
    icon = frame->AddChild<Image>("icon").At(Anchor::Centre).Size(width * PictureShare);
    // Room for two lines, so that faces side by side keep their frames and bars level whatever their names.
    name = Theme::Caption(*this).Named("name").FillX().MinSize(0, NameHeight);
    levelBorder = frame->AddChild<Image>("level_border").At(Anchor::TopLeft, {-6, -6}).Size(40, 40);
    level = Theme::Value(*levelBorder).Named("level").Cover();
    hide = Theme::Tag(*frame, Localization::Get("common", "equipped"), Theme::Tone::Green).At(Anchor::Centre);
    lockIcon = frame->AddChild<Image>("lock", Theme::Glyph("lock")).At(Anchor::TopRight, {4, -4}).Size(36, 36);
    canUpgradeObj = Theme::Dot(*frame).Named("can_upgrade");
    containerAmount = AddChild("amount").AsColumn(0).FillX();
    sliderProgress = Theme::ProgressBar(*containerAmount, Theme::Tone::Violet).FillX();
    progressLevelTxt = Theme::Caption(*sliderProgress).Named("fragments").Cover();
    subAmount = containerAmount->AddChild<Image>("fragment_icon", "Graphics/IconCardCommon/card_fragment")
                    .At(Anchor::Left, {-10, 0})
                    .Size(30, 30);
}

void CardTemplateView::SetData(const Look& look) {
    isLock = look.isLock;
    canUpgradeObj->Show(look.canUpgrade);
    name->SetText(look.nameLocalize);
    level->SetText(std::to_string(look.star));
    levelBorder->SetPicture(look.levelPath);
    frame->SetPicture(look.borderPath);
    icon->SetPicture(look.iconPath);
    hide->Show(look.isEquip);
    lockIcon->Show(look.isLock);
    icon->SetGrey(look.isLock);
    // A face that is drawn again for an owned card shows its fragments again, whatever it showed before.
    subAmount->Show(!look.isLock);
}

void CardTemplateView::ShowAmount(float progress, const std::string& text, bool isMax) {
    containerAmount->Show();
    // A locked face does not read as max, even if isMax is passed.
    progressLevelTxt->SetText(isMax && !isLock ? Localization::Get("common", "max") : text);
    // A progress of 1.5 is drawn as 1, a full bar, and a locked face is drawn at 0 whatever was
    // passed.
    sliderProgress->SetValue(isLock ? 0 : std::min(progress, 1.f));
}

void CardTemplateView::HideSubAmount() {
    subAmount->Hide();
}

void DrawCard(CardTemplateView& face, int cardId, bool markEquipped, bool markUpgrade) {
    const std::optional<CardResource> card = CardService::GetCard(cardId);
    // Without a saved entry the face shows star 1 under the lock.
    const int star = card ? card->star : 1;
    face.SetData({.star = star,
                  .isEquip = markEquipped && card && card->isEquipInventory,
                  .isLock = !card,
                  .iconPath = CardService::GetIconResourcePath(cardId),
                  .borderPath = CardService::GetIconBorderPath(cardId),
                  .levelPath = CardService::GetIconLevelBorderPath(cardId),
                  .nameLocalize = CardService::GetNameLocalize(cardId),
                  .canUpgrade = markUpgrade && CardService::CanUpgrade(cardId, false)});
    // The unowned branch also clears the text and the bar, because a reused face may still hold
    // those of the card drawn before.
    if (card) {
        face.ShowAmount(CardService::GetProgressLevel(cardId, star, card->number),
                        CardService::GetNumberAndMax(cardId, star, card->number), CardService::IsMax(star, cardId));
    } else {
        face.ShowAmount(0, {}, false);
        face.HideSubAmount();
    }
}

void CardView::OnAttach() {
    view = AddChild<CardTemplateView>("face", width);
    view->Surface().OnClick([this] { OnClick(); });
    Named("card_" + std::to_string(id));
}

void CardView::OnEnable() {
    // Both events are also sent for attempts that failed, so only a success for this id redraws.
    // The id is read when the event arrives, so a later SetData needs no new listeners.
    const auto redraw = [this](const CardEquipOrUnEquipDelivery& delivery) {
        if (delivery.isSuccess && delivery.cardId == id)
            UpdateView();
    };
    AppBus().Listen(CardInventory::EquipCard, this, redraw);
    AppBus().Listen(CardInventory::UnEquipCard, this, redraw);
    AppBus().Listen(CardInventory::UpgradeCardSuccess, this, [this](int upgraded) {
        if (upgraded == id)
            UpdateView();
    });
    // Events sent while the view was disabled were not heard, so the face is drawn afresh here.
    UpdateView();
}

void CardView::OnDisable() {
    // The handlers hold this, so they have to go when the view is disabled.
    AppBus().StopAll(this);
}

void CardView::SetData(int cardId) {
    id = cardId;
    Named("card_" + std::to_string(id));
    UpdateView();
}

void CardView::UpdateView() {
    DrawCard(*view, id, true, true);
}

void CardView::OnClick() {
    SoundManager::Play(SoundUI::sfx_ui_select);
    if (cardPick == CardPick::QuickPick)
        return QuickEquip();
    UILoader::ShowModal(ModalKey::CardUpgradeEquip, CardUpgradeProperties{id});
}

// Goes by the saved flag, not by what the face shows: an equipped card leaves its slot, another
// goes into the slot GetIndex offers. Both lookups answer NULL_NUMBER when there is no slot, and
// then a notice is shown and no event is sent.
void CardView::QuickEquip() {
    const std::optional<CardResource> card = CardService::GetCard(id);
    if (card && card->isEquipInventory) {
        const int slot = CardService::GetIndexUnEquip(id);
        if (slot == GameConstant::NULL_NUMBER)
            return UILoader::ShowNotification(Localization::Get("common", "unequip_fail"));
        const bool done = CardService::UnEquip(slot, id);
        // Sent whether or not the slot changed, with done telling listeners which; the service
        // call comes first so that they redraw from the new state.
        AppBus().Emit(CardInventory::UnEquipCard, CardEquipOrUnEquipDelivery{slot, done, id});
        return;
    }
    const int slot = CardService::GetIndex();
    if (slot == GameConstant::NULL_NUMBER)
        return UILoader::ShowNotification(Localization::Get("common", "equip_fail"));
    const bool done = CardService::Equip(slot, id);
    AppBus().Emit(CardInventory::EquipCard, CardEquipOrUnEquipDelivery{slot, done, id});
}

} // namespace duskhold
