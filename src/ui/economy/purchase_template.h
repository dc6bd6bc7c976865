/// Faces that the shop and the rating prompt fill: the buy area of a pack, and one star of a rating.
#pragma once

#include "engine/base/event.h"
#include "ui/economy/money_bar.h"
#include "ui/economy/rewards_view.h"

namespace duskhold {

/// A pack's name and rewards over exactly one way to take it, over a notice that it is sold out, or over a grey
/// locked button that says why it cannot be had yet.
class PurchaseTemplate final : public engine::WidgetOf<PurchaseTemplate> {
public:
    struct Offer {
        PurchaseType purchaseType = PurchaseType::None;
        bool activePack = true;
        /// Not to be had yet: no way to take it shows, and the locked button stands in their place.
        bool locked = false;
        std::string localize;
        /// Such as the claims left out of those allowed.
        std::string count;
        std::optional<Resource> require;
        /// How many times its price the pack is worth.
        float sale = 1;
        std::vector<Reward> rewards;
    };
    using Action = std::function<void()>;

    void SetData(const Offer& offer);
    /// The width that the pack's name has on one line; a name too long for it even when shrunk takes two.
    PurchaseTemplate& NameRoom(float width) { return nameRoom = width, *this; }
    /// Any may be empty. They take the place of those given before.
    void InitButtons(Action adsAction, Action purchaseCurrencyAction, Action iapAction, Action freeAction);
    /// What a press on the locked button does, such as telling where the pack unlocks.
    void OnLockedPress(Action action);
    /// The value tag goes from the head of the face into `place`, such as the room beside the pack's picture.
    void PutValueTagIn(engine::Widget& place);
    /// Shows the value tag if the pack is worth more than its price. Without it the face keeps the tag's room, so that
    /// the names and rewards of the cards side by side stay in line.
    void ShowDiscountIap() { discountIap->SetOpacity(sale > 1 ? 1.f : 0.f); }

private:
    void OnAttach() override;

    engine::Ref<engine::Label> packName;
    engine::Ref<RewardsView> rewardsView;
    engine::Ref<engine::Widget> discountIap;
    engine::Ref<PriceButton> purchaseWithCurrencyBtn;
    engine::Ref<Theme::TextButton> adsPurchaseBtn;
    engine::Ref<Theme::TextButton> freePurchaseBtn;
    engine::Ref<Theme::TextButton> purchaseIAPBtn;
    engine::Ref<Theme::TextButton> lockedBtn;
    engine::Ref<engine::Widget> hide;
    float sale = 1;
    float nameRoom = engine::Text::Unlimited;
};

/// One star of a rating.
class StarRating final : public engine::WidgetOf<StarRating, engine::Button> {
public:
    /// On the application's bus at a tap, with the star's place among its siblings, from 1.
    static constexpr engine::Event<int> PickStar = "PickStar";

    StarRating();

    void SetActive(bool lit) { SetPicture(Theme::Glyph(lit ? "star" : "star_empty")); }
};

} // namespace duskhold
