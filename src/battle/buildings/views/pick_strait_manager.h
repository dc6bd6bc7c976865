/// The trait picker: a ring of options around the building that is about to rise, and beside it the card of the chosen
/// one, whose button buys it (`BuildingService::BuyOption`).
#pragma once

#include "battle/buildings/building_logic.h"
#include "battle/buildings/views/pick_strait_info.h"
#include "core/objects/singleton.h"
#include "engine/base/event.h"

namespace duskhold {

class PickStraitManager final : public SingletonBehaviour<PickStraitManager, Lasts::Scene> {
public:
    static constexpr int MaxOptions = 4;

    void ShowStrait(PickStraitProperty request);
    bool IsOpen() const { return content->IsShown(); }

    /// Closes it without a pick, and tells the building so, which lets play go on.
    void OnPressPop();
    /// These two close it and tell nobody, so whoever calls them sees to it that play goes on: now, or a frame later.
    void SetDisableLocal();
    void SetDisable();

    engine::Ref<PickStraitInfo> info;

private:
    /// One button on the ring.
    struct OptionView {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Image> lock;
        engine::Ref<engine::Image> highlight;
    };

    void OnAttach() override;
    void OnLateUpdate() override;
    void AddOptionView(int index);
    /// A player's touch: an option whose research is yet to come only says so.
    void Touch(int index);
    void ShowInfo(int index);
    void Highlight(int index);
    void CancelPick() const;
    bool IsLocked(int index) const;
    bool IsComingSoon(int index) const;
    engine::Task<> ShowFirstInfo();
    engine::Task<> HideNextFrame();

    /// Kept after closing.
    PickStraitProperty property;
    std::vector<TraitInfoContainer> options;
    std::array<OptionView, MaxOptions> views;
    engine::Ref<engine::Widget> content;
    engine::Ref<engine::Widget> ring;
    bool infoOnLeft = false;
};

} // namespace duskhold

namespace duskhold::Battle {

inline constexpr engine::Event<engine::Ref<Unit>> BuildingPickStraitShowInfo = "BuildingPickStraitShowInfo";
/// The trait whose card is shown, and the building that would gain it.
inline constexpr engine::Event<duskhold::Trait> PickStraitShowInfo = "PickStraitShowInfo";

} // namespace duskhold::Battle

namespace duskhold::UnitEventName::BuildingEvent {

inline constexpr engine::Event<> CancelPick = "CancelPick";
/// The trait whose preview is shown.
inline constexpr engine::Event<Trait> ShowInfoTrait = "ShowInfoTrait";

} // namespace duskhold::UnitEventName::BuildingEvent
