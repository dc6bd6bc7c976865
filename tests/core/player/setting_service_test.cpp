/*
 * Checks that settings start at their defaults, are limited to their range, and reach the store
 * with no separate save.
 */
#include "core/player/player_setting.h"
#include "core/player/setting_service.h"
#include "platform/preferences.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

TEST(Settings, StartAtFullVolumeInEnglishAtNormalSpeed) {
    EXPECT_EQ(SettingService::GetMusicVolume(), 1);
    EXPECT_EQ(SettingService::GetSoundVolume(), 1);
    EXPECT_EQ(SettingService::GetLanguage(), 10);
    EXPECT_EQ(SettingService::GetSpeed(), 1);
    EXPECT_EQ(SettingService::GetRealSpeed(), 1);
}

TEST(Settings, SaveAVolumeAtOnceWithinItsRange) {
    SettingService::SetSoundVolume(0.3f);
    // Volumes are held between 0 and 1: 1.7 is stored as 1.0, and -2 below becomes 0.
    SettingService::SetMusicVolume(1.7f);
    EXPECT_THAT(platform::Preferences::GetString("PlayerSetting"), testing::HasSubstr(R"({"0":1.0,"1":0.3)"));
    SettingService::SetMusicVolume(-2);
    EXPECT_EQ(SettingService::GetMusicVolume(), 0);
    EXPECT_EQ(SettingService::GetSoundVolume(), 0.3f);
}

TEST(Settings, TurnTheChosenSpeedIntoATimeScale) {
    // Choices 0 and 4 have no scale of their own and run at 1, yet the choice itself is stored
    // unchanged, as the 4 below shows.
    for (const auto& [choice, scale] : {std::pair{0, 1.f}, {1, 1.f}, {2, 1.4f}, {3, 1.8f}, {4, 1.f}}) {
        SettingService::SetSpeed(choice);
        EXPECT_EQ(SettingService::GetRealSpeed(), scale) << choice;
    }
    EXPECT_EQ(platform::Preferences::GetString("PlayerSpeedGameNew"), R"({"0":4})");
}

} // namespace
} // namespace duskhold
