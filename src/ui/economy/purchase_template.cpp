/*
 * Shows one offer of a shop with whichever button fits its state. `OnAttach` creates a button for
 * each way of paying, one for a locked offer and a sold-out line, all hidden; `SetData` then shows
 * at most one of them. What the buttons do is bound apart from the data, through `InitButtons` and
 * `OnLockedPress`, so an offer can be refreshed without binding them again.
 */
#include "ui/economy/purchase_template.h"

#include "core/events/events.h"
#include "core/text/localization.h"

namespace duskhold {

using namespace engine;

void PurchaseTemplate::OnAttach() {
    AsColumn(Theme::Gap::Medium).FillX();
    // The value tag heads the face in its flow, under the pack's picture, so that it covers neither the picture nor the
    // name beside whatever length its words have.
    discountIap = Theme::Tag(*this, {}, Theme::Tone::Red).Named("discount");
    discountIap->SetOpacity(0);
    packName = Theme::Heading(*this);
    rewardsView = AddChild<RewardsView>("rewards", Theme::IconSize::Large).FillX();
    // The last argument makes the price read as balance and need, coloured by whether the player
    // can afford it.
    purchaseWithCurrencyBtn = AddChild<PriceButton>("currency_btn", "", Theme::Tone::Green, true).Hidden();
    adsPurchaseBtn = Theme::Button(*this, "ads_btn", {}, Theme::Tone::Blue).SetIcon(Theme::Glyph("video")).Hidden();
    freePurchaseBtn = Theme::Button(*this, "free_btn", {}, Theme::Tone::Gold).Hidden();
    purchaseIAPBtn = Theme::Button(*this, "take_btn", Localization::Get("common", "collect")).Hidden();
    lockedBtn = Theme::Button(*this, "locked_btn", Localization::Get("common", "locked"), Theme::Tone::Grey)
                    .SetIcon(Theme::Glyph("lock"))
                    .Hidden();
    hide = Theme::Heading(*this, Localization::Get("common", "sold_out")).Named("sold_out").Hidden();
}

void PurchaseTemplate::SetData(const Offer& offer) {
    // Only a value above 1 is told: 3 gives "×3" and the word after it, 1 an empty text.
    sale = offer.sale;
    // Without a value to tell, the tag says nothing and only keeps its line.
    discountIap->Owner().GetInChildren<Label>()->SetText(
        sale > 1 ? "×" + ToText(sale) + " " + Localization::Get("common", "value") : std::string());
    Theme::SetShrinkingText(*packName, offer.localize, nameRoom);
    rewardsView->InitOrUpdateView(offer.rewards);

    // An active, unlocked offer of type `Ads` shows the video button alone. A locked one shows
    // only the locked button, whether active or not, and one neither active nor locked shows as
    // sold out.
    const auto offered = [&](PurchaseType type) {
        return offer.activePack && !offer.locked && offer.purchaseType == type;
    };
    purchaseWithCurrencyBtn->SetPrice(offer.require).Show(offered(PurchaseType::Currency));
    adsPurchaseBtn->SetText(offer.count).Show(offered(PurchaseType::Ads));
    freePurchaseBtn->SetText(Localization::Get("common", "free") + " " + offer.count).Show(offered(PurchaseType::Free));
    purchaseIAPBtn->Show(offered(PurchaseType::IAP));
    lockedBtn->Show(offer.locked);
    hide->Show(!offer.activePack && !offer.locked);
}

void PurchaseTemplate::PutValueTagIn(Widget& place) {
    // Only the parent changes. `discountIap` still refers to the tag, so `SetData` goes on writing
    // its text in the new place.
    discountIap->Owner().SetParent(Ref<Object>(&place.Owner()), Keep::LocalPlace);
}

void PurchaseTemplate::InitButtons(Action adsAction, Action purchaseCurrencyAction, Action iapAction,
                                   Action freeAction) {
    const auto bind = [](Button& button, Action action) {
        // Handlers add up, so binding a reused template again without this would run the old
        // purchase along with the new one.
        button.clicked.Clear();
        Theme::Audible(button).OnClick(std::move(action));
    };
    bind(*adsPurchaseBtn, std::move(adsAction));
    bind(*purchaseWithCurrencyBtn, std::move(purchaseCurrencyAction));
    bind(*purchaseIAPBtn, std::move(iapAction));
    bind(*freePurchaseBtn, std::move(freeAction));
}

void PurchaseTemplate::OnLockedPress(Action action) {
    // Bound here because `InitButtons` leaves this button out; a new action replaces the last.
    lockedBtn->clicked.Clear();
    Theme::Audible(*lockedBtn).OnClick(std::move(action));
}

StarRating::StarRating() {
    Size(Theme::IconSize::Large).SetActive(false);
    // The rating is the star's place among its siblings, counted from 1: index 0 sends 1, index 4
    // sends 5. Another child placed before the stars would shift every rating.
    Theme::Audible(*this).OnClick([this] { AppBus().Emit(PickStar, Owner().SiblingIndex() + 1); });
}

} // namespace duskhold
