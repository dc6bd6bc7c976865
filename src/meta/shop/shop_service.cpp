/*
 * Decides which option of a pack is on offer, takes it, and picks the offer that opens by itself.
 * A take goes from `TakePack` through `Offers`, which compares the config's limits with the counts
 * in the family's player module, to `Grant`, which hands out the rewards, raises the count and
 * emits the events. Config comes through `Cached` and saved counts through `Module`; either may be
 * missing, and callers then get null or an empty answer. The run flags are shared by
 * `ShowAutoOffer`, `TakePack` and the setters at the end.
 */
#include "meta/shop/shop_service.h"

#include <algorithm>
#include <map>
#include <random>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "core/base/game_constant.h"
#include "core/data/res_loader.h"
#include "core/data/typed_cache.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "core/text/number_text.h"
#include "engine/base/log.h"
#include "meta/campaign/world_map_service.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/daily_deals.h"
#include "meta/shop/limited_packs.h"
#include "online/ads_service.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace ShopService {

namespace {

struct RunFlags {
    bool checkIsShowAdventureHeroPack = false;
    bool isShowFirstPurchase = false;
    bool isShowStarterPack = false;
    bool isIgnoreAutoOffer = false;
};

RunFlags runFlags;

/// The module of the family at that row of `ShopFamilies::All`.
template <std::size_t Row>
std::unique_ptr<DataPlayerBase> PackModule() {
    // The reference is a compile-time constant, so each row has its own instance of this function.
    // A family kept as plain counts needs its module and reset passed in, as many families can
    // share `PlayerPack`.
    constexpr const PackFamily& family = ShopFamilies::All[Row];
    switch (family.record) {
    case PackRecord::Counts: return std::make_unique<PlayerPack>(family.module, family.reset);
    case PackRecord::FirstPurchased: return std::make_unique<PlayerFirstPurchased>();
    case PackRecord::StarterPack: return std::make_unique<PlayerStarterPack>();
    case PackRecord::ChapterPack: return std::make_unique<PlayerChapterPack>();
    case PackRecord::DailyDeal: return std::make_unique<PlayerDailyDeal>();
    case PackRecord::LimitedWindow: return LimitedPacks::MakeModule(family);
    }
    return nullptr;
}

/// Read from this all-shop collection; a new one (a test's) empties it.
const ShopAllDataCollection* cachedFrom = nullptr;
TypedCache cache;

std::string NewEventId() {
    static std::mt19937_64 random{std::random_device{}()};
    // Two 64-bit draws are cut into hex groups of 8-4-4-4-12 digits: 32, 16 and 16 bits of `high`,
    // then 16 and 48 bits of `low`.
    const std::uint64_t high = random(), low = random();
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xffff,
                       low >> 48, low & 0xffffffffffff);
}

/// The option on show, or null; as `CurrentOption`.
const PackData* Current(const PackFamily& family, int id) {
    const PackTemplateConfig* pack = FindPack(family, id);
    PlayerPackBase* module = Module(family);
    if (!pack || !module || pack->purchaseList.empty())
        return nullptr;
    // With a free option of limit 1 and a video option of limit 2, the free one shows first; after
    // its take 1 < 1 fails and 0 < 2 holds, so the video one shows.
    for (const PackData& option : pack->purchaseList)
        if (module->GetPurchasePackCount(id, option.purchaseType) < option.purchaseCount)
            return &option;
    // Sold out, the pack still shows its last option, so a non-null answer does not mean that it
    // can be taken; `Offers` compares the count with the limit again for that.
    return &pack->purchaseList.back();
}

/// The pack offers `type` now, and it is below its limit: a pack kept active by an option of limit 0 offers nothing
/// more.
bool Offers(const PackFamily& family, int id, PurchaseType type) {
    const PackData* option = Current(family, id);
    return option && option->purchaseType == type && (!family.open || family.open()) &&
           (!family.packOpen || family.packOpen(id)) && IsActivePack(family, id) &&
           GetPurchasePackCount(family, id, type) < option->purchaseCount;
}

