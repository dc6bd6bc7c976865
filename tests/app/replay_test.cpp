#include "engine/scene/scene.h"
#include "platform/paths.h"
#include "support/game_test.h"
#include "support/scratch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <bit>

#include <gtest/gtest.h>

namespace test {
namespace {

void Digest(const engine::Object& object, std::uint64_t& digest) {
    const auto mix = [&](std::uint64_t value) { digest = (digest ^ value) * 1099511628211u; };
    for (const char letter : object.GetName())
        mix(static_cast<unsigned char>(letter));
    mix(object.IsActive());
    mix(std::bit_cast<std::uint32_t>(object.Position().x));
    mix(std::bit_cast<std::uint32_t>(object.Position().y));
    for (const engine::Object* child : object.Children())
        Digest(*child, digest);
}

/// Plays the start of a night on fresh progress in a process of its own, since the services keep their state, and
/// answers a digest of every object's name, place and state as it ends.
std::uint64_t PlayANight(std::uint64_t seed, const char* folder) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        std::uint64_t digest = 14695981039346656037u;
        try {
            platform::Paths::UseDataFolder(ScratchFolder() / folder);
            Game::Boot({.seed = seed});
            RunScript("skip-tutorials\nbattle 1010052\nwalk slot_31001_0\ntap build_btn\ntap button_go_night\nwait 20");
            Digest(engine::Scene::Root(), digest);
            Game::ShutDown();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            digest = 0;
        }
        [[maybe_unused]] const auto written = write(pipeEnds[1], &digest, sizeof digest);
        _exit(0);
    }
    close(pipeEnds[1]);
    std::uint64_t digest = 0;
    [[maybe_unused]] const auto read = ::read(pipeEnds[0], &digest, sizeof digest);
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return digest;
}

// Replays, the play-test runner and every bug report rest on this.
TEST(Replay, TheSameSeedAndInputPlayTheSameGame) {
    const std::uint64_t first = PlayANight(7, "first");
    ASSERT_NE(first, 0u);
    EXPECT_EQ(PlayANight(7, "second"), first);
    EXPECT_NE(PlayANight(8, "third"), first) << "the digest must see what chance decides";
}

} // namespace
} // namespace test
