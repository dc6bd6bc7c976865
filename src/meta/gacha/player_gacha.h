/// The saved counters of the draws: the day's free draws and rewarded videos, and the draws ever made, which choose
/// the rate containers, mark the first card draw and bring on the pity draw of the premium items. The item draws keep
/// them in `PlayerGacha`, the card draws in `PlayerGachaCard`.
#pragma once

#include "core/events/events.h"
#include "core/player/data_player.h"
#include "core/time/player_time.h"
#include "meta/gacha/gacha_tables.h"

namespace duskhold {

struct PlayerGachaData {
    bool IsGachaFreeNormal = false;
    int GachaWatchAdsNormalCount = 0;
    bool IsGachaFreePremium = false;
    int GachaWatchAdsPremiumCount = 0;
    /// Of both types.
    int gachaCount = 0;
    int GachaNormalCount = 0;
    int GachaPremiumCount = 0;
    /// Premium draws towards the next pity draw; never below 0.
    int GachaGuaranteedPremiumCount = 0;

    /// Not saved: the module saves.
    void AddGachaCount(GachaType type, int count) {
        gachaCount += count;
        if (type == GachaType::Premium) {
            GachaPremiumCount += count;
            GachaGuaranteedPremiumCount += count;
        } else {
            GachaNormalCount += count;
        }
    }
    bool IsFree(GachaType type) const { return type == GachaType::Premium ? IsGachaFreePremium : IsGachaFreeNormal; }
    int AdsCount(GachaType type) const {
        return type == GachaType::Premium ? GachaWatchAdsPremiumCount : GachaWatchAdsNormalCount;
    }
    int DrawCount(GachaType type) const { return type == GachaType::Premium ? GachaPremiumCount : GachaNormalCount; }

    void Describe(engine::Fields& fields) {
        fields("IsGachaFreeNormal", IsGachaFreeNormal)("GachaWatchAdsNormalCount", GachaWatchAdsNormalCount)(
            "IsGachaFreePremium", IsGachaFreePremium)("GachaWatchAdsPremiumCount", GachaWatchAdsPremiumCount)(
            "gachaCount", gachaCount)("GachaNormalCount", GachaNormalCount)("GachaPremiumCount", GachaPremiumCount)(
            "GachaGuaranteedPremiumCount", GachaGuaranteedPremiumCount);
    }
};

/// The counters of one kind of draw. Every change saves.
class PlayerGachaBase : public DataPlayerBaseGeneric<PlayerGachaData> {
public:
    using DataPlayerBaseGeneric::DataPlayerBaseGeneric;

    void AddGachaCount(GachaType type, int count) {
        dataBase.AddGachaCount(type, count);
        Save();
    }
    void SetIsGachaFreeNormal(bool taken) {
        dataBase.IsGachaFreeNormal = taken;
        Save();
    }
    void SetIsGachaFreePremium(bool taken) {
        dataBase.IsGachaFreePremium = taken;
        Save();
    }
    void AddGachaWatchAdsNormalCount(int count) {
        dataBase.GachaWatchAdsNormalCount += count;
        Save();
    }
    void AddGachaWatchAdsPremiumCount(int count) {
        dataBase.GachaWatchAdsPremiumCount += count;
        Save();
    }
    /// The premium fields for Premium, the normal ones for any other type.
    void SetIsGachaFree(GachaType type, bool taken) {
        type == GachaType::Premium ? SetIsGachaFreePremium(taken) : SetIsGachaFreeNormal(taken);
    }
    void AddGachaWatchAdsCount(GachaType type, int count) {
        type == GachaType::Premium ? AddGachaWatchAdsPremiumCount(count) : AddGachaWatchAdsNormalCount(count);
    }
    /// After a pity draw.
    void LowerGuaranteed(int count) {
        dataBase.GachaGuaranteedPremiumCount = std::max(0, dataBase.GachaGuaranteedPremiumCount - count);
        Save();
    }

private:
    void StartListening() override { AppBus().Listen(PlayerTime::ResetDailyFeature, this, &PlayerGachaBase::Reset); }
    /// A new day brings back the free draws and the videos; the counts ever made stay.
    void Reset() {
        dataBase.IsGachaFreeNormal = dataBase.IsGachaFreePremium = false;
        dataBase.GachaWatchAdsNormalCount = dataBase.GachaWatchAdsPremiumCount = 0;
        Save();
    }
};

class PlayerGacha final : public PlayerGachaBase {
public:
    PlayerGacha() : PlayerGachaBase(DataPlayerType::PlayerGacha) {}
};

class PlayerGachaCard final : public PlayerGachaBase {
public:
    PlayerGachaCard() : PlayerGachaBase(DataPlayerType::PlayerGachaCard) {}
};

} // namespace duskhold
