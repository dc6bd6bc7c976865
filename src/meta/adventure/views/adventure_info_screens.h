/// The windows around the adventure's node map that change nothing on it: what the passes would pay now, with the
/// passes themselves, the relics with the number held and a purchase for gems, and the shrines of the map.
#pragma once

#include "core/economy/resource.h"
#include "ui/screen.h"

namespace duskhold {

class PriceButton;
class RewardsView;

/// What the passes would pay now. It closes whenever a reward window closes, so a pass taken ends on the climb.
class ScreenAdventurePass final : public ModalCommon {
    void OnAttach() override;
    void OnEnable() override;
    void OnCreate() override;
    void OnDestroy() override;
    void Refresh();

    engine::Ref<RewardsView> rewardsView;
    engine::Ref<engine::Widget> emptyObject;
    /// Shown only without the diamond pass.
    std::vector<engine::Ref<engine::Widget>> disableObject;
    engine::Ref<engine::Widget> heldObject;
    bool closing = false;
};

/// One relic of the relic window.
class RelicItemView final : public engine::WidgetOf<RelicItemView> {
public:
    void SetData(int id);
    void BuyRelic();
    void UpdateUI() { SetData(relicId); }

private:
    void OnAttach() override;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> name;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Label> number;
    engine::Ref<PriceButton> buyButton;
    int relicId = 0;
    Resource require;
};

class ScreenAdventureRelicInfo final : public ModalCommon {
    void OnAttach() override;
    void OnEnable() override;

    engine::Ref<engine::Widget> itemAnchor;
    std::vector<engine::Ref<RelicItemView>> allItems;
};

class ShrineItemView;

/// Every shrine of the node map with those taken: never tappable, without prices; one not taken, or on a row not yet
/// reached, is greyed, and those of rows above the present one show the lock.
class ScreenAdventureShrineInfo final : public ModalCommon {
    void OnAttach() override;
    void OnEnable() override;

    struct Item {
        engine::Ref<ShrineItemView> view;
        /// The shrine's index in the season's template, and its row.
        int index = 0;
        int order = 0;
    };
    engine::Ref<engine::Widget> itemAnchor;
    std::vector<Item> allItems;
};

/// The buttons of the climb that open these windows.
void AddAdventureInfoButtons(engine::Widget& page);
void RegisterAdventureInfoScreens();

} // namespace duskhold
