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
/// Each take saves, sends `PackTaken` (and the family's `updated`, but not for a currency take), and opens the reward
/// screen.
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

namespace duskhold {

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
    /// Its list shows only the first pack of its collection.
    bool firstPackOnly = false;
    /// For a family that sells each pack only once it is open; null where every pack is.
    bool (*isOpen)(int id) = nullptr;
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
inline constexpr PackFamily FirstPurchased{"FirstPurchasedCollection", DataPlayerType::PlayerFirstPurchased,
                                           "first_purchased", PackReset::Never};

// The packs of lasting advantages: each grants an owned-pack flag (`MoneyType::CoinX2` and the others), which the
// features that honour it read. Their takes are counted for the life of the save.
inline constexpr PackFamily CoinX2Pack{"CoinX2PackCollection",
                                       DataPlayerType::PlayerCoinX2Pack,
                                       "coin_x2_pack",
                                       PackReset::Never,
                                       "CoinX2Pack",
                                       "ClaimedPurchasedPack",
                                       true};
inline constexpr PackFamily CoinX3Pack{"CoinX3PackCollection",
                                       DataPlayerType::PlayerCoinX3Pack,
                                       "coin_x3_pack",
                                       PackReset::Never,
                                       "CoinX3Pack",
                                       "ClaimedPurchasedPack",
                                       true};
inline constexpr PackFamily NoAdsPack{
    "NoAdsPackCollection", DataPlayerType::PlayerNoAdsPack, "no_ads", PackReset::Never,
    "NoAdsPack",           "ClaimedPurchasedPack",          true};
inline constexpr PackFamily GameSpeedPackX2{"GameSpeedPackX2Collection",
                                            DataPlayerType::PlayerGameSpeedPackX2,
                                            "game_speed_x2",
                                            PackReset::Never,
                                            "PurchasedGameSpeedPackX2",
                                            "ClaimedPurchasedPack",
                                            true};
inline constexpr PackFamily GameSpeedPackX3{"GameSpeedPackX3Collection",
                                            DataPlayerType::PlayerGameSpeedPackX3,
                                            "game_speed_x3",
                                            PackReset::Never,
                                            "PurchasedGameSpeedPackX3",
                                            "ClaimedPurchasedPack",
                                            true};
/// The play-time rewards' packs, reached by their place in the list (`PackAt`).
inline constexpr PackFamily PlayRewardPack{"PlayRewardPackCollection", DataPlayerType::PlayerPlayRewardPack,
                                           "PlayRewardPack", PackReset::Never, "PurchasedPlayRewardPack"};
/// Kept with the save; no screen sells it, as the premium card slot comes with the quest growth fund.
inline constexpr PackFamily SlotCard{
    "SlotCardCollection",      DataPlayerType::PlayerSlotCard, "slot_card", PackReset::Never,
    "UpdateViewPurchasedPack", "ClaimedPurchasedPack",         true};
/// One pack for each map, by world × 1000 + map, each for sale once its map is passed.
inline constexpr PackFamily ChapterPack{"ChapterPackCollection",
                                        DataPlayerType::PlayerChapterPack,
                                        "chapter_pack",
                                        PackReset::Never,
                                        "UpdateViewPurchasedChapterPack",
                                        "ClaimedPurchasedPack",
                                        false,
                                        &ShopService::IsOpenPackChapter};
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
std::span<const PackTemplateConfig> Packs(const PackFamily& family);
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
void ShowAutoOffer();
/// The family has a free or video option left, or a milestone reached by its one-press takes and not claimed. A
/// limit of 0 gives no dot.
bool IsNotificationPack(const PackFamily& family);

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
