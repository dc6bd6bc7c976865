/*
 * Drives the gacha reveal through a booted game, checking its pace, what a press may skip, which
 * rarity art appears and how drawing again restarts it. One fixture opens the modal directly with
 * three chosen results, so their rarities and order are known. The other pays gems for real
 * ten-draws and plays each reveal to its summary. The screen is reached through
 * ScreenGacha::Instance(), and a press that should count has to wait for CanSkip(), because the
 * grow-in ignores presses.
 */
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "meta/gacha/player_gacha.h"
#include "meta/gacha/views/gacha_screens.h"
#include "meta/items/item_service.h"
#include "support/game_test.h"
#include "ui/windows/modal_key.h"

namespace test {
namespace {

using namespace duskhold;

// The id and amount are the same for each result, so results differ by rarity alone and one
// localized name serves as the expected text throughout.
Reward Item(Rarity rarity) {
    return {ResourceType::Item, 1001, 1, rarity};
}

/// The reveal of three results: a pity reward first, as a ten-draw would have it.
class Reveal : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        UILoader::ShowModal(ModalKey::Gacha,
                            GachaProperty{{Item(Rarity::Legendary), Item(Rarity::Rare), Item(Rarity::Epic)},
                                          GachaMode::Item,
                                          GachaType::Premium});
        Game::Until(ModalKey::Gacha);
        reveal = ScreenGacha::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use reveal
        // without a check of their own.
        ASSERT_TRUE(reveal);
    }

    /// Until the grow-in of the result being shown is over.
    void Grown() const {
        // A failed assertion here leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(Game::StepUntil([this] { return reveal->CanSkip(); }, 3));
    }

    engine::Ref<ScreenGacha> reveal;
};

TEST_F(Reveal, ASkipDuringTheGrowInDoesNothingAndTwoPressesInOneFrameSkipOnce) {
    // Stops as soon as the icon is there, which is still within the grow-in, so both kinds of skip
    // must be refused.
    Game::StepUntil([] { return Game::IsPresent("icon"); });
    EXPECT_FALSE(reveal->CanSkip());
    reveal->Skip();
    reveal->SkipAll();
    EXPECT_EQ(reveal->Count(), 0);
    EXPECT_FALSE(reveal->IsShowingRewards());

    Grown();
    // No frame runs between these presses. The first takes Count() from 0 to 1 and must shut the
    // gate at once; if that waited for the next frame, the second would make it 2.
    reveal->Skip();
    reveal->Skip();
    EXPECT_EQ(reveal->Count(), 1) << "the second press came before the next grow-in";
    reveal->SkipAll();
    EXPECT_FALSE(reveal->IsShowingRewards());

    Grown();
    reveal->SkipAll();
    EXPECT_TRUE(reveal->IsShowingRewards());
    EXPECT_TRUE(Game::IsPresent("reward_2"));
    // SkipAll() went to the summary without moving Count(), and a press on the summary leaves it
    // at 1 too.
    reveal->Skip();
    EXPECT_EQ(reveal->Count(), 1);
}

TEST_F(Reveal, WithoutPressesEachResultTakesItsTimeAndTheSummaryFollowsTheLast) {
    // Summed from the screen's own fields, so retuning one of those delays needs no change here.
    const float each =
        reveal->durationScaleIcon + reveal->delayAfterScale + reveal->delayShowIcon + 0.3f + reveal->delayNextItem;
    ASSERT_TRUE(Game::StepUntil([this] { return reveal->Count() == 1; }, each + 1));
    // Each change is bracketed by 0.2 on either side. Counted from the moment Count() became 1,
    // the checks fall at each - 0.2, each + 0.2, 2 x each - 0.2 and 2 x each + 0.2.
    Game::Wait(each - 0.2f);
    EXPECT_EQ(reveal->Count(), 1);
    Game::Wait(0.4f);
    EXPECT_EQ(reveal->Count(), 2);
    Game::Wait(each - 0.4f);
    EXPECT_FALSE(reveal->IsShowingRewards());
    Game::Wait(0.4f);
    EXPECT_TRUE(reveal->IsShowingRewards());
}

TEST_F(Reveal, ARarityShowsItsOwnChestAndClosingTellsTheTutorial) {
    Grown();
    EXPECT_TRUE(Game::IsPresent("gacha_rarity_4"));
    EXPECT_FALSE(Game::IsPresent("gacha_rarity_1"));
    int ended = 0;
    engine::Lifetime listening;
    // The callback writes to ended by reference, so the counter is declared before the lifetime
    // and outlives it.
    AppBus().Listen(GachaService::TutorialGachaEnd, &listening, [&ended] { ++ended; });
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::Gacha); });
    Game::Step(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(ScreenGacha::Instance());
}

std::string TextOf(const std::string& name) {
    return Game::FindAll(name).at(0)->Get<engine::Label>()->GetText();
}

