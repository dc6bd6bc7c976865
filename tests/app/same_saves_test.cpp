// The restart check of the monkey lets a start-up change a few fields by design. The balances that fill with the
// clock may only have grown, and the times online only have moved on: a start-up that takes stamina or tickets away
// loses them, and one that sets a time back undoes what the clock has counted.
#include "core/economy/money_service.h"
#include "core/player/data_player.h"
#include "core/time/player_time.h"
#include "driver/saves.h"
#include "support/game_test.h"

#include <cstdlib>

namespace test {
namespace {

using namespace duskhold;

struct Case {
    MoneyType type;
    float change;
    bool kept;
};

class SameSaves : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(SameSaves, LetAFillGrowAndNothingBeLost) {
    const auto& [type, change, kept] = GetParam();
    unsetenv("DUSKHOLD_KEPT_SAVES");
    Game::BootToHome();
    MoneyService::AddOne(type, 5);
    Game::Step();
    Saves::Keep();
    // Set, not spent: a start-up that loses a balance leaves no spend behind.
    MoneyService::SetOne(type, MoneyService::Balance(type) + change);
    if (kept)
        EXPECT_NO_THROW(Saves::ExpectKept());
    else
        EXPECT_THROW(Saves::ExpectKept(), PlayError);
    unsetenv("DUSKHOLD_KEPT_SAVES");
}

INSTANTIATE_TEST_SUITE_P(Fills, SameSaves,
                         testing::Values(Case{MoneyType::Stamina, 1, true}, Case{MoneyType::Stamina, -1, false},
                                         Case{MoneyType::AdventureTicket, 1, true},
                                         Case{MoneyType::AdventureTicket, -1, false}, Case{MoneyType::Gem, 1, false}));

TEST(SameSavesTimes, LetTheTimesOnlineMoveOnButNeverBack) {
    for (const std::int64_t step : {60, -60}) {
        unsetenv("DUSKHOLD_KEPT_SAVES");
        Game::BootToHome();
        Saves::Keep();
        auto& times = DataPlayer::GetModule<PlayerTime>();
        times.SetLastTimeOnline(times.dataBase.lastTimeOnline + step);
        if (step > 0)
            EXPECT_NO_THROW(Saves::ExpectKept());
        else
            EXPECT_THROW(Saves::ExpectKept(), PlayError);
        Game::ShutDown();
        unsetenv("DUSKHOLD_KEPT_SAVES");
    }
}

} // namespace
} // namespace test
