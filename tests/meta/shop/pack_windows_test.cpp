/*
 * Covers the starter pack's window, the raw cards with their first take bonus and the stamina
 * packs offered before a battle. Money is compared with a balance read just before the press, so
 * gains from earlier steps do not count. A take pays out on the press, while its window goes only
 * after the reward is closed.
 */
#include "meta/shop/views/pack_windows.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "driver/game.h"
#include "driver/player.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/shop_service.h"
#include "support/game_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;

class PackWindows : public GameTest {
protected:
    void SetUp() override { Game::BootToHome(); }
    static void Open(const char* key) {
        UILoader::ShowModal(key);
        Game::Until(key);
        Player::WaitUntilReady();
    }
    // Waits on the Toast key before pressing Back, so that the press reaches the reward and not
    // the window beneath.
    static void CloseReward() {
        Game::Until(ModalKey::Toast);
        Player::Back();
        Game::Wait(1);
    }
    // Presses a bare point, so whatever lies on top there receives it. The step between puts down
    // and up in separate frames.
    static void TapAt(engine::Vec2 point) {
        Player::Touch(platform::PointerEvent::Phase::Down, point);
        Game::Step();
        Player::Touch(platform::PointerEvent::Phase::Up, point);
        Game::Wait(0.5f);
    }
};

TEST_F(PackWindows, TheStarterPackGoesWithTheRewardOfItsOwnTakeOnly) {
    int closed = 0;
    AppBus().Listen(ScreenStarterPack::PurchasedStarterPack, &DataPlayer::GetModule<PlayerShop>(), [&] {
        // The check runs inside the listener, at the moment the event is sent; looking after the
        // test's waits could not prove this order.
        EXPECT_FALSE(Game::IsPresent(ModalKey::OfferStarterPack)) << "sent once the window is gone";
        ++closed;
    });
    Open(ModalKey::OfferStarterPack);
    ASSERT_TRUE(ShopService::TakePack(ShopFamilies::GemPack, 0, PurchaseType::Free));
    CloseReward();
    EXPECT_TRUE(Game::IsPresent(ModalKey::OfferStarterPack)) << "another pack's reward";
    EXPECT_EQ(closed, 0);

    // Read after the gem pack's reward, so only the starter pack's gems can raise it.
    const float gems = MoneyService::Balance(MoneyType::Gem);
    Player::Tap(std::string(ModalKey::OfferStarterPack) + "/take_btn");
    EXPECT_GT(MoneyService::Balance(MoneyType::Gem), gems) << "one press, no price";
    EXPECT_TRUE(ShopService::IsPurchasedStarterPack());
    CloseReward();
    EXPECT_FALSE(Game::IsPresent(ModalKey::OfferStarterPack));
    EXPECT_EQ(closed, 1);
}

TEST_F(PackWindows, TheAutomaticOfferBringsTheStarterPackUntilItIsTaken) {
    // As the only row, it keeps the first purchase from taking the turn.
    ResLoader::Replace(ConditionOfferCollection{{{OfferType::StarterPack, ConditionType::PassedStageX, 0}}});
    ShopService::ShowAutoOffer();
    Game::Until(ModalKey::OfferStarterPack);
    Player::WaitUntilReady();
    Player::Tap(std::string(ModalKey::OfferStarterPack) + "/take_btn");
    CloseReward();
    ASSERT_FALSE(Game::IsPresent(ModalKey::OfferStarterPack));
    // Clears the shown mark, which alone would keep the window away. What is left to stop the
    // second request is that the pack was taken.
    ShopService::SetShowStarterPack(false);
    ShopService::ShowAutoOffer();
    Game::Wait(1);
    EXPECT_FALSE(Game::IsPresent(ModalKey::OfferStarterPack)) << "taken for good";
}

TEST_F(PackWindows, ARawCardShowsItsFirstTakeBonusUntilTakenAndItsCoverSwallowsPresses) {
    Open(ModalKey::Shop);
    Player::Tap("TabRawPack");
    Player::Tap("TabRaw_stamina");
    Game::Wait(0.5f);
    const std::string card = "raw_stamina_page/pack_1";
    EXPECT_TRUE(Game::IsPresent(card + "/first"));
    EXPECT_TRUE(Player::Sees("60"));
    const float stamina = MoneyService::Balance(MoneyType::Stamina);
    Player::Tap(card + "/take_btn");
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), stamina + 90) << "60 and the first take's 30";
    CloseReward();
    EXPECT_FALSE(Game::IsPresent(card + "/first")) << "the new count shows at once";

    // Two more takes pay 60 each without the bonus: 90 + 120 = 210. The third take is the last,
    // and the cover then appears.
    for (int take = 0; take < 2; ++take) {
        Player::Tap(card + "/take_btn");
        CloseReward();
    }
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), stamina + 210);
    EXPECT_TRUE(Game::IsPresent(card + "/sold_out_cover"));
    try {
        // Reach throws when something lies over its target and names what is in the way, so coming
        // back normally is the failure here.
        Player::Reach(card + "/reward_0");
        ADD_FAILURE() << "the reward under the cover can be pressed";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("sold_out_cover"), std::string::npos) << error.what();
    }
    TapAt(Player::Reach(card + "/sold_out_cover"));
    EXPECT_FALSE(Game::IsPresent(ModalKey::ResourceInfo)) << "nothing under the cover answers";
}

TEST_F(PackWindows, ShortOfStaminaABattleOffersTheStaminaPacks) {
    // With no stamina the battle button opens the offer instead. The free pack then gives enough
    // for the same button to start the battle, once Back has closed the offer.
    MoneyService::SetOne(MoneyType::Stamina, 0);
    Open(ModalKey::PreBattle);
    Player::Tap("button_pre_battle");
    Game::Until(ModalKey::OfferStaminaPack);
    EXPECT_TRUE(Game::IsPresent(ModalKey::PreBattle)) << "the battle waits underneath";
    Player::Tap(std::string(ModalKey::OfferStaminaPack) + "/pack_0/free_btn");
    CloseReward();
    Player::Back();
    Game::Wait(1);
    Player::Tap("button_pre_battle");
    Game::Until("BattleScene");
}

} // namespace
} // namespace duskhold
