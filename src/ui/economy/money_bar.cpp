/*
 * Shows balances and prices, and keeps them current while they are on screen. A bar listens for
 * `UpdateResource` between enabling and disabling, reads its balance anew at each event and passes
 * it through `SetData` to the virtual `UpdateNumber`, which `StaminaView` replaces to add a
 * maximum and a countdown. `MoneyBarRequireView` shows a need instead, either as a fixed text or
 * measured against the balance, and `PriceButton` carries one inside a button.
 */
#include "ui/economy/money_bar.h"

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/text/color_utils.h"
#include "core/text/localization.h"
#include "core/time/player_time.h"
#include "engine/anim/tween.h"
#include "ui/widgets/button_helpers.h"
#include "ui/widgets/notification.h"
#include "ui/widgets/progress_view.h"

namespace duskhold {

using namespace engine;

namespace {

std::string PackKeyOf(MoneyType type) {
    // A currency without a case here gets an empty key. One that is added needs its case in
    // `PackDotOf` as well if its bar is to carry a red dot.
    switch (type) {
    case MoneyType::Gold: return ModalKey::GoldPack;
    case MoneyType::Gem: return ModalKey::GemPack;
    case MoneyType::Stamina: return ModalKey::OfferStaminaPack;
    default: return {};
    }
}

/// The red dot of a money's packs: a free or video pack left.
std::optional<NotificationType> PackDotOf(MoneyType type) {
    switch (type) {
    case MoneyType::Gold: return NotificationType::ShopGoldPack;
    case MoneyType::Gem: return NotificationType::ShopGemPack;
    case MoneyType::Stamina: return NotificationType::ShopStaminaPack;
    default: return {};
    }
}

std::string Exact(float amount) {
    // Unrounded, because two rounded numbers around a slash could look equal while the balance is
    // still short.
    return U::FormatNumber(amount, RoundingType::NotRounding);
}

} // namespace

void MoneyBarView::OnAttach() {
    Height(56);
    frame = Theme::Pill(*this).Margin({22, 0, 0, 0}).MinSize(136, 42).Padding({38, 2, 16, 2});
    value = Theme::Value(*frame).FillX();
    icon = Theme::Icon(*this).At(Anchor::Left);

    const std::string packKey = PackKeyOf(moneyType);
    sellsPacks = UILoader::Exists(packKey);
    if (sellsPacks) {
        // The third padding drops from 16 to 4 to make room for the plus sign at the end of the
        // pill.
        Theme::Icon(frame->Padding({38, 2, 4, 2}), Theme::Glyph("plus_green"), Theme::IconSize::Small);
        Theme::Audible(*this).OnClick(ButtonShowScreenHelper(packKey));
        if (const std::optional<NotificationType> dot = PackDotOf(moneyType))
            With<NotificationView>(*dot,
                                   std::vector<AnyEvent>{MoneyService::UpdateResource, PlayerTime::ResetDailyFeature});
    } else {
        SetSquash(1);
    }
}

void MoneyBarView::OnEnable() {
    AppBus().Listen(MoneyService::UpdateResource, this, &MoneyBarView::UpdateView);
    // Balances may have changed while the bar was hidden and not listening.
    UpdateView();
}

void MoneyBarView::OnDisable() {
    AppBus().StopAll(this);
    Tweens::KillAll(this);
    // A pulse cut off halfway would otherwise leave the icon enlarged when the bar is next shown.
    icon->Owner().SetLocalScale(1);
}

void MoneyBarView::UpdateView() {
    // A bar of type `None` has no balance to read, and must keep what `SetData` gave it through
    // events and enabling.
    if (moneyType != MoneyType::None)
        SetData(MoneyService::GetMoney(moneyType));
}

void MoneyBarView::SetData(const Resource& shown) {
    // Stored before `UpdateNumber`, which takes no argument and reads the amount from here, in
    // `StaminaView` too.
    resource = shown;
    icon->SetPicture(Picture::Find(resource.ResourceKey()));
    UpdateNumber();
}

void MoneyBarView::UpdateNumber() {
    value->SetText(U::FormatNumber(resource.number));
}

void MoneyBarView::ScaleIcon() {
    // Ends a pulse still under way, so that coins arriving in quick succession do not have several
    // tweens setting one scale. The new one goes from 1 to 1.4 and back, 0.1 seconds each way.
    Tweens::KillAll(this);
    Tweens::Value(this, 1, 1.4f, GameSeconds(0.1f), [this](float scale) {
        icon->Owner().SetLocalScale(scale);
    }).SetLoops(2, LoopKind::Yoyo);
}

void StaminaView::OnAttach() {
    // Has to come first, as it creates the `frame` and `value` used from here on.
    MoneyBarView::OnAttach();
    slider = Theme::ProgressBar(*frame, Theme::Tone::Blue).Cover();
    // Moved to the front of the child list so that it lies behind the number, which was added
    // before it.
    slider->Owner().SetSiblingIndex(0);
    auto& countdown = Theme::Value(*this).SetFontSize(18).At(Anchor::Bottom, {14, 4}).Pivot(Anchor::Centre);
    progessLayout = countdown;
    view = countdown.Owner().Add<ProgressView>(ProgressView::Parts{.timeCountDown = countdown});
}

void StaminaView::UpdateNumber() {
    const int maximum = MoneyService::GetStaminaMax();
    value->SetText(Exact(resource.number) + "/" + std::to_string(maximum));
    slider->SetValue(Fraction(resource.number, static_cast<float>(maximum)));

    // At the maximum there is nothing to count down: the null hides the countdown and also takes
    // the last source away from its view.
    const std::shared_ptr<Progress> regeneration =
        MoneyService::StaminaIsMax() ? nullptr : MoneyService::StaminaProgress();
    progessLayout->Show(regeneration != nullptr);
    view->SetSource(regeneration);
}

void MoneyBarRequireView::OnAttach() {
    AsRow(4);
    icon = Theme::Icon(*this, {}, 38);
    value = Theme::Value(*this);
}

void MoneyBarRequireView::OnEnable() {
    // Without the balance the text depends on the need alone, so there is no event to follow.
    if (isShowWithCurrent) {
        AppBus().Listen(MoneyService::UpdateResource, this, &MoneyBarRequireView::UpdateView);
        UpdateView();
    }
}

void MoneyBarRequireView::OnDisable() {
    AppBus().StopAll(this);
}

void MoneyBarRequireView::UpdateView() {
    // Empty before the first data, and after the overload with `isMax` has set a fixed text.
    if (!resource)
        return;
    // The id is read as a `MoneyType` without a look at the resource's type, so a view made with
    // `isShowWithCurrent` must be given currencies only.
    const float balance = MoneyService::Balance(static_cast<MoneyType>(resource->id));
    // The light shades of the theme, which read in an ink outline on parchment and on night blue alike.
    engine::TextStyle style = value->Style();
    // An exact match is enough: 100/100 is good, 99/100 bad.
    style.color = balance >= resource->number ? Theme::Colors::Good : Theme::Colors::Bad;
    value->SetStyle(style).SetText(Exact(balance) + "/" + Exact(resource->number));
}

void MoneyBarRequireView::SetData(const std::optional<Resource>& required) {
    resource = required;
    // With no resource `UpdateView` leaves the old text standing, which does not show because
    // `ShowIconOf` then hides the whole view.
    if (isShowWithCurrent)
        UpdateView();
    else if (required)
        value->SetText(U::FormatNumber(required->number, roundingType));
    ShowIconOf(required);
}

void MoneyBarRequireView::SetData(const std::optional<Resource>& required, bool isMax) {
    // A fixed text, which a change of the balance must not overwrite.
    resource.reset();
    // The resource is needed even at the maximum: without one the word is set, but `ShowIconOf`
    // hides the view. Type `None` gives the exact number without a sign.
    if (isMax)
        value->SetText(Localization::Get("common", "max"));
    else if (required && type != RequireViewType::None)
        value->SetText(U::GetOperator(type) + U::FormatNumber(required->number, roundingType));
    else if (required)
        value->SetText(Exact(required->number));
    ShowIconOf(required);
}

void MoneyBarRequireView::ShowIconOf(const std::optional<Resource>& required) {
    if (required)
        icon->SetPicture(Picture::Find(required->ResourceKey()));
    Show(required.has_value());
}

void PriceButton::OnAttach() {
    TextButton::OnAttach();
    // Stays hidden until `SetPrice` brings a resource, and hides again when given none.
    price = AddChild<MoneyBarRequireView>("price", isShowWithCurrent).Hidden();
}

MoneyBarView& AddMoneyBar(Theme::Parent parent, MoneyType type) {
    const std::string name = "money_" + EnumName(type);
    // Stamina needs its own class for the maximum and the countdown. It passes its type to the
    // base itself, so only the name is given.
    if (type == MoneyType::Stamina)
        return parent.AddChild<StaminaView>(name);
    return parent.AddChild<MoneyBarView>(name, type);
}

} // namespace duskhold
