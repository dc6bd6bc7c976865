#include "core/economy/money_service.h"
#include "engine/base/random.h"
#include "platform/paths.h"
#include "support/game_test.h"
#include "support/scratch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace duskhold;
constexpr float GemPrice = 3;

/// Gold and gems are traded both ways, a spend and its grant in one frame, so their worth in gold never changes.
float Worth() {
    return MoneyService::Balance(MoneyType::Gold) + GemPrice * MoneyService::Balance(MoneyType::Gem);
}

/// In a process of its own, since the services keep their state; answers its exit status.
int InChild(void (*play)(), int killAfterMs = -1) {
    const pid_t child = fork();
    if (child == 0) {
        int status = 0;
        try {
            platform::Paths::UseDataFolder(ScratchFolder() / "data");
            play();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            status = 1;
        }
        _exit(status);
    }
    if (killAfterMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

void Trade() {
    Game::BootToHome();
    for (bool toGems = true;; toGems = !toGems) {
        for (int frame = 0; frame < 50; ++frame) {
            const bool spent = toGems ? MoneyService::SubOne(MoneyType::Gold, GemPrice, "trade", "gem")
                                      : MoneyService::SubOne(MoneyType::Gem, 1, "trade", "gold");
            if (spent)
                MoneyService::AddOneAsReward(toGems ? MoneyType::Gem : MoneyType::Gold, toGems ? 1 : GemPrice);
            Game::Step();
        }
    }
}

/// The game is killed at random moments, while it starts or while it trades: every restart loads, and what it
/// kept is worth what it began with. `DUSKHOLD_KILLS` asks for more kills than the usual twenty.
TEST(KillSlow, NoSpendIsKeptWithoutItsGrant) {
    ASSERT_EQ(InChild([] {
                  Game::BootToHome();
                  MoneyService::AddOne(MoneyType::Gold, 10000);
                  Game::Step();
                  if (Worth() != 10100)
                      throw std::runtime_error("the gift did not arrive");
                  Game::ShutDown();
              }),
              0);
    const char* asked = std::getenv("DUSKHOLD_KILLS");
    const int kills = asked ? std::atoi(asked) : 20;
    // Another run, other moments; the seed is in every failure.
    const auto seed = static_cast<std::uint64_t>(std::time(nullptr));
    engine::Generator random(seed);
    for (int kill = 0; kill < kills; ++kill) {
        const int moment = random.Range(0, 2500);
        EXPECT_EQ(InChild(Trade, moment), -SIGKILL) << "kill " << kill << " at " << moment << " ms, seed " << seed;
        ASSERT_EQ(InChild([] {
                      Game::Boot();
                      Game::Step();
                      if (Worth() != 10100)
                          throw std::runtime_error("the trade is worth " + std::to_string(Worth()));
                      Game::ShutDown();
                  }),
                  0)
            << "kill " << kill << " at " << moment << " ms, seed " << seed;
    }
}

} // namespace
} // namespace test