/// The option's first take adds the pack's bonus to its first reward.
std::vector<Reward> RewardsOfTake(const PackFamily& family, const PackTemplateConfig& pack, PurchaseType type) {
    std::vector<Reward> rewards = pack.Rewards();
    // The count is kept per option, so the bonus is due once for each of them. It must be read
    // before the take is counted: at 1 the bonus is gone.
    if (pack.bonusForFirst <= 0 || rewards.empty() || GetPurchasePackCount(family, pack.id, type) >= 1)
        return rewards;
    // With a first reward of 100 and a `bonusForFirst` of 50, the list gains a copy of that reward
    // with the amount 50, which leaves two entries for one resource.
    Reward bonus = rewards.front();
    bonus.resNumber = pack.bonusForFirst;
    rewards.push_back(bonus);
    return RewardsService::FixDuplicateRewardsList(rewards);
}

void Grant(const PackFamily& family, int id, PurchaseType type, const RewardToken& source) {
    const PackTemplateConfig& pack = *FindPack(family, id);
    RewardsService::RecieveManyRewards(RewardsOfTake(family, pack, type),
                                       {.type = type,
                                        .source = std::string(family.source),
                                        .sourceId = PlacementId(family, id),
                                        .sourceObject = source,
                                        .showPopup = true,
                                        .eventId = type == PurchaseType::IAP ? NewEventId() : ""});
    // Counted only after the rewards were worked out, since `RewardsOfTake` would otherwise take a
    // first take for a second one and leave the bonus out. The events follow, so a listener that
    // reads the count finds the new one.
    PurchasePack(family, id, type);
    AppBus().Emit(PackTaken, PackTake{family.module, id, type});
    if (type != PurchaseType::Currency && (type != PurchaseType::IAP || family.updatedAfterIap))
        AppBus().Emit(family.updated);
}

} // namespace

std::vector<DataPlayer::ModuleMaker> Modules() {
    // Expands to one maker for each row of `ShopFamilies::All`, so a new row gets its module
    // without a change here.
    return []<std::size_t... Row>(std::index_sequence<Row...>) {
        return std::vector<DataPlayer::ModuleMaker>{DataPlayer::Module<PlayerShop>,
                                                    DataPlayer::Module<PlayerCountItemAds>, PackModule<Row>...};
    }(std::make_index_sequence<ShopFamilies::All.size()>());
}

const void* detail::Cached(std::string_view name, const std::type_info& type, Reader read) {
    const ShopAllDataCollection* all = ResLoader::Find<ShopAllDataCollection>();
    // Compared by address: when another all-shop collection is in place, the entries parsed from
    // the old one are dropped. Look a config up again rather than keeping its pointer across such
    // a change.
    if (all != cachedFrom)
        cache.Clear(), cachedFrom = all;
    return cache.Get(name, type, [&]() -> std::shared_ptr<const void> {
        if (all)
            for (const auto& [key, json] : all->shopDict)
                if (key == name)
                    return read(json, name);
        engine::Log::Error(std::string(name) + " null");
        return nullptr;
    });
}

const std::vector<PackTemplateConfig>& Packs(const PackFamily& family) {
    static const std::vector<PackTemplateConfig> none;
    if (family.listing == PackListing::DealGroup)
        return DailyDeals::GroupOnShow();
    const ShopOfferCollection* collection = Collection(family);
    if (!collection)
        return none;
    return family.listing == PackListing::First ? collection->firstConfig : collection->GetTemplateConfig();
}

const PackTemplateConfig* PackAt(const PackFamily& family, int position) {
    const ShopOfferCollection* collection = Collection(family);
    // The range is tested while `position` is still signed; cast first, -1 would become a huge
    // index. Places are counted in the full list, even for a family whose `Packs` gives only the
    // first.
    if (!collection || position < 0 || position >= static_cast<int>(collection->GetTemplateConfig().size()))
        return nullptr;
    return &collection->GetTemplateConfig()[static_cast<std::size_t>(position)];
}

const PackTemplateConfig* FindPack(const PackFamily& family, int id) {
    return ShopOfferCollection::Find(Packs(family), id);
}

