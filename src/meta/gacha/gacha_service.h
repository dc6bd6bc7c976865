/// The draws of items and cards, for gems, keys, a free draw a day or a rewarded video, one at a time or ten. Every
/// caller (the draw panels, the rate button, the red dots) names a `GachaMode`, and the service hands the call to that
/// mode's system. A draw grants what it gives at once, then brings up the reveal.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/resource.h"
#include "engine/base/event.h"
#include "meta/gacha/gacha_tables.h"

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(GachaMode, Item, Card)
/// Where a draw was started: a panel of the shop, or the one on the reveal screen.
BOOST_DEFINE_ENUM_CLASS(GachaLocation, InShop, InScreenGacha)

/// One line of the drop rates.
struct RateInfo {
    /// Of the rarity's name: "item_rate_info_" and the rarity's number.
    std::string key;
    Rarity rarity = Rarity::Common;
    /// Percent, with two decimals.
    float rate = 0;
};

/// What the reveal shows, in the order drawn: a pity reward first.
struct GachaProperty {
    std::vector<Reward> rewards;
    GachaMode gachaMode = GachaMode::Item;
    GachaType gachaType = GachaType::Normal;
};

/// The draws of one mode.
class IGachaSystem {
public:
    virtual ~IGachaSystem() = default;

    /// Today's free draw of the type is used.
    virtual bool IsGachaFree(GachaType type, GachaCountType count) = 0;
    virtual int GachaWatchAdsCount(GachaType type, GachaCountType count) = 0;
    /// The type offers a free draw of that size.
    virtual bool CanGachaFree(GachaType type, GachaCountType count) = 0;
    /// Null for a type that the table lacks.
    virtual const GachaTypeConfig* GetGachaTypeValue(GachaType type, GachaCountType count) = 0;
    /// The price in gems, and in keys; nothing where the table has none.
    virtual std::optional<Resource> GetGachaGem(GachaType type, GachaCountType count) = 0;
    virtual std::optional<Resource> GetGachaKey(GachaType type, GachaCountType count) = 0;
    /// Each answers whether the draw took place.
    virtual bool OnGachaResource(GachaType type, GachaLocation location, GachaCountType count, const Resource& pay) = 0;
    virtual bool OnGachaFree(GachaType type, GachaLocation location, GachaCountType count) = 0;
    /// `done` runs once the video has paid, whether or not the draw then gave anything.
    virtual void OnGachaAds(GachaType type, GachaLocation location, GachaCountType count,
                            std::function<void()> done) = 0;
    virtual bool OnGacha10(GachaType type, GachaLocation location, GachaCountType count, const Resource& pay) = 0;
    /// The reward ids that the next draw leaves out.
    virtual std::vector<int> GetIdRemoveList(GachaType type) = 0;
    virtual std::vector<RateInfo> GetInfoList(GachaType type) = 0;
    virtual bool HaveGachaNoti() = 0;
    /// Premium draws left before the pity draw.
    virtual int GuaranteedCount(GachaType type, GachaCountType count) = 0;

    /// The factory's key.
    GachaMode type = GachaMode::Item;
};

namespace GachaService {

/// On the application's bus after every item draw that took place.
inline constexpr engine::Event<> GachaItem = "GachaItem";
/// After every card draw that took place.
inline constexpr engine::Event<> GachaCard = "GachaCard";

/// Has the core's random boxes open through the draw tables.
void ConnectCore();

/// How a draw's results are brought up. The reveal screen connects it at start-up, which stops while it is left
/// unconnected: a draw would then grant and show nothing.
using Reveal = std::function<void(const GachaProperty&, GachaLocation)>;
void ConnectReveal(Reveal reveal);
/// "GachaService::ConnectReveal" while no reveal is connected; else nothing.
std::vector<std::string> Unconnected();
void ShowScreenGacha(const GachaProperty& property, GachaLocation location);

/// One system for each mode for the whole run.
IGachaSystem& System(GachaMode mode);

bool IsGachaFree(GachaMode mode, GachaType type, GachaCountType count);
int GachaWatchAdsCount(GachaMode mode, GachaType type, GachaCountType count);
bool CanGachaFree(GachaMode mode, GachaType type, GachaCountType count);
/// The settings of that size; null where the table lacks them.
const GachaTypeSubConfig* GetGachaTypeValue(GachaMode mode, GachaType type, GachaCountType count);
std::optional<Resource> GetGachaGem(GachaMode mode, GachaType type, GachaCountType count);
std::optional<Resource> GetGachaKey(GachaMode mode, GachaType type, GachaCountType count);

bool OnGachaResource(GachaMode mode, GachaType type, GachaLocation location, GachaCountType count, const Resource& pay);
bool OnGacha10(GachaMode mode, GachaType type, GachaLocation location, GachaCountType count, const Resource& pay);
bool OnGachaFree(GachaMode mode, GachaType type, GachaLocation location, GachaCountType count);
void OnGachaAds(GachaMode mode, GachaType type, GachaLocation location, GachaCountType count,
                std::function<void()> done);

/// The price that a paid draw of that size is made for: the keys while the player holds them, else the gems; nothing
/// where the table has neither. A panel offers this one and hides the other.
std::optional<Resource> PaidDrawPrice(GachaMode mode, GachaType type, GachaCountType count);
/// A paid draw of that size for `PaidDrawPrice`: a single draw or ten. The player is told when the price is short.
/// Answers whether it took place.
bool DrawPaid(GachaMode mode, GachaType type, GachaLocation location, GachaCountType count);

/// Today's video draws of the type: those left, and the most a day. A type without videos has 0 of 0.
struct VideoDraws {
    int left = 0;
    int most = 0;
};
VideoDraws VideoDrawsToday(GachaMode mode, GachaType type);
/// A video draw is left today: what the video button's state shows, and what its press asks first.
bool CanDrawForVideo(GachaMode mode, GachaType type);
/// The press of the video button: refused, with "can_not_claim", once today's video draws are used up; else the video
/// runs, and when it has paid the draw is made and `done` runs, whether or not the draw then gave anything.
bool DrawForVideo(GachaMode mode, GachaType type, GachaLocation location, std::function<void()> done = {});

std::vector<RateInfo> GetInfoList(GachaMode mode, GachaType type);
int GuaranteedCountDown(GachaMode mode, GachaType type, GachaCountType count);
/// Today's free draw is there to take.
bool IsNotifiCanGachaFree(GachaMode mode, GachaType type, GachaCountType count);
/// The mode's feature is open and a free draw or a video draw of the day is left.
bool HaveGachaNoti(GachaMode mode);

/// Source ids of the draws: "shop_gacha_premium_10".
std::string SourceId(GachaType type, std::string_view suffix);

} // namespace GachaService
} // namespace duskhold
