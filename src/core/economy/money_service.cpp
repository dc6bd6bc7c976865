/*
 * Changes the balances that the `PlayerMoney` module holds: an operation fetches the entry by its
 * id, changes it in place, then as a rule saves the module and emits `UpdateResource`. Priced
 * spending passes through `Spend`, which also keeps the tally and reports to the quests and
 * analytics. Operations on a list change every entry first and save and announce once at the end.
 * Stamina returns by two ways, a repeating timer while the game runs and `Refill` for the time
 * away.
 */
#include "core/economy/money_service.h"

#include "core/data/res_loader.h"
#include "core/economy/player_money.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/text/localization.h"
#include "core/time/thread_service.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace duskhold::MoneyService {
namespace {

struct StaminaConfigCollection {
    static constexpr std::string_view file = "Collection/gameplay/stamina_config";

    StaminaConfigData dataGroups;
};
BOOST_DESCRIBE_STRUCT(StaminaConfigCollection, (), (dataGroups))

struct MoneyRarityConfig {
    MoneyType moneyType = MoneyType::None;
    Rarity rarity = Rarity::Common;
};
BOOST_DESCRIBE_STRUCT(MoneyRarityConfig, (), (moneyType, rarity))

struct MoneyRarityCollection {
    static constexpr std::string_view file = "Collection/currency/currency_rarity_config";

