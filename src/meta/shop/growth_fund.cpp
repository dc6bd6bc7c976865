/*
 * Pays milestone rewards along several funds, where each row has a free side and a premium side
 * that needs its group bought. The table holds the rows by group, the saved module holds claims by
 * row id and purchases by group, and `GrowthFundService` joins them with progress from campaign
 * stages or quest points. Claiming everything runs in order: `OnAddRewards` gathers,
 * `ClaimGathered` merges and marks, `ClaimAll` grants and emits. The group on show is kept per
 * fund in memory, and functions without a group argument work on it, so `SetCurrentGroup` has to
 * come first when another group is meant.
 */
#include "meta/shop/growth_fund.h"

#include <climits>
#include <functional>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "core/text/number_text.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/data/record.h"
#include "meta/campaign/world_map_service.h"
#include "meta/shop/quest_growth_fund.h"
#include "meta/shop/shop_service.h"

namespace duskhold {

// The table.

Reward GrowthRewardConfig::GetReward() const {
    // The amount follows the maps passed at the moment of the call, so the same row may be worth a
    // different amount later.
    return rewardBonus.GetReward(static_cast<float>(U::GetMapPassed()));
}

std::vector<Reward> GrowthFundContainer::Side(bool premium) const {
    std::vector<Reward> side;
    for (const GrowthRewardConfig& reward : rewards)
        if (reward.isPremium == premium)
            side.push_back(reward.GetReward());
    return side;
}

const std::vector<GrowthFundContainer>* GrowthFundCollection::GetGrowthFundList(int group) const {
    const auto found = std::ranges::find(dataGroups, group, &GrowthFundConfig::group);
    return found == dataGroups.end() ? nullptr : &found->growths;
}

// A summary of what the first group holds, not of what is still owed: both sides count whether
// claimed, bought or neither, and every kind outside the four tested below is dropped.
std::vector<Reward> GrowthFundCollection::GetTotalReward() const {
    if (dataGroups.empty())
        return {};
    std::vector<Reward> all;
    for (const GrowthFundContainer& row : dataGroups.front().growths)
        for (const std::vector<Reward>& side : {row.GetAirDropRewards(), row.GetPremiumRewards()})
            for (const Reward& reward : side)
                if (reward.Is(MoneyType::Gem) || reward.Is(MoneyType::GoldenItemKey) ||
                    reward.Is(MoneyType::GoldenCardKey) || reward.Is(MoneyType::RandomScrollItem))
                    all.push_back(reward);
    return RewardsService::FixDuplicateRewardsList(all);
}

void GrowthFundCollection::Convert() const {
    // Problems are collected and thrown together, so one failed load names them all.
    std::vector<std::string> problems;
    if (dataGroups.empty())
        problems.emplace_back("it has no groups");
    std::set<int> ids;
    for (std::size_t place = 0; place < dataGroups.size(); ++place) {
        const GrowthFundConfig& group = dataGroups[place];
        // Groups must be numbered 0, 1, 2 in list order. `GetTotalReward` takes the first entry
        // and `UpgradeRecord` writes to group 0, and this makes the two the same group.
        if (group.group != static_cast<int>(place))
            problems.push_back(fmt::format("group {} stands at place {}", group.group, place));
        if (group.growths.empty())
            problems.push_back(fmt::format("group {} has no rows", group.group));
        for (const GrowthFundContainer& row : group.growths) {
            // The set outlives the loop over groups because claims are saved by row id without the
            // group; an id must not return in another group either.
            if (!ids.insert(row.id).second)
                problems.push_back(fmt::format("row {} is listed twice, and the two would share their claims", row.id));
            // An empty side would count as unclaimed in `IsNotification` yet gather no reward.
            // With nothing else to claim, `ClaimGathered` stops before marking it, and the notice
            // would stay on for good.
            const bool free = std::ranges::any_of(row.rewards, [](const auto& reward) { return !reward.isPremium; });
            const bool premium = std::ranges::any_of(row.rewards, &GrowthRewardConfig::isPremium);
            if (!free || !premium)
                problems.push_back(fmt::format("row {} lacks a side, which could never be claimed", row.id));
        }
    }
    if (!problems.empty())
        throw engine::DataError(fmt::format("a growth fund: {}", fmt::join(problems, "; ")));
}

// The saved side.

void PlayerGrowthFundData::ResetClaims() {
    // The flag has to go together with the dictionaries: `UpgradeRecord` turns a set flag into a
    // purchase of group 0 and would bring the cleared premium back. Nothing is saved here.
    isPurchasePack = false;
    airdropDict.clear();
    premiumDict.clear();
    purchasedDict.clear();
}

// Neither the progress nor an earlier claim is tested here; `OnAddRewards` tests both before it
// queues this call.
void GrowthFundModule::OnClaimAirDrop(int id) {
    Record().airdropDict[id] = true;
    SaveRecord();
}

// Without the purchase the call is dropped silently and nothing is saved. The group serves only
// for this test; the claim itself is stored under the row id.
void GrowthFundModule::OnClaimPremium(int group, int id) {
    if (!GetIsPurchasePack(group))
        return;
    Record().premiumDict[id] = true;
    SaveRecord();
}

void GrowthFundModule::SetIsPurchasePack(int group, bool isPurchase) {
    Record().purchasedDict[group] = isPurchase;
    SaveRecord();
}

// Carries the flag that knows no group over to the purchases by group, as group 0. Once group 0
// counts as bought, a further run writes nothing.
void GrowthFundModule::UpgradeRecord() {
    if (Record().isPurchasePack && !GetIsPurchasePack(0))
        SetIsPurchasePack(0, true);
}

// The service.

namespace GrowthFundService {
namespace {

/// What a fund gathers between its collect and apply steps, and the group it shows; none of it is saved.
struct Gathered {
    std::vector<Reward> rewards;
    // One call per gathered side, which marks that side claimed. They are held back so that
    // gathering alone changes no saved data.
    std::vector<std::function<void()>> actions;
    int currentGroup = 0;
};

// The slot is the fund's distance from the start of `GrowthFunds::All`, so the third fund uses
// slot 2. `fund` must therefore refer to an element of that array; for a copy the pointer
// subtraction would have no defined result.
Gathered& State(const GrowthFund& fund) {
    static std::array<Gathered, GrowthFunds::All.size()> states;
    return states.at(static_cast<std::size_t>(&fund - GrowthFunds::All.data()));
}

/// The module of the fund at that row; the quest fund's also keeps its season.
template <std::size_t Row>
std::unique_ptr<DataPlayerBase> FundModule() {
    // `Row` is a template parameter so that the fund is a compile-time constant, which `if
    // constexpr` needs to pick the class.
    constexpr const GrowthFund& fund = GrowthFunds::All[Row];
    if constexpr (fund.progress == FundProgress::QuestPoints)
        return std::make_unique<PlayerQuestGrowthFund>();
    else
        return std::make_unique<PlayerGrowthFund>(fund.module);
}

/// The stage that a stage fund counts from, with its difficulty digit: 0 before the first win of hard or nightmare.
int ProgressStage(const GrowthFund& fund) {
    switch (fund.progress) {
    case FundProgress::Normal: return WorldMapService::StageDifficultyOriginId(WorldMapService::GetStageMaxReached());
    case FundProgress::Hard: return WorldMapService::GetStageHardMax();
    case FundProgress::NightMare: return WorldMapService::GetStageNightMareMaxReached();
    // Quest points have no stage; `GetProgress` and `GetProgressLocalize` return before they would
    // ask for one.
    case FundProgress::QuestPoints: break;
    }
    return 0;
}

const WorldMapMileStoneDict* MilestoneTable(int world) {
    return DataManager::WorldMaps().mileStone.Find(world);
}

// A missing table or stage counts as 0 points. As progress that reaches only rows that start at 0;
// as a row's start it is reached from the outset.
int PointIn(const WorldMapMileStoneDict* table, int stage) {
    if (!table)
        return 0;
    const auto found = table->find(stage);
    return found == table->end() ? 0 : found->second;
}

} // namespace

std::vector<DataPlayer::ModuleMaker> Modules() {
    // Expands the row numbers into one maker per fund, in the order of `GrowthFunds::All`, so a
    // fund added to that array gets its module without a change here.
    return []<std::size_t... Row>(std::index_sequence<Row...>) {
        return std::vector<DataPlayer::ModuleMaker>{FundModule<Row>...};
    }(std::make_index_sequence<GrowthFunds::All.size()>());
}

// A missing table is logged at each call and answered with null, which the callers treat as a fund
// without groups or rewards.
const GrowthFundCollection* Config(const GrowthFund& fund) {
    const GrowthFundCollection* config = ResLoader::Find<GrowthFundCollection>(fund.path);
    if (!config)
        engine::Log::Error(fmt::format("{} is missing", fund.path));
    return config;
}

GrowthFundModule* Module(const GrowthFund& fund) {
    return dynamic_cast<GrowthFundModule*>(DataPlayer::GetModule(fund.module));
}

int CurrentGroup(const GrowthFund& fund) {
    return State(fund).currentGroup;
}

void SetCurrentGroup(const GrowthFund& fund, int group) {
    State(fund).currentGroup = group;
}

int GetCount(const GrowthFund& fund) {
    const GrowthFundCollection* config = Config(fund);
    return config ? static_cast<int>(config->dataGroups.size()) : 0;
}

// The rows are copied out, so a caller may keep them; a missing table or an unknown group gives an
// empty list.
std::vector<GrowthFundContainer> GetGrowthFundConfigList(const GrowthFund& fund) {
    const GrowthFundCollection* config = Config(fund);
    const std::vector<GrowthFundContainer>* rows = config ? config->GetGrowthFundList(CurrentGroup(fund)) : nullptr;
    return rows ? *rows : std::vector<GrowthFundContainer>{};
}

int GetProgress(const GrowthFund& fund) {
    if (fund.progress == FundProgress::QuestPoints)
        return engine::Truncate(MoneyService::Balance(MoneyType::QuestGrowthFundPoint));
    const int stage = ProgressStage(fund);
    const int world = WorldMapService::WorldId(stage);
    const WorldMapMileStoneDict* table = MilestoneTable(fund.world);
    // For a fund of world 2, a player still in world 1 has 0 points, one in world 3 has the full
    // `mileStoneMax` of world 2, and only a stage inside world 2 is looked up.
    if (world < fund.world)
        return 0;
    if (world > fund.world)
        return table ? table->mileStoneMax : INT_MAX;
    return PointIn(table, stage);
}

// `mileStone` is a number of points for the quest fund and a stage id for the others. The stage's
// own world picks the table here, while `GetProgress` uses `fund.world`, so the two compare
// properly when a fund's rows lie in its own world.
int GetStartPoint(const GrowthFund& fund, int mileStone) {
    if (fund.progress == FundProgress::QuestPoints)
        return mileStone;
    return PointIn(MilestoneTable(WorldMapService::WorldId(mileStone)), mileStone);
}

std::string GetLocalize(const GrowthFund& fund, int mileStone) {
    if (fund.progress == FundProgress::QuestPoints)
        return U::FormatNumber(static_cast<float>(mileStone), RoundingType::NotRounding, 2);
    return WorldMapService::GetFullLocalizeWithoutDiff(mileStone);
}

std::string GetProgressLocalize(const GrowthFund& fund) {
    if (fund.progress == FundProgress::QuestPoints)
        return std::to_string(GetProgress(fund));
    const int stage = ProgressStage(fund);
    const int world = WorldMapService::WorldId(stage);
    // The same three cases as in `GetProgress`, so that the text and the number agree: nothing
    // passed below the fund's world, its last stage above it.
    if (world < fund.world)
        return "1-0";
    if (world > fund.world) {
        const WorldMapMileStoneDict* table = MilestoneTable(fund.world);
        return WorldMapService::GetFullLocalizeWithoutDiff(table ? table->stageMax : INT_MAX);
    }
    return WorldMapService::GetFullLocalizeWithoutDiff(stage);
}

bool IsReached(const GrowthFund& fund, const GrowthFundContainer& row) {
    return GetProgress(fund) >= GetStartPoint(fund, row.mileStone);
}

std::vector<Reward> GetTotalRewardList(const GrowthFund& fund) {
    const GrowthFundCollection* config = Config(fund);
    return config ? config->GetTotalReward() : std::vector<Reward>{};
}

void OnAddRewards(const GrowthFund& fund) {
    Gathered& state = State(fund);
    // Cleared before the module test, so that without a module no leftovers of an earlier
    // gathering can be claimed.
    state.rewards.clear();
    state.actions.clear();
    GrowthFundModule* module = Module(fund);
    if (!module)
        return;
    // The group is fixed now and captured by the premium actions, so the purchase is tested for
    // the group that was gathered even if another one is shown by then.
    const int group = state.currentGroup;
    const int progress = GetProgress(fund);
    for (const GrowthFundContainer& row : GetGrowthFundConfigList(fund)) {
        if (progress < GetStartPoint(fund, row.mileStone))
            continue;
        const int id = row.id;
        if (!module->GetAirDropClaimed(id)) {
            std::ranges::copy(row.GetAirDropRewards(), std::back_inserter(state.rewards));
            // `id` is captured by value because the row belongs to a temporary list that ends with
            // the loop. The fund may be captured by reference, as it lives in `GrowthFunds::All`.
            // The module is looked up again when the action runs.
            state.actions.emplace_back([&fund, id] {
                if (GrowthFundModule* owner = Module(fund))
                    owner->OnClaimAirDrop(id);
            });
        }
        // The premium side is judged apart from the free one: a row whose free side was claimed
        // before the purchase still yields its premium side afterwards, and only that.
        if (!module->GetPremiumClaimed(id) && module->GetIsPurchasePack(group)) {
            std::ranges::copy(row.GetPremiumRewards(), std::back_inserter(state.rewards));
            state.actions.emplace_back([&fund, group, id] {
                if (GrowthFundModule* owner = Module(fund))
                    owner->OnClaimPremium(group, id);
            });
        }
    }
}

namespace {

/// The apply step: the gathered rewards merged by kind (items by rarity and level too); unless that is empty, every
/// gathered side is marked claimed and saved first. It grants nothing, so only `ClaimAll` runs it, and grants.
std::vector<Reward> ClaimGathered(const GrowthFund& fund) {
    Gathered& state = State(fund);
    std::vector<Reward> merged = RewardsService::FixDuplicateRewards(state.rewards);
    if (merged.empty())
        return merged;
    // The actions are moved out of the state before they run, so a second apply without a new
    // gathering has none left to repeat.
    for (const std::function<void()>& action : std::exchange(state.actions, {}))
        action();
    state.rewards.clear();
    return merged;
}

} // namespace

bool ClaimAll(const GrowthFund& fund, RewardToken source) {
    OnAddRewards(fund);
    const std::vector<Reward> merged = ClaimGathered(fund);
    if (merged.empty())
        return false;
    // The claims are saved by this point, so code that gathers again in response to the grant or
    // the events finds these sides taken and cannot pay them twice.
    RewardsService::RecieveManyRewards(merged, {.type = PurchaseType::Free,
                                                .source = std::string(fund.location),
                                                .sourceId = fmt::format("{}_claim_all", fund.location),
                                                .sourceObject = source,
                                                .showPopup = true});
    AppBus().Emit(fund.claimAllEvent);
    AppBus().Emit(fund.claimEvent);
    return true;
}

bool IsNotification(const GrowthFund& fund) {
    return IsNotification(fund, CurrentGroup(fund));
}

bool IsNotification(const GrowthFund& fund, int group) {
    const GrowthFundCollection* config = Config(fund);
    GrowthFundModule* module = Module(fund);
    const std::vector<GrowthFundContainer>* rows = config ? config->GetGrowthFundList(group) : nullptr;
    if (!rows || !module)
        return false;
    const int progress = GetProgress(fund);
    const bool premium = module->GetIsPurchasePack(group);
    // The same tests as in `OnAddRewards`, but without building rewards or touching the gathered
    // state, so a screen can ask for any group while another is shown.
    return std::ranges::any_of(*rows, [&](const GrowthFundContainer& row) {
        return progress >= GetStartPoint(fund, row.mileStone) &&
               (!module->GetAirDropClaimed(row.id) || (premium && !module->GetPremiumClaimed(row.id)));
    });
}

bool GetIsPurchasePack(const GrowthFund& fund) {
    GrowthFundModule* module = Module(fund);
    return module && module->GetIsPurchasePack(CurrentGroup(fund));
}

void SetIsPurchasePack(const GrowthFund& fund, bool isPurchase) {
    SetIsPurchasePack(fund, isPurchase, CurrentGroup(fund));
}

// Writes the purchase alone, and drops it when the fund has no module; the purchase count, the
// card slot and the event belong to `TakePremium`.
void SetIsPurchasePack(const GrowthFund& fund, bool isPurchase, int group) {
    if (GrowthFundModule* module = Module(fund))
        module->SetIsPurchasePack(group, isPurchase);
}

bool TakePremium(const GrowthFund& fund) {
    // Refusing a group that is already bought keeps the purchase count and the card slot from
    // being added twice. Nothing here takes a payment.
    if (!Module(fund) || GetIsPurchasePack(fund))
        return false;
    ShopService::AddPurchasedIap();
    SetIsPurchasePack(fund, true);
    // The quest fund's premium track comes with the premium card slot for its season.
    if (fund.progress == FundProgress::QuestPoints)
        MoneyService::AddOne(MoneyType::PremiumCardSlot, 1);
    // Emitted last, so listeners find the group bought and the slot added.
    AppBus().Emit(fund.premiumEvent);
    return true;
}

// False means either unclaimed or that the fund has no module.
bool GetAirDropClaimed(const GrowthFund& fund, int id) {
    GrowthFundModule* module = Module(fund);
    return module && module->GetAirDropClaimed(id);
}

bool GetPremiumClaimed(const GrowthFund& fund, int id) {
    GrowthFundModule* module = Module(fund);
    return module && module->GetPremiumClaimed(id);
}

// Marks the claim and grants nothing; the reward itself is not handed out on this path.
void OnClaimAirDrop(const GrowthFund& fund, int id) {
    if (GrowthFundModule* module = Module(fund))
        module->OnClaimAirDrop(id);
}

// The purchase of the group on show decides, so that group has to be the one that holds the row.
void OnClaimPremium(const GrowthFund& fund, int id) {
    if (GrowthFundModule* module = Module(fund))
        module->OnClaimPremium(CurrentGroup(fund), id);
}

} // namespace GrowthFundService
} // namespace duskhold
