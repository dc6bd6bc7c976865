/*
 * Tests that saved preferences reach the database file on pausing, closing and at the end of a
 * frame, also after a failed write, and that the frame pacer turns display time into the right
 * number of game frames. The saving tests compare what the store was told with what `OnDisk` finds
 * in the file.
 */
#include "engine/application.h"
#include "engine/scene/scene.h"
#include "platform/database.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "support/full_disk.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

namespace Preferences = platform::Preferences;

/// What the file holds once the store's writer has tried everything committed so far.
std::string OnDisk(const char* key) {
    // The wait comes first because the writer works on its own. The file is then opened
    // separately, so the answer does not come from the store's memory; a missing key reads as
    // empty.
    Preferences::WaitForDisk();
    const auto entries = platform::Database(platform::Paths::DataFolder() / "progress.db").Read();
    return entries.contains(key) ? std::get<std::string>(entries.at(key)) : "";
}

/// Saves a word for each thing that the application tells it.
class Diarist final : public Component {
    void OnApplicationPause(bool paused) override { Note(paused ? "pause " : "resume "); }
    void OnApplicationQuit() override { Note("quit "); }
    void OnDestroy() override { Note("destroy"); }

    // Appends to what is there, so the diary shows the order of the calls and any repeated one.
    static void Note(const char* word) {
        Preferences::SetString("diary", Preferences::GetString("diary") + word);
        Preferences::Save();
    }
};

TEST(Application, WhatIsSavedOnPausingAndClosingReachesTheDisk) {
    Scene::Create("diarist").Add<Diarist>();
    Application::SetPaused(true);
    // Pausing twice is told once, so the diary holds a single "pause ".
    Application::SetPaused(true);
    EXPECT_EQ(OnDisk("diary"), "pause ");
    Application::SetPaused(false);
    EXPECT_TRUE(Application::ShutDown());
    // Shutting down pauses, quits and destroys in that order, and even the word saved on
    // destruction is written.
    EXPECT_EQ(OnDisk("diary"), "pause resume pause quit destroy");
}

TEST(Application, CommitsAtTheEndOfTheFrameAndRetriesAFailedWrite) {
    Preferences::SetString("hoard", "small");
    Preferences::Save();
    // Saving alone writes nothing; the commit comes with the end of the frame.
    EXPECT_EQ(OnDisk("hoard"), "");
    Application::Step();
    EXPECT_EQ(OnDisk("hoard"), "small");

    // Built in place inside the optional, so that `reset` can end the full disk in the middle of
    // the test.
    std::optional<test::FullDisk> fullDisk(std::in_place);
    Preferences::SetString("hoard", "large");
    Preferences::Save();
    Application::Step();
    EXPECT_FALSE(Preferences::WaitForDisk());
    fullDisk.reset();
    EXPECT_EQ(OnDisk("hoard"), "small");

    // The failed write is not repeated at once but within three seconds' worth of frames, without
    // another `Save`.
    for (int frame = 0; frame < 3 * Time::FramesPerSecond; ++frame)
        Application::Step();
    EXPECT_EQ(OnDisk("hoard"), "large");
}

TEST(FramePacer, KeepsTimeOnAnyDisplay) {
    for (const int rate : {24, 60, 75, 120, 144, 360}) {
        Application::FramePacer pacer;
        int frames = 0;
        // Ten seconds of turns at any rate must give 1200 frames, 120 a second, with one to spare
        // either way.
        for (int turn = 0; turn < 10 * rate; ++turn)
            frames += pacer.FramesAfter(1.0 / rate);
        EXPECT_NEAR(frames, 1200, 1) << rate << " Hz";
    }
}

TEST(FramePacer, IronsOutJitterAndForgetsAStall) {
    Application::FramePacer pacer;
    // Turns of 14.7 and 18.7 ms are about 1.8 and 2.2 frames, yet each must give 2.
    for (int turn = 0; turn < 100; ++turn)
        EXPECT_EQ(pacer.FramesAfter(1.0 / 60 + (turn % 2 ? 0.002 : -0.002)), 2);
    EXPECT_EQ(pacer.FramesAfter(30), Application::FramePacer::MostFramesAtOnce);
    // What a 30 s stall leaves beyond the cap is dropped, so the next turn is an ordinary one.
    EXPECT_EQ(pacer.FramesAfter(1.0 / 60), 2);
}

} // namespace
} // namespace engine
