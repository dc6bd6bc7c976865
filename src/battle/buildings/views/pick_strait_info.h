/// The card of the option that is chosen in the picker: what it is, how the building's numbers would change, and the
/// button that buys it.
#pragma once

#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "engine/base/event.h"
#include "ui/screen.h"

namespace duskhold {

class PickStraitInfo final : public engine::WidgetOf<PickStraitInfo>, public IPressPopHandler {
public:
    /// `close` is what its cross does.
    explicit PickStraitInfo(std::function<void()> close) : close(std::move(close)) {}

    /// Shows the option of the request. `bought` runs once it has been bought.
    void SetData(const PickStraitProperty& request, const TraitInfoContainer& card, std::function<void()> bought);

    /// Buys the option, or tells the player why not.
    void OnBuild();
    /// The same without a word. Answers whether it was bought.
    bool OnBuildTut();
    /// What a tutorial points at.
    engine::Ref<engine::Widget> BuildButton() const;
    /// The building whose option it shows.
    int UniqueId() const { return uniqueId; }
    /// Puts the card away and leaves the ring open.
    engine::Task<> OnPressPop() override;

private:
    void OnAttach() override;
    void ShowChanges(const BuildingDataContainer& building, const StraitInfo& next);
    void UpdateCost();

    std::function<void()> close;
    std::function<void()> actionBought;
    PickStraitProperty request;
    std::optional<TraitInfoContainer> option;
    int uniqueId = NoBattleId;
    Trait strait = Trait::None;
    bool isLock = false;

    engine::Ref<engine::Label> nameTxt;
    engine::Ref<engine::Label> levelTxt;
    engine::Ref<engine::Label> desLocalize;
    engine::Ref<engine::Widget> changes;
    engine::Ref<Theme::TextButton> buildBtn;
    engine::Ref<engine::Widget> price;
    engine::Ref<engine::Label> coinTxt;
};

} // namespace duskhold

namespace duskhold::Battle {

inline constexpr engine::Event<duskhold::Trait> PickStraitFail = "PickStraitFail";

} // namespace duskhold::Battle