TEST_F(Reveal, EachResultIsNamedInPlainTextBesideItsRarityAndOnlyASingleDrawIsNamedInTheSummary) {
    // The names are white on the dark sky whatever the rarity; the rarity's word on its strip tells it.
    for (const auto& [shown, hidden] : {std::pair{"panel_name/rarity_4", "panel_name/rarity_1"},
                                        std::pair{"panel_name/rarity_1", "panel_name/rarity_4"}}) {
        // The pairs follow the order of the results: the first pass sees the Legendary one, and
        // the skip at its end brings up the Rare one for the second.
        Grown();
        ASSERT_TRUE(Game::StepUntil([] { return Game::IsPresent("panel_name"); }, 3)) << "the chest opens";
        EXPECT_TRUE(Game::IsPresent(shown));
        EXPECT_FALSE(Game::IsPresent(hidden));
        EXPECT_EQ(TextOf("panel_name/reward_name"), ItemService::GetNameLocalize(1001));
        reveal->Skip();
    }
    Grown();
    reveal->SkipAll();
    EXPECT_FALSE(Game::IsPresent("single_name")) << "ten names would not fit under their icons";

    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::Gacha); });
    Game::Step(2);
    // The member reveal still refers to the first screen, so from here on the new one is asked of
    // Instance().
    UILoader::ShowModal(ModalKey::Gacha, GachaProperty{{Item(Rarity::Divine)}, GachaMode::Item, GachaType::Premium});
    ASSERT_TRUE(Game::StepUntil([] { return ScreenGacha::Instance() && ScreenGacha::Instance()->CanSkip(); }, 5));
    ScreenGacha::Instance()->SkipAll();
    EXPECT_TRUE(Game::IsPresent("reward_0"));
    EXPECT_EQ(TextOf("single_name/single_reward_name"), ItemService::GetNameLocalize(1001));
    EXPECT_TRUE(Game::IsPresent("single_name/rarity_5"));
    EXPECT_FALSE(Game::IsPresent("single_name/rarity_4"));
}

/// Draws made from the panel of a reveal's summary.
class DrawAgain : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        // Four ten-draws at 180 take 720 of these and leave 280, provided the booted profile held
        // no gems.
        MoneyService::AddOne(MoneyType::Gem, 1000);
    }
    /// Draws ten from the shop, and goes through the reveal to its summary.
    static engine::Ref<ScreenGacha> TenInTheShop(GachaMode mode) {
        const std::optional<Resource> gems =
            GachaService::GetGachaGem(mode, GachaType::Premium, GachaCountType::Gacha10);
        EXPECT_TRUE(
            GachaService::OnGacha10(mode, GachaType::Premium, GachaLocation::InShop, GachaCountType::Gacha10, *gems));
        Game::Until(ModalKey::Gacha);
        return ToTheSummary();
    }
    static engine::Ref<ScreenGacha> ToTheSummary() {
        EXPECT_TRUE(Game::StepUntil([] { return ScreenGacha::Instance() && ScreenGacha::Instance()->CanSkip(); }));
        ScreenGacha::Instance()->SkipAll();
        Game::Wait(1);
        EXPECT_TRUE(ScreenGacha::Instance()->IsShowingRewards());
        return ScreenGacha::Instance();
    }
};

TEST_F(DrawAgain, TheCardRevealStartsOverInPlaceAndTheItemRevealComesUpAnew) {
    const engine::Ref<ScreenGacha> cards = TenInTheShop(GachaMode::Card);
    Player::Tap("draw_again/gem10_btn");
    // Holding the first screen in cards lets the test tell a restart in place from a new screen
    // that merely looks the same.
    EXPECT_EQ(ScreenGacha::Instance().Get(), cards.Get()) << "the same screen";
    EXPECT_FALSE(cards->IsShowingRewards());
    EXPECT_EQ(cards->Count(), 0);
    ToTheSummary();
    EXPECT_TRUE(Game::IsPresent("reward_9"));
    EXPECT_EQ(DataPlayer::GetModule<PlayerGachaCard>().dataBase.gachaCount, 20);
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::Gacha); });

    TenInTheShop(GachaMode::Item);
    Player::Tap("draw_again/gem10_btn");
    // There may be no instance for a moment between the two screens, hence the null test. Waiting
    // for one that is not at its summary keeps the old summary from passing for the new one.
    Game::StepUntil([] { return ScreenGacha::Instance() && !ScreenGacha::Instance()->IsShowingRewards(); });
    ToTheSummary();
    EXPECT_TRUE(Game::IsPresent("reward_9"));
    // Item draws are counted in another module than card draws, so this is 10 + 10 and not 40.
    EXPECT_EQ(DataPlayer::GetModule<PlayerGacha>().dataBase.GachaPremiumCount, 20);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 1000 - 4 * 180);
}

} // namespace
} // namespace test
