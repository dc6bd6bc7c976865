/// The shop's pack windows and its lasting tabs: the gem, gold and stamina windows that the money bars open, the
/// starter pack that the automatic offer opens, and the shop's tabs of heroes and of raw packs.
#pragma once

#include "meta/shop/shop_service.h"
#include "ui/screen.h"

namespace duskhold {

class ButtonContainer;

/// A money's packs, which renew every day: "screen_gem_pack", "screen_gold_pack", "screen_stamina_pack".
class ScreenMoneyPack final : public ModalCommon {
public:
    explicit ScreenMoneyPack(const PackFamily* family) : family(*family) {}

private:
    void OnAttach() override;

    const PackFamily& family;
};

/// "screen_starter_pack": the starter pack, until it is taken with one press; the window goes with the reward screen
/// of its take.
class ScreenStarterPack final : public ModalCommon {
public:
    /// On the application's bus once the window has closed after the reward screen of its take.
    static constexpr engine::Event<> PurchasedStarterPack = "PurchasedStarterPack";

private:
    void OnAttach() override;
};

/// Adds the tabs of the hero shop, while its offer holds, and of the raw packs to the shop's tab bar, over their
/// pages in `pages`.
void AddLastingPackTabs(ButtonContainer& tabs, engine::Widget& pages);

void RegisterPackWindows();

} // namespace duskhold
