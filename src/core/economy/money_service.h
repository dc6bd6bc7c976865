/// The player's currencies and counters. Every change is announced as `Resources::UpdateResource`, without a payload,
/// and is saved, unless the operation says otherwise. Negative amounts are refused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/resource.h"
#include "engine/base/event.h"

namespace duskhold {

struct Progress;

struct StaminaConfigData {
    /// Where regeneration stops.
    int maxStamina = 0;
    /// Seconds of real time between two steps of regeneration.
    int timeInterval = 0;
    /// What a step gives while the game is open.
    int staminaBonus = 0;
    /// The price of a campaign battle.
    int campaignStamina = 0;
};
BOOST_DESCRIBE_STRUCT(StaminaConfigData, (), (maxStamina, timeInterval, staminaBonus, campaignStamina))

/// Whether a player who cannot pay is told so.
enum class Shortfall { Silent, Tell };

namespace MoneyService {

/// On the application's bus after any balance has changed.
inline constexpr engine::Event<> UpdateResource = "UpdateResource";

Resource GetMoney(MoneyType id);
inline double Balance(MoneyType id) {
    return GetMoney(id).number;
}
/// The balances of `moneyTypeShowList`.
std::vector<Resource> GetListMoneyReal();
/// Those of `GetListMoneyReal` that the player has met: gold, gems and stamina, which the home screen always shows,
/// and any other while there is some of it, so that a currency of a feature not reached yet stays out of the treasury.
std::vector<Resource> GetListMoneyMet();
Rarity GetRarity(MoneyType id);
/// 2 or 3 with one of the coin packs, 5 with both, else 1.
float CoinMultiplier();

bool AddOne(MoneyType id, float value);
/// Neither saved nor announced.
bool AddOneNoSave(MoneyType id, float value);
/// Also counts gold and gems towards the quests. Features pay through `RewardsService`, which calls this.
bool AddOneAsReward(MoneyType id, float value);
void AddManyMoney(const std::vector<Resource>& amounts);
/// Not saved.
void SetOne(MoneyType id, float value);

/// Answers whether the balance covered it. A spend is tallied, and reported to the quests and to analytics under
/// `source` and `sourceId`.
bool SubOne(MoneyType id, float value, const std::string& source, const std::string& sourceId);
bool SubOne(const Resource& price, const std::string& source, const std::string& sourceId);
/// Spends each price that its balance covers, so ask `IsEnoughManyMoney` first.
void SubManyMoney(const std::vector<Resource>& prices, const std::string& source, const std::string& sourceId);
void SubManyMoney(const std::vector<CostRequire>& prices, const std::string& source, const std::string& sourceId);
/// Takes the amounts away without a tally or a report.
void SubManyMoney(const std::vector<Resource>& amounts);

bool IsEnoughMoney(MoneyType id, float value, Shortfall shortfall = Shortfall::Silent);
bool IsEnoughMoney(const Resource& price, Shortfall shortfall = Shortfall::Silent);
bool IsEnoughMoney(const CostRequire& price, Shortfall shortfall = Shortfall::Silent);
/// Each price is weighed by itself, so a list names a currency once.
bool IsEnoughManyMoney(const std::vector<Resource>& prices, Shortfall shortfall = Shortfall::Silent);
bool IsEnoughManyMoney(const std::vector<CostRequire>& prices, Shortfall shortfall = Shortfall::Silent);

/// The running total of what was bought, for `PurchaseType::IAP`, and of what was earned, for the other types.
float GetEarnOrBuyMoney(MoneyType id, PurchaseType type);
/// Adds to that total.
void SetEarnOrBuyMoney(MoneyType id, float value, PurchaseType type);

/// Draws and grants `count` scrolls of the four kinds, and answers them merged.
std::vector<Reward> RandomScrollItem(int count);

/// The random boxes: equipment, weapons, artifacts, mounts and heroes of each rarity (500 to 545), then cards (600
/// to 605).
extern const std::vector<MoneyType> RandomScrollList;
bool IsRandomBox(MoneyType id);
/// Opens `count` boxes of that kind, which the grant has already added: the balance, which counts every box of the
/// kind ever received, chooses the table's container. Answers what they held, already granted.
std::vector<Reward> RandomScrollEquipmentAndCard(MoneyType box, int count);

void Save();
/// Empties every balance. Neither saved nor announced.
void Clear();

const StaminaConfigData& GetStaminaConfig();
int GetStaminaMax();
int GetCampaignStamina();
bool StaminaIsMax();
void AddMaxStamina();

/// Set by the start logic; until then there is no refill for the time away.
inline bool IsInitData = false;
/// Starts the regeneration of stamina, which runs on real time through every scene.
void StartThread();
/// The way to its next step, for a view to watch; null before it has started.
std::shared_ptr<Progress> StaminaProgress();
/// One stamina for each interval that ended between the two times of the game's clock; once in a run.
void AddStaminaOffLine(std::int64_t oldTime, std::int64_t currentTime);
/// One ticket for each midnight between the two times, up to `maxTickets`. Answers whether the refill took place, in
/// which case the adventure records its time.
bool AddTicketAdventureOffLine(std::int64_t oldTime, std::int64_t currentTime, int maxTickets);
/// A new season of the adventure: three tickets, whatever the ceiling, and neither reward nor gate factor. Saved.
void ClearAdventureResource();

} // namespace MoneyService
} // namespace duskhold
