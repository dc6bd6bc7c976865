/// The shop's rules: taking a pack of a family (`meta/shop/pack_families.h`), the count of packs taken with one press,
/// and the run's flags of the automatic offer.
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
/// The milestones of a family's one-press takes are `meta/shop/pack_milestones.h`'s.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/economy/rewards_service.h"
#include "engine/base/event.h"
#include "engine/data/record.h"
#include "meta/shop/pack_families.h"
#include "meta/shop/player_pack.h"

namespace duskhold {

/// A take that went through.
struct PackTake {
    DataPlayerType module;
    int id = 0;
    PurchaseType type = PurchaseType::None;
};

namespace ShopService {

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
/// The family's collection, read as its layout asks; null without its entry.
const ShopOfferCollection* Collection(const PackFamily& family);
/// Names a pack or a milestone of the family to analytics and to the video placements: its source, then the id.
std::string PlacementId(const PackFamily& family, int id);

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

/// Opens at most one offer by itself, as the home screen comes up: nothing once after `IsIgnoreAutoOffer`, then the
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

/// The run's flags of the automatic offer, which only it clears. None is saved; all are off when a run starts and go
/// off again as it ends (`ResetRunFlags`).
/// The adventure hero pack is to be offered at the next chance.
bool CheckIsShowAdventureHeroPack();
void SetCheckIsShowAdventureHeroPack(bool flag);
/// The first-purchase bonus has been offered in this run.
bool IsShowFirstPurchase();
void SetShowFirstPurchase(bool flag);
/// The starter pack has been offered in this run.
bool IsShowStarterPack();
void SetShowStarterPack(bool flag);
/// The next automatic offer opens nothing.
bool IsIgnoreAutoOffer();
void SetIgnoreAutoOffer(bool flag);
void ResetRunFlags();

namespace detail {
using Reader = std::shared_ptr<const void> (*)(const engine::Json& entry, std::string_view name);
const void* Cached(std::string_view name, const std::type_info& type, Reader read);
} // namespace detail

} // namespace ShopService

template <class Collection>
const Collection* ShopService::GetShopWithType(std::string_view name) {
    const detail::Reader read = [](const engine::Json& entry, std::string_view key) -> std::shared_ptr<const void> {
        const std::string place = std::string(ShopAllDataCollection::file) + ": " + std::string(key);
        auto collection =
            std::make_shared<Collection>(engine::FromJson<Collection>(entry, engine::Strictness::Strict, place));
        collection->Validate(key);
        collection->Convert();
        return collection;
    };
    return static_cast<const Collection*>(detail::Cached(name, typeid(Collection), read));
}

} // namespace duskhold
