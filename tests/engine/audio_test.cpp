/*
 * Tests that one music track plays at a time across all sources, that looping can be switched off
 * while playing, and that the game carries on in silence without an audio device. Each test opens
 * the audio itself and closes it at its end. Missing sounds show up as faults in the log.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/log.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

/// Short enough to be waited for.
constexpr const char* jingle = "Audio/SoundUI/sfx_ui_select";

// Sleeps in real time, since the sound has to play out, and steps a frame each turn. The limit
// counts the sleeps alone: 700 ms are 140 turns.
bool EndsWithin(const AudioSource& source, int milliseconds) {
    for (; milliseconds > 0 && source.IsPlaying(); milliseconds -= 5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frame::Step();
    }
    return !source.IsPlaying();
}

TEST(Audio, OneTrackPlaysAtATimeAndLoopsWhileAskedTo) {
    ASSERT_TRUE(Audio::Open());
    auto& first = Scene::Create("first").Add<AudioSource>();
    auto& second = Scene::Create("second").Add<AudioSource>();
    first.Play("Audio/Music/none");
    first.PlayOnce("Audio/SoundUI/none");
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_EQ(Log::TakeFaults().size(), 2u);

    first.Play("Audio/Music/main");
    EXPECT_TRUE(first.IsPlaying());
    second.Play(jingle);
    second.SetLoop(true);
    // Playing on the second source has stopped the track of the first.
    EXPECT_FALSE(first.IsPlaying());
    // Still playing after this long because it loops; with the loop off it must run out.
    EXPECT_FALSE(EndsWithin(second, 700));
    second.SetLoop(false);
    EXPECT_TRUE(EndsWithin(second, 10000));
    Audio::Close();
}

TEST(Audio, WithoutADeviceTheGameIsOnlySilent) {
    // Names no driver that SDL has, so opening fails.
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(Audio::Open());
    auto& source = Scene::Create("source").Add<AudioSource>();
    source.SetVolume(0.5f);
    source.Play("Audio/Music/main");
    source.PlayOnce(jingle);
    // A source keeps its playing state without a device, so code that asks for it behaves the
    // same.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(Log::TakeFaults().empty());
    source.PlayOnce("Audio/SoundUI/none");
    source.PlayOnce("Audio/SoundUI/none");
    EXPECT_EQ(Log::TakeFaults().size(), 1u) << "what is missing is named once, though nobody hears it";
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    Audio::Close();
}

} // namespace
} // namespace engine
