/// The player's own choices: the two volumes, the language and the game speed.
#pragma once

namespace duskhold {

namespace SettingService {

/// From 0, which is mute, to 1. A setter applies the change and saves it.
float GetMusicVolume();
float GetSoundVolume();
void SetMusicVolume(float volume);
void SetSoundVolume(float volume);

/// A number of `Locale`.
int GetLanguage();
/// Saves the choice and switches the texts.
void SetLanguage(int language);

/// 1, 2 or 3.
int GetSpeed();
void SetSpeed(int speed);
/// The time scale that battles run at.
float GetRealSpeed();

} // namespace SettingService

namespace U {
/// Switches the texts to the saved language.
void InitLocalization();
} // namespace U

} // namespace duskhold
