/// The saved records behind `SettingService`.
#pragma once

#include "core/player/data_player.h"
#include "core/text/localization.h"

namespace duskhold {

struct SettingData {
    float musicVolume = 1;
    float soundVolume = 1;
    int language = Locale::English;
    /// Part of the stored form; the speed that counts is `SpeedGameData`'s.
    float speedInGame = 1;

    void Describe(engine::Fields& fields) {
        fields("0", musicVolume)("1", soundVolume)("2", language)("3", speedInGame);
    }
};

class PlayerSetting final : public DataPlayerBaseGeneric<SettingData> {
public:
    PlayerSetting() : DataPlayerBaseGeneric(DataPlayerType::PlayerSetting) {}
};

struct SpeedGameData {
    int speedGame = 1;

    void Describe(engine::Fields& fields) { fields("0", speedGame); }
};

class PlayerNewSpeedGame final : public DataPlayerBaseGeneric<SpeedGameData> {
public:
    PlayerNewSpeedGame() : DataPlayerBaseGeneric(DataPlayerType::PlayerSpeedGameNew) {}
};

} // namespace duskhold
