/// The draw screens: the shop's page with its draw tabs, the draw panels and their buttons, the reveal of what was
/// drawn, the drop rates, and the window of an item that the player need not own.
#pragma once

#include "core/economy/resource.h"
#include "engine/anim/tween.h"
#include "engine/base/event.h"
#include "meta/gacha/gacha_service.h"
#include "ui/screen.h"
#include "ui/widgets/lists.h"

namespace duskhold {

class IconView;
class PriceButton;

/// On the free draw's button: a press runs the panel's action.
class Gacha1FreeBtn final : public engine::Component {
public:
    void Init(std::function<void()> action) { onGachaSuccess = std::move(action); }
    void OnGacha() const;

private:
    void OnAttach() override;

    engine::Ref<engine::Button> btn;
    std::function<void()> onGachaSuccess;
};

/// On the video draw's button: the videos left of the day over the most, and once they are used up the button
/// turns grey under a word that they come back tomorrow.
class Gacha1AdsBtn final : public engine::Component {
public:
    void Init(std::function<void()> action) { onGachaSuccess = std::move(action); }
    void UpdateVisual(const std::string& text, bool canClaim);
    void OnGacha() const;

private:
    void OnAttach() override;

    engine::Ref<engine::Button> btn;
    std::function<void()> onGachaSuccess;
    engine::Ref<engine::Widget> badge, hide;
    engine::Ref<engine::Label> adsCount;
};

/// On a paid draw's button: its price, and a press runs the panel's action with it.
class GachaResourceBtn final : public engine::Component {
public:
    void Init(const std::optional<Resource>& price, std::function<void()> action);
    const std::optional<Resource>& Price() const { return resource; }
    void OnGacha() const;

private:
    void OnAttach() override;

    engine::Ref<PriceButton> btn;
    std::optional<Resource> resource;
    std::function<void()> onGachaSuccess;
};

/// A panel of one mode and type: the free draw, the video draws and the paid single and ten-draws. Of the key and gem
/// buttons of a size, the gem one shows only while the keys do not suffice.
class Gacha1Controller final : public engine::WidgetOf<Gacha1Controller> {
public:
    Gacha1Controller(GachaMode mode, GachaType type, GachaLocation location)
        : gachaLocation(location), gachaMode(mode), type1(type) {}

    /// Reads the prices, wires the buttons, and redraws.
    void ReCheck();
    /// Which buttons show.
    void CheckCondition();
    void SetMode(GachaMode mode, GachaType type) { gachaMode = mode, type1 = type; }
    /// Hidden with the free button: the panel's mark that today's draw is free.
    void SetFreeBadge(engine::Ref<engine::Widget> badge) { freeBadge = badge; }

    /// The buttons of one draw, free, for a key and for gems, whether they show or not.
    struct SingleDraws {
        engine::Ref<engine::Button> free, key, gem;
    };
    SingleDraws SingleDrawButtons() const;

    GachaLocation gachaLocation;
    GachaMode gachaMode;
    GachaType type1;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Drew(bool done);

    engine::Ref<Gacha1FreeBtn> freeBtn;
    engine::Ref<Gacha1AdsBtn> adsBtn;
    engine::Ref<GachaResourceBtn> keyBtn, gemBtn, key10Btn, gem10Btn;
    engine::Ref<engine::Widget> time, freeBadge;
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
    GachaCountType gachaCount = GachaCountType::Gacha1;
    engine::Ref<engine::Label> localizeTxt;
};

/// "screen_shop": a tab row over the shop's pages, of which the draws are two.
class ScreenShop final : public ModalCommon {
private:
    void OnAttach() override;
};

/// A result's name, white on any ground, and beside it its rarity's word on a strip of the rarity's tone, so that
/// neither the name's colour nor the tone alone has to tell the rarity.
struct NameAndRarity {
    engine::Ref<engine::Label> name;
    std::vector<engine::Ref<engine::Widget>> rarities;

    /// Fills `row`; `labelName` names the name's text.
    void Build(engine::Widget& row, std::string labelName);
    void Show(const Resource& shown) const;
};

/// "screen_gacha": each result grows in as a silhouette over the chest or portal of its rarity, which glows, bursts
/// open and shows it, and the next follows; then all of them fly into place together over a panel to draw again.
class ScreenGacha final : public ModalGeneric<GachaProperty> {
public:
    /// The reveal alive, if any.
    static engine::Ref<ScreenGacha> Instance();
    /// Starts over with new results, drawn on this screen.
    void ReUpdate(std::vector<Reward> rewards);

    void Skip();
    void SkipAll();
    engine::Task<> OnPressPop() override;

