/*
 * Rotates the daily deals through the configured groups and meters the extra re-rolls. A running
 * counter in the saved record picks the group, and both the day change and a re-roll raise it
 * through `Reset`. `Reroll` accepts only the way of paying that `RerollOption` currently offers,
 * settles the video or price, then counts the use, moves the group and emits the event. The offer
 * is worked out anew at each call, so using up one way brings the next in the list forward.
 */
#include "meta/shop/daily_deals.h"

#include <set>

#include <fmt/format.h>

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "core/time/player_time.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/shop_service.h"
#include "online/ads_service.h"

namespace duskhold {

namespace {

constexpr char rerollSource[] = "ReRollDailyDealBtn";

const std::vector<PackTemplateConfig>& NoPacks() {
    static const std::vector<PackTemplateConfig> none;
    return none;
}

// Null for a missing module or one of another type. `MoveOn` and `RerollCountText` use the result
// untested because they run only after `RerollOption` has found an option, which takes a module.
PlayerDailyDeal* Module() {
    return dynamic_cast<PlayerDailyDeal*>(ShopService::Module(ShopFamilies::DailyDeals));
}

} // namespace

void DailyDealsCollection::Validate(std::string_view name) const {
    std::vector<std::string> problems;
    if (dataGroups.empty())
        problems.push_back("it has no groups");
    // The packs of all groups together obey the rules of one family, ids unique among them all.
    ShopOfferCollection all;
    for (const DailyDealsConfig& group : dataGroups) {
        if (group.pack.empty())
            problems.push_back(fmt::format("group {} has no packs", group.group));
        for (const PackTemplateConfig& pack : group.pack)
            all.dataGroups.push_back({pack, {}});
    }
    ShopService::ThrowProblems(name, problems);
    all.Validate(name);
}

const std::vector<PackTemplateConfig>& DailyDealsCollection::GetTemplateConfig(int group) const {
    if (dataGroups.empty())
        return NoPacks();
    const int count = static_cast<int>(dataGroups.size());
    // The second modulo keeps a negative counter in range: with 4 groups, 9 gives 1 and -1 gives
    // (-1 + 4) % 4 = 3, where a single `%` would leave -1. The empty test above also prevents a
    // division by zero.
    return dataGroups[static_cast<std::size_t>(((group % count) + count) % count)].pack;
}

void PlayerDailyDeal::AddRerollPack(PurchaseType type) {
    if (PackData* data = dataBase.rerollDictionary.Find(type))
        ++data->purchaseCount;
    else
        dataBase.rerollDictionary[type] = PackData{type, 1};
    Save();
}

int PlayerDailyDeal::GetRollCount(PurchaseType type) const {
    // No entry means no use today; `AddRerollPack` creates the entry at the first one.
    const PackData* data = dataBase.rerollDictionary.Find(type);
    return data ? data->purchaseCount : 0;
}

void PlayerDailyDeal::ResetNextDay() {
    // The re-roll counts are emptied only here. `RollToNextPoolGroup` must leave them alone, or a
    // re-roll would wipe out its own use and no limit would be reached.
    dataBase.rerollDictionary = {};
    Reset();
}

void PlayerDailyDeal::StartListening() {
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, [this] { ResetNextDay(); });
}

void RollDailyDealsCollection::Convert() const {
    const auto fail = [](std::string_view what) {
        throw engine::DataError(fmt::format("{}: {}", RollDailyDealsCollection::file, what));
    };
    if (dataGroups.empty())
        fail("it has no row");
    std::set<PurchaseType> types;
    // Only the first row is checked, since `RerollConfig` reads no other.
    for (const PackData& option : dataGroups.front().packDatas) {
        if (option.purchaseCount < 1 || option.purchaseType == PurchaseType::None ||
            option.purchaseType == PurchaseType::IAP)
            fail("a re-roll is free, for a video or for currency, at least once a day");
        // Uses are counted by purchase type alone, so two options of one type would draw on the
        // same count instead of each having its own limit.
        if (!types.insert(option.purchaseType).second)
            fail("a way to re-roll is listed twice");
        if (option.purchaseType == PurchaseType::Currency && dataGroups.front().costRequire.costNumber <= 0)
            fail("a re-roll for currency has no price");
    }
}

