// The pick screen: its cards come one after another in their rarities' frames, with the button of their kind of
// option, and a reroll waits for them.

#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/story/story_service.h"
#include "battle/story/views/pick_story_screen.h"
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/sources/source.h"
#include "engine/scene/scene.h"
#include "support/battle_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace test {
namespace {

using namespace duskhold;

// Drives the pick screen inside a running game: a script fixes the offer, the player rides into
// the character, and frames are stepped until the screen and its cards are there. Four of the five
// tests start from the shared opener; the one about versions puts in its own tables and picks
// through the service without a screen. Cards need game time to arrive, so a test waits for the
// screen to stop running before it counts on the full offer. What a press did is read from the
// services: the coins, the gems, the rerolls left and the list of stories.
class StoryPickScreen : public BattleTest {
protected:
    /// Rides into the character of a stage whose offer is silver now and a house's upgrade, free, and the bounty on
    /// the horde for a video, in three rarities. With `videoRerollUsed` the offer was rerolled once for a video.
    static engine::Ref<ScrollerPickStory> Open(bool videoRerollUsed = false) {
        Game::Boot();
        Game::SkipTutorials();
        // With a chance of 1 the character is certain to come; with a lower one the wait for the
        // screen below would fail on some runs.
        RunScript("story-offer 1 7 3\nstory-chance 1");
        Battlefield::Start(PlainStage);
        if (videoRerollUsed)
            StoryService::Roll();
        // The reroll above has to come before the ride, so that the screen opens on the rerolled
        // offer with the video reroll already spent.
        Battlefield::RideInto("story_character", 20);
        Game::Until(ModalKey::PickStory);
        return engine::Scene::Find<ScrollerPickStory>();
    }

    static bool Shows(const engine::Ref<PickStoryView>& slot) { return slot->Owner().IsActive(); }
};

TEST_F(StoryPickScreen, CardsComeOneAfterAnotherInTheirFramesWithTheButtonOfTheirOption) {
    const engine::Ref<ScrollerPickStory> screen = Open();
    ASSERT_TRUE(screen);
    const auto& slots = screen->Slots();
    // An assertion that ends the test, because the lines below index the slots up to 2.
    ASSERT_EQ(slots.size(), 3u);
    // Stops on the first frame that shows card 0. Card 2 still hidden at that moment is what tells
    // a sequence from three cards that appear together.
    ASSERT_TRUE(Game::StepUntil([&] { return Shows(slots[0]); }, 1));
    EXPECT_FALSE(Shows(slots[2])) << "the last card is still to come";
    EXPECT_TRUE(screen->IsRunning());
    ASSERT_TRUE(Game::StepUntil([&] { return !screen->IsRunning(); }, 2));

    // The option at a position of this list belongs to the slot at the same position, so cards
    // laid out in another order than the offer's would fail below.
    const StoryPrepare& offer = *StoryService::CurrentStoryPrepare();
    for (std::size_t each = 0; each < slots.size(); ++each) {
        const PickStoryView& slot = *slots[each];
        EXPECT_TRUE(Shows(slots[each]));
        const int rarity = offer.storyList[each].Rarity();
        ASSERT_TRUE(slot.Template());
        EXPECT_EQ(slot.Template(), slot.templates[rarity]) << "the frame of its rarity";
        // Goes through all the frames and not just the right one: for rarity 1, frame 1 has to be
        // on and frames 0 and 2 off, so a second frame left on would be caught.
        for (int frame = 0; frame < std::ssize(slot.templates); ++frame)
            EXPECT_EQ(slot.templates[frame]->Owner().ActiveSelf(), frame == rarity);
        // The ads option is the last of the three: cards 0 and 1 show the plain button and card 2
        // the video one, with the other button hidden each time.
        const bool ads = each == 2;
        EXPECT_EQ(slot.Template()->clickBtn->Owner().ActiveSelf(), !ads);
        EXPECT_EQ(slot.Template()->clickAdsBtn->Owner().ActiveSelf(), ads);
        EXPECT_EQ(slot.SubConfig().GetStoryType(), offer.storyList[each].GetStoryType());
        EXPECT_EQ(slot.Template()->desLocalize->GetText(), offer.storyList[each].GetLocalizeStory());
    }
}

TEST_F(StoryPickScreen, ARerollPressedWhileTheCardsComeIsIgnored) {
    // The video reroll is spent beforehand, because gems are refused while it is left and the
    // second tap below could not succeed.
    const engine::Ref<ScrollerPickStory> screen = Open(true);
    ASSERT_TRUE(screen && screen->IsRunning());
    // Enough for a reroll at 10 gems, so a balance that stays at 50 means that the press was
    // ignored and not that it could not be paid.
    MoneyService::SetOne(MoneyType::Gem, 50);
    // Slow cards, so that the screen has come to rest while they are still coming.
    screen->delayTime = 2;
    // Waits out the window's own transition, so that the running cards are what remains to hold
    // the tap back. The next line makes sure that they are still coming.
    ASSERT_TRUE(Game::StepUntil([] { return !UILoader::IsInTransition(); }, 1));
    ASSERT_TRUE(screen->IsRunning());
    Player::Tap("gem_reroll_btn");
    Game::Step(2);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 50);
    EXPECT_EQ(StoryService::GemRoll(), 2);