    std::string prefixNameFx = "gacha_rarity_";
    /// The grow-in of each result: its scales, seconds and easing.
    float startScaleIcon = 0.2f, endScaleIcon = 1, durationScaleIcon = 0.45f;
    engine::Ease easeScaleIcon = engine::Ease::OutBack;
    /// Seconds from the end of the grow-in until the chest opens, and from then until the next result.
    float delayAfterScale = 0.35f, delayShowIcon = 0.4f, delayNextItem = 1;
    engine::Color colorBlack = engine::Color::Rgb(0x000000), colorWhite = engine::Color::Rgb(0xffffff);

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
    engine::Task<> ShowIcon();
    engine::Task<> NextItem();

    std::vector<engine::Ref<engine::Widget>> gachaRarities, befores, afters, lights;
    std::vector<engine::Ref<engine::Image>> glows, stands, bursts;
    engine::Ref<engine::Widget> fxBefore, fxAfter, fxLight, panelName, panelReward, revealArea, buttonSkip,
        buttonSkipAll, buttonClose, rewardsGrid, guaranteed;
    engine::Ref<engine::Image> icon, stand, burst;
    engine::Ref<engine::Label> textName;
    NameAndRarity revealedName, summaryName;
    engine::Ref<engine::Widget> singleName;
    ReusedViews<IconView> rewardsView;
    engine::Ref<Gacha1Controller> gacha1Controller;
    engine::Tween grow, shake;
    engine::Routine growRoutine, delayAfterScaleRoutine, showIconRoutine, delayNextItemRoutine;
    bool canSkip = false;
    int count = 0;
};

struct ShowRateProperty {
    std::vector<RateInfo> rateInfoList;
    std::string localizeTitle;
};

/// On the button that opens the rates of a panel's draw.
class RateInfoBtn final : public engine::Component {
public:
    RateInfoBtn(GachaMode mode, GachaType type) : gachaMode(mode), type(type) {}
    void Show() const;

    GachaMode gachaMode;
    GachaType type;

private:
    void OnAttach() override;
};

/// One rarity's line of the rates: its mark, its name, a bar as long as its share, and the share.
class RateInfoView final : public engine::WidgetOf<RateInfoView> {
public:
    void UpdateView(const RateInfo& rate);

private:
    void OnAttach() override;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> rarityTxt, rateTxt;
    engine::Ref<engine::Widget> bar;
};

/// "screen_rate_info": the share of each rarity in a draw, the commonest first.
class ScreenShowRateInfo final : public ModalGeneric<ShowRateProperty> {
public:
    /// Lower rarities first; equal ones keep their order.
    static bool Compare(const RateInfo& a, const RateInfo& b) { return a.rarity < b.rarity; }

private:
    void OnAttach() override;
    void OnPropertySet() override { InitOrUpdateView(); }
    void InitOrUpdateView();

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Widget> loopList;
    ReusedViews<RateInfoView> rows;
    std::vector<RateInfo> rateInfoList;
};

/// An item shown without an entry of the inventory: no level, and -111111 for its place.
struct ItemInfoViewGachaProperty {
    ItemResource itemResource;
};

/// One perk tier of an item: the rarity that opens it, what it does, and a lock while the item is below it.
class PerkItemInfo final : public engine::WidgetOf<PerkItemInfo> {
public:
    void SetData(const std::string& iconPath, const std::string& text, bool locked);

    engine::Color lockColor, openColor;

private:
    void OnAttach() override;

    engine::Ref<engine::Image> iconRarity, iconLock;
    engine::Ref<engine::Label> desTxt;
};

/// The perk tiers of an item, locked above its rarity. Hides itself for an item without a configuration.
class PerkItemContainer final : public engine::WidgetOf<PerkItemContainer> {
public:
    void InitOrUpdateView(const ItemResource& item);

private:
    void OnAttach() override;

    engine::Ref<engine::Widget> rewardAnchor;
    std::vector<engine::Ref<PerkItemInfo>> iconViews;
};

/// "screen_item_info": an item that the player need not own, with its perk tiers.
class ScreenItemInfoViewGacha final : public ModalGeneric<ItemInfoViewGachaProperty> {
private:
    void OnAttach() override;
    void OnPropertySet() override { UpdateView(); }
    void UpdateView();

    engine::Ref<engine::Widget> itemView;
    engine::Ref<engine::Label> nameTxt, rarityTxt, desStatTxt;
    engine::Ref<PerkItemContainer> perkContainer;
    ItemResource itemResource;
};

void RegisterGachaScreens();

} // namespace duskhold

namespace duskhold::GachaService {

/// The reveal screen has closed by its button or the back key.
inline constexpr engine::Event<> TutorialGachaEnd = "TutorialGachaEnd";
/// The reveal screen has gone: the red dots of the draws look again.
inline constexpr engine::Event<> UpdateNotiGacha = "UpdateNotiGacha";

} // namespace duskhold::GachaService
