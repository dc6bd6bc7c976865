#include "driver/player.h"
#include "engine/ui/widget.h"
#include "support/game_test.h"
#include "ui/windows/back_key_manager.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <map>

namespace duskhold {
namespace {

using namespace test;

using ResearchTree = GameTest;

TEST_F(ResearchTree, KeepsEveryNodeWhereItFirstAppearsWhileTheOthersGrowIn) {
    Game::BootToHome();
    BackKeyManager::Instance()->HaveTutorial = false;
    UILoader::ShowModal(ModalKey::BuildingResearch);
    Game::Until(ModalKey::BuildingResearch);
    Player::WaitUntilReady();

    // A node grows from its centre, which stays put; a finger on it must find it there as the rest come in.
    std::map<const engine::Object*, engine::Vec2> firstSeen;
    int moved = 0;
    const auto look = [&] {
        for (const auto& node : Game::FindAll("cell")) {
            if (!node->IsActive())
                continue;
            const engine::Vec2 centre = node->Get<engine::Widget>()->ScreenRect().Centre();
            const auto [seen, isNew] = firstSeen.try_emplace(node.Get(), centre);
            moved += !isNew && (seen->second - centre).Length() > 0.5f ? 1 : 0;
        }
        return false;
    };
    Game::StepUntil(look, 3);
    EXPECT_GT(firstSeen.size(), 20u) << "the whole tree has grown in";
    EXPECT_EQ(moved, 0);
}

} // namespace
} // namespace duskhold
