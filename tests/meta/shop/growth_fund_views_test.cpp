/*
 * Checks how the growth fund window shows a fund: the fill of a row's bar, the claims made through
 * the panel, and where the list scrolls. The window tests put a table and a hard stage record in
 * place and let the panel draw from them. Claims and scrolling take time, so waits stand between
 * an action and the check of what it shows.
 */
#include "meta/shop/views/growth_fund_views.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/text/localization.h"
#include "driver/game.h"
#include "driver/player.h"
#include "meta/campaign/player_world_map.h"
#include "support/game_test.h"
#include "ui/theme/theme.h"
#include "ui/windows/modal_key.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;

TEST(GrowthFundRow, FillsHalfAtItsMilestoneAndWholePastIt) {
    // Between a row's start and its milestone the fill climbs to a half: (5 − 3) / (7 − 3) / 2 =
    // 0.25. Progress at or below the start gives 0, and one past the milestone gives 1.
    const struct {
        int startPoint, mileStone, progress;
        float fill;
    } cases[] = {{3, 7, 5, 0.25f}, {3, 7, 7, 0.5f}, {3, 7, 8, 1}, {3, 7, 3, 0}, {3, 7, 1, 0}, {0, 1, 0, 0}};
    for (const auto& [start, mileStone, progress, fill] : cases)
        EXPECT_FLOAT_EQ(GrowthFundViews::Fill(start, mileStone, progress), fill)
            << start << " " << mileStone << " " << progress;
}

class GrowthFundWindow : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        GrowthFundContainer row{
            1,
            101002,
            {{{Reward::Money(MoneyType::Gem, 10), 0}, false}, {{Reward::Money(MoneyType::Gem, 5), 0}, true}}};
        ResLoader::Replace(GrowthFunds::Hard.path, GrowthFundCollection{{{0, {row}}}});
        DataPlayer::GetModule<PlayerWorldMap>().dataBase.stageHardMax = 1010031;
        UILoader::ShowModal(ModalKey::AllGrowthFund);
        Game::Until(ModalKey::AllGrowthFund);
        Player::Tap("Tab_shop_growth_fund_hard");
        Game::Wait(0.5f);
    }
    static GrowthFundPanel& Panel() {
        return *Game::FindAll("shop_growth_fund_hard_panel").at(0)->Get<GrowthFundPanel>();
    }
};

TEST_F(GrowthFundWindow, TwoQuickClaimsGrantOnceAndAClaimOfNothingSaysSoAndPauses) {
    const float gems = MoneyService::Balance(MoneyType::Gem);
    // The second claim is started before the first one's reward screen has been waited for, so it
    // must be turned away: the free side pays its 10 gems once.
    Panel().Run(Panel().OnClaimAll());
    Panel().Run(Panel().OnClaimAll());
    Game::Until("screen_show_reward");
    Player::Back();
    Game::Wait(1);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems + 10);
    EXPECT_FALSE(Game::IsPresent("shop_growth_fund_hard_panel/row_1/free/claim_btn"));
    EXPECT_FALSE(Game::IsPresent("shop_growth_fund_hard_panel/row_1/royal/claim_btn")) << "no royal track yet";

    Panel().Run(Panel().OnClaimAll());
    Game::Wait(0.2f);
    EXPECT_TRUE(Player::Sees(Localization::Get("shop", "nothing_to_claim")));

    Player::Tap("shop_growth_fund_hard_panel/premium_btn");
    Game::Wait(0.3f);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems + 10) << "the royal track grants nothing by itself";
    ASSERT_TRUE(Game::IsPresent("shop_growth_fund_hard_panel/row_1/royal/claim_btn"));
    // About half a second has gone since the empty claim (0.2 + 0.3), so this press falls within
    // its pause. After the further 0.5 and 1 the next press comes about 2 seconds after that claim
    // and pays the 5 royal gems.
    Player::Tap("shop_growth_fund_hard_panel/row_1/royal/claim_btn");
    Game::Wait(0.5f);
    EXPECT_FALSE(Game::IsPresent("screen_show_reward")) << "within the pause of the empty claim, a press does nothing";
    Game::Wait(1);
    Player::Tap("shop_growth_fund_hard_panel/row_1/royal/claim_btn");
    Game::Until("screen_show_reward");
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems + 15);
}

TEST_F(GrowthFundWindow, TheListJumpsToShowTheFirstRowAheadWithTwoBeforeIt) {
    GrowthFundConfig group;
    for (int map = 1; map <= 12; ++map)
        group.growths.push_back(
            {map,
             (100000 + map * 1000 + 5) * 10 + 1,
             {{{Reward::Money(MoneyType::Gem, 1), 0}, false}, {{Reward::Money(MoneyType::Gem, 1), 0}, true}}});
    const auto offsetWith = [&](int stageHardMax) {
        DataPlayer::GetModule<PlayerWorldMap>().dataBase.stageHardMax = stageHardMax;
        ResLoader::Replace(GrowthFunds::Hard.path, GrowthFundCollection{{group}});
        Panel().InitOrUpdateData();
        Game::Wait(0.2f);
        return Game::FindAll("growth_list").at(0)->Get<engine::ScrollView>()->Offset().x;
    };
    const float cell = GrowthViewTemplate::CellWidth + Theme::Gap::Small;
    EXPECT_EQ(offsetWith(1020051), 0) << "the row at the progress is the second: no jump";
    // Row 6 is at index 5 and two rows stay in view before it, so the list moves 5 − 2 = 3 cells.
    // Row 2 has just one row before it, which is why the offset above stays 0.
    EXPECT_FLOAT_EQ(offsetWith(1060051), 3 * cell)
        << "the sixth row, just reached, with the fourth and fifth before it";
}

} // namespace
} // namespace duskhold
