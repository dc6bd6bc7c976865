/// One season of the adventure: the event it belongs to, how far up the node map the player has come and which slot
/// was taken on each row, the running gate, the shrines and relics owned, the ticket ceiling and the last refill.
///
/// Row 1 is the start: a season's reset records slot 0 as taken on it, so the first row played is 2. `HighestNode`
/// never goes down within a season, and a row keeps the first slot recorded for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/game_constant.h"
#include "core/player/data_player.h"
#include "engine/base/ordered_map.h"

namespace duskhold {

struct PlayerAdventureModeData {
    /// The season's event; none until the first season opens.
    std::optional<std::string> EventId;
    /// Kept for the record's shape; nothing reads them.
    int HeroIdSelected = 0;
    int BattleSelected = 0;
    int StageIdSelected = 0;
    /// The row the player stands on: the first not passed.
    int HighestNode = 2;
    /// Row order to the slot taken on it.
    engine::OrderedMap<int, int> BattleNodePassed;
    /// Seconds taken off the running gate, one entry a video.
    std::vector<int> GateSpeedupNumber;
    /// GMT+0 time at which the gate of the current row ends before its speed-ups; -1 when none runs.
    std::int64_t GateEndTime = 0;
    engine::OrderedMap<int, std::vector<int>> ShopPurchased;
    /// Real ids of the shrine buffs owned this season, each once.
    std::vector<int> ShrineOwned;
    /// Relic id to the number owned.
    engine::OrderedMap<int, int> inventoryAdventureRelics;
    /// The chest index of the chest claimed last.
    int ChestIdClaimed = 0;
    bool GoldPass = false;
    bool DiamondPass = false;
    /// Game-clock time of the last ticket refill.
    std::int64_t LastTimeRestoreTicket = 0;
    /// 2147483647 once a pass is taken.
    int maxTicket = 0;
    /// GMT+0 end of the season of `EventId`; unset in a record of before it was kept.
    std::int64_t SeasonEndTime = GameConstant::NULL_NUMBER;
};
BOOST_DESCRIBE_STRUCT(PlayerAdventureModeData, (),
                      (EventId, HeroIdSelected, BattleSelected, StageIdSelected, HighestNode, BattleNodePassed,
                       GateSpeedupNumber, GateEndTime, ShopPurchased, ShrineOwned, inventoryAdventureRelics,
                       ChestIdClaimed, GoldPass, DiamondPass, LastTimeRestoreTicket, maxTicket, SeasonEndTime))

/// Stored under the key `PlayerAdventureMode`. Operations that say nothing about it save.
class PlayerAdventureMode final : public DataPlayerBaseGeneric<PlayerAdventureModeData> {
public:
    PlayerAdventureMode() : DataPlayerBaseGeneric(DataPlayerType::PlayerAdventureMode) {}

    const std::optional<std::string>& GetEventId() const { return dataBase.EventId; }
    /// Not saved.
    void SetEventId(std::string id) { dataBase.EventId = std::move(id); }
    std::int64_t GetSeasonEndTime() const { return dataBase.SeasonEndTime; }
    /// Not saved.
    void SetSeasonEndTime(std::int64_t time) { dataBase.SeasonEndTime = time; }

    int GetHighestNode() const { return dataBase.HighestNode; }
    /// Records `slot` for the current row (with -1, the slot last clicked), then moves to row `node` (with -1, the next
    /// one). A move never goes down.
    void SetPassNode(int node, int slot);
    /// Records the slot unless the row has one already. Not saved.
    void AddPassNode(int node, int slot);
    /// The slot taken on a row. A row below the current one that was jumped over gets its first battle slot recorded
    /// (not saved); a row not reached answers 0.
    int GetSlotPass(int node);
    const engine::OrderedMap<int, int>& GetBattleOrderPass() const { return dataBase.BattleNodePassed; }
    bool IsPassThrough(int node) const { return dataBase.BattleNodePassed.contains(node); }

    const std::vector<int>& GetShrineOwned() const { return dataBase.ShrineOwned; }
    /// Once for each id.
    void AddShrineOwned(int id, bool isSave);
    void RemoveShrineOwned(int id, bool isSave);

    std::int64_t GetEndTimeGate() const { return dataBase.GateEndTime; }
    /// Not saved. -1, no gate, also forgets the speed-ups.
    void SetEndTimeGate(std::int64_t endTime);
    void AddSpeedUpTime(int seconds);
    const std::vector<int>& GetSpeedUpTimeGate() const { return dataBase.GateSpeedupNumber; }

    /// Makes the entry at 0 when there is none. Not saved.
    int GetRelicNumber(int type);
    /// May go below 0: the caller checks the stock. Not saved.
    void SubRelicNumber(int type, int number);
    void AddAdventureRelic(int type, int number);

    int GetMaxTicket() const { return dataBase.maxTicket; }
    void SetMaxTicket(int max);
    std::int64_t GetLastClaimTicket() const { return dataBase.LastTimeRestoreTicket; }
    void SetLastClaimTicket(std::int64_t time);
    /// Records the chest claimed.
    void SetChestClaimed(int chestIdClaimed);
    int GetChestClaimed() const { return dataBase.ChestIdClaimed; }

    /// The record's share of a new season: back to row 2 with nothing owned, the ceiling of the configuration, and the
    /// refill time now. The event id and the fields that nothing reads stay.
    void Reset();
    /// The day's ticket, on the day change.
    void ResetNextDay();

private:
    void InitData() override;
    void AfterSynchroData() override;
    void StartListening() override;
};

} // namespace duskhold
