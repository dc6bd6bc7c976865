/// Balances and prices: the bars at the top of a screen, and the tags and buttons that say what something costs.
#pragma once

#include "core/economy/resource.h"
#include "core/text/number_text.h"
#include "ui/theme/theme.h"

namespace duskhold {

class ProgressView;

/// Follows one balance while it is shown. Where the shop sells that currency, a tap opens its packs.
class MoneyBarView : public engine::WidgetOf<MoneyBarView, engine::Button> {
public:
    /// With `None` it shows whatever `SetData` gives it.
    explicit MoneyBarView(MoneyType moneyType = MoneyType::None) : moneyType(moneyType) {}

    void SetData(const Resource& shown);
    /// A short pulse, as when coins arrive.
    void ScaleIcon();
    engine::Image& Icon() const { return *icon; }
    bool IsTappable() const override { return sellsPacks; }

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateNumber();

    Resource resource;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Label> value;

private:
    void UpdateView();

    MoneyType moneyType;
    engine::Ref<engine::Image> icon;
    bool sellsPacks = false;
};

/// Stamina out of its maximum and, while it is short, the time until the next point.
class StaminaView final : public engine::WidgetOf<StaminaView, MoneyBarView> {
public:
    StaminaView() : WidgetOf(MoneyType::Stamina) {}

private:
    void OnAttach() override;
    void UpdateNumber() override;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Widget> progessLayout;
    engine::Ref<ProgressView> view;
};

/// A price or a requirement: an icon and an amount.
class MoneyBarRequireView final : public engine::WidgetOf<MoneyBarRequireView> {
public:
    /// With `isShowWithCurrent` it reads "balance/need", green or red, and follows the balance.
    explicit MoneyBarRequireView(bool isShowWithCurrent = false) : isShowWithCurrent(isShowWithCurrent) {}

    /// Without a resource it hides.
    void SetData(const std::optional<Resource>& required);
    /// The amount behind the sign of `type`, or the word for the maximum.
    void SetData(const std::optional<Resource>& required, bool isMax);
    const std::optional<Resource>& GetResource() const { return resource; }

    RequireViewType type = RequireViewType::Mul;
    RoundingType roundingType = RoundingType::Rounding;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();
    void ShowIconOf(const std::optional<Resource>& required);

    bool isShowWithCurrent;
    std::optional<Resource> resource;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> value;
};

/// A button that says what it costs: `parent.AddChild<PriceButton>("buy_btn", text).SetPrice(price)`.
class PriceButton final : public engine::WidgetOf<PriceButton, Theme::TextButton> {
public:
    explicit PriceButton(std::string text = {}, Theme::Tone tone = Theme::Tone::Green, bool isShowWithCurrent = false)
        : WidgetOf(std::move(text), tone), isShowWithCurrent(isShowWithCurrent) {}

    PriceButton& SetPrice(const std::optional<Resource>& amount) { return price->SetData(amount), *this; }
    MoneyBarRequireView& Price() const { return *price; }

private:
    void OnAttach() override;

    bool isShowWithCurrent;
    engine::Ref<MoneyBarRequireView> price;
};

/// Adds the bar of a currency, or the stamina bar, named "money_" and the type's name.
MoneyBarView& AddMoneyBar(Theme::Parent parent, MoneyType type);

} // namespace duskhold
