// The relic bar of an adventure battle: the drawer that opens while a relic is held, the tooltip of a tap by day and
// the use of a tap by night, however the drawer stood when the night fell.
#include "core/scenes/scene_constant.h"
#include "core/text/localization.h"
#include "engine/scene/scene.h"
#include "meta/adventure/adventure_mode.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/relics.h"
#include "meta/adventure/views/relic_bar.h"
#include "support/battle_test.h"
#include "ui/windows/modal_key.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;

// Drives the relic bar in a real battle, reached from the home screen. BootToAdventure comes
// first, then the relics a test wants held, then Enter, because the drawer takes its first state
// from what is held when the battle opens.
class RelicBar : public BattleTest {
protected:
    static void Enter() {
        // Picks place 1 of the row the player stands on, which has to be a battle for StartBattle
        // to succeed. The scene changes over several frames, hence the wait for its name.
        AdventureService::SelectSlot(AdventureService::GetHighestNode(), 1);
        ASSERT_TRUE(AdventureModeService::StartBattle());
        ASSERT_TRUE(Game::StepUntil([] { return engine::Scene::ActiveName() == SceneConstant::Adventure; }));
        Player::WaitUntilReady();
        Game::Wait(0.5f);
    }
    static void BootToAdventure() {
        Game::BootToHome();
        // The season may arrive after the home screen does, so the helper waits until the event
        // data is there.
        ASSERT_TRUE(Game::StepUntil([] { return AdventureService::GetEventData().has_value(); }));
    }
    static bool DrawerOpen() { return Game::IsPresent("relic_bar/open_obj"); }
    static bool TooltipShown() { return Game::IsPresent("relic_tooltip/bubble"); }
};

TEST_F(RelicBar, ATapByDayExplainsAndByNightUsesEvenFromADrawerFoldedAtNightfall) {
    BootToAdventure();
    AdventureService::AddRelic(1, 1);
    Enter();
    EXPECT_TRUE(DrawerOpen()) << "a relic is held";
    EXPECT_FALSE(TooltipShown());

    Player::Tap("relic_btn_1");
    EXPECT_TRUE(TooltipShown()) << "by day a tap explains";
    EXPECT_TRUE(Player::Sees(RelicAdventureService::GetNameLocalize(1)));
    EXPECT_EQ(AdventureService::GetRelicNumber(1), 1);
    Player::Tap("relic_tooltip/close_area");
    EXPECT_FALSE(TooltipShown());

    // Folded away by day, the views hear nothing of the night.
    Player::Tap("hide_btn");
    // Gives the drawer time to finish folding before its state is read.
    Game::Wait(0.6f);
    ASSERT_FALSE(DrawerOpen());
    BeginNight();
    EXPECT_TRUE(DrawerOpen()) << "it opens again at nightfall while one is held";
    Game::Wait(0.6f);
    Player::Tap("relic_btn_1");
    // The tap spends the relic at once, from 1 to 0, while UseRelic stays true until the wave is
    // won.
    EXPECT_EQ(AdventureService::GetRelicNumber(1), 0) << "the night as it is now";
    EXPECT_FALSE(TooltipShown());
    EXPECT_TRUE(RelicAdventureService::UseRelic());

    // With none left the tap only tells the player so, and the count is not touched.
    Player::Tap("relic_btn_1");
    Game::Wait(0.3f);
    EXPECT_TRUE(Player::Sees(Localization::Get("common", "not_enough")));
    WinNight();
    EXPECT_FALSE(RelicAdventureService::UseRelic()) << "a won wave writes the counts";
    BeginNight();
    Game::Wait(0.6f);
    EXPECT_FALSE(DrawerOpen()) << "none is held any more";
}

TEST_F(RelicBar, NightfallClosesTheTooltipSoThatTheFirstTapOfTheNightUsesARelic) {
    BootToAdventure();
    AdventureService::AddRelic(1, 1);
    Enter();
    Player::Tap("relic_btn_1");
    ASSERT_TRUE(TooltipShown());
    // Night falls with the tooltip still up. Had it stayed, the next tap could only have dealt
    // with the tooltip, and the relic would still be held.
    BeginNight();
    EXPECT_FALSE(TooltipShown()) << "what it said was for the day";
    Game::Wait(0.6f);
    Player::Tap("relic_btn_1");
    EXPECT_EQ(AdventureService::GetRelicNumber(1), 0);
}

TEST_F(RelicBar, TheTooltipOfTheNextBattleIsTheOneThatATapShows) {
    BootToAdventure();
    Enter();
    EXPECT_FALSE(DrawerOpen()) << "nothing is held";
    // The instance is static and outlives scenes, so the test follows it from one battle to the
    // next: set here, empty once the player is back on the climb, and set again by the second
    // battle.
    const engine::Ref<RelicTooltip> first = RelicTooltip::Instance;
    ASSERT_TRUE(first);

    Player::Tap("button_pause");
    Game::Until("screen_pause_ingame");
    Player::Tap("screen_pause_ingame/home_btn");
    Game::Until(ModalKey::ScreenAdventureMode);
    EXPECT_FALSE(RelicTooltip::Instance) << "gone with its battle";

    Enter();
    ASSERT_TRUE(RelicTooltip::Instance);
    // Nothing is held, so the drawer starts folded and has to be opened by hand. Relic 2 still
    // explains itself, as a tooltip needs no relic in stock.
    Player::Tap("open_btn");
    Game::Wait(0.6f);
    Player::Tap("relic_btn_2");
    EXPECT_TRUE(TooltipShown());
    EXPECT_TRUE(Player::Sees(RelicAdventureService::GetNameLocalize(2)));
}

} // namespace
} // namespace test
