/// The shop's offers: the daily deals' tab with its re-roll button, the first-purchase bonus, the windows of the
/// limited offers with their countdowns, and the home screen's entries to them.
#pragma once

#include "core/time/thread_service.h"
#include "engine/ui/controls.h"
#include "meta/shop/limited_packs.h"
#include "ui/screen.h"

namespace duskhold {

class ButtonContainer;
class PackView;
class PriceButton;
class ProgressView;

/// Moves the daily deals on to their next group: shows the way to re-roll on offer, or its disabled face once every
/// way has reached its limit of the day.
class ReRollDailyDealBtn final : public engine::WidgetOf<ReRollDailyDealBtn> {
public:
    void UpdateView();

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<Theme::TextButton> rollFree, rollAds, disable;
    engine::Ref<PriceButton> rollGem;
};

/// The button of the video pack: shown while its offer holds, and never once adverts are off for good.
class WatchAdsLimitedPackButton final : public engine::Component {
public:
    void UpdateView();

private:
    void OnCreate() override;
};

/// Adds the daily deals' tab to the shop's tab bar, over its page in `pages`. The tab shows while the deals are on.
void AddDailyDealsTab(ButtonContainer& tabs, engine::Widget& pages);

/// The first-purchase bonus: claimable once a pack was taken with one press; before that it leads to the shop.
class ScreenFirstPurchased final : public ModalCommon {
public:
    /// On the application's bus after the bonus was claimed, and after its window closed behind the reward screen.
    static constexpr engine::Event<> ClaimFirstPurchased = "ClaimFirstPurchased";
    static constexpr engine::Event<> PopFirstPurchased = "PopFirstPurchased";

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();
    void Pop(const RewardToken& token);
    engine::Task<> ClosePop();
    engine::Task<> OnGoTo();

    engine::Ref<PackView> pack;
    engine::Ref<engine::Widget> goTo, note;
};

/// The window of a limited offer: its one pack, and the time left, after which the window closes itself.
class ScreenLimitedPack final : public ModalCommon {
public:
    explicit ScreenLimitedPack(const LimitedKind& kind) : kind(kind) {}

    const LimitedKind& kind;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Builds the pack and starts the countdown while the offer holds; answers whether it does.
    bool IsValid();
    void Pop(const RewardToken& token);
    /// Once the window is on top, it closes, and then tells the kind's event.
    engine::Task<> CloseWhenOnTop(bool ended);

    engine::Ref<PackView> pack;
    engine::Ref<engine::Widget> countdown, ended, cover, rays;
    engine::Ref<ProgressView> view;
    ProgressThread thread;
    bool closing = false;
};

/// For the home screen: the first-purchase button shows while its offer holds; the limited offer's button shows the
/// offer on show with its time left, and opens its window.
void AddFirstPurchasedEntry(Theme::IconButton& button);
void AddLimitedOfferEntry(Theme::IconButton& button);
void OpenLimitedOffer();

void RegisterOfferScreens();

} // namespace duskhold
