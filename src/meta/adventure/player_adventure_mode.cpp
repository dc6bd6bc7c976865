/*
 * Changes the adventure's saved record and ties it to the clock and the season. Moves up the map
 * go through `SetPassNode`; the gate, shrine, relic and ticket calls touch their own fields. Some
 * calls leave the saving to the caller, so their change reaches storage only with a later save.
 * Loading and synchronising both lead to a season test a little later, and the daily event leads
 * to `ResetNextDay`.
 */
#include "meta/adventure/player_adventure_mode.h"

#include <algorithm>

#include "core/events/events.h"
#include "core/time/player_time.h"
#include "core/time/time_service.h"
#include "engine/scene/routine.h"
#include "meta/adventure/adventure_config.h"
#include "meta/adventure/adventure_service.h"

namespace duskhold {
namespace {

int CommonMaxTicket() {
    return DataManager::AdventureCommonConfigs().maxTicket;
}

/// A record that was replaced or wiped is tested against the season again once the other records have settled, so
/// that one from another season, or a fresh one, starts the current season.
engine::Task<> TestSeasonLater() {
    co_await engine::WaitFrames();
    AdventureService::ValidAdventureMode();
}

void TestSeasonAgain() {
    // Without event data there is no season to test against, so nothing is started.
    if (AdventureService::GetEventData())
        engine::RunInApp(TestSeasonLater());
}

} // namespace

void PlayerAdventureMode::SetPassNode(int node, int slot) {
    if (slot == -1)
        slot = AdventureService::SlotSelected();
    // The row being left is recorded before the move. From row 4, `SetPassNode(-1, 2)` stores slot
    // 2 for row 4 and goes to 5; `SetPassNode(7, 2)` goes to 7 and leaves 5 and 6 without a slot;
    // a `node` of 3 stays on 4.
    AddPassNode(dataBase.HighestNode, slot);
    dataBase.HighestNode = node == -1 ? dataBase.HighestNode + 1 : std::max(dataBase.HighestNode, node);
    Save();
}

void PlayerAdventureMode::AddPassNode(int node, int slot) {
    if (!dataBase.BattleNodePassed.contains(node))
        dataBase.BattleNodePassed[node] = slot;
}

int PlayerAdventureMode::GetSlotPass(int node) {
    if (const int* slot = dataBase.BattleNodePassed.Find(node))
        return *slot;
    if (node >= dataBase.HighestNode)
        return 0;
    // A row below the current one with no slot of its own gets here. Recording the answer makes
    // later calls return the same slot, and `IsPassThrough` true for the row.
    const int first = AdventureService::GetFirstSlot(node);
    AddPassNode(node, first);
    return first;
}

void PlayerAdventureMode::AddShrineOwned(int id, bool isSave) {
    if (std::ranges::find(dataBase.ShrineOwned, id) == dataBase.ShrineOwned.end())
        dataBase.ShrineOwned.push_back(id);
    if (isSave)
        Save();
}

void PlayerAdventureMode::RemoveShrineOwned(int id, bool isSave) {
    std::erase(dataBase.ShrineOwned, id);
    if (isSave)
        Save();
}

void PlayerAdventureMode::SetEndTimeGate(std::int64_t endTime) {
    dataBase.GateEndTime = endTime;
    if (endTime == -1)
        dataBase.GateSpeedupNumber.clear();
}

void PlayerAdventureMode::AddSpeedUpTime(int seconds) {
    dataBase.GateSpeedupNumber.push_back(seconds);
    Save();
}

int PlayerAdventureMode::GetRelicNumber(int type) {
    return dataBase.inventoryAdventureRelics[type];
}

void PlayerAdventureMode::SubRelicNumber(int type, int number) {
    dataBase.inventoryAdventureRelics[type] -= number;
}

void PlayerAdventureMode::AddAdventureRelic(int type, int number) {
    dataBase.inventoryAdventureRelics[type] += number;
    Save();
}

void PlayerAdventureMode::SetMaxTicket(int max) {
    dataBase.maxTicket = max;
    Save();
}

void PlayerAdventureMode::SetLastClaimTicket(std::int64_t time) {
    dataBase.LastTimeRestoreTicket = time;
    Save();
}

void PlayerAdventureMode::SetChestClaimed(int chestIdClaimed) {
    dataBase.ChestIdClaimed = chestIdClaimed;
    Save();
}

void PlayerAdventureMode::Reset() {
    dataBase.BattleNodePassed = {{1, 0}};
    dataBase.GateSpeedupNumber.clear();
    dataBase.HighestNode = 2;
    dataBase.GateEndTime = -1;
    dataBase.GoldPass = false;
    dataBase.DiamondPass = false;
    dataBase.ShrineOwned.clear();
    dataBase.ShopPurchased = {};
    dataBase.inventoryAdventureRelics = {};
    dataBase.maxTicket = CommonMaxTicket();
    // Unknown when the season is read before the clock comes in; the refill of the days away then starts it.
    dataBase.LastTimeRestoreTicket = TimeService::GetCurrentTime();
    Save();
}

void PlayerAdventureMode::ResetNextDay() {
    if (TimeService::IsOffline())
        return;
    // `Reset` stamps the refill time with the present, so a season opened at that moment gets no
    // extra ticket: a gap of 1 adds nothing, a gap of 2 does.
    if (TimeService::GetCurrentTime() - dataBase.LastTimeRestoreTicket > 1)
        AdventureService::AddTicket();
}

void PlayerAdventureMode::InitData() {
    // The ceiling comes from the configuration, as the field itself starts at 0.
    dataBase.maxTicket = CommonMaxTicket();
    TestSeasonAgain();
}

void PlayerAdventureMode::AfterSynchroData() {
    TestSeasonAgain();
}

void PlayerAdventureMode::StartListening() {
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, &PlayerAdventureMode::ResetNextDay);
}

} // namespace duskhold