namespace DailyDeals {

const std::vector<PackTemplateConfig>& GroupOnShow() {
    const auto* collection = ShopService::GetShopWithType<DailyDealsCollection>(ShopFamilies::DailyDeals.collection);
    const PlayerDailyDeal* module = Module();
    return collection && module ? collection->GetTemplateConfig(module->Group()) : NoPacks();
}

const RollDailyDealsConfig* RerollConfig() {
    const RollDailyDealsCollection* collection = ResLoader::Find<RollDailyDealsCollection>();
    return collection && !collection->dataGroups.empty() ? &collection->dataGroups.front() : nullptr;
}

std::optional<PackData> RerollOption() {
    const RollDailyDealsConfig* config = RerollConfig();
    const PlayerDailyDeal* module = Module();
    if (!config || !module)
        return std::nullopt;
    // With Free limited to 1 and Ads to 2, the answer is Free, then Ads for two re-rolls, then
    // nothing.
    for (const PackData& option : config->packDatas)
        if (module->GetRollCount(option.purchaseType) < option.purchaseCount)
            return option;
    return std::nullopt;
}

std::string RerollCountText() {
    const std::optional<PackData> option = RerollOption();
    if (!option)
        return {};
    // The number left is at least 1, as `RerollOption` skips any way that has reached its limit.
    return fmt::format("{}/{}", option->purchaseCount - Module()->GetRollCount(option->purchaseType),
                       option->purchaseCount);
}

namespace {

bool Offers(PurchaseType type) {
    const std::optional<PackData> option = RerollOption();
    return option && option->purchaseType == type;
}

void MoveOn(PurchaseType type) {
    PlayerDailyDeal* module = Module();
    // The event goes out last, so a listener that reads the option or the group on show already
    // gets the new ones.
    module->AddRerollPack(type);
    module->RollToNextPoolGroup();
    AppBus().Emit(RerollDailyDeal);
}

} // namespace

bool Reroll(PurchaseType type) {
    if (!Offers(type))
        return false;
    switch (type) {
    case PurchaseType::Free: MoveOn(type); return true;
    case PurchaseType::Ads:
        AdsService::ShowRewardedVideo(rerollSource, [] {
            // Time passes while the video plays, and a new day or another re-roll may change the
            // way on offer. The second test keeps a use from being counted against a way that is
            // no longer on offer.
            if (Offers(PurchaseType::Ads))
                MoveOn(PurchaseType::Ads);
        });
        return true;
    case PurchaseType::Currency: {
        // `RerollConfig` cannot be null here, because `Offers` has just found an option in it. A
        // balance that is too low returns before the count or the group changes.
        const Resource price = RerollConfig()->costRequire.GetResource();
        if (!MoneyService::IsEnoughMoney(price, Shortfall::Tell))
            return false;
        MoneyService::SubOne(price, rerollSource, rerollSource);
        MoveOn(type);
        return true;
    }
    default: return false;
    }
}

} // namespace DailyDeals

bool ShopService::IsNotificationDailyDeal() {
    if (!ConditionService::OfferIsValid(OfferType::DailyDeal))
        return false;
    // Options for currency or real money are passed over, so the notice stands only for deals that
    // cost the player nothing. An empty group gives false.
    for (const PackTemplateConfig& pack : DailyDeals::GroupOnShow())
        for (const PackData& option : pack.purchaseList)
            if ((option.purchaseType == PurchaseType::Free || option.purchaseType == PurchaseType::Ads) &&
                GetPurchasePackCount(ShopFamilies::DailyDeals, pack.id, option.purchaseType) < option.purchaseCount)
                return true;
    return false;
}

} // namespace duskhold