    std::vector<MoneyRarityConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(MoneyRarityCollection, (), (dataGroups))

/// An earlier time than this means that no visit was ever recorded.
constexpr std::int64_t earliestVisit = 10000;

// Held here so that `StaminaProgress` can hand out its adapter after `StartThread` has filled it.
ProgressThread staminaThread;
// Set by the first refill for time away that passes its checks, and not reset here, so later calls
// in the run add nothing.
bool isAddStamina = false;

PlayerMoney& Module() {
    return DataPlayer::GetModule<PlayerMoney>();
}

MoneyType TypeOf(const Resource& amount) {
    return static_cast<MoneyType>(amount.id);
}

bool CountsForQuests(MoneyType id) {
    return id == MoneyType::Gold || id == MoneyType::Gem;
}

void Announce() {
    AppBus().Emit(MoneyService::UpdateResource);
}

void SaveAndAnnounce() {
    Save();
    Announce();
}

// Answers a reference into the module's data, so `SetEarnOrBuyMoney` writes the total through it.
MoneyData::Totals& ReceivedTotals(PurchaseType type) {
    return type == PurchaseType::IAP ? Module().dataBase.BuyDict : Module().dataBase.EarnDict;
}

// Leaves saving and announcing to the caller, so that a list of prices costs one of each. A
// refused price returns before the tally, the quests and analytics hear of it.
bool Spend(MoneyType id, float value, const std::string& source, const std::string& sourceId) {
    if (!Module().GetMoney(id).Sub(value))
        return false;
    const double total = Module().dataBase.SpentDict[static_cast<int>(id)] += value;
    if (CountsForQuests(id))
        CoreLinks::Quests().spent(id, engine::Truncate(value));
    // Reported after the subtraction and the tally, so the balance sent is what remains and the
    // total already includes this spend.
    engine::Log::Guarded("reporting a spend", [&] {
        CoreLinks::Analytics().resourceFlow({ResourceFlow::Kind::Spent, ResourceType::MoneyType, static_cast<int>(id),
                                             value, static_cast<float>(Balance(id)), static_cast<float>(total), source,
                                             sourceId});
    });
    return true;
}

// Takes the amount as finished text because its two callers format it differently.
void TellShortfall(MoneyType id, const std::string& missing) {
    const std::string amount = missing + " " + Resource::Money(id, 0).GetNameLocalize();
    CoreLinks::Windows().showNotification(Localization::Get("common", "not_enough_money_with_param", amount));
}

// The step stays in memory until something else saves the module; only the announcement is made
// here, and only when the addition was accepted.
void AddStaminaPerTimeInterval() {
    if (!StaminaIsMax() && AddOneNoSave(MoneyType::Stamina, static_cast<float>(GetStaminaConfig().staminaBonus)))
        Announce();
}

/// Adds one for each period that ended between the two times, up to `cap`.
void Refill(MoneyType id, std::int64_t oldTime, std::int64_t currentTime, std::int64_t period, int cap) {
    // Counts the period boundaries crossed, not the time elapsed: with a period of 300, going from
    // 299 to 301 gives 1 - 0 = 1 step, while 301 to 599 gives 1 - 1 = 0. A period of zero gives no
    // steps instead of a division by zero.
    const auto steps = static_cast<float>(period > 0 ? currentTime / period - oldTime / period : 0);
    // The room left limits the steps: 8 steps with a cap of 30 and a balance of 27 add 3. Both
    // callers return early at the cap, so the room is above zero here.
    AddOne(id, std::min(steps, static_cast<float>(cap - Balance(id))));
}

} // namespace

Resource GetMoney(MoneyType id) {
    return Module().GetMoney(id);
}

std::vector<Resource> GetListMoneyReal() {
    std::vector<Resource> balances;
    for (const MoneyType id : moneyTypeShowList)
        balances.push_back(GetMoney(id));
    return balances;
}

std::vector<Resource> GetListMoneyMet() {
    std::vector<Resource> met;
    for (const Resource& balance : GetListMoneyReal()) {
        const auto id = static_cast<MoneyType>(balance.id);
        if (id == MoneyType::Gold || id == MoneyType::Gem || id == MoneyType::Stamina || balance.number > 0)
            met.push_back(balance);
    }
    return met;
}

// The first row for the currency decides. `Find` rather than `Load` lets an absent file fall back
// to `Common`, as an absent row does.
Rarity GetRarity(MoneyType id) {
    if (const auto* collection = ResLoader::Find<MoneyRarityCollection>())
        for (const MoneyRarityConfig& row : collection->dataGroups)
            if (row.moneyType == id)
                return row.rarity;
    return Rarity::Common;
}

float CoinMultiplier() {
    // The packs add up instead of multiplying: both give 2 + 3 = 5, not 6. With neither the sum is
    // 0, which the next line raises to 1.
    const int sum = (Balance(MoneyType::CoinX2) > 0 ? 2 : 0) + (Balance(MoneyType::CoinX3) > 0 ? 3 : 0);
    return static_cast<float>(std::max(sum, 1));
}

bool AddOneNoSave(MoneyType id, float value) {
    return Module().GetMoney(id).Add(value);
}

bool AddOne(MoneyType id, float value) {
    if (!AddOneNoSave(id, value))
        return false;
    SaveAndAnnounce();
    return true;
}

// The quests hear of the amount only after the balance has accepted it.
bool AddOneAsReward(MoneyType id, float value) {
    if (!AddOne(id, value))
        return false;
    if (CountsForQuests(id))
        CoreLinks::Quests().earned(id, engine::Truncate(value));
    return true;
}

// An amount that is refused is passed over, and the rest are still added.
void AddManyMoney(const std::vector<Resource>& amounts) {
    for (const Resource& amount : amounts)
        AddOneNoSave(TypeOf(amount), amount.number);
    SaveAndAnnounce();
}

void SetOne(MoneyType id, float value) {
    Module().GetMoney(id).Set(value);
    Announce();
}

// A negative price returns at once; any other saves and announces, even when the balance did not
// cover it.
bool SubOne(MoneyType id, float value, const std::string& source, const std::string& sourceId) {
    if (value < 0)
        return false;
    const bool spent = Spend(id, value, source, sourceId);
    SaveAndAnnounce();
    return spent;
}

bool SubOne(const Resource& price, const std::string& source, const std::string& sourceId) {
    return SubOne(TypeOf(price), price.number, source, sourceId);
}

void SubManyMoney(const std::vector<Resource>& prices, const std::string& source, const std::string& sourceId) {
    for (const Resource& price : prices)
        Spend(TypeOf(price), price.number, source, sourceId);
    SaveAndAnnounce();
}

void SubManyMoney(const std::vector<CostRequire>& prices, const std::string& source, const std::string& sourceId) {
    SubManyMoney(RewardsService::GetRequireCost(prices), source, sourceId);
}

void SubManyMoney(const std::vector<Resource>& amounts) {
    for (const Resource& amount : amounts)
        Module().GetMoney(TypeOf(amount)).Sub(amount.number);
    SaveAndAnnounce();
}

bool IsEnoughMoney(MoneyType id, float value, Shortfall shortfall) {
    if (Balance(id) >= value)
        return true;
    // A price of 10 against a balance of 9.5 truncates to 0 missing, so the floor of 1 keeps the
    // message from asking for nothing.
    if (shortfall == Shortfall::Tell)
        TellShortfall(id, std::to_string(std::max(engine::Truncate(value - Balance(id)), 1)));
    return false;
}

bool IsEnoughMoney(const Resource& price, Shortfall shortfall) {
    return IsEnoughMoney(TypeOf(price), price.number, shortfall);
}

bool IsEnoughMoney(const CostRequire& price, Shortfall shortfall) {
    return IsEnoughMoney(price.GetResource(), shortfall);
}

// Stops at the first price that is not covered, so at most one notification appears. An empty list
// is enough.
bool IsEnoughManyMoney(const std::vector<Resource>& prices, Shortfall shortfall) {
    for (const Resource& price : prices) {
        // Asked silently, since the message is shown below; passing `shortfall` on would show it
        // twice.
        if (IsEnoughMoney(price))
            continue;
        if (shortfall == Shortfall::Tell)
            TellShortfall(TypeOf(price), engine::ToText(price.number - Balance(TypeOf(price))));
        return false;
    }
    return true;
}

bool IsEnoughManyMoney(const std::vector<CostRequire>& prices, Shortfall shortfall) {
    return IsEnoughManyMoney(RewardsService::GetRequireCost(prices), shortfall);
}

float GetEarnOrBuyMoney(MoneyType id, PurchaseType type) {
    return static_cast<float>(ReceivedTotals(type).ValueOr(static_cast<int>(id)));
}

// Saved but not announced, since no balance changes.
void SetEarnOrBuyMoney(MoneyType id, float value, PurchaseType type) {
    ReceivedTotals(type)[static_cast<int>(id)] += value;
    Save();
}

std::vector<Reward> RandomScrollItem(int count) {
    constexpr std::array scrolls{MoneyType::ArtifactScroll, MoneyType::MountScroll, MoneyType::WeaponScroll,
                                 MoneyType::HeroScroll};
    std::vector<Reward> drawn;
    for (int draw = 0; draw < count; ++draw) {
        const MoneyType scroll = scrolls[engine::Random().Range(0, static_cast<int>(scrolls.size()))];
        // Granted without saving at each draw; the list only records what was added, and the
        // single save follows the loop.
        AddOneNoSave(scroll, 1);
        drawn.push_back(Reward::Money(scroll, 1));
    }
    SaveAndAnnounce();
    return RewardsService::FixDuplicateRewards(drawn);
}

const std::vector<MoneyType> RandomScrollList = [] {
    std::vector<MoneyType> boxes;
    // The bases must match the numbers in `MoneyType`: 520 + 3 is 523, `RandomArtifactUnique`. Six
    // families of six rarities make 36 boxes, and a new family has to be added here to be
    // recognised by `IsRandomBox`.
    for (const int family : {500, 510, 520, 530, 540, 600})
        for (int rarity = 0; rarity < 6; ++rarity)
            boxes.push_back(static_cast<MoneyType>(family + rarity));
    return boxes;
}();

bool IsRandomBox(MoneyType id) {
    return std::ranges::find(RandomScrollList, id) != RandomScrollList.end();
}

std::vector<Reward> RandomScrollEquipmentAndCard(MoneyType box, int count) {
    return CoreLinks::Draws().openBox(box, count, engine::Truncate(Balance(box)));
}

void Save() {
    Module().Save();
}

void Clear() {
    Module().ClearData();
}

// Asks the loader each time, which reads the file once and then answers from its cache, so a
// replaced or adjusted collection is seen by the next call. Throws a `DataError` when the file is
// missing.
const StaminaConfigData& GetStaminaConfig() {
    return ResLoader::Load<StaminaConfigCollection>().dataGroups;
}

int GetStaminaMax() {
    return GetStaminaConfig().maxStamina;
}

int GetCampaignStamina() {
    return GetStaminaConfig().campaignStamina;
}

bool StaminaIsMax() {
    return Balance(MoneyType::Stamina) >= static_cast<float>(GetStaminaMax());
}

// Sets the balance instead of adding to it, and saves separately because `SetOne` only announces.
void AddMaxStamina() {
    SetOne(MoneyType::Stamina, static_cast<float>(GetStaminaMax()));
    Save();
}

void StartThread() {
    // The interval is read once, at the start, whereas the bonus and the maximum are read again at
    // each step.
    const auto seconds = static_cast<float>(GetStaminaConfig().timeInterval);
    staminaThread = ThreadService::Interval(seconds, engine::TimeBase::Real, "stamina_thread")
                        .Subscribe(AddStaminaPerTimeInterval)
                        .Start();
}

std::shared_ptr<Progress> StaminaProgress() {
    return staminaThread.Adapter();
}

void AddStaminaOffLine(std::int64_t oldTime, std::int64_t currentTime) {
    // These returns leave the flag unset, so a call made too early or at full stamina does not use
    // up the run's one refill.
    if (!IsInitData || isAddStamina || StaminaIsMax() || oldTime < earliestVisit)
        return;
    // From here the refill counts as done, even if no interval ended between the two times.
    isAddStamina = true;
    Refill(MoneyType::Stamina, oldTime, currentTime, GetStaminaConfig().timeInterval, GetStaminaMax());
}

// Answers true even when no midnight was crossed, because the refill was still worked out up to
// `currentTime`. At the ceiling it answers false.
bool AddTicketAdventureOffLine(std::int64_t oldTime, std::int64_t currentTime, int maxTickets) {
    if (Balance(MoneyType::AdventureTicket) >= static_cast<float>(maxTickets) || oldTime < earliestVisit)
        return false;
    Refill(MoneyType::AdventureTicket, oldTime, currentTime, TimeUtils::SecondsPerDay, maxTickets);
    return true;
}

void ClearAdventureResource() {
    // Set on the module directly, since `SetOne` would announce each of the three changes
    // separately.
    Module().GetMoney(MoneyType::AdventureTicket).Set(3);
    Module().GetMoney(MoneyType::X2RewardAdventure).Set(0);
    Module().GetMoney(MoneyType::X2SpeedGateAdventure).Set(0);
    SaveAndAnnounce();
}

} // namespace duskhold::MoneyService
