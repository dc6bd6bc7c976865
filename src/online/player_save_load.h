/// What the progress remembers of its cloud copy: when one was last taken, and which device and which build of the
/// game last wrote it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/events/events.h"
#include "core/player/data_player.h"
#include "core/time/player_time.h"

namespace duskhold {

struct PlayerSaveLoadData {
    /// A pull this soon after the last one, in seconds, is refused.
    static constexpr std::int64_t DelayGetDatas = 5;

    std::int64_t lastMausualSaveTime = 0;
    /// Unix seconds; 0 until a cloud copy was first taken or the question about it answered.
    std::int64_t lastLoadTime = 0;
    int requestSaveCountInDay = 0;
    bool fisrtTimeSavedInDay = false;
    std::int64_t lastTimeResetNewDay = 0;
    /// The device that last pushed or took this progress.
    std::optional<std::string> lastDeviceId;
    /// The build of the game that last pushed or took it.
    std::optional<std::string> packageName;
    /// The name of that device, for the player to recognise it. A copy of the game that knows no such field leaves
    /// it out.
    std::optional<std::string> lastDeviceName;
};
BOOST_DESCRIBE_STRUCT(PlayerSaveLoadData, (),
                      (lastMausualSaveTime, lastLoadTime, requestSaveCountInDay, fisrtTimeSavedInDay,
                       lastTimeResetNewDay, lastDeviceId, packageName, lastDeviceName))

namespace LoginActionWrapper {
/// Calls the owner back when the daily features are reset.
template <class Owner>
void ListeningResetDailyFeature(Owner* owner, void (Owner::*callback)()) {
    AppBus().Listen(PlayerTime::ResetDailyFeature, owner, callback);
}
} // namespace LoginActionWrapper

class PlayerSaveLoad final : public DataPlayerBaseGeneric<PlayerSaveLoadData> {
public:
    PlayerSaveLoad() : DataPlayerBaseGeneric(DataPlayerType::PlayerSaveLoad) {}

private:
    void StartListening() override { LoginActionWrapper::ListeningResetDailyFeature(this, &PlayerSaveLoad::NewDay); }
    void NewDay() {
        dataBase.requestSaveCountInDay = 0;
        dataBase.fisrtTimeSavedInDay = false;
        Save();
    }
};

} // namespace duskhold