const ShopOfferCollection* Collection(const PackFamily& family) {
    return family.offers ? family.offers(family.collection) : GetShopWithType(family.collection);
}

std::string PlacementId(const PackFamily& family, int id) {
    return fmt::format("{}_{}", family.source, id);
}

PlayerPackBase* Module(const PackFamily& family) {
    return dynamic_cast<PlayerPackBase*>(DataPlayer::GetModule(family.module));
}

bool IsActivePack(const PackFamily& family, int id) {
    const PackTemplateConfig* pack = FindPack(family, id);
    PlayerPackBase* module = Module(family);
    return pack && module && module->IsActivePack(id, *pack);
}

int GetPurchasePackCount(const PackFamily& family, int id, PurchaseType type) {
    PlayerPackBase* module = Module(family);
    // A missing module reads as nothing taken, which alone would look like a pack still on offer;
    // `Current` and `IsNotificationPack` therefore test the module themselves.
    return module ? module->GetPurchasePackCount(id, type) : 0;
}

void PurchasePack(const PackFamily& family, int id, PurchaseType type) {
    if (PlayerPackBase* module = Module(family))
        module->PurchasePack(id, type);
}

int GetPurchaseIAPCountWithType(const PackFamily& family) {
    PlayerPackBase* module = Module(family);
    return module ? module->GetPurchaseCount(PurchaseType::IAP) : 0;
}

bool GetClaimedReward(const PackFamily& family, int mileStone) {
    PlayerPackBase* module = Module(family);
    return module && module->GetClaimedReward(mileStone);
}

void SetClaimedReward(const PackFamily& family, int mileStone, bool flag) {
    if (PlayerPackBase* module = Module(family))
        module->SetClaimedReward(mileStone, flag);
}

PurchaseType CurrentOption(const PackFamily& family, int id) {
    const PackData* option = Current(family, id);
    return option ? option->purchaseType : PurchaseType::None;
}

std::string CountText(const PackFamily& family, int id) {
    const PackData* option = Current(family, id);
    if (!option)
        return {};
    // An inactive pack has no takes left, whatever its count. With a limit of 5 and two takes the
    // text is "3/5"; the clamp below keeps a count above the limit from giving a negative number.
    const int left =
        IsActivePack(family, id) ? option->purchaseCount - GetPurchasePackCount(family, id, option->purchaseType) : 0;
    return fmt::format("{}/{}", std::max(left, 0), option->purchaseCount);
}

std::string PackPicture(const PackFamily& family, int id) {
    const PackTemplateConfig* pack = FindPack(family, id);
    if (!pack)
        return {};
    if (!family.art.empty())
        return fmt::format("{}{}", family.art, id);
    return pack->rewards.empty() ? std::string() : pack->rewards.front().reward.GetResource().ResourceKey();
}

float FirstTakeBonus(const PackFamily& family, int id) {
    const PackTemplateConfig* pack = FindPack(family, id);
    const PackData* option = Current(family, id);
    // The same test as in `RewardsOfTake`, so that the bonus shown is the one granted; change both
    // together.
    if (!pack || !option || GetPurchasePackCount(family, id, option->purchaseType) >= 1)
        return 0;
    return pack->bonusForFirst;
}

std::string PackValueText(const PackFamily& family, int id) {
    const PackTemplateConfig* pack = FindPack(family, id);
    if (!pack || pack->rewards.empty())
        return std::to_string(GameConstant::NULL_NUMBER);
    return U::FormatNumber(pack->rewards.front().reward.resNumber, RoundingType::NotRounding);
}

