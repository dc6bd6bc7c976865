/*
 * Plays the premium equipment panel of the shop and the windows that show rates, items and cards,
 * looking at widgets by their path and at the text on screen. The panel tests change balances or
 * player data, let the game step or emit an event, and then check which buttons are present. The
 * window tests open a modal with a property, read its labels and close it with Back. Waiting is
 * part of both: a tap or a look made too early would meet a window that is still opening or
 * closing.
 */
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "engine/ui/views.h"
#include "meta/cards/card_service.h"
#include "meta/cards/views/card_screens.h"
#include "meta/gacha/player_gacha.h"
#include "meta/gacha/views/gacha_screens.h"
#include "meta/items/item_config.h"
#include "meta/items/item_service.h"
#include "support/game_test.h"
#include "ui/theme/theme.h"
#include "ui/windows/modal_key.h"

namespace test {
namespace {

using namespace duskhold;

/// The shop's premium equipment panel, as a player finds it on a new game.
class DrawPanels : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        UILoader::ShowModal(ModalKey::Shop);
        Game::Until(ModalKey::Shop);
        Player::WaitUntilReady();
    }

    static std::string Part(std::string_view name) { return fmt::format("gacha_10_weapon/{}", name); }
    static bool Shows(std::string_view name) { return Game::IsPresent(Part(name)); }
    static std::string TextOf(std::string_view name) {
        return Game::FindAll(Part(name)).at(0)->Get<engine::Label>()->GetText();
    }
    /// Through the whole reveal of a draw just made, and back to the shop.
    static void Dismiss() {
        // The reveal has to be open before Back is pressed, or Back would act on the shop instead.
        // The last wait lets the shop take input again before the next tap.
        Game::Until(ModalKey::Gacha);
        Player::Back();
        Game::StepUntil([] { return !Game::IsPresent(ModalKey::Gacha); });
        Player::WaitUntilReady();
    }
};

TEST_F(DrawPanels, TheGemButtonOfADrawSizeShowsOnlyWhileItsKeysDoNotSuffice) {
    // The key balance, followed by the expected presence of the four buttons. For either draw size
    // one of the key and gem buttons shows, not both.
    struct Case {
        float keys;
        bool key1, gem1, key10, gem10;
    };
    // One key is enough for a single draw but not for ten, so that case mixes a key button with a
    // gem button.
    for (const Case& held :
         {Case{0, false, true, false, true}, Case{1, true, false, false, true}, Case{10, true, false, true, false}}) {
        SCOPED_TRACE(held.keys);
        MoneyService::SetOne(MoneyType::GoldenItemKey, held.keys);
        // The balance is set from outside the panel; a step gives the panel the chance to follow
        // it.
        Game::Step();
        EXPECT_EQ(Shows("draws/key_btn"), held.key1);
        EXPECT_EQ(Shows("draws/gem_btn"), held.gem1);
        EXPECT_EQ(Shows("draws/key10_btn"), held.key10);
        EXPECT_EQ(Shows("draws/gem10_btn"), held.gem10);
    }
}

