/// The growth funds: tracks of milestone rows, each with a free reward and a premium one. Six stage funds follow the
/// campaign, one for each world and difficulty; the quest growth fund follows the renown that quests pay and runs in
/// seasons (`meta/shop/quest_growth_fund.h`).
///
/// A fund is a row of `GrowthFunds::All`: its table, how its progress is counted, its saved module, its analytics tag
/// and its events; a new fund that differs only in its values is a new row. What a fund does is `GrowthFundService`'s,
/// asked with the fund:
///
///     if (GrowthFundService::IsNotification(GrowthFunds::Hard)) ...
///     GrowthFundService::ClaimAll(GrowthFunds::Hard, view);
///
/// Claims are keyed by row id alone, so a fund's row ids are unique across its groups. A row is reached once the
/// fund's progress is at least its milestone's point: for a stage fund, the count of the world's normal stages up to
/// the stage (a stage that the level table lacks has point 0, and is reached at once); for the quest fund, the
/// milestone itself.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/economy/resource.h"
#include "core/economy/rewards_service.h"
#include "core/player/data_player.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/table_row.h"

namespace duskhold {

/// One reward of a row, on the free or the premium side.
struct GrowthRewardConfig {
    RewardWithBonus rewardBonus;
    bool isPremium = false;

    /// Grown by the maps passed, as of now.
    Reward GetReward() const;
};
BOOST_DESCRIBE_STRUCT(GrowthRewardConfig, (), (rewardBonus, isPremium))

/// One milestone row.
struct GrowthFundContainer {
    int id = 0;
    /// A stage id for a stage fund; a number of renown points for the quest fund.
    int mileStone = 0;
    std::vector<GrowthRewardConfig> rewards;

    std::vector<Reward> GetAirDropRewards() const { return Side(false); }
    std::vector<Reward> GetPremiumRewards() const { return Side(true); }

private:
    std::vector<Reward> Side(bool premium) const;
};
BOOST_DESCRIBE_STRUCT(GrowthFundContainer, (), (id, mileStone, rewards))

struct GrowthFundConfig {
    int group = 0;
    /// In display order, milestones rising.
    std::vector<GrowthFundContainer> growths;
};
BOOST_DESCRIBE_STRUCT(GrowthFundConfig, (), (group, growths))

struct GrowthFundCollection {
    std::vector<GrowthFundConfig> dataGroups;

    /// The rows of the first group with that number; null when none has it.
    const std::vector<GrowthFundContainer>* GetGrowthFundList(int group) const;
    /// The summary above the list: the gems, golden keys, royal card keys and random scrolls of every row of the first
    /// group, both sides, merged.
    std::vector<Reward> GetTotalReward() const;

    /// Throws a `DataError` on a table that the claims would misread: a group whose number is not its place, no
    /// groups, a row id used twice, a group without rows or a row without both sides.
    void Convert() const;
};
BOOST_DESCRIBE_STRUCT(GrowthFundCollection, (), (dataGroups))

/// What a fund saves: the claims of each side by row id, and the premium track of each group.
struct PlayerGrowthFundData {
    /// The premium track of group 0, as an earlier form of the record kept it; read only at load.
    bool isPurchasePack = false;
    engine::OrderedMap<int, bool> airdropDict;
    engine::OrderedMap<int, bool> premiumDict;
    engine::OrderedMap<int, bool> purchasedDict;

    /// Clears the claims and the premium tracks.
    void ResetClaims();
};
BOOST_DESCRIBE_STRUCT(PlayerGrowthFundData, (), (isPurchasePack, airdropDict, premiumDict, purchasedDict))

/// What the fund service asks of a fund's module, whatever its record. Every write saves.
class GrowthFundModule {
public:
    virtual ~GrowthFundModule() = default;