bool TakePack(const PackFamily& family, int id, PurchaseType type, RewardToken source) {
    if (!Current(family, id)) {
        engine::Log::Error(fmt::format("Error pack: {}", id));
        return false;
    }
    if (!Offers(family, id, type))
        return false;
    const PackTemplateConfig& pack = *FindPack(family, id);
    switch (type) {
    case PurchaseType::Free: break;
    case PurchaseType::Ads:
        SoundManager::Play(SoundUI::sfx_ui_buy);
        // True is returned before anything has been granted. The callback holds copies, the family
        // included, since it may run after this call has ended, and asks `Offers` again because
        // the option may have been used up or replaced while the video ran.
        AdsService::ShowRewardedVideo(PlacementId(family, id), [family, id, source] {
            if (Offers(family, id, PurchaseType::Ads))
                Grant(family, id, PurchaseType::Ads, source);
        });
        return true;
    case PurchaseType::Currency:
        if (!MoneyService::IsEnoughMoney(pack.GetResource(), Shortfall::Tell))
            return false;
        break;
    case PurchaseType::IAP: AddPurchasedIap(); break;
    case PurchaseType::None: return false;
    }
    SoundManager::Play(SoundUI::sfx_ui_buy);
    Grant(family, id, type, source);
    // The first-purchase window that led here had the next automatic offer skipped; taken, the starter pack lets it
    // come, with the bonus that the take has just unlocked.
    if (type == PurchaseType::IAP && family.module == ShopFamilies::StarterPack.module)
        runFlags.isIgnoreAutoOffer = false;
    // The balance was only tested above; the price goes off after `Grant`, so it is still in the
    // balance when `PackTaken` is emitted.
    if (type == PurchaseType::Currency)
        MoneyService::SubOne(pack.GetResource(), std::string(family.source), PlacementId(family, id));
    return true;
}

bool IsOpenPackChapter(int idPack) {
    const int next = WorldMapService::GetNextStageMaxReached();
    // Integer division drops the last three digits: stage 102003 gives 1 * 1000 + 2003 / 1000 =
    // 1002. The comparison is strict, so pack 1001 is open and pack 1002 stays shut until the
    // number moves on, or until `IsMaxStage` holds, which opens every pack.
    return idPack < next / 100000 * 1000 + next % 100000 / 1000 || WorldMapService::IsMaxStage(next);
}

bool IsPurchasedMaximum(const PackFamily& family, int id, PurchaseType type, int maximum) {
    PlayerPackBase* module = Module(family);
    return module && module->IsPurchasedMaximum(id, type, maximum);
}

std::vector<PackTemplateConfig> ChapterPacks() {
    const std::span<const PackTemplateConfig> packs = Packs(ShopFamilies::ChapterPack);
    // Sorts a copy, as the config's own order has to stay: `PackAt` counts places in it.
    std::vector<PackTemplateConfig> sorted(packs.begin(), packs.end());
    const auto available = [](const PackTemplateConfig& pack) {
        return IsOpenPackChapter(pack.id) && std::ranges::any_of(pack.purchaseList, [&](const PackData& option) {
                   return !IsPurchasedMaximum(ShopFamilies::ChapterPack, pack.id, option.purchaseType,
                                              option.purchaseCount);
               });
    };
    std::ranges::stable_sort(sorted, [&](const PackTemplateConfig& a, const PackTemplateConfig& b) {
        const bool first = available(a), second = available(b);
        // If 1001 is used up, 1002 can be taken and 1003 is not open yet, the order is 1002, 1001,
        // 1003.
        return first != second ? first : a.id < b.id;
    });
    return sorted;
}

void AddPurchasedIap() {
    DataPlayer::GetModule<PlayerShop>().AddPurchaseIapCount();
    AppBus().Emit(PurchasedIapSuccess);
}

bool IsPurchasedIap() {
    return DataPlayer::GetModule<PlayerShop>().GetPurchaseIapCount() > 0;
}

bool HasNoAds() {
    return MoneyService::Balance(MoneyType::RemoveAds) > 0;
}

bool FirstPurchasedIsClaimed() {
    return DataPlayer::GetModule<PlayerFirstPurchased>().GetIsClaimed();
}

bool IsPurchasedStarterPack() {
    return DataPlayer::GetModule<PlayerStarterPack>().IsPurchased();
}

bool IsNotificationFirstPurchase() {
    return IsPurchasedIap() && !FirstPurchasedIsClaimed();
}

