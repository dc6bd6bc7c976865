/// The shop's rules: its pack families, taking a pack, the count of packs taken with one press, and the run's flags
/// of the automatic offer.
///
/// A family is a row of `ShopFamilies`: the name of its collection in "Collection/shop/all_shop_config", the key of
/// its saved module, its analytics tag and when its counts start over. A new family that differs from the others only
/// in its values is a new row, a new entry of the data file and a line of `Modules()`; nothing else.
///
///     const PackTemplateConfig* pack = ShopService::FindPack(ShopFamilies::DailyPack, 2);
///     if (ShopService::CurrentOption(ShopFamilies::DailyPack, 2) == PurchaseType::Free)
///         ShopService::TakePack(ShopFamilies::DailyPack, 2, PurchaseType::Free, view);
///
/// Hold a pack by its family and id and look it up again: a reset or a cloud load replaces the saved records, and the
/// reward screen comes back with the token of the view that asked for it (`ScreenShowReward::ToastRewardPopSuccess`).
///
/// Taking an option (`TakePack`) is refused unless it is the option that the pack offers now. Then:
/// - `Free`: the rewards are granted and the option's count rises;
/// - `Ads`: the same once a rewarded video has been watched to its end, if the option is still the one offered;
/// - `Currency`: refused, with the shortfall toast, when the balance is short; else the rewards are granted, the
///   price is spent and the count rises;
/// - `IAP`: taken with one press, with no price and no confirmation: the one-press count rises and
///   `PurchasedIapSuccess` goes out, then the rewards are granted and the option's count rises.
/// Each take saves, sends `PackTaken` (and the family's `updated`, but not for a currency take, nor for a one-press
/// take of a money window's pack), and opens the reward screen. A pack with a `bonusForFirst` adds it to its first
/// reward at the first take of each option.
///
/// Milestones count a family's one-press takes since its last reset (`Milestones`, `MilestoneFill`,
/// `ClaimMilestone`); each is claimed once a period, and the claim sends the family's `claimed`.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/economy/rewards_service.h"
#include "engine/base/event.h"
#include "engine/data/record.h"
#include "meta/shop/player_pack.h"
#include "meta/shop/raw_pack.h"

