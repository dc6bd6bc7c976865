/// The face of one card, drawn alike in the inventory, the slots, the card's window and the battle's pause: its
/// picture in its rarity's frame, its star, its name, its fragments, and the marks for equipped, not owned and ready
/// to be raised.
#pragma once

#include "ui/screen.h"

namespace duskhold {

/// What a tap on a face or a slot does.
enum class CardPick { Inventory, QuickPick };

class CardTemplateView final : public engine::WidgetOf<CardTemplateView> {
public:
    explicit CardTemplateView(float width = 132) : width(width) {}

    struct Look {
        int star = 1;
        bool isEquip = false;
        bool isLock = false;
        std::string iconPath, borderPath, levelPath, nameLocalize;
        bool canUpgrade = false;
    };
    void SetData(const Look& look);
    /// The fragment bar and its text; "Max" at the top star of an owned card.
    void ShowAmount(float progress, const std::string& text, bool isMax);
    void HideSubAmount();
    /// The click surface.
    engine::Button& Surface() const { return *showInfoBtn; }

private:
    void OnAttach() override;

    float width;
    bool isLock = false;
    engine::Ref<engine::Button> showInfoBtn;
    engine::Ref<engine::Image> icon, frame, levelBorder, lockIcon;
    engine::Ref<engine::Label> name, level, progressLevelTxt;
    engine::Ref<engine::Slider> sliderProgress;
    engine::Ref<engine::Widget> containerAmount, subAmount, hide, canUpgradeObj;
};

/// A face bound to a card, which redraws itself when that card is equipped, unequipped or raised.
class CardView final : public engine::WidgetOf<CardView> {
public:
    CardView(int id, CardPick cardPick = CardPick::Inventory, float width = 132)
        : id(id), cardPick(cardPick), width(width) {}

    void SetData(int cardId);
    void UpdateView();
    /// Equips in the lowest free slot, or unequips, at once.
    void QuickEquip();
    int Id() const { return id; }
    CardTemplateView& Face() const { return *view; }

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    int id;
    CardPick cardPick;
    float width;
    engine::Ref<CardTemplateView> view;
};

/// Draws the face of a card as it stands, owned or not.
void DrawCard(CardTemplateView& face, int cardId, bool markEquipped, bool markUpgrade);

} // namespace duskhold
