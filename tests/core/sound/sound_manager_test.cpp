/*
 * Checks that a change of music fades the old track out before the new one rises to the saved
 * volume, and that a request made while muted is dropped. The waits run real frames, since the
 * fade advances with them.
 */
#include "core/player/setting_service.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

engine::AudioSource& Music() {
    // The object must already be in the scene, as the result is not checked.
    return *engine::Scene::Find("MusicSource")->Get<engine::AudioSource>();
}

void Wait(float seconds) {
    // A fraction of a frame counts as a whole one.
    for (int frame = 0; frame < seconds * engine::Time::FramesPerSecond; ++frame)
        engine::Frame::Step();
}

TEST(SoundManager, ChangesTheMusicThroughSilenceBackToTheSavedVolume) {
    SettingService::SetMusicVolume(0.4f);
    SoundManager::Play(MusicType::battle_day);
    Wait(1.2f);
    EXPECT_EQ(Music().Track(), "Audio/Music/battle_day");
    EXPECT_FLOAT_EQ(Music().Volume(), 0.4f);

    SoundManager::Play(MusicType::battle_night);
    // Midway through the change the old track still plays, already quieter than its 0.4.
    Wait(0.25f);
    EXPECT_EQ(Music().Track(), "Audio/Music/battle_day");
    EXPECT_LT(Music().Volume(), 0.3f);
    SettingService::SetMusicVolume(0.8f); // the slider works during the change
    Wait(1);
    EXPECT_EQ(Music().Track(), "Audio/Music/battle_night");
    EXPECT_FLOAT_EQ(Music().Volume(), 0.8f);
}

TEST(SoundManager, LeavesTheMusicAloneWhileItIsMuted) {
    SettingService::SetMusicVolume(0);
    SoundManager::Play(MusicType::main);
    Wait(1.2f);
    EXPECT_EQ(Music().Track(), "");
    SettingService::SetMusicVolume(1);
    // Turning the volume up does not revive the earlier request; the track needs a new Play.
    Wait(0.5f);
    EXPECT_EQ(Music().Track(), "");
    SoundManager::Play(MusicType::main);
    Wait(1.2f);
    EXPECT_EQ(Music().Track(), "Audio/Music/main");
}

} // namespace
} // namespace duskhold
