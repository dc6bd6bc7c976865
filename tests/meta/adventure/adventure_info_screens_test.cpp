// The windows around the climb: what the passes would pay, the relics for gems and the shrines of the map.
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/text/localization.h"
#include "engine/ui/controls.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/adventure/relic_config.h"
#include "meta/adventure/shrine_service.h"
#include "meta/adventure/views/bonus_views.h"
#include "support/game_test.h"
#include "ui/economy/icon_view.h"
#include "ui/theme/theme.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace duskhold {
namespace {

using namespace engine;
using namespace test;

// Opens the pass, relic and shrine windows of the adventure in a booted game and compares what
// they show with the answers of the services behind them. A test first puts the player's record on
// a row or sets the gems, then opens the window, taps or counts, and reads the record back. Before
// a window is opened a second time the old one has to be gone, because opening waits for the
// window's key to be present. If the adventure cannot be entered, the setup fails and the test
// body does not run.
class AdventureInfoScreens : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        ASSERT_TRUE(AdventureService::CanEnterAdventure());
    }
    // Passing a row moves the record up and not down, so a test can use this to climb from where
    // it stands but not to return.
    static void StandOn(int node) { DataPlayer::GetModule<PlayerAdventureMode>().SetPassNode(node, 0); }
    static void Open(const char* key) {
        UILoader::ShowModal(key);
        Game::Until(key);
        Player::WaitUntilReady();
        Game::Wait(0.5f);
    }
    /// The reward cells on show in a window.
    static int Cells(std::string_view window) {
        // Inactive icons are found among the children too, so each one is checked for being active
        // before it counts.
        int shown = 0;
        for (const Ref<Object>& cell : Game::FindAll(window))
            for (const Ref<IconView>& icon : cell->GetAllInChildren<IconView>())
                shown += icon->Owner().IsActive() ? 1 : 0;
        return shown;
    }
};

TEST_F(AdventureInfoScreens, ThePassWindowListsWhatItWouldPayMergedOrSaysThereIsNothing) {
    Open(ModalKey::ScreenAdventurePass);
    EXPECT_TRUE(Game::IsPresent("screen_adventure_pass/empty")) << "no battle row passed";
    Player::Back();
    // The next opening waits on the same key, which the closing window could still satisfy.
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::ScreenAdventurePass); });

    StandOn(6);
    const std::vector<Reward> rewards = AdventureService::GetRewardPass();
    const std::vector<Reward> merged = RewardsService::FixDuplicateRewardsList(rewards);
    // Without a duplicate kind both lists would have the same length, and the count of cells could
    // not tell a merged list from a raw one.
    ASSERT_LT(merged.size(), rewards.size()) << "rows that pay the same kinds";
    Open(ModalKey::ScreenAdventurePass);
    EXPECT_FALSE(Game::IsPresent("screen_adventure_pass/empty"));
    EXPECT_EQ(Cells("screen_adventure_pass/pass_rewards"), static_cast<int>(merged.size()));
}

TEST_F(AdventureInfoScreens, TakingAPassFromItsWindowPaysAndEndsOnTheClimb) {
    StandOn(4);
    const float gems = MoneyService::Balance(MoneyType::Gem);
    Open(ModalKey::ScreenAdventurePass);
    Player::Tap("pass_0/take_btn");
    EXPECT_EQ(AdventureService::GetMaxTicket(), AdventureService::unlimitedTickets);
    EXPECT_GT(MoneyService::Balance(MoneyType::Gem), gems);
    // The reward card lies over the pass window; one step back closes the card, and the pass
    // window must then go by itself.
    Game::Until(ModalKey::ShowRewardCard);
    Player::Back();
    EXPECT_TRUE(Game::StepUntil([] { return !Game::IsPresent(ModalKey::ScreenAdventurePass); }))
        << "it closes with the reward window";

    Open(ModalKey::ScreenAdventurePass);
    EXPECT_FALSE(Game::IsPresent("pass_1")) << "the diamond pass for those without the golden one";
    EXPECT_TRUE(Game::IsPresent("pass_2"));
    EXPECT_FALSE(Game::IsPresent("pass_held"));
}

