/// The draw screens: the shop's page with its draw tabs, the draw panels and their buttons, the reveal of what was
/// drawn, the drop rates, and the window of an item that the player need not own.
#pragma once

#include "core/economy/resource.h"
#include "engine/anim/tween.h"
#include "meta/cards/gacha/gacha_service.h"
#include "ui/screen.h"
#include "ui/widgets/lists.h"

namespace duskhold {

class IconView;
class PriceButton;

/// A panel of one mode and type: the free draw, the video draws and the paid single and ten-draws. Of the key and gem
/// buttons of a size, the gem one shows only while the keys do not suffice.
class Gacha1Controller final : public engine::WidgetOf<Gacha1Controller> {
public:
    Gacha1Controller(GachaMode mode, GachaType type, GachaLocation location)
        : gachaMode(mode), type1(type), gachaLocation(location) {}

    /// Reads the prices and redraws.
    void ReCheck();
    /// Which buttons show.
    void CheckCondition();
    void SetMode(GachaMode mode, GachaType type) { gachaMode = mode, type1 = type; }

    GachaMode gachaMode;
    GachaType type1;
    GachaLocation gachaLocation;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Drew(bool done);

    engine::Ref<engine::Widget> freeBtn, adsBtn, adsHide, adsBadge, time;
    engine::Ref<engine::Label> adsCount;
    engine::Ref<PriceButton> keyBtn, gemBtn, key10Btn, gem10Btn;
    std::optional<Resource> keyResources, gemResources, key10Resources, gem10Resources;
};

/// Counts down to the pity draw.
class GachaGuaranteedTxt final : public engine::WidgetOf<GachaGuaranteedTxt> {
public:
    GachaGuaranteedTxt(GachaMode mode, GachaType type) : gachaMode(mode), gachaType(type) {}

private:
    void OnAttach() override;
    void OnDestroy() override;
    void Refresh();

    GachaMode gachaMode;
    GachaType gachaType;
    engine::Ref<engine::Label> localizeTxt;
};

/// "screen_shop": a tab row over the shop's pages, of which the draws are two.
class ScreenShop final : public ModalCommon {
private:
    void OnAttach() override;
};

/// "screen_gacha": each result grows in as a silhouette over the chest of its rarity, bursts into sight, and the
/// next follows; then all of them together over a panel to draw again.
class ScreenGacha final : public ModalGeneric<GachaProperty> {
public:
    /// The reveal alive, if any.
    static engine::Ref<ScreenGacha> Instance();
    /// Starts over with new results, drawn on this screen.
    void ReUpdate(std::vector<Reward> rewards);

    void Skip();
    void SkipAll();
    engine::Task<> OnPressPop() override;

    /// Seconds: the reveal of each result.
    float durationScaleIcon = 0.45f, delayAfterScale = 0.35f, delayShowIcon = 0.4f, delayNextItem = 1;
    bool CanSkip() const { return canSkip; }
    int Count() const { return count; }
    bool IsShowingRewards() const;

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPropertySet() override;

    void Open();
    engine::Task<> Animate();
    void ShowItem();
    void SetupRarity(Rarity rarity);
    void ShowReward();
    void StopWaits();
    engine::Task<> AfterScale();

    std::vector<engine::Ref<engine::Widget>> gachaRarities, befores, afters;
    engine::Ref<engine::Widget> fxBefore, fxAfter, panelName, panelReward, revealArea, buttonSkip, buttonSkipAll,
        rewardsGrid;
    std::vector<engine::Ref<engine::Image>> glows, bursts;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> textName;
    ReusedViews<IconView> rewardsView;
    engine::Ref<Gacha1Controller> gacha1Controller;
    engine::Tween grow;
    engine::Routine waits;
    bool canSkip = false;
    int count = 0;
};

struct ShowRateProperty {
    std::vector<RateInfo> rateInfoList;
    std::string localizeTitle;
};

/// "screen_rate_info": the share of each rarity in a draw.
class ScreenShowRateInfo final : public ModalGeneric<ShowRateProperty> {
private:
    void OnAttach() override;
    void OnPropertySet() override;

    engine::Ref<engine::Widget> rows;
};

/// Opens the rates of a panel's draw.
void ShowRates(GachaMode mode, GachaType type);

/// "screen_item_info": an item that the player need not own, with its perk tiers, locked above its rarity.
class ScreenItemInfoViewGacha final : public ModalGeneric<ItemResource> {
private:
    void OnAttach() override;
    void OnPropertySet() override;

    engine::Ref<engine::Widget> face, perkContainer;
    engine::Ref<engine::Label> nameTxt, rarityTxt, desStatTxt;
};

void RegisterGachaScreens();

} // namespace duskhold
