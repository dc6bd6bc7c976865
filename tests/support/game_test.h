/// A test case that plays the real game. A fault that the game logs fails it.
#pragma once

#include "driver/game.h"
#include "driver/player.h"
#include "driver/script.h"

#include <gtest/gtest.h>

namespace test {

/// Call `Game::Boot` once the case has arranged what the game is to find; then `Game::`, `Player::`, `RunScript` and
/// the game's own services may be mixed freely.
class GameTest : public testing::Test {
protected:
    void TearDown() override { Game::ShutDown(); }
};

} // namespace test