TEST_F(AdventureInfoScreens, ABoughtRelicCountsOnItsItemAtOnce) {
    const RelicConfig& seal = RelicAdventureService::GetRelicConfig(2);
    // Enough for one purchase with 5 left over, whatever the price is; the second tap is refused
    // as long as the relic costs more than 5.
    MoneyService::SetOne(MoneyType::Gem, seal.gemPrice + 5);
    Open(ModalKey::ScreenAdventureRelicInfo);
    EXPECT_TRUE(Player::Sees(Localization::Get("adventure", "relic_held", 0)));
    Player::Tap("relic_item_2/buy_btn");
    EXPECT_EQ(AdventureService::GetRelicNumber(2), 1);
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gem), 5);
    // The window was not opened again, so the new count shows that the item refreshed itself after
    // the purchase.
    EXPECT_TRUE(Player::Sees(Localization::Get("adventure", "relic_held", 1)));
    Player::Tap("relic_item_2/buy_btn");
    EXPECT_EQ(AdventureService::GetRelicNumber(2), 1) << "too few gems";
}

/// How a shrine of the shrine window looks: greyed, and under the lock.
struct ShrineLook {
    bool grey = false;
    bool locked = false;
    bool operator==(const ShrineLook&) const = default;
};

/// The looks of the small and the big shrine of a row's slot, as the open window shows them.
std::vector<ShrineLook> LooksOfRow(int order) {
    // The window must be open and have this row, since the first match is taken without asking
    // whether there is one.
    std::vector<ShrineLook> looks;
    for (const Ref<ShrineItemView>& view :
         Game::FindAll(fmt::format("shrines_{}", order)).front()->GetAllInChildren<ShrineItemView>()) {
        // The shrine's picture, and the lock over the card.
        bool grey = false, locked = false;
        for (const Ref<Image>& image : view->Owner().GetAllInChildren<Image>()) {
            // Images are told apart by the path of their picture. For the lock, being present is
            // not enough: it must be active, while the shrine's own picture tells by its brush.
            if (image->GetPicture().Path() == Theme::Glyph("lock"))
                locked = image->Owner().IsActive();
            else if (image->GetPicture().Path().starts_with("Graphics/IconShrines/"))
                grey = image->brush.grey != 0;
        }
        looks.push_back({grey, locked});
    }
    return looks;
}

TEST_F(AdventureInfoScreens, TheShrineWindowGreysWhatIsNotTakenAndLocksWhatIsAhead) {
    const std::vector<const AdventureProgressModel*> rows =
        AdventureService::GetAllNodeType(AdventureSlotTypes::Shrine);
    // One row is needed to stand on and a second one to lie ahead of it.
    ASSERT_GE(rows.size(), 2u);
    const AdventureProgressModel& first = *rows[0];
    StandOn(first.order);
    Open(ModalKey::ScreenAdventureShrineInfo);
    const ShrineLook untaken{true, false}, ahead{true, true}, taken{false, false};
    EXPECT_THAT(LooksOfRow(first.order), testing::ElementsAre(untaken, untaken)) << "the present row is not locked";
    EXPECT_THAT(LooksOfRow(rows[1]->order), testing::ElementsAre(ahead, ahead));
    EXPECT_FALSE(Game::IsPresent("take_btn")) << "never taken from here";
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::ScreenAdventureShrineInfo); });

    // The row came from the list of shrine rows, so the search finds a slot.
    const auto shrine = std::ranges::find(first.details, AdventureSlotTypes::Shrine, &AdventureSlotDetail::slotType);
    MoneyService::AddOne(MoneyType::Gem, 1000);
    ASSERT_TRUE(AdventureService::ChooseShrine(first.order, shrine->slot, true));
    Open(ModalKey::ScreenAdventureShrineInfo);
    // The last argument of the choice was true, which takes the big shrine, the second of the
    // pair; the small one stays grey. The row is passed by now and still has no lock.
    EXPECT_THAT(LooksOfRow(first.order), testing::ElementsAre(untaken, taken));
}

} // namespace
} // namespace duskhold
