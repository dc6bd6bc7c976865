/// The icon cell: one currency, item, card or relic on its rarity's plate, with its amount. A tap explains it.
#pragma once

#include "core/economy/resource.h"
#include "ui/theme/theme.h"

namespace duskhold {

class IconView : public engine::WidgetOf<IconView, engine::Button> {
public:
    explicit IconView(float size = Theme::IconSize::Cell) : size(size) {}

    /// With `removeIfNumberEqualOne`, a single item, card or relic shows no amount.
    virtual void SetData(const Resource& resource, bool removeIfNumberEqualOne = true);
    const std::optional<Resource>& GetResource() const { return resource; }

    /// Runs on a tap in place of `ShowInfo`'s modal; an empty one brings the modal back.
    void SetCallBack(std::function<void()> onClick) { callBackOnClick = std::move(onClick); }
    void ShowInfo();

    // All but the first-clear label are cleared when the view is hidden.
    void SetClaimLabel(bool shown) { claimLabel->Show(shown); }
    void SetBonusLabel(bool shown) { bonusLabel->Show(shown); }
    void SetFirstLabel(bool shown) { firstLabel->Show(shown); }
    void SetDarkBackgroundLabel(bool shown) { darkBackground->Show(shown); }

protected:
    void OnAttach() override;
    void OnDisable() override;

    engine::Ref<engine::Label> value;

private:
    engine::Image& AddShade(std::string name);
    engine::Widget& AddTag(std::string name, Theme::Tone tone, std::string_view textKey);

    float size;
    std::optional<Resource> resource;
    std::function<void()> callBackOnClick;
    engine::Ref<engine::Image> rarityFrame;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> cardRarity;
    engine::Ref<engine::Image> gradeIcon;
    engine::Ref<engine::Widget> claimLabel;
    engine::Ref<engine::Widget> bonusLabel;
    engine::Ref<engine::Widget> firstLabel;
    engine::Ref<engine::Widget> darkBackground;
};

/// Opens the information on an item that the player need not own.
void ShowItemPreview(const Resource& item);

} // namespace duskhold
