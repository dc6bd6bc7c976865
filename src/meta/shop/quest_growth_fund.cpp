/*
 * Runs the quest fund's season from one saved number, the finish time, where the null number means
 * that no season runs. `StartTime` sets it; the daily reset event calls `ResetTime`, which clears
 * the season's progress and unsets it, so later resets return early until `StartTime` runs again.
 * The functions of `QuestGrowthFundService` pass on to the player's module, and the development
 * tools change the same finish time.
 */
#include "meta/shop/quest_growth_fund.h"

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "core/time/time_service.h"
#include "core/time/time_utils.h"
#include "meta/cards/card_events.h"
#include "meta/cards/card_service.h"
#include "meta/shop/condition_service.h"

namespace duskhold {
namespace {

bool Unset(std::int64_t time) {
    return time == GameConstant::NULL_NUMBER;
}

} // namespace

void PlayerQuestGrowthFund::StartListening() {
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, &PlayerQuestGrowthFund::ResetTime);
}

void PlayerQuestGrowthFund::StartTime() {
    if (!ConditionService::OfferIsValid(OfferType::QuestGrowthFund) || !Unset(dataBase.finishTime))
        return;
    const std::int64_t now = TimeService::GetCurrentTime();
    if (now < 1001)
        return;
    // The next midnight already closes the first day, so only `SeasonDays - 1`, that is 29, whole
    // days are added to it.
    dataBase.finishTime =
        TimeUtils::NextMidNightTimeStamp(now) + TimeUtils::SecondsPerDay * (QuestGrowthFundService::SeasonDays - 1);
    Save();
}

void PlayerQuestGrowthFund::ResetTime() {
    const std::int64_t now = TimeService::GetCurrentTime();
    if (Unset(dataBase.finishTime) || now <= 1000 || now < dataBase.finishTime)
        return;
    CardService::ResetPurchasedSlot();
    MoneyService::SetOne(MoneyType::QuestGrowthFundPoint, 0);
    MoneyService::SetOne(MoneyType::PremiumCardSlot, 0);
    dataBase.ResetClaims();
    dataBase.finishTime = GameConstant::NULL_NUMBER;
    Save();
    AppBus().Emit(CardInventory::PurchasedSlotCard);
}

void PlayerQuestGrowthFund::MoveFinishTime(std::int64_t seconds) {
    // The null number is an ordinary integer, so shifting it would make it look like a real finish
    // time.
    if (!Unset(dataBase.finishTime))
        SetFinishTime(dataBase.finishTime + seconds);
}

void PlayerQuestGrowthFund::SetFinishTime(std::int64_t time) {
    dataBase.finishTime = time;
    Save();
}

namespace QuestGrowthFundService {

const GrowthFund& Fund() {
    return GrowthFunds::Quest;
}

PlayerQuestGrowthFund& Module() {
    return DataPlayer::GetModule<PlayerQuestGrowthFund>();
}

const GrowthFundContainer* GetCurrentGrowthFundConfig(bool& isMax) {
    isMax = false;
    const GrowthFundCollection* config = GrowthFundService::Config(Fund());
    const std::vector<GrowthFundContainer>* rows = config ? config->GetGrowthFundList(0) : nullptr;
    if (!rows || rows->empty())
        return nullptr;
    // Gaps count, not the highest claim: with rows 1, 2 and 3 and claims on 1 and 3, row 2 is
    // returned.
    for (const GrowthFundContainer& row : *rows)
        if (!Module().GetAirDropClaimed(row.id))
            return &row;
    isMax = true;
    return &rows->back();
}

std::int64_t GetFinishTime() {
    return Module().FinishTime();
}

void StartTime() {
    Module().StartTime();
}

void CheatNextDay() {
    Module().MoveFinishTime(-TimeUtils::SecondsPerDay);
}

void CheatNextWeek() {
    // The product comes before the division, so 30 days are halved to 15.
    Module().MoveFinishTime(-TimeUtils::SecondsPerDay * SeasonDays / 2);
}

void CheatSetTime(std::int64_t time) {
    Module().SetFinishTime(time);
}

void CheatCheckReset() {
    Module().ResetTime();
}

} // namespace QuestGrowthFundService
} // namespace duskhold
