/*
 * Opens the unlock pop-up over the home screen, closes it in each of three ways, and checks that
 * one closing is announced, one showing is recorded and the button loses its lock. The listener
 * has to be in place before the unlock, and the window has to be ready before it is closed. A
 * separate test walks the shipped unlock table and asks for a description of each feature in it.
 */
#include "core/data/res_loader.h"
#include "core/events/events.h"
#include "driver/player.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/player_feature.h"
#include "meta/campaign/views/feature_views.h"
#include "support/game_test.h"
#include "ui/windows/back_key_manager.h"
#include "ui/windows/modal_key.h"

namespace duskhold {
namespace {

using namespace test;

enum class Closing { BackKeyTwice, CloseButton, Confirm };

class UnlockPopUp : public GameTest, public testing::WithParamInterface<Closing> {};

TEST_P(UnlockPopUp, ClosesOnceHoweverItClosesAndTakesTheLockAwayAtOnce) {
    Game::BootToHome();
    BackKeyManager::Instance()->HaveTutorial = false;
    // Without the gate here at the start, its absence at the end would prove nothing.
    ASSERT_TRUE(Game::IsPresent("building_research_btn/unlock_gate"));

    engine::Lifetime ears;
    int closings = 0;
    AppBus().Listen(ScreenNotiUnlockFeature::PopUnlockFeature, &ears, [&closings] { ++closings; });
    FeatureService::SetUnlockFeature(FeatureType::BuildingResearch);
    Game::Until(ModalKey::NotiUnlockFeature);
    Player::WaitUntilReady();
    EXPECT_TRUE(Game::IsPresent("building_research_btn/unlock_gate")) << "the gate waits for the pop-up";

    switch (GetParam()) {
    case Closing::BackKeyTwice:
        // The second press comes straight after the first and must not count as another closing.
        Player::Back();
        Player::Back();
        break;
    case Closing::CloseButton: Player::Tap("screen_noti_unlock_feature/close_btn"); break;
    case Closing::Confirm: Player::Tap("confirm_btn"); break;
    }
    ASSERT_TRUE(Game::StepUntil([] { return !Game::IsPresent(ModalKey::NotiUnlockFeature); }));
    // Leaves time for a late second event to arrive before the count is read.
    Game::Wait(1);

    EXPECT_EQ(closings, 1);
    EXPECT_EQ(std::ranges::count(DataPlayer::GetModule<PlayerFeature>().dataBase.showedFeature,
                                 FeatureType::BuildingResearch),
              1);
    EXPECT_FALSE(Game::IsPresent("building_research_btn/unlock_gate"));
    EXPECT_FALSE(Game::IsPresent("building_research_btn/lock"));
    // The button itself must remain, or the two checks above would pass merely because all of it
    // was gone.
    EXPECT_TRUE(Game::IsPresent("building_research_btn"));
}

INSTANTIATE_TEST_SUITE_P(Ways, UnlockPopUp,
                         testing::Values(Closing::BackKeyTwice, Closing::CloseButton, Closing::Confirm));

TEST(UnlockPopUpTexts, EveryFeatureTheCampaignOpensSaysWhatItDoes) {
    const auto& table = ResLoader::Load<UnlockFeatureConfig>().dataGroups;
    int features = 0;
    for (const UnlockFeatureData& stage : table)
        for (const ConditionData& condition : stage.datas)
            for (const FeatureUnlockReward& reward : condition.unlockRewards) {
                ++features;
                const std::string line = FeatureDescription(reward.featureType);
                EXPECT_FALSE(line.empty() || line.starts_with('#')) << engine::EnumName(reward.featureType);
                // A description that only repeats the feature's name does not count.
                EXPECT_NE(line, FeatureName(reward.featureType));
            }
    // With an empty table the loops would check nothing and the test would still pass.
    EXPECT_GT(features, 0);
}

} // namespace
} // namespace duskhold