bool ShowAutoOffer() {
    // Reads the flag and clears it in one step, so one request skips one automatic offer and no
    // more.
    if (std::exchange(runFlags.isIgnoreAutoOffer, false))
        return false;
    // An offer opens by itself, so it waits for a quiet moment, and one that is already open or waiting keeps the
    // screen: the run's flags then stay as they were, for a later offer. One whose window the game does not have yet
    // is passed over.
    if (runFlags.checkIsShowAdventureHeroPack && UILoader::ShowModalByItself(ModalKey::ScreenAdventureHeroPack)) {
        runFlags.checkIsShowAdventureHeroPack = false;
        return true;
    }
    if (UILoader::IsShowingByItself())
        return false;
    // The hero pack's flag can still be set here only when its window did not open and nothing
    // else holds the screen; the request is then dropped instead of being tried again at a later
    // call.
    runFlags.checkIsShowAdventureHeroPack = false;
    // The window call comes last, so it is made only for a valid offer not yet shown in this run,
    // and the flag is set only once it has opened. If it did not open, the starter pack gets its
    // turn below.
    if (ConditionService::OfferIsValid(OfferType::FirstPurchase) && !runFlags.isShowFirstPurchase &&
        UILoader::ShowModalByItself(ModalKey::OfferFirstPurchased))
        return runFlags.isShowFirstPurchase = true;
    if (ConditionService::OfferIsValid(OfferType::StarterPack) && !runFlags.isShowStarterPack &&
        UILoader::ShowModalByItself(ModalKey::OfferStarterPack))
        return runFlags.isShowStarterPack = true;
    // Whether a running limited offer should open its own window here is left open; its entry shows it.
    return false;
}

bool IsNotificationPack(const PackFamily& family) {
    const ShopOfferCollection* collection = Collection(family);
    if (!collection || !Module(family))
        return false;
    for (const auto& [id, options] : collection->GetFreeAdsPackNotificationDict())
        for (const PackData& option : options)
            if (GetPurchasePackCount(family, id, option.purchaseType) < option.purchaseCount)
                return true;
    // With milestones at 3 and 5 and four one-press takes, an unclaimed 3 gives the dot; once it
    // is claimed, 5 <= 4 fails and the milestones give none.
    const int taken = GetPurchaseIAPCountWithType(family);
    return std::ranges::any_of(collection->GetTotalPurchaseDWMConfig(), [&](const TotalPurchasedDWMConfig& row) {
        return row.mileStone <= taken && !GetClaimedReward(family, row.mileStone);
    });
}

bool IsNotificationShopGemPack() {
    return IsNotificationPack(ShopFamilies::GemPack);
}

bool IsNotificationShopGoldPack() {
    return IsNotificationPack(ShopFamilies::GoldPack);
}

bool IsNotificationStaminaPack() {
    return IsNotificationPack(ShopFamilies::StaminaPack);
}

bool CheckIsShowAdventureHeroPack() {
    return runFlags.checkIsShowAdventureHeroPack;
}

void SetCheckIsShowAdventureHeroPack(bool flag) {
    runFlags.checkIsShowAdventureHeroPack = flag;
}

bool IsShowFirstPurchase() {
    return runFlags.isShowFirstPurchase;
}

void SetShowFirstPurchase(bool flag) {
    runFlags.isShowFirstPurchase = flag;
}

bool IsShowStarterPack() {
    return runFlags.isShowStarterPack;
}

void SetShowStarterPack(bool flag) {
    runFlags.isShowStarterPack = flag;
}

bool IsIgnoreAutoOffer() {
    return runFlags.isIgnoreAutoOffer;
}

void SetIgnoreAutoOffer(bool flag) {
    // Lasts until the next `ShowAutoOffer`, unless a one-press take of the starter pack clears it
    // sooner.
    runFlags.isIgnoreAutoOffer = flag;
}

void ResetRunFlags() {
    // Assigning a fresh `RunFlags` brings back the defaults in the struct, so a flag added there
    // is reset too.
    runFlags = {};
}

} // namespace ShopService
} // namespace duskhold