    bool GetAirDropClaimed(int id) const { return Record().airdropDict.ValueOr(id); }
    bool GetPremiumClaimed(int id) const { return Record().premiumDict.ValueOr(id); }
    bool GetIsPurchasePack(int group) const { return Record().purchasedDict.ValueOr(group); }
    void OnClaimAirDrop(int id);
    /// Refused while the group's premium track is not taken.
    void OnClaimPremium(int group, int id);
    void SetIsPurchasePack(int group, bool isPurchase);

protected:
    virtual PlayerGrowthFundData& Record() = 0;
    const PlayerGrowthFundData& Record() const { return const_cast<GrowthFundModule*>(this)->Record(); }
    virtual void SaveRecord() = 0;
    /// A record of the earlier form has its premium track of group 0 taken.
    void UpgradeRecord();
};

template <class Saved>
class GrowthFundModuleOf : public DataPlayerBaseGeneric<Saved>, public GrowthFundModule {
public:
    using DataPlayerBaseGeneric<Saved>::DataPlayerBaseGeneric;

protected:
    PlayerGrowthFundData& Record() override { return this->dataBase; }
    void SaveRecord() override { this->Save(); }
    void AfterLoad() override { UpgradeRecord(); }
};

/// The module of a stage fund: its key comes from the fund's row. Its claims never start over.
class PlayerGrowthFund final : public GrowthFundModuleOf<PlayerGrowthFundData> {
public:
    explicit PlayerGrowthFund(DataPlayerType key) : GrowthFundModuleOf(key) {}
};

/// What a fund's progress counts.
enum class FundProgress { Normal, Hard, NightMare, QuestPoints };

/// A growth fund, all values.
struct GrowthFund {
    std::string_view path;
    /// The world whose stages a stage fund follows; 0 for the quest fund.
    int world = 0;
    FundProgress progress = FundProgress::Normal;
    DataPlayerType module;
    /// Tags the fund's grants for analytics.
    std::string_view location;
    /// On the application's bus after the premium track was taken.
    engine::Event<> premiumEvent;
    /// On the application's bus after a claim, in this order.
    engine::Event<> claimAllEvent;
    engine::Event<> claimEvent;
    /// Its list jumps to the current milestone each time it is shown, not only when it is built.
    bool jumpsWhenShown = false;
};

namespace GrowthFunds {
/// The most groups that a fund may have: one tab each, on the first fund only.
inline constexpr int MaxGroups = 4;

/// Every fund, one row each, in the order of the player's modules.
inline constexpr std::array<GrowthFund, 7> All{{
    {.path = "Collection/shop/shop_growth_fund",
     .world = 1,
     .progress = FundProgress::Normal,
     .module = DataPlayerType::PlayerGrowthFund,
     .location = "shop_growth_fund_normal",
     .premiumEvent = "PurchaseGrowthPack",
     .claimAllEvent = "ClaimAllGrowth",
     .claimEvent = "ClaimGrowth",
     .jumpsWhenShown = true},
    {.path = "Collection/shop/shop_growth_fund_world_2",
     .world = 2,
     .progress = FundProgress::Normal,
     .module = DataPlayerType::PlayerGrowthFundNormalWorld2,
     .location = "shop_growth_fund_normal_world_2",
     .premiumEvent = "PurchaseGrowthPackNormalWorld2",
     .claimAllEvent = "ClaimAllGrowthNormalWorld2",
     .claimEvent = "ClaimGrowthNormalWorld2",
     .jumpsWhenShown = true},
    {.path = "Collection/shop/shop_growth_fund_hard",
     .world = 1,
     .progress = FundProgress::Hard,
     .module = DataPlayerType::PlayerGrowthFundHard,
     .location = "shop_growth_fund_hard",
     .premiumEvent = "PurchaseGrowthHardPack",
     .claimAllEvent = "ClaimAllGrowthHard",
     .claimEvent = "ClaimGrowthHard"},
    {.path = "Collection/shop/shop_growth_fund_hard_world_2",
     .world = 2,
     .progress = FundProgress::Hard,
     .module = DataPlayerType::PlayerGrowthFundHardWorld2,
     .location = "shop_growth_fund_hard_world_2",
     .premiumEvent = "PurchaseGrowthPackHardWorld2",
     .claimAllEvent = "ClaimAllGrowthHardWorld2",
     .claimEvent = "ClaimGrowthHardWorld2"},
    {.path = "Collection/shop/shop_growth_fund_nightmare",
     .world = 1,
     .progress = FundProgress::NightMare,
     .module = DataPlayerType::PlayerGrowthFundNightMare,
     .location = "shop_growth_fund_night_mare",
     .premiumEvent = "PurchaseGrowthNightMarePack",
     .claimAllEvent = "ClaimAllGrowthNightMare",
     .claimEvent = "ClaimGrowthNightMare"},
    {.path = "Collection/shop/shop_growth_fund_nightmare_world_2",
     .world = 2,
     .progress = FundProgress::NightMare,
     .module = DataPlayerType::PlayerGrowthFundNightMareWorld2,
     .location = "shop_growth_fund_nightmare_world_2",
     .premiumEvent = "PurchaseGrowthPackNightMareWorld2",
     .claimAllEvent = "ClaimAllGrowthNightMareWorld2",
     .claimEvent = "ClaimGrowthNightMareWorld2"},
    // Its module also keeps its season (`meta/shop/quest_growth_fund.h`).
    {.path = "Collection/shop/shop_growth_fund_quest",
     .progress = FundProgress::QuestPoints,
     .module = DataPlayerType::PlayerQuestGrowthFund,
     .location = "shop_quest_growth_fund",
     .premiumEvent = "PurchaseGrowthPackQuest",
     .claimAllEvent = "ClaimAllGrowthQuest",
     .claimEvent = "ClaimGrowthQuest"},
}};

/// The row of the fund whose module is `module`; a key without a row does not compile.
consteval const GrowthFund& Of(DataPlayerType module) {
    return engine::RowWhere(All, &GrowthFund::module, module);
}

inline constexpr const GrowthFund& Normal = Of(DataPlayerType::PlayerGrowthFund);
inline constexpr const GrowthFund& NormalWorld2 = Of(DataPlayerType::PlayerGrowthFundNormalWorld2);
inline constexpr const GrowthFund& Hard = Of(DataPlayerType::PlayerGrowthFundHard);
inline constexpr const GrowthFund& HardWorld2 = Of(DataPlayerType::PlayerGrowthFundHardWorld2);
inline constexpr const GrowthFund& NightMare = Of(DataPlayerType::PlayerGrowthFundNightMare);
inline constexpr const GrowthFund& NightMareWorld2 = Of(DataPlayerType::PlayerGrowthFundNightMareWorld2);
inline constexpr const GrowthFund& Quest = Of(DataPlayerType::PlayerQuestGrowthFund);

/// The six stage funds, by world, then difficulty.
inline constexpr std::array<const GrowthFund*, 6> Stage{&Normal,       &Hard,       &NightMare,
                                                        &NormalWorld2, &HardWorld2, &NightMareWorld2};
} // namespace GrowthFunds

namespace GrowthFundService {

/// The makers of the funds' modules, for the list of player modules.
std::vector<DataPlayer::ModuleMaker> Modules();

/// Null, with a log line, when the table is missing.
const GrowthFundCollection* Config(const GrowthFund& fund);
/// Null when it is not among the player's modules.
GrowthFundModule* Module(const GrowthFund& fund);

/// The group that the rows, claims, premium track and red dot work on; 0 until the group tabs pick another. Not saved.
int CurrentGroup(const GrowthFund& fund);
void SetCurrentGroup(const GrowthFund& fund, int group);
/// The number of groups.
int GetCount(const GrowthFund& fund);
/// The rows of the current group; empty for a group that the table lacks.
std::vector<GrowthFundContainer> GetGrowthFundConfigList(const GrowthFund& fund);

/// The player's progress in milestone points.
int GetProgress(const GrowthFund& fund);
/// The point of a milestone.
int GetStartPoint(const GrowthFund& fund, int mileStone);
/// A row's milestone as its label shows it: "3-5" for a stage, the points for the quest fund.
std::string GetLocalize(const GrowthFund& fund, int mileStone);
/// The progress as a label: the highest stage passed in the fund's world and difficulty, "1-0" before the first.
std::string GetProgressLocalize(const GrowthFund& fund);
bool IsReached(const GrowthFund& fund, const GrowthFundContainer& row);
std::vector<Reward> GetTotalRewardList(const GrowthFund& fund);

/// The collect step: gathers the rewards of every claimable side of the current group, and the marks that claim them.
/// Grants and saves nothing.
void OnAddRewards(const GrowthFund& fund);
/// Collects, applies and grants with the reward screen, then sends the fund's claim-all and claim events. False,
/// with nothing changed, when nothing was claimable.
bool ClaimAll(const GrowthFund& fund, RewardToken source = {});

/// A side of a reached row of the current group waits to be claimed.
bool IsNotification(const GrowthFund& fund);
bool IsNotification(const GrowthFund& fund, int group);

bool GetIsPurchasePack(const GrowthFund& fund);
void SetIsPurchasePack(const GrowthFund& fund, bool isPurchase);
void SetIsPurchasePack(const GrowthFund& fund, bool isPurchase, int group);
/// Takes the current group's premium track with one press, with no price: the shop counts a one-press take, the track
/// is marked taken and the fund's premium event goes out. It grants nothing. False when it was taken already.
bool TakePremium(const GrowthFund& fund);

bool GetAirDropClaimed(const GrowthFund& fund, int id);
bool GetPremiumClaimed(const GrowthFund& fund, int id);
void OnClaimAirDrop(const GrowthFund& fund, int id);
void OnClaimPremium(const GrowthFund& fund, int id);

} // namespace GrowthFundService

} // namespace duskhold
