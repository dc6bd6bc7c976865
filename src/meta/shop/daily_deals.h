/// The daily deals: a few packs that change every day. The configuration holds groups of packs and the player sees one
/// group at a time; each day, and at each re-roll, the next group comes up with its counts cleared, and after the last
/// group the first comes again. The deals are the family `ShopFamilies::DailyDeals`, taken as any other
/// (`ShopService::TakePack`); this adds the groups and the re-roll.
///
///     if (const std::optional<PackData> option = DailyDeals::RerollOption())
///         DailyDeals::Reroll(option->purchaseType);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/economy/resource.h"
#include "core/player/data_player.h"
#include "engine/base/event.h"
#include "meta/shop/player_pack.h"

namespace duskhold {

struct DailyDealsConfig {
    /// A label; the rotation goes by the group's place in the list.
    int group = 0;
    std::vector<PackTemplateConfig> pack;
};
BOOST_DESCRIBE_STRUCT(DailyDealsConfig, (), (group, pack))

/// The entry "DailyDealsCollection" of the all-shop collection.
struct DailyDealsCollection {
    std::vector<DailyDealsConfig> dataGroups;

    /// Throws a `DataError` on a collection without groups, on a group without packs, on an id used twice, and on a
    /// pack that breaks the rules of every pack (`ShopOfferCollection::Validate`).
    void Validate(std::string_view name) const;
    void Convert() {}
    /// The group at `group` modulo the number of groups.
    const std::vector<PackTemplateConfig>& GetTemplateConfig(int group) const;
};
BOOST_DESCRIBE_STRUCT(DailyDealsCollection, (), (dataGroups))

struct DailyDealData : PackBaseData {
    /// How many times the deals have moved on; the group on show is this modulo the number of groups.
    int group = 0;
    /// Re-rolls used today, by way of paying.
    PurchaseDictionary rerollDictionary;
};
BOOST_DESCRIBE_STRUCT(DailyDealData, (PackBaseData), (group, rerollDictionary))

class PlayerDailyDeal final : public PlayerPackBaseGeneric<DailyDealData> {
public:
    PlayerDailyDeal() : PlayerPackBaseGeneric(DataPlayerType::PlayerDailyDeal) {}

    int Group() const { return dataBase.group; }
    void AddRerollPack(PurchaseType type);
    int GetRollCount(PurchaseType type) const;
    /// Clears the counts of the deals and moves to the next group.
    void RollToNextPoolGroup() { Reset(); }
    /// The new day: the re-rolls are counted afresh, and the next group comes up.
    void ResetNextDay();

private:
    void OnReset() override { ++dataBase.group; }
    void StartListening() override;
};

struct RollDailyDealsConfig {
    int id = 0;
    /// The price of a re-roll for currency.
    CostRequire costRequire;
    /// The ways to re-roll, in the order they are offered, each with its limit a day.
    std::vector<PackData> packDatas;
};
BOOST_DESCRIBE_STRUCT(RollDailyDealsConfig, (), (id, costRequire, packDatas))

/// "Collection/shop/shop_daily_deal_reroll": its first row counts.
struct RollDailyDealsCollection {
    static constexpr std::string_view file = "Collection/shop/shop_daily_deal_reroll";

    std::vector<RollDailyDealsConfig> dataGroups;

    /// Throws a `DataError` without a row, on a limit below 1 or a way of paying twice, and on a currency re-roll
    /// without a price.
    void Convert() const;
};
BOOST_DESCRIBE_STRUCT(RollDailyDealsCollection, (), (dataGroups))

namespace DailyDeals {

/// On the application's bus after every re-roll.
inline constexpr engine::Event<> RerollDailyDeal = "RerollDailyDeal";

/// The packs of the group on show; empty without the collection.
const std::vector<PackTemplateConfig>& GroupOnShow();
const RollDailyDealsConfig* RerollConfig();
/// The first way to re-roll that has not reached its limit today, or nothing once all have.
std::optional<PackData> RerollOption();
/// The re-rolls left of the way on offer, out of its limit: "2/3".
std::string RerollCountText();
/// Moves the deals to the next group when `type` is the way on offer and below its limit: for free at once, for
/// currency once paid (else the shortfall toast), for a video once it was watched to its end. Sends
/// `RerollDailyDeal` after the move. Answers whether it went ahead (for `Ads`: whether the video was asked for).
bool Reroll(PurchaseType type);

} // namespace DailyDeals

namespace ShopService {
/// The deals are on, and a deal of the group on show has a free or video option left.
bool IsNotificationDailyDeal();
} // namespace ShopService

} // namespace duskhold