TEST_F(DrawPanels, AfterTheFreeDrawTheVideosCountDownToAGreyButtonAndTheNextDayBringsItBack) {
    EXPECT_TRUE(Shows("draws/free_btn"));
    EXPECT_TRUE(Shows("stage/chest/free_badge"));
    EXPECT_FALSE(Shows("draws/ads_btn"));
    Player::Tap(Part("draws/free_btn"));
    Dismiss();
    EXPECT_FALSE(Shows("draws/free_btn"));
    EXPECT_FALSE(Shows("stage/chest/free_badge"));
    // The video button takes the place of the free button once the free draw is used, with all
    // three of the day's videos still left.
    ASSERT_TRUE(Shows("draws/ads_btn"));
    EXPECT_EQ(TextOf("draws/ads_btn/ads_count/text"), "3/3");
    EXPECT_FALSE(Shows("draws/time"));

    // The owner of the pack without adverts is paid for a video at once.
    MoneyService::AddOne(MoneyType::RemoveAds, 1);
    for (int video = 0; video < 3; ++video) {
        Player::Tap(Part("draws/ads_btn"));
        Dismiss();
    }
    // This counter holds the videos used, while the label showed those left: 3 used means 0 left,
    // so the label goes and the time appears.
    EXPECT_EQ(DataPlayer::GetModule<PlayerGacha>().dataBase.GachaWatchAdsPremiumCount, 3);
    EXPECT_FALSE(Shows("draws/ads_btn/ads_count"));
    EXPECT_TRUE(Shows("draws/ads_btn/ads_hide"));
    EXPECT_TRUE(Shows("draws/time"));
    const auto& button = *Game::FindAll(Part("draws/ads_btn")).at(0)->Get<Theme::TextButton>();
    EXPECT_EQ(button.GetTone(), Theme::Tone::Grey);
    // The grey button is still there and can still be tapped. The tap must answer with the notice
    // and open no draw.
    Player::Tap(Part("draws/ads_btn"));
    Game::Wait(0.5f);
    EXPECT_TRUE(Player::Sees(Localization::Get("common", "can_not_claim"))) << Player::Look();
    EXPECT_FALSE(Game::IsPresent(ModalKey::Gacha));

    // The event stands in for midnight, so the clock doesn't have to be moved.
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    Game::Step();
    EXPECT_TRUE(Shows("draws/free_btn"));
    EXPECT_TRUE(Shows("stage/chest/free_badge"));
    EXPECT_FALSE(Shows("draws/ads_btn"));
}

TEST_F(DrawPanels, ThePityTextCountsTheDrawsLeft) {
    EXPECT_TRUE(Player::Sees("Legendary in 50 draws"));
    // Writing the counter directly tells nobody, so the event is emitted by hand to make the panel
    // read it again. 50 - 47 leaves 3 draws.
    DataPlayer::GetModule<PlayerGacha>().dataBase.GachaGuaranteedPremiumCount = 47;
    AppBus().Emit(GachaService::GachaItem);
    EXPECT_TRUE(Player::Sees("Legendary in 3 draws"));
    // 50 - 52 would be -2; the text stops at 1.
    DataPlayer::GetModule<PlayerGacha>().dataBase.GachaGuaranteedPremiumCount = 52;
    AppBus().Emit(GachaService::GachaItem);
    EXPECT_TRUE(Player::Sees("Legendary in 1 draws")) << "never fewer than one";
}

/// The windows that a result opens, and the rates.
class DrawWindows : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        Player::WaitUntilReady();
    }

    // A template because the windows take different property types; the property is moved into the
    // call that shows the modal.
    template <class Property>
    static void Open(const char* key, Property property) {
        UILoader::ShowModal(key, std::move(property));
        Game::Until(key);
        // Until the window has grown in.
        Game::Wait(0.5f);
    }
    static void Close(const char* key) {
        Player::Back();
        Game::StepUntil([key] { return !Game::IsPresent(key); });
    }
    // Keeps the order in which the widgets are found, which the tests compare with the order on
    // screen.
    static std::vector<std::string> Texts(std::string_view name) {
        std::vector<std::string> texts;
        for (const auto& found : Game::FindAll(name))
            texts.push_back(found->Get<engine::Label>()->GetText());
        return texts;
    }
};

