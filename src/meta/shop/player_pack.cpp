/*
 * Keeps the saved counts of takes, claims and watched videos. Pack takes go through
 * `SetPurchasePack`, which adds to a count held by pack id and purchase type and then saves; two
 * modules override it to raise a lasting flag first. Bus events drive the rest: time resets clear
 * the counts of periodic families, and a passed map is noted for the chapter packs.
 */
#include "meta/shop/player_pack.h"

#include <algorithm>

#include "core/events/events.h"
#include "core/time/player_time.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/stage_id.h"
#include "online/tracking_service.h"

namespace duskhold {

void PlayerChapterPack::StartListening() {
    AppBus().Listen(PlayerWorldMap::PassedMapWithStage, this, &PlayerChapterPack::OpenMap);
}

void PlayerChapterPack::OpenMap(int stage) {
    const int world = WorldMapService::WorldId(stage);
    // Without this check another world's map would be written to the scratch dictionary and lost,
    // after a needless save.
    if (world != 1 && world != 2)
        return;
    GetDict(world)[WorldMapService::MapId(stage)] = true;
    Save();
}

engine::OrderedMap<int, bool>& PlayerChapterPack::GetDict(int world) {
    // Emptied on every call, so nothing an earlier caller wrote there is ever read back.
    none.clear();
    return world == 1 ? dataBase.mapOpenDict : world == 2 ? dataBase.mapOpenDict2 : none;
}

// Counts are held by type, so two options of one type share a count. An empty list passes as
// purchased.
bool PlayerPackBase::IsPurchasedPack(int id, const std::vector<PackData>& options) const {
    return std::ranges::all_of(options, [&](const PackData& option) {
        return GetPurchasePackCount(id, option.purchaseType) >= std::max(option.purchaseCount, 1);
    });
}

int PlayerPackBase::GetPurchasePackCount(int id, PurchaseType type) const {
    const PurchaseDictionary* pack = Packs().buyDict.Find(id);
    const PackData* data = pack ? pack->Find(type) : nullptr;
    return data ? data->purchaseCount : 0;
}

// May add an entry but does not save; a caller that changes the count must. The reference dies
// when `Reset` clears the dictionary.
PackData& PlayerPackBase::GetCurrentPurchaseType(int id, PurchaseType type) {
    PurchaseDictionary& pack = Packs().buyDict[id];
    if (PackData* data = pack.Find(type))
        return *data;
    return pack[type] = PackData{type, 0};
}

void PlayerPackBase::SetPurchasePack(int id, PurchaseType type, int count) {
    GetCurrentPurchaseType(id, type).purchaseCount += count;
    SavePacks();
}

int PlayerPackBase::GetPurchaseCount(PurchaseType type) const {
    int total = 0;
    for (const auto& [id, pack] : Packs().buyDict)
        if (const PackData* data = pack.Find(type))
            total += data->purchaseCount;
    return total;
}

void PlayerPackBase::SetClaimedReward(int key, bool flag) {
    Packs().claimRewards[key] = flag;
    SavePacks();
}

bool PlayerPackBase::GetClaimedReward(int key) const {
    const bool* claimed = Packs().claimRewards.Find(key);
    return claimed && *claimed;
}

void PlayerPackBase::Reset() {
    if (!IsReset())
        return;
    Packs().claimRewards.clear();
    Packs().buyDict.clear();
    // Runs before the save, so what a subclass changes in its record is stored together with the
    // cleared counts.
    OnReset();
    SavePacks();
}

void PlayerPack::StartListening() {
    const auto reset = [this] { Reset(); };
    switch (this->reset) {
    case PackReset::Daily: AppBus().Listen(PlayerTime::ResetDailyFeature, this, reset); break;
    case PackReset::Weekly: AppBus().Listen(PlayerTime::ResetWeeklyFeature, this, reset); break;
    case PackReset::Monthly: AppBus().Listen(PlayerTime::ResetMonthlyFeature, this, reset); break;
    // `Season` has no listener here, yet `IsReset` is true for it, so a direct call to `Reset`
    // still clears it. For `Never` that call does nothing.
    case PackReset::Never:
    case PackReset::Season: break;
    }
}

void PlayerFirstPurchased::SetPurchasePack(int id, PurchaseType type, int count) {
    // Set before the base call, whose save then stores flag and count together. Other purchase
    // types only add to the count.
    if (type == PurchaseType::Free)
        dataBase.isClaimed = true;
    PlayerPackBaseGeneric::SetPurchasePack(id, type, count);
}

void PlayerStarterPack::SetPurchasePack(int id, PurchaseType type, int count) {
    // Same order as the first-purchase bonus: the base call's save carries the flag too.
    if (type == PurchaseType::IAP)
        dataBase.isPurchased = true;
    PlayerPackBaseGeneric::SetPurchasePack(id, type, count);
}

void PlayerShop::AddPurchaseIapCount() {
    ++dataBase.purchaseIap;
    TrackingService::SetUserProperty(UserPropertyConfig{.iap_count = dataBase.purchaseIap});
    Save();
}

int PlayerCountItemAds::GetNumber(const std::string& key) const {
    const auto found = std::ranges::find(dataBase.itemCountAds, key, &ItemCountAds::key);
    return found == dataBase.itemCountAds.end() ? 0 : found->number;
}

void PlayerCountItemAds::CountAds(const std::string& key) {
    const auto found = std::ranges::find(dataBase.itemCountAds, key, &ItemCountAds::key);
    if (found == dataBase.itemCountAds.end())
        dataBase.itemCountAds.push_back({key, 1});
    else
        ++found->number;
    Save();
}

void PlayerCountItemAds::ResetCount(const std::string& key) {
    const auto found = std::ranges::find(dataBase.itemCountAds, key, &ItemCountAds::key);
    // An unknown key gets no entry, and reads as 0 anyway. A known one keeps its entry and
    // `limit`.
    if (found != dataBase.itemCountAds.end())
        found->number = 0;
    Save();
}

} // namespace duskhold
