// The restart check of the monkey lets a start-up change a few fields by design. The balances that fill with the
// clock may only have grown: a start-up that takes stamina or tickets away loses them, and the check must see it.
#include "core/economy/money_service.h"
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

} // namespace
} // namespace test
