/// The saved side of the lucky wheel (the bonus counters and today's spins) and of the play-time rewards (today's
/// claims).
#pragma once

#include "core/events/events.h"
#include "core/player/data_player.h"
#include "core/time/player_time.h"
#include "meta/shop/pack_data.h"

namespace duskhold {

struct LuckyWheelData {
    /// Not read by the game.
    int groupId = 0;
    int freeCount = 1;
    /// Spins today: a ten-spin counts ten.
    int spinCount = 0;
    /// By slot: spins since the slot was last hit.
    engine::OrderedMap<int, int> bonusRateDict;
    /// What the spin under way pays, kept with its price: the wheel is turning, or the run ended before it stopped.
    std::vector<Reward> unpaidRewards;
};
BOOST_DESCRIBE_STRUCT(LuckyWheelData, (), (groupId, freeCount, spinCount, bonusRateDict, unpaidRewards))

class PlayerLuckyWheel final : public DataPlayerBaseGeneric<LuckyWheelData> {
public:
    PlayerLuckyWheel() : DataPlayerBaseGeneric(DataPlayerType::PlayerLuckyWheel) {}

    int GetFreeCount() const { return dataBase.freeCount; }
    void SetFreeCount(int count) {
        dataBase.freeCount = count;
        Save();
    }
    int GetSpinCount() const { return dataBase.spinCount; }
    int GetGroup() const { return dataBase.groupId; }
    int GetBonusCount(int index) const { return dataBase.bonusRateDict.ValueOr(index, 0); }
    /// A slot without a counter keeps none.
    void ResetBonusCount(int index) {
        if (int* count = dataBase.bonusRateDict.Find(index))
            *count = 0;
        Save();
    }
    void AddSpinCount() { AddSpins(1); }
    void AddSpin10Count() { AddSpins(10); }
    const std::vector<Reward>& GetUnpaidRewards() const { return dataBase.unpaidRewards; }
    void SetUnpaidRewards(std::vector<Reward> rewards) {
        dataBase.unpaidRewards = std::move(rewards);
        Save();
    }

private:
    void InitData() override;
    void StartListening() override {
        AppBus().Listen(PlayerTime::ResetDailyFeature, this, &PlayerLuckyWheel::ResetFeature);
    }
    void ResetFeature() {
        dataBase.freeCount = 1;
        dataBase.spinCount = 0;
        Save();
    }
    void AddSpins(int spins);
};

struct PlayRewardData {
    /// By row id and way of claiming: the claims made today.
    PackDictionary claimDict;
};
BOOST_DESCRIBE_STRUCT(PlayRewardData, (), (claimDict))

class PlayerPlayReward final : public DataPlayerBaseGeneric<PlayRewardData> {
public:
    PlayerPlayReward() : DataPlayerBaseGeneric(DataPlayerType::PlayerPlayReward) {}

    /// A missing record is made with a count of 0, and not saved.
    PackData& GetPackData(int id, PurchaseType type) {
        PurchaseDictionary& row = dataBase.claimDict[id];
        if (PackData* data = row.Find(type))
            return *data;
        return row[type] = PackData{type, 0};
    }
    void ClaimReward(int id, PurchaseType type) {
        ++GetPackData(id, type).purchaseCount;
        Save();
    }

private:
    void StartListening() override {
        AppBus().Listen(PlayerTime::ResetDailyFeature, this, &PlayerPlayReward::ResetFeature);
    }
    void ResetFeature() {
        dataBase.claimDict.clear();
        Save();
    }
};

} // namespace duskhold
