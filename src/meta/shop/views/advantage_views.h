/// The shop's tab of lasting advantages: the packs that grant an owned-pack flag, and a badge for each advantage
/// already owned.
#pragma once

#include "core/economy/money_type.h"
#include "engine/ui/widget.h"

namespace duskhold {

class ButtonContainer;

/// The advantages that a badge may stand for, in the order the badges stand.
inline constexpr MoneyType OwnedAdvantages[] = {MoneyType::CoinX2, MoneyType::CoinX3, MoneyType::RemoveAds,
                                                MoneyType::XPlayReward, MoneyType::PremiumCardSlot};

/// A row of badges, one for each advantage the player owns, or a line that says there is none yet.
class OwnedAdvantagesView final : public engine::WidgetOf<OwnedAdvantagesView> {
public:
    void UpdateView();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Ref<engine::Widget>> badges;
    engine::Ref<engine::Widget> label, none;
};

/// Adds the tab of the advantage packs to the shop's tab bar, over its page in `pages`.
void AddAdvantagePacksTab(ButtonContainer& tabs, engine::Widget& pages);

} // namespace duskhold
