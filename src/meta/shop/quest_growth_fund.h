/// The quest growth fund: a growth fund (`GrowthFunds::Quest`) whose rows are reached by renown, the money that quests
/// and chests pay, and which runs in seasons of 30 days. A season starts when a screen that holds its start trigger
/// comes up while its offer holds, and ends at the first daily reset at or after its last second: the renown, every
/// claim, the royal track and the premium card slot that came with it are all cleared.
///
/// The royal track is taken as any fund's (`GrowthFundService::TakePremium`), and comes with the premium card slot.
#pragma once

#include <cstdint>

#include "core/base/game_constant.h"
#include "engine/base/event.h"
#include "meta/shop/growth_fund.h"

namespace duskhold {

struct PlayerQuestGrowthFundData : PlayerGrowthFundData {
    /// The season's last second; unset while no season runs.
    std::int64_t finishTime = GameConstant::NULL_NUMBER;
};
BOOST_DESCRIBE_STRUCT(PlayerQuestGrowthFundData, (PlayerGrowthFundData), (finishTime))

class PlayerQuestGrowthFund final : public GrowthFundModuleOf<PlayerQuestGrowthFundData> {
public:
    PlayerQuestGrowthFund() : GrowthFundModuleOf(DataPlayerType::PlayerQuestGrowthFund) {}

    /// Starts a season, unless one runs, the offer does not hold or the clock is not synchronised. It ends on the last
    /// second of its thirtieth day, the first being today. Saves.
    void StartTime();
    /// Ends the season once its last second has come: the premium card slot is emptied and taken back, the renown is
    /// set to 0, and the claims, the royal track and the season are cleared. Saves.
    void ResetTime();
    std::int64_t FinishTime() const { return dataBase.finishTime; }
    /// For the development tools: moves the season's end, and saves. An unset end stays unset.
    void MoveFinishTime(std::int64_t seconds);
    void SetFinishTime(std::int64_t time);

private:
    void StartListening() override;
};

namespace QuestGrowthFundService {

inline constexpr int SeasonDays = 30;

const GrowthFund& Fund();
PlayerQuestGrowthFund& Module();

/// The first row whose free side is not claimed; once all are, the last, with `isMax` set. Null without rows.
const GrowthFundContainer* GetCurrentGrowthFundConfig(bool& isMax);
/// Unset while no season runs.
std::int64_t GetFinishTime();
void StartTime();

/// The development tools' days: the season ends a day, or half a season, sooner. Nothing changes without a season.
void CheatNextDay();
void CheatNextWeek();
void CheatSetTime(std::int64_t time);
void CheatCheckReset();

} // namespace QuestGrowthFundService
} // namespace duskhold

namespace duskhold::CardInventory {

/// The premium slot arrived.
inline constexpr engine::Event<> PurchasedSlotCard = "PurchasedSlotCard";

} // namespace duskhold::CardInventory