    // The limit is wider than in the other tests because the delay between cards was raised to 2.
    ASSERT_TRUE(Game::StepUntil([&] { return !screen->IsRunning(); }, 6));
    Player::Tap("gem_reroll_btn");
    // The same tap now counts: 50 - 10 = 40 gems, and the gem rerolls go from 2 to 1.
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 40);
    EXPECT_EQ(StoryService::GemRoll(), 1);
}

TEST_F(StoryPickScreen, ATakeGivesTheStoryOfItsCardOnceHoweverOftenItIsPressed) {
    const engine::Ref<ScrollerPickStory> screen = Open();
    ASSERT_TRUE(Game::StepUntil([&] { return !screen->IsRunning(); }, 2));
    const PickStoryView& silverNow = *screen->Slots()[0];
    ASSERT_EQ(silverNow.SubConfig().GetStoryType(), StoryType::SilverNow);
    const float silver = EconomyInGameService::GetCoin();
    const auto gain = silverNow.SubConfig().aStat; // the card goes with its screen
    // Both clicks fall in the same frame, before the screen has had a step in which to close. One
    // story in the list and one gain in the coins show that the second click did nothing.
    silverNow.Template()->clickBtn->Click();
    silverNow.Template()->clickBtn->Click();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::PickStory); });
    Game::Step(2);
    ASSERT_EQ(StoryService::StoryList().size(), 1u);
    EXPECT_EQ(StoryService::StoryList()[0]->type, StoryType::SilverNow);
    EXPECT_EQ(EconomyInGameService::GetCoin(), silver + gain);
    EXPECT_GT(engine::Time::Scale(), 0) << "the game goes on";
    EXPECT_EQ(std::pair(StoryService::AdsRoll(), StoryService::GemRoll()), std::pair(1, 2));
    EXPECT_FALSE(engine::Scene::Find("story_character")) << "the character has gone";
}

TEST_F(StoryPickScreen, TheStoryTakenIsTheRowThatItsCardShowedAmongTheRowsOfItsVersion) {
    // A copy, so the shipped table stays as it is until the changed one is put in its place below.
    StoryVersionCollection versions = DataManager::StoryVersions();
    StorySubSubConfig small, large;
    small.aStat = 100;
    large.aStat = 200;
    // Version 9 of the kind, of rarity 0, with two rows that differ in their silver: 100 and 200.
    // It goes in ahead of the groups already there.
    versions.dataGroups.insert(versions.dataGroups.begin(), {StoryType::SilverNow, {{9, 0, {small, large}}}});
    StoryCollection table;
    // Each land gets one group with one class and one entry: silver now, index 4, weight 1,
    // version 9. Whatever land the stage lies in, the first option is then one of the two rows
    // above.
    for (const StoryConfig& land : DataManager::Stories().dataGroups)
        table.dataGroups.push_back(
            {land.theme, {{.group = 1, .classList = {{.storySubConfigs = {{StoryType::SilverNow, 4, 1, 9}}}}}}});
    Game::Boot();
    Game::SkipTutorials();
    Game::SetStoryChance(1);
    // The tables go in after the boot and before the battle starts, so that the battle's offer is
    // drawn from them.
    ResLoader::Replace(versions);
    ResLoader::Replace(table);
    Battlefield::Start(PlainStage);
    // The second row of the version is drawn as often as the first; a video reroll draws again.
    for (int roll = 0; roll < 30 && StoryService::CurrentStoryPrepare()->storyList[0].aStat != 200; ++roll) {
        // Renews the rerolls on each turn, so that the video reroll is there again for the next
        // line to spend.
        StoryService::UpdateRoll();
        StoryService::Roll();
    }
    const StoryPrepare offer = *StoryService::CurrentStoryPrepare();
    // The first draw and 30 rerolls make 31 even draws; all of them giving the row of 100 has a
    // chance of 1 in 2^31.
    ASSERT_EQ(offer.storyList[0].aStat, 200);
    const float silver = EconomyInGameService::GetCoin();
    const engine::Ref<Unit> character = StoryService::NpcList()[StoryService::CurrentIndex()];
    StoryService::PickStory(offer, offer.storyList[0], character->uniqueId, character);
    // A gain of 200 and not 100 shows that the row on the card was paid, not the first row of its
    // version.
    EXPECT_EQ(EconomyInGameService::GetCoin(), silver + 200);
    EXPECT_EQ(StoryService::StoryList()[0]->Config().Index(), 4);
}

TEST_F(StoryPickScreen, TheBattlesEndStopsTheStoriesAndTakesThemOffTheList) {
    const engine::Ref<ScrollerPickStory> screen = Open();
    ASSERT_TRUE(Game::StepUntil([&] { return !screen->IsRunning(); }, 2));
    screen->Slots()[0]->Template()->clickBtn->Click();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::PickStory); });
    ASSERT_EQ(StoryService::StoryList().size(), 1u);
    const auto* listed = SourceService::GetSourceListWithType(SourceType::Story);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->size(), 1u);
    RunScript("go-home");
    EXPECT_TRUE(StoryService::StoryList().empty());
    EXPECT_TRUE(StoryService::NpcList().empty());
    // Asked for again, since the earlier pointer need not outlast the battle. No list at all and
    // an empty list both count as gone.
    listed = SourceService::GetSourceListWithType(SourceType::Story);
    EXPECT_TRUE(!listed || listed->empty());
}

} // namespace
} // namespace test
