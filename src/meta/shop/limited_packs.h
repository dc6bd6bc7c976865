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

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/player/data_player.h"
#include "engine/base/table_row.h"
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
    /// It runs in a window of time; the video pack has none.
    bool timed = true;
};

namespace LimitedPacks {

/// Every timed kind starts its window, if it has not.
inline constexpr engine::Event<> ForceStartLimitedPack = "ForceStartLimitedPack";
/// With the kind that `ShopService::CheckLimitedOffersRunning` named as it went out.
inline constexpr engine::Event<int> CheckLimitedOffersRunning = "CheckLimitedOffersRunning";

/// Every kind: the timed ones in the shop's order, then the video pack.
inline constexpr std::array<LimitedKind, 6> Kinds{{
    {.family = &ShopFamilies::LimitedPackHero,
     .offerType = OfferType::LimitedHero,
     .modal = "screen_limited_pack_hero",
     .countdown = "LimitedPackHero",
     .purchased = "PurchasedLimitedHero",
     .ended = "PurchasedLimitedHero",
     .title = "limited_hero_title"},
    {.family = &ShopFamilies::LimitedPackLoginDay,
     .offerType = OfferType::LimitedLogin,
     .modal = "screen_limited_pack_login",
     .countdown = "LimitedPackLogin",
     .purchased = "PurchasedLimitedLogin",
     .ended = "PurchasedLimitedLogin",
     .title = "limited_login_title"},
    {.family = &ShopFamilies::LimitedPackOwnedCard,
     .offerType = OfferType::LimitedOwnedXCard,
     .modal = "screen_limited_owned_card",
     .countdown = "LimitedPackOwnedCard",
     .purchased = "PurchasedLimitedOwnedCard",
     .ended = "PurchasedLimitedOwnedCard",
     .title = "limited_owned_card_title"},
    {.family = &ShopFamilies::LimitedPackGacha,
     .offerType = OfferType::LimitedGachaXCard,
     .modal = "screen_limited_gacha",
     .countdown = "LimitedPackGacha",
     .purchased = "PurchasedLimitedGacha",
     .ended = "PurchasedLimitedGacha",
     .title = "limited_gacha_title"},
    // Its take sends the video pack's event, as it always has.
    {.family = &ShopFamilies::LimitedPack,
     .offerType = OfferType::LimitedOffer,
     .modal = "screen_limited_pack_passed_stage",
     .countdown = "LimitedPack",
     .purchased = "PurchasedLimitedWatchAds",
     .ended = "PurchasedLimitedPassXStage",
     .title = "limited_offer_title"},
    {.family = &ShopFamilies::LimitedPackWatchAds,
     .offerType = OfferType::WatchAds,
     .modal = "screen_limited_watch_ads",
     .countdown = "",
     .purchased = "PurchasedLimitedWatchAds",
     .ended = "",
     .title = "limited_watch_ads_title",
     .timed = false},
}};

/// The timed kinds in the shop's order.
inline constexpr std::span<const LimitedKind> Timed = std::span(Kinds).first(5);
static_assert(std::ranges::all_of(Timed, &LimitedKind::timed) && !Kinds.back().timed);
static_assert(std::ranges::all_of(ShopFamilies::All,
                                  [](const PackFamily& family) {
                                      return (family.record == PackRecord::LimitedWindow) ==
                                             std::ranges::any_of(Timed, [&](const LimitedKind& kind) {
                                                 return kind.family == &family;
                                             });
                                  }),
              "the families kept with a window are the timed kinds'");

/// The row of the kind of that offer; an offer without a row does not compile.
consteval const LimitedKind& Of(OfferType offerType) {
    return engine::RowWhere(Kinds, &LimitedKind::offerType, offerType);
}

inline constexpr const LimitedKind& Hero = Of(OfferType::LimitedHero);
inline constexpr const LimitedKind& Login = Of(OfferType::LimitedLogin);
inline constexpr const LimitedKind& OwnedCard = Of(OfferType::LimitedOwnedXCard);
inline constexpr const LimitedKind& Gacha = Of(OfferType::LimitedGachaXCard);
inline constexpr const LimitedKind& Plain = Of(OfferType::LimitedOffer);
inline constexpr const LimitedKind& WatchAds = Of(OfferType::WatchAds);

/// Null for an offer that is not a limited kind.
const LimitedKind* Find(OfferType offerType);
/// The module of a timed kind; null when it is not among the player's modules.
PlayerLimitedPackBase* Module(const LimitedKind& kind);
/// The kind the shop offers now: the one `ShopService::CheckLimitedOffersRunning` names, while its condition holds.
const LimitedKind* OnOffer();
/// The module of the timed kind whose family that is.
std::unique_ptr<DataPlayerBase> MakeModule(const PackFamily& family);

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
