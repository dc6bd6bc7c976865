/// Limited-time offers: packs on sale only inside a window of time. Five timed kinds share one module that keeps the
/// window, and differ only in their values (`LimitedPacks::Timed`): the plain offer, the draw offer, the hero offer,
/// the login-day offer and the owned-card offer. A sixth, the video pack, looks the same and has no window.
///
/// A window starts on one of two events of the application's bus: `CheckLimitedOffersRunning`, sent after the clock
/// was synchronised, starts the first kind in the shop's order whose condition row holds and which is neither taken
/// nor over, unless a kind is running already; `ForceStartLimitedPack` starts every kind that has not started. Several
/// kinds may run at once; the shop offers only the first running one in the order, and only while its condition holds
/// (`ConditionService::OfferIsValid`). A one-press take ends the window at once. Each new day, a kind that comes back
/// (`loop`) and whose cooldown has passed is fresh again.
///
///     if (const LimitedKind* kind = LimitedPacks::OnOffer())
///         UILoader::ShowModal(kind->modal);
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/player/data_player.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/shop_service.h"

namespace duskhold {

struct LimitedPackData : PackBaseData {
    /// The end of the window, in the game's seconds; 0 while none has started.
    std::int64_t finishTime = 0;
    /// Taken with one press.
    bool isPurchased = false;
    /// After this moment a new day may make the kind fresh again; 0 when it has no cooldown.
    std::int64_t refreshPack = 0;
};
BOOST_DESCRIBE_STRUCT(LimitedPackData, (PackBaseData), (finishTime, isPurchased, refreshPack))

/// One timed kind of limited offer. Its timing is its row of the offer conditions.
class PlayerLimitedPackBase final : public PlayerPackBaseGeneric<LimitedPackData> {
public:
    PlayerLimitedPackBase(DataPlayerType key, OfferType offerType) : PlayerPackBaseGeneric(key), offerType(offerType) {}

    /// Starts the window, unless one has started already or the clock is not synchronised.
    void SetFinishTime();
    void ForceStart() { SetFinishTime(); }
    /// Not taken, and the window started and has not ended.
    bool IsRunning() const;
    bool IsExpired() const;
    bool IsPurchased() const { return dataBase.isPurchased; }
    std::int64_t GetFinishTime() const { return dataBase.finishTime; }
    /// A one-press take also marks the kind taken, which ends its window.
    void SetPurchasePack(int id, PurchaseType type, int count) override;
    /// `running` is the kind that was running when the event went out, or -1.
    void CheckLimitedOffersRunning(int running);
    /// The new day's refresh of a kind that comes back.
    void ResetCooldown();

    const OfferType offerType;

private:
    void StartListening() override;
};

/// A kind of limited offer, as the shop shows it.
struct LimitedKind {
    const PackFamily* family;
    OfferType offerType;
    /// The window that holds its pack.
    const char* modal;
    /// Names its countdown.
    const char* countdown;
    /// On the application's bus after a one-press take of its pack.
    engine::Event<> purchased;
    /// On the application's bus after its window was closed at the end of its countdown.
    engine::Event<> ended;
    /// Its window's title, in the text table "shop".
    const char* title;
    bool timed = true;
};

namespace LimitedPacks {

/// Every timed kind starts its window, if it has not.
inline constexpr engine::Event<> ForceStartLimitedPack = "ForceStartLimitedPack";
/// With the kind that `ShopService::CheckLimitedOffersRunning` named as it went out.
inline constexpr engine::Event<int> CheckLimitedOffersRunning = "CheckLimitedOffersRunning";

inline constexpr LimitedKind Hero{
    &ShopFamilies::LimitedPackHero, OfferType::LimitedHero, "screen_limited_pack_hero", "LimitedPackHero",
    "PurchasedLimitedHero",         "PurchasedLimitedHero", "limited_hero_title"};
inline constexpr LimitedKind Login{&ShopFamilies::LimitedPackLoginDay,
                                   OfferType::LimitedLogin,
                                   "screen_limited_pack_login",
                                   "LimitedPackLogin",
                                   "PurchasedLimitedLogin",
                                   "PurchasedLimitedLogin",
                                   "limited_login_title"};
inline constexpr LimitedKind OwnedCard{&ShopFamilies::LimitedPackOwnedCard, OfferType::LimitedOwnedXCard,
                                       "screen_limited_owned_card",         "LimitedPackOwnedCard",
                                       "PurchasedLimitedOwnedCard",         "PurchasedLimitedOwnedCard",
                                       "limited_owned_card_title"};
inline constexpr LimitedKind Gacha{
    &ShopFamilies::LimitedPackGacha, OfferType::LimitedGachaXCard, "screen_limited_gacha", "LimitedPackGacha",
    "PurchasedLimitedGacha",         "PurchasedLimitedGacha",      "limited_gacha_title"};
/// Its take sends the video pack's event, as it always has.
inline constexpr LimitedKind Plain{&ShopFamilies::LimitedPack,
                                   OfferType::LimitedOffer,
                                   "screen_limited_pack_passed_stage",
                                   "LimitedPack",
                                   "PurchasedLimitedWatchAds",
                                   "PurchasedLimitedPassXStage",
                                   "limited_offer_title"};
inline constexpr LimitedKind WatchAds{&ShopFamilies::LimitedPackWatchAds, OfferType::WatchAds,
                                      "screen_limited_watch_ads",         "",
                                      "PurchasedLimitedWatchAds",         "",
                                      "limited_watch_ads_title",          false};

/// The timed kinds in the shop's order.
inline constexpr std::array<const LimitedKind*, 5> Timed{&Hero, &Login, &OwnedCard, &Gacha, &Plain};

const LimitedKind* Find(OfferType offerType);
/// The module of a timed kind; null when it is not among the player's modules.
PlayerLimitedPackBase* Module(const LimitedKind& kind);
/// The kind the shop offers now: the one `ShopService::CheckLimitedOffersRunning` names, while its condition holds.
const LimitedKind* OnOffer();
std::vector<DataPlayer::ModuleMaker> Modules();

} // namespace LimitedPacks

namespace ShopService {

/// The first timed kind in the order that is running, or -1.
int CheckLimitedOffersRunning();
/// The first timed kind in the order that is neither taken nor over and whose condition row holds, or -1.
int CheckTriggerLimitedPack();
bool LimitedPackIsRunning(const LimitedKind& kind);
bool IsPurchasedLimitedPack(const LimitedKind& kind);
bool IsTriggerLimitedPack(const LimitedKind& kind);
/// Seconds left in the window: 0 while the clock is not synchronised, negative once it is over.
std::int64_t GetLimitedPackDuration(const LimitedKind& kind);

} // namespace ShopService

} // namespace duskhold
