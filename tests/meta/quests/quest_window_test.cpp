/*
 * Drives the quest window as a player would, to check what a video does to its row. SetUp boots
 * the game, edits the row and opens the window; the test then taps through two videos and reads
 * progress from QuestService, not from the screen.
 */
#include "meta/quests/quest_config.h"
#include "meta/quests/quest_service.h"
#include "support/game_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

using namespace test;

constexpr int VideoQuest = 9;

class QuestWindow : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        QuestService::SyncQuest();
        // The shipped row is done by one video; this one needs more, so that a second step would show.
        auto& rows = const_cast<BaseQuestCollection&>(DataManager::Quests(QuestLocation::DailyQuest));
        // The iterator points into the loaded table, so the write to required changes the row the
        // service uses. A failed assert here also keeps the test body from running.
        const auto row = std::ranges::find(rows.dataGroups, VideoQuest, &BaseQuestData::id);
        ASSERT_NE(row, rows.dataGroups.end());
        ASSERT_EQ(row->questGoToType, QuestGoToType::ShowAdsQuest);
        row->required = 5;
        UILoader::ShowModal(ModalKey::Quest);
        Game::Until(ModalKey::Quest);
        Player::WaitUntilReady();
    }

    static std::int64_t Progress() {
        return QuestService::GetProgress(QuestLocation::DailyQuest, VideoQuest).value().progress;
    }
};

TEST_F(QuestWindow, AVideoAdvancesItsRowByOneOnlyWhenWatchedToTheEnd) {
    Player::Tap("ads_btn");
    Game::Until("screen_ad_interlude");
    Game::Wait(2);
    Player::Back();
    // Waits as long as the full viewing below, so that a late payout for the closed video would
    // show.
    Game::Wait(6);
    EXPECT_EQ(Progress(), 0) << "closed early";

    Player::Tap("ads_btn");
    Game::Until("screen_ad_interlude");
    Game::Wait(6);
    Player::Tap("screen_ad_interlude/collect_btn");
    Game::Wait(1);
    // Exactly 1 also proves that the abandoned first video left nothing behind.
    EXPECT_EQ(Progress(), 1);
}

} // namespace
} // namespace duskhold
