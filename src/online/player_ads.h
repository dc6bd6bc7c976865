/// The saved count of the rewarded videos that the player has watched.
#pragma once

#include "core/events/events.h"
#include "core/player/data_player.h"
#include "core/time/player_time.h"

namespace duskhold {

struct PlayerAdsData {
    /// Only part of the stored form.
    bool watchAdsInGame = false;
    int watchAdsCount = 0;
    /// US dollars.
    double revenueAds = 0;
    int adsInDay = 0;

    void Describe(engine::Fields& fields) {
        fields("1", watchAdsInGame)("2", watchAdsCount)("3", revenueAds)("4", adsInDay);
    }
};

class PlayerAds final : public DataPlayerBaseGeneric<PlayerAdsData> {
public:
    PlayerAds() : DataPlayerBaseGeneric(DataPlayerType::PlayerAds) {}

    void AddImpression(double revenue) {
        ++dataBase.watchAdsCount;
        ++dataBase.adsInDay;
        dataBase.revenueAds += revenue;
        Save();
    }

private:
    void StartListening() override { AppBus().Listen(PlayerTime::ResetDailyFeature, this, &PlayerAds::Reset); }
    void Reset() { dataBase.adsInDay = 0; }
};

} // namespace duskhold
