/*
 * Keeps the player's choices in two saved modules, one for volumes and language and one for game
 * speed. A setter writes into the module's record in place, so a getter sees the new value at
 * once, and then saves the module. Volume changes also go to SoundManager and a language change to
 * Localization, while the speed is only stored here and turned into a time scale when GetRealSpeed
 * is asked.
 */
#include "core/player/setting_service.h"

#include "core/base/game_constant.h"
#include "core/player/player_setting.h"
#include "core/sound/sound_manager.h"

namespace duskhold {
namespace {

PlayerSetting& Setting() {
    return DataPlayer::GetModule<PlayerSetting>();
}

// The member pointer picks the field, so both setters share one clamp: 1.4 is stored as 1.
void SetVolume(float SettingData::* which, float volume) {
    SettingData& data = Setting().dataBase;
    data.*which = engine::Clamp01(volume);
    SoundManager::UpdateVolumes(data.soundVolume, data.musicVolume);
    Setting().Save();
}

} // namespace

float SettingService::GetMusicVolume() {
    return Setting().dataBase.musicVolume;
}

float SettingService::GetSoundVolume() {
    return Setting().dataBase.soundVolume;
}

void SettingService::SetMusicVolume(float volume) {
    SetVolume(&SettingData::musicVolume, volume);
}

void SettingService::SetSoundVolume(float volume) {
    SetVolume(&SettingData::soundVolume, volume);
}

int SettingService::GetLanguage() {
    return Setting().dataBase.language;
}

void SettingService::SetLanguage(int language) {
    Setting().dataBase.language = language;
    Setting().Save();
    // Reads the language back from the record, so the assignment has to come first.
    U::InitLocalization();
}

int SettingService::GetSpeed() {
    return DataPlayer::GetModule<PlayerNewSpeedGame>().dataBase.speedGame;
}

void SettingService::SetSpeed(int speed) {
    auto& module = DataPlayer::GetModule<PlayerNewSpeedGame>();
    module.dataBase.speedGame = speed;
    module.Save();
}

float SettingService::GetRealSpeed() {
    const int speed = GetSpeed();
    return speed == 3 ? GameConstant::RealX3 : speed == 2 ? GameConstant::RealX2 : 1;
}

void U::InitLocalization() {
    Localization::SetCulture(Locale::GetCultureInfoByLanguage(SettingService::GetLanguage()));
}

} // namespace duskhold
