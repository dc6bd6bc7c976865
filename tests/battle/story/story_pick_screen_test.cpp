// The pick screen: its cards come one after another in their rarities' frames, with the button of their kind of
// option, and a reroll waits for them.

#include "battle/story/story_service.h"
#include "battle/story/views/pick_story_screen.h"
#include "core/economy/money_service.h"
#include "engine/scene/scene.h"
#include "support/battle_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace test {
namespace {

using namespace duskhold;

class StoryPickScreen : public BattleTest {
protected:
    /// Rides into the character of a stage whose offer is silver now and silver every day, free, and the bounty on
    /// the horde for a video.
    /// With `videoRerollUsed` the offer has been rerolled once for a video before.
    static engine::Ref<ScreenPickStory> Open(bool videoRerollUsed = false) {
        Game::Boot();
        Game::SkipTutorials();
        RunScript("story-offer 1 2 3\nstory-chance 1");
        Battlefield::Start(PlainStage);
        if (videoRerollUsed)
            StoryService::Roll();
        Battlefield::RideInto("story_character", 20);
        Game::Until(ModalKey::PickStory);
        return engine::Scene::Find<ScreenPickStory>();
    }

    static bool Shows(const engine::Ref<PickStoryView>& slot) { return slot->Owner().IsActive(); }
};

TEST_F(StoryPickScreen, CardsComeOneAfterAnotherInTheirFramesWithTheButtonOfTheirOption) {
    const engine::Ref<ScreenPickStory> screen = Open();
    ASSERT_TRUE(screen);
    const auto& slots = screen->Slots();
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_TRUE(Game::StepUntil([&] { return Shows(slots[0]); }, 1));
    EXPECT_FALSE(Shows(slots[2])) << "the last card is still to come";
    EXPECT_TRUE(screen->IsRunning());
    ASSERT_TRUE(Game::StepUntil([&] { return !screen->IsRunning(); }, 2));

    const StoryPrepare& offer = *StoryService::CurrentStoryPrepare();
    for (std::size_t each = 0; each < slots.size(); ++each) {
        const PickStoryView& slot = *slots[each];
        EXPECT_TRUE(Shows(slots[each]));
        const int rarity = offer.storyList[each].Rarity();
        ASSERT_TRUE(slot.Template());
        EXPECT_EQ(slot.Template(), slot.templates[rarity]) << "the frame of its rarity";
        for (int frame = 0; frame < std::ssize(slot.templates); ++frame)
            EXPECT_EQ(slot.templates[frame]->Owner().ActiveSelf(), frame == rarity);
        const bool ads = each == 2;
        EXPECT_EQ(slot.Template()->clickBtn->Owner().ActiveSelf(), !ads);
        EXPECT_EQ(slot.Template()->clickAdsBtn->Owner().ActiveSelf(), ads);
        EXPECT_EQ(slot.SubConfig().GetStoryType(), offer.storyList[each].GetStoryType());
        EXPECT_EQ(slot.Template()->desLocalize->GetText(), offer.storyList[each].GetLocalizeStory());
    }
}

TEST_F(StoryPickScreen, ARerollPressedWhileTheCardsComeIsIgnored) {
    const engine::Ref<ScreenPickStory> screen = Open(true);
    ASSERT_TRUE(screen && screen->IsRunning());
    MoneyService::SetOne(MoneyType::Gem, 50);
    // Slow cards, so that the screen has come to rest while they are still coming.
    screen->delayTime = 2;
    ASSERT_TRUE(Game::StepUntil([] { return !UILoader::IsInTransition(); }, 1));
    ASSERT_TRUE(screen->IsRunning());
    Player::Tap("gem_reroll_btn");
    Game::Step(2);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 50);
    EXPECT_EQ(StoryService::GemRoll(), 2);

    ASSERT_TRUE(Game::StepUntil([&] { return !screen->IsRunning(); }, 6));
    Player::Tap("gem_reroll_btn");
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 40);
    EXPECT_EQ(StoryService::GemRoll(), 1);
}

} // namespace
} // namespace test