namespace duskhold {

/// Which of a family's packs are on show.
enum class PackListing {
    All,
    /// Only the first pack of the collection: the first-purchase bonus and the limited offers.
    First,
    /// The daily deals' group of the day (`DailyDeals::GroupOnShow`).
    DealGroup,
};

namespace ShopService {
/// The first-purchase bonus may be claimed: a pack was taken with one press, and the bonus is not claimed yet.
bool IsNotificationFirstPurchase();
} // namespace ShopService

/// A family of packs that is nothing but values.
struct PackFamily {
    /// Its entry in the all-shop collection.
    std::string_view collection;
    DataPlayerType module;
    /// Tags the family's grants and spends for analytics, and its video placements.
    std::string_view source;
    PackReset reset;
    /// On the application's bus after a free, video or one-press take of the family, once it is counted.
    engine::Event<> updated = "UpdateViewPurchasedPack";
    /// On the application's bus after one of its milestones was claimed.
    engine::Event<> claimed = "ClaimedPurchasedPack";
    /// `updated` goes out after a one-press take too; the money windows tell only of their free and video takes.
    bool updatedAfterIap = true;
    /// Reads its collection, for a family whose entry has a layout of its own; null for the plain layout.
    const ShopOfferCollection* (*offers)(std::string_view collection) = nullptr;
    /// Its packs' pictures: this and the pack id. Empty for the first reward's picture.
    std::string_view art = {};
    PackListing listing = PackListing::All;
    /// When set, the family's packs can be taken only while it holds; the face shows no button meanwhile.
    bool (*open)() = nullptr;
    /// For a family that sells each pack only once it is open; null where every pack is.
    bool (*packOpen)(int id) = nullptr;
};

namespace ShopService {
/// A map's chapter pack opens once the next stage to reach lies on a later map, or the campaign's last stage is the
/// next one, so the last map's pack opens as soon as its last stage does. `idPack` is world × 1000 + map.
bool IsOpenPackChapter(int idPack);
} // namespace ShopService

namespace ShopFamilies {
inline constexpr PackFamily DailyPack{
    "DailyPackCollection", DataPlayerType::PlayerDailyPack, "daily_pack",
    PackReset::Daily,      "UpdateViewPurchasedDailyPack",  "ClaimedPurchasedDailyPack"};
inline constexpr PackFamily WeeklyPack{
    "WeeklyPackCollection", DataPlayerType::PlayerWeeklyPack, "weekly_pack",
    PackReset::Weekly,      "UpdateViewPurchasedWeeklyPack",  "ClaimedPurchasedWeeklyPack"};
inline constexpr PackFamily MonthlyPack{
    "MonthlyPackCollection", DataPlayerType::PlayerMonthlyPack, "monthly_pack",
    PackReset::Monthly,      "UpdateViewPurchasedMonthlyPack",  "ClaimedPurchasedMonthlyPack"};
/// The families of the daily, weekly and monthly tabs, in order.
inline constexpr std::array<const PackFamily*, 3> Periodic{&DailyPack, &WeeklyPack, &MonthlyPack};
/// Its module is `PlayerFirstPurchased`, which also keeps whether the bonus was claimed.
inline constexpr PackFamily FirstPurchased{.collection = "FirstPurchasedCollection",
                                           .module = DataPlayerType::PlayerFirstPurchased,
                                           .source = "first_purchased",
                                           .reset = PackReset::Never,
                                           .art = "Graphics/IconShopPack/first_purchased_",
                                           .listing = PackListing::First,
                                           .open = ShopService::IsNotificationFirstPurchase};

// The daily deals (`meta/shop/daily_deals.h`) and the limited offers (`meta/shop/limited_packs.h`).
inline constexpr PackFamily DailyDeals{.collection = "DailyDealsCollection",
                                       .module = DataPlayerType::PlayerDailyDeal,
                                       .source = "daily_deal",
                                       .reset = PackReset::Daily,
                                       .updated = "ClaimDailyDealAdsFree",
                                       .art = "Graphics/IconShopPack/daily_deal_",
                                       .listing = PackListing::DealGroup};
/// A limited offer: only its first pack is listed, and its counts start over only with its own window.
constexpr PackFamily Limited(std::string_view collection, DataPlayerType module, std::string_view source,
                             std::string_view art) {
    return {.collection = collection,
            .module = module,
            .source = source,
            .reset = PackReset::Never,
            .art = art,
            .listing = PackListing::First};
}
inline constexpr PackFamily LimitedPack = Limited("LimitedPackCollection", DataPlayerType::PlayerLimited,
                                                  "limited_pack", "Graphics/IconShopPack/limited_pack_");
inline constexpr PackFamily LimitedPackGacha =
    Limited("LimitedPackGachaCollection", DataPlayerType::PlayerLimitedGacha, "limited_pack_gacha",
            "Graphics/IconShopPack/limited_pack_gacha_");
inline constexpr PackFamily LimitedPackHero = Limited("LimitedPackHeroCollection", DataPlayerType::PlayerLimitedHero,
                                                      "limited_pack_hero", "Graphics/IconShopPack/limited_pack_hero_");
inline constexpr PackFamily LimitedPackLoginDay =
    Limited("LimitedPackLoginDayCollection", DataPlayerType::PlayerLimitedLogin, "limited_pack_login",
            "Graphics/IconShopPack/limited_pack_login_");
inline constexpr PackFamily LimitedPackOwnedCard =
    Limited("LimitedPackOwnedCardCollection", DataPlayerType::PlayerLimitedOwnedCard, "limited_pack_owned_card",
            "Graphics/IconShopPack/limited_pack_owned_card_");
/// Has no time window, and never starts over.
inline constexpr PackFamily LimitedPackWatchAds =
    Limited("LimitedPackWatchAdsCollection", DataPlayerType::PlayerWatchAdsPack, "limited_pack_watch_ads",
            "Graphics/IconShopPack/limited_pack_watch_ads_");

// The money windows' packs, whose counts start over every day, and the shop's lasting lists.
inline constexpr PackFamily GemPack{.collection = "GemPackCollection",
                                    .module = DataPlayerType::PlayerGemPack,
                                    .source = "gem_pack",
                                    .reset = PackReset::Daily,
                                    .updated = "ClaimShopGemPack",
                                    .updatedAfterIap = false,
                                    .art = "Graphics/IconShopPack/gem_pack_"};
inline constexpr PackFamily GoldPack{.collection = "GoldPackCollection",
                                     .module = DataPlayerType::PlayerGoldPack,
                                     .source = "gold_pack",
                                     .reset = PackReset::Daily,
                                     .updated = "ClaimShopGoldPack",
                                     .updatedAfterIap = false,
                                     .art = "Graphics/IconShopPack/gold_pack_"};
inline constexpr PackFamily StaminaPack{.collection = "StaminaPackCollection",
                                        .module = DataPlayerType::PlayerStaminaPack,
                                        .source = "stamina_pack",
                                        .reset = PackReset::Daily,
                                        .updated = "ClaimShopStaminaPack",
                                        .updatedAfterIap = false,
                                        .art = "Graphics/IconShopPack/stamina_pack_"};
/// Its pictures are its heroes'.
inline constexpr PackFamily HeroShop{"HeroShopCollection", DataPlayerType::PlayerHeroShopPack, "hero_shop_pack",
                                     PackReset::Never};
/// Its module is `PlayerStarterPack`, which also keeps whether it was taken with one press.
inline constexpr PackFamily StarterPack{.collection = "StarterPackCollection",
                                        .module = DataPlayerType::PlayerStarterPack,
                                        .source = "starter_pack",
                                        .reset = PackReset::Never,
                                        .art = "Graphics/IconShopPack/starter_pack_"};
/// Its entry is a `RawPackCollection` (`meta/shop/raw_pack.h`).
inline constexpr PackFamily RawPack{.collection = "RawPackCollection",
                                    .module = DataPlayerType::PlayerRawPack,
                                    .source = "raw_pack",
                                    .reset = PackReset::Never,
                                    .offers = RawPackOffers,
                                    .art = "Graphics/IconRawPack/Icon_raw_gem_"};
/// The families whose packs have pictures of their own.
inline constexpr std::array<const PackFamily*, 5> Pictured{&GemPack, &GoldPack, &StaminaPack, &StarterPack, &RawPack};

// The packs of lasting advantages: each grants an owned-pack flag (`MoneyType::CoinX2` and the others), which the
// features that honour it read. Their takes are counted for the life of the save.
inline constexpr PackFamily CoinX2Pack{.collection = "CoinX2PackCollection",
                                       .module = DataPlayerType::PlayerCoinX2Pack,
                                       .source = "coin_x2_pack",
                                       .reset = PackReset::Never,
                                       .updated = "CoinX2Pack",
                                       .claimed = "ClaimedPurchasedPack",
                                       .listing = PackListing::First};
inline constexpr PackFamily CoinX3Pack{.collection = "CoinX3PackCollection",
                                       .module = DataPlayerType::PlayerCoinX3Pack,
                                       .source = "coin_x3_pack",
                                       .reset = PackReset::Never,
                                       .updated = "CoinX3Pack",
                                       .claimed = "ClaimedPurchasedPack",
                                       .listing = PackListing::First};
inline constexpr PackFamily NoAdsPack{.collection = "NoAdsPackCollection",
                                      .module = DataPlayerType::PlayerNoAdsPack,
                                      .source = "no_ads",
                                      .reset = PackReset::Never,
                                      .updated = "NoAdsPack",
                                      .claimed = "ClaimedPurchasedPack",
                                      .listing = PackListing::First};
inline constexpr PackFamily GameSpeedPackX2{.collection = "GameSpeedPackX2Collection",
                                            .module = DataPlayerType::PlayerGameSpeedPackX2,
                                            .source = "game_speed_x2",
                                            .reset = PackReset::Never,
                                            .updated = "PurchasedGameSpeedPackX2",
                                            .claimed = "ClaimedPurchasedPack",
                                            .listing = PackListing::First};
inline constexpr PackFamily GameSpeedPackX3{.collection = "GameSpeedPackX3Collection",
                                            .module = DataPlayerType::PlayerGameSpeedPackX3,
                                            .source = "game_speed_x3",
                                            .reset = PackReset::Never,
                                            .updated = "PurchasedGameSpeedPackX3",
                                            .claimed = "ClaimedPurchasedPack",
                                            .listing = PackListing::First};
/// The play-time rewards' packs, reached by their place in the list (`PackAt`): the first is the blessing sold among
/// the advantages, the second the play-time list's instant claim, which pays the list's rows and nothing of its own.
inline constexpr PackFamily PlayRewardPack{.collection = "PlayRewardPackCollection",
                                           .module = DataPlayerType::PlayerPlayRewardPack,
                                           .source = "PlayRewardPack",
                                           .reset = PackReset::Never,
                                           .updated = "PurchasedPlayRewardPack",
                                           .listing = PackListing::First};
/// Kept with the save; no screen sells it, as the premium card slot comes with the quest growth fund.
inline constexpr PackFamily SlotCard{.collection = "SlotCardCollection",
                                     .module = DataPlayerType::PlayerSlotCard,
                                     .source = "slot_card",
                                     .reset = PackReset::Never,
                                     .updated = "UpdateViewPurchasedPack",
                                     .claimed = "ClaimedPurchasedPack",
                                     .listing = PackListing::First};
/// One pack for each map, by world × 1000 + map, each for sale once its map is passed.
inline constexpr PackFamily ChapterPack{.collection = "ChapterPackCollection",
                                        .module = DataPlayerType::PlayerChapterPack,
                                        .source = "chapter_pack",
                                        .reset = PackReset::Never,
                                        .updated = "UpdateViewPurchasedChapterPack",
                                        .art = "Graphics/ChapterPack/chapter_",
                                        .packOpen = ShopService::IsOpenPackChapter};
/// The advantages tab, in order. The two speed packs are listed only while their offers hold: battles give every
/// speed to everyone, so their offers are off in the data.
inline constexpr std::array<const PackFamily*, 6> Advantages{&CoinX2Pack,     &CoinX3Pack,      &NoAdsPack,
                                                             &PlayRewardPack, &GameSpeedPackX2, &GameSpeedPackX3};
} // namespace ShopFamilies

/// A take that went through.
struct PackTake {
    DataPlayerType module;
    int id = 0;
    PurchaseType type = PurchaseType::None;
};

namespace ShopService {

inline constexpr char allShopPath[] = "Collection/shop/all_shop_config";

/// On the application's bus after a one-press take was counted, before its rewards are granted.
inline constexpr engine::Event<> PurchasedIapSuccess = "PurchasedIapSuccess";
/// On the application's bus after any take, once its count is saved.
inline constexpr engine::Event<PackTake> PackTaken = "PackTaken";

/// The makers of the shop's modules, for the list of player modules.
std::vector<DataPlayer::ModuleMaker> Modules();

/// The family's collection, read from its entry of the all-shop collection as `Collection` at its first use, and
/// kept. Null, with a log line, when there is no entry. Throws a `DataError` on an entry that breaks the rules.
template <class Collection = ShopOfferCollection>
const Collection* GetShopWithType(std::string_view name);
/// The packs of a family, in order (only the first for a family that lists one); empty without its collection.
const std::vector<PackTemplateConfig>& Packs(const PackFamily& family);
/// The pack at that place of the family's list, whatever its id; null past its end.
const PackTemplateConfig* PackAt(const PackFamily& family, int position);
const PackTemplateConfig* FindPack(const PackFamily& family, int id);

/// The family's module; null when it is not among the player's modules.
PlayerPackBase* Module(const PackFamily& family);

bool IsActivePack(const PackFamily& family, int id);
/// Taken so far.
int GetPurchasePackCount(const PackFamily& family, int id, PurchaseType type);
void PurchasePack(const PackFamily& family, int id, PurchaseType type);
/// Options of the family taken with one press since its last reset.
int GetPurchaseIAPCountWithType(const PackFamily& family);
bool GetClaimedReward(const PackFamily& family, int mileStone);
void SetClaimedReward(const PackFamily& family, int mileStone, bool flag);

/// The option on show: the first still below its limit, where a limit of 0 is passed over; the last option once all
/// are taken; `None` for an unknown pack or one without options.
PurchaseType CurrentOption(const PackFamily& family, int id);
/// The option on show and its takes left, as the face writes them: "2/3"; "0/1" once sold out.
std::string CountText(const PackFamily& family, int id);
/// The pack's picture: the family's own, else its first reward's; empty for an unknown pack.
std::string PackPicture(const PackFamily& family, int id);
/// What the first take of the option on show adds to the first reward; 0 once that option was taken.
float FirstTakeBonus(const PackFamily& family, int id);
/// The configured amount of the first reward, before it grows with the maps passed; -111111 without rewards.
std::string PackValueText(const PackFamily& family, int id);

/// Takes the option `type` of the pack, as described at the top. Answers whether it was taken (for `Ads`: whether
/// the video was asked for). `source` comes back with the reward screen's closing.
bool TakePack(const PackFamily& family, int id, PurchaseType type, RewardToken source = {});

/// The chapter packs in the carousel's order: those with an option open and not used up first, then the others, each
/// part by id. It is worked out anew at each call.
std::vector<PackTemplateConfig> ChapterPacks();
bool IsPurchasedMaximum(const PackFamily& family, int id, PurchaseType type, int maximum);

/// One more pack taken with one press.
void AddPurchasedIap();
bool IsPurchasedIap();
/// The no-ads pack is owned.
bool HasNoAds();
bool FirstPurchasedIsClaimed();
/// The starter pack has been taken with one press; its offer is then over for good.
bool IsPurchasedStarterPack();

/// The milestones of a family's one-press takes since its last reset, in ascending order.
const std::vector<TotalPurchasedDWMConfig>& Milestones(const PackFamily& family);
/// How far a milestone's row is filled, 0 to 1: the count's way from the previous milestone `startPoint` to this one.
float MilestoneFill(const PackFamily& family, int mileStone, int startPoint);
/// The whole track's bar, 0 to 1: each milestone owns an equal share, whatever its threshold.
float MilestoneTrack(const PackFamily& family);
enum class MilestoneClaim { Claimed, AlreadyClaimed, NotReached };
/// Marks the milestone claimed and grants it, with the reward screen, when it is reached and not yet claimed; else
/// tells the player why not.
MilestoneClaim ClaimMilestone(const PackFamily& family, int mileStone, RewardToken source = {});

/// Opens at most one offer by itself, as the home screen comes up: nothing once after `isIgnoreAutoOffer`, then the
/// adventure hero pack while flagged, else the first-purchase bonus once a run while its offer holds, else the starter
/// pack once a run while its offer holds.
/// Answers whether it opened one.
bool ShowAutoOffer();
/// The family has a free or video option left, or a milestone reached by its one-press takes and not claimed. A
/// limit of 0 gives no dot.
bool IsNotificationPack(const PackFamily& family);

/// The money windows' red dots: a free or video pack left today.
bool IsNotificationShopGemPack();
bool IsNotificationShopGoldPack();
bool IsNotificationStaminaPack();

/// The run's flags of the automatic offer; none is saved.
extern bool checkIsShowAdventureHeroPack;
extern bool isShowFirstPurchase;
extern bool isShowStarterPack;
extern bool isIgnoreAutoOffer;
void SetShowStarterPack(bool flag);
void SetIgnoreAutoOffer(bool flag);

namespace detail {
using Reader = std::shared_ptr<const void> (*)(const engine::Json& entry, std::string_view name);
const void* Cached(std::string_view name, const std::type_info& type, Reader read);
} // namespace detail

} // namespace ShopService

template <class Collection>
const Collection* ShopService::GetShopWithType(std::string_view name) {
    const detail::Reader read = [](const engine::Json& entry, std::string_view key) -> std::shared_ptr<const void> {
        const std::string place = std::string(allShopPath) + ": " + std::string(key);
        auto collection =
            std::make_shared<Collection>(engine::FromJson<Collection>(entry, engine::Strictness::Strict, place));
        collection->Validate(key);
        collection->Convert();
        return collection;
    };
    return static_cast<const Collection*>(detail::Cached(name, typeid(Collection), read));
}

} // namespace duskhold