TEST_F(DrawWindows, TheRatesListTheRaritiesInOrderWithTheirShares) {
    // Handed over as Epic, Common, Rare on purpose: the window has to sort them by rarity, giving
    // 60, 30, 10.
    Open(ModalKey::RateInfo, ShowRateProperty{{{"item_rate_info_", Rarity::Epic, 10},
                                               {"item_rate_info_", Rarity::Common, 60},
                                               {"item_rate_info_", Rarity::Rare, 30}},
                                              "Drop rates"});
    EXPECT_THAT(Texts("rate_txt"), testing::ElementsAre("60%", "30%", "10%"));
    EXPECT_TRUE(Game::IsPresent("rate_info_view_0") && Game::IsPresent("rate_info_view_2"));
    Close(ModalKey::RateInfo);

    // Reopened for a draw with fewer rarities, the rows left over go.
    Open(ModalKey::RateInfo, ShowRateProperty{{{"card_rate_info_", Rarity::Rare, 100}}, "Drop rates"});
    EXPECT_THAT(Texts("rate_txt"), testing::ElementsAre("100%"));
}

TEST_F(DrawWindows, AnItemShowsItsPerkTiersLockedAboveItsRarity) {
    // Probes five tier rows by name and notes for each whether it is listed and whether it carries
    // a lock. The result has five entries even when no row is present.
    const auto tiers = [] {
        std::vector<std::pair<bool, bool>> shown; // (listed, locked)
        for (int row = 0; row < 5; ++row) {
            const std::string name = fmt::format("perk_container/perks/perk_{}", row);
            shown.emplace_back(Game::IsPresent(name), Game::IsPresent(name + "/lock"));
        }
        return shown;
    };
    using Row = std::pair<bool, bool>;
    Open(ModalKey::ItemInfo,
         ItemInfoViewGachaProperty{ItemResource{Resource{ResourceType::Item, 1001, 1, Rarity::Epic}, -111111}});
    // An Epic item has its first two tiers open and the other three listed but locked.
    EXPECT_THAT(tiers(), testing::ElementsAre(Row{true, false}, Row{true, false}, Row{true, true}, Row{true, true},
                                              Row{true, true}));
    EXPECT_TRUE(Player::Sees("Hunter's Bow"));
    Close(ModalKey::ItemInfo);

    // An item without tiers lists none, and says the rest all the same.
    const auto& items = DataManager::Items().dataGroups;
    // Looks for an item without perks in the table instead of naming one, so the test doesn't
    // depend on a particular id. The assertion after it stops the test before the end iterator
    // could be dereferenced.
    const auto plain = std::ranges::find_if(items, [](const ItemConfig& item) { return item.perkConfigs.empty(); });
    ASSERT_NE(plain, items.end());
    Open(ModalKey::ItemInfo,
         ItemInfoViewGachaProperty{ItemResource{Resource{ResourceType::Item, plain->id, 1, Rarity::Rare}, -111111}});
    EXPECT_FALSE(Game::IsPresent("perk_container"));
    EXPECT_TRUE(Player::Sees(ItemService::GetNameLocalize(plain->id)));
    Close(ModalKey::ItemInfo);

    Open(ModalKey::ItemInfo,
         ItemInfoViewGachaProperty{ItemResource{Resource{ResourceType::Item, 1001, 1, Rarity::Divine}, -111111}});
    // At Divine all five tiers are open. Each would also accept an empty list, but tiers() returns
    // five entries.
    EXPECT_THAT(tiers(), testing::Each(Row{true, false}));
}

TEST_F(DrawWindows, ACardThatThePlayerLacksShowsItsFaceNameAndFirstStar) {
    constexpr int Card = 50010;
    // The case rests on the player not owning the card, so the test stops here if a new player
    // ever starts with it.
    ASSERT_FALSE(CardService::GetCard(Card));
    Open(ModalKey::CardInfo, CardInfoViewGachaProperty{Card});
    EXPECT_TRUE(Game::IsPresent("screen_card_info/card"));
    EXPECT_TRUE(Player::Sees(CardService::GetNameLocalize(Card)));
    EXPECT_THAT(Texts("card_des"), testing::ElementsAre(CardService::GetStatDesTxt(Card)));
    // Without this, an empty label matching an empty description would pass the check above.
    EXPECT_FALSE(CardService::GetStatDesTxt(Card).empty());
}

} // namespace
} // namespace test
