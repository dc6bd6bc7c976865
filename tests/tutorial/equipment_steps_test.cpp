// The home screen's lessons of the draws and the equipment: what their steps do where the chain does not go as planned.
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "meta/campaign/feature_service.h"
#include "meta/cards/card_service.h"
#include "meta/gacha/gacha_service.h"
#include "meta/items/item_service.h"
#include "meta/items/views/item_screens.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "tutorial/player_tutorial.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_layer.h"

namespace test {
namespace {

using namespace duskhold;
using enum TutorialStep;
namespace Tutorial = TutorialContainer;

constexpr TutorialStep itemChain[] = {go_to_shop_2,     go_to_gacha_item_tab, gacha_hero_success,
                                      go_to_equip_item, equip_hero,           confirm_equip_item};
constexpr TutorialStep cardChain[] = {go_to_shop,       go_to_gacha_card_tab, gacha_card_success,
                                      go_to_equip_card, equip_card,           confirm_equip_card};

/// A player at home with equipment, cards and the shop open, every step passed up to `step` of the chains, and every
/// step before them but `notYet`.
void ArriveAt(TutorialStep step, std::optional<TutorialStep> notYet = std::nullopt) {
    PlayerTutorialData record;
    for (const auto& each : engine::Enumerators<TutorialStep>)
        if (std::ranges::find(itemChain, each.value) == std::end(itemChain) &&
            std::ranges::find(cardChain, each.value) == std::end(cardChain) && each.value != notYet)
            record.stepDict[each.value] = {each.value, TutorialStatus::Passed};
    bool before = true;
    for (const auto& chain : {std::span(itemChain), std::span(cardChain)})
        for (const TutorialStep each : chain)
            if ((before = before && each != step))
                record.stepDict[each] = {each, TutorialStatus::Passed};
    platform::Preferences::SetString("PlayerTutorial", engine::ToJson(record).Dump());
    Game::Boot();
    for (const FeatureType feature :
         {FeatureType::BuildingResearch, FeatureType::ItemEquipment, FeatureType::Shop, FeatureType::CardEquipment})
        FeatureService::SetUnlockFeature(feature);
    Game::Until("screen_main_menu");
    Player::WaitUntilReady();
    Game::Wait(1.5f);
}

/// Closes the word of each feature that opened, which waits over the home screen.
void DismissUnlocks() {
    for (int wait = 0; wait < 40 && Game::IsPresent("screen_noti_unlock_feature"); ++wait) {
        if (Game::IsPresent("confirm_btn"))
            RunScript("ready\ntap confirm_btn");
        Game::Wait(0.5f);
    }
    ASSERT_FALSE(Game::IsPresent("screen_noti_unlock_feature"));
}

/// How the card of the first draw stands when the inventory asks for its step.
enum class TheCard { NotOwned, Equipped, Unequipped };

class EquipCardStep : public GameTest, public testing::WithParamInterface<TheCard> {};

// Without the card to equip there is nothing to show, and the step and the next are passed: left open, they would hold
// the home screen at their place for good.
TEST_P(EquipCardStep, PointsAtTheDrawnCardOrPassesWithoutIt) {
    ArriveAt(equip_card);
    if (GetParam() != TheCard::NotOwned)
        RunScript("card 50005 8");
    if (GetParam() == TheCard::Equipped)
        ASSERT_TRUE(CardService::Equip(0, 50005));
    RunScript("open screen_card_inventory\nwait 2");
    EXPECT_TRUE(engine::Log::TakeFaults().empty());
    if (GetParam() == TheCard::Unequipped) {
        EXPECT_EQ(Tutorial::GetTutorialStatus(equip_card), TutorialStatus::Open);
        EXPECT_TRUE(Tutorial::isRunning);
        const engine::Rect card = Game::FindAll("card_50005").back()->Get<engine::Widget>()->ScreenRect();
        EXPECT_TRUE(Tutorial::FocusHole().Contains(card.Centre()));
        RunScript("tap next_step_inside\nuntil screen_card_upgrade_equip\nwait 2\ntap next_step_inside\nwait 1");
        EXPECT_TRUE(CardService::GetCard(50005)->isEquipInventory);
    } else {
        EXPECT_FALSE(Game::IsPresent("click_outside"));
        EXPECT_FALSE(Tutorial::isRunning);
    }
    EXPECT_EQ(Tutorial::GetTutorialStatus(equip_card), TutorialStatus::Passed);
    EXPECT_EQ(Tutorial::GetTutorialStatus(confirm_equip_card), TutorialStatus::Passed);
    EXPECT_TRUE(Tutorial::IsCompleted());
}

INSTANTIATE_TEST_SUITE_P(Cases, EquipCardStep,
                         testing::Values(TheCard::NotOwned, TheCard::Equipped, TheCard::Unequipped));

using EquipmentLesson = GameTest;

TEST_F(EquipmentLesson, WithNoCardToEquipLetsTheHomeScreenGoOn) {
    ArriveAt(equip_card);
    AppBus().Emit(TutorialContainer::ShowTutorial, equip_card);
    Game::Wait(1);
    EXPECT_TRUE(engine::Log::TakeFaults().empty());
    EXPECT_TRUE(Tutorial::IsCompleted());
    EXPECT_FALSE(Tutorial::CheckTutorial(Location::CardInventory, false));
}

// A player quick to leave the shop, or the tab, before the step of its tab or its draw has come is not a fault: the
// step waits, and comes with the shop.
class LeftTheShop : public GameTest, public testing::WithParamInterface<TutorialStep> {};

TEST_P(LeftTheShop, TheStepWaitsAndComesWithTheShop) {
    const TutorialStep step = GetParam();
    ArriveAt(step);
    AppBus().Emit(TutorialContainer::ShowTutorial, step);
    Game::Wait(1);
    EXPECT_FALSE(Tutorial::isRunning);
    EXPECT_EQ(Tutorial::GetTutorialStatus(step), TutorialStatus::Open);
    RunScript(step == gacha_card_success ? "open screen_shop\ntap TabGachaSkill\nwait 1" : "open screen_shop\nwait 1");
    AppBus().Emit(TutorialContainer::ShowTutorial, step);
    Game::Wait(1);
    EXPECT_TRUE(Tutorial::isRunning);
    EXPECT_EQ(Tutorial::currentStep, step);
}

INSTANTIATE_TEST_SUITE_P(Steps, LeftTheShop,
                         testing::Values(go_to_gacha_item_tab, gacha_hero_success, go_to_gacha_card_tab,
                                         gacha_card_success),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

// A player who left the shop after the card tab's step finds the draw's step again at the card tab.
TEST_F(EquipmentLesson, TheCardDrawStepComesBackAtTheCardTab) {
    ArriveAt(gacha_card_success);
    RunScript("open screen_shop\nwait 2");
    EXPECT_FALSE(Tutorial::isRunning);
    RunScript("tap TabGachaSkill\nwait 2");
    EXPECT_TRUE(Tutorial::isRunning);
    EXPECT_EQ(Tutorial::currentStep, gacha_card_success);
    RunScript("tap next_step_inside\nuntil screen_gacha\nwait 1");
    EXPECT_EQ(Tutorial::GetTutorialStatus(gacha_card_success), TutorialStatus::Passed);
}

// A step that points at the home screen's menu waits while a window lies over it, and comes once it is closed.
TEST_F(EquipmentLesson, AMenuStepWaitsForTheWindowsOverTheHomeScreen) {
    ArriveAt(gacha_card_success);
    Tutorial::SetTutorialStatus(gacha_card_success, TutorialStatus::Passed);
    RunScript("open screen_item_inventory\nwait 2");
    AppBus().Emit(TutorialContainer::ShowTutorial, go_to_equip_card);
    RunScript("wait 1");
    EXPECT_TRUE(engine::Log::TakeFaults().empty());
    EXPECT_FALSE(Tutorial::isRunning) << "it lights the cards' button under the equipment window";
    EXPECT_EQ(Tutorial::GetTutorialStatus(go_to_equip_card), TutorialStatus::Open);
    // Under it wait the words of the features that opened.
    RunScript("tap screen_item_inventory/close_btn\ngone screen_item_inventory\nwait 2");
    EXPECT_FALSE(Tutorial::isRunning);
    DismissUnlocks();
    Game::Wait(2);
    EXPECT_TRUE(Tutorial::isRunning);
    EXPECT_EQ(Tutorial::currentStep, go_to_equip_card);
}

// The home screen's places are asked for when a window closes only if it leaves the home screen bare.
TEST_F(EquipmentLesson, AWindowClosedOverAnotherAsksForNothingAtHome) {
    // The research's step waits at home, behind the words of the features that opened.
    ArriveAt(gacha_card_success, go_to_building_research);
    RunScript("open screen_item_inventory\nwait 1.5\nopen screen_shop\nwait 1.5");
    ASSERT_FALSE(Tutorial::isRunning);
    ASSERT_EQ(Tutorial::GetTutorialStatus(go_to_building_research), TutorialStatus::Open);
    RunScript("tap screen_shop/close_btn\ngone screen_shop\nwait 2");
    EXPECT_FALSE(Tutorial::isRunning) << "it lights the research button under the equipment window";
    EXPECT_FALSE(Game::IsPresent("click_outside"));
}

// The equipment page lights one item that is not worn, though the worn ones come first.
TEST_F(EquipmentLesson, TheItemStepLightsAnItemNotWorn) {
    ArriveAt(equip_hero);
    RunScript("item 1001 Common 1\nopen screen_item_inventory\nwait 2");
    ASSERT_EQ(Tutorial::currentStep, equip_hero);
    std::vector<ItemResource> lit;
    for (const auto& cell : engine::Scene::FindAll<ItemHeroView>())
        if (cell->Owner().GetName() == "cell" && Tutorial::FocusHole().Contains(cell->ScreenRect().Centre()))
            lit.push_back(cell->Item());
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_FALSE(lit.front().isEquipInventory);
    RunScript("tap next_step_inside\nuntil screen_item_upgrade\nwait 2\ntap next_step_inside\nwait 1");
    EXPECT_EQ(Tutorial::GetTutorialStatus(confirm_equip_item), TutorialStatus::Passed);
    EXPECT_TRUE(ItemService::GetEquipped(ItemType::Weapon)->inventoryId == lit.front().inventoryId);
}

/// Which of the panel's single draws is offered when a draw step comes.
enum class Offered { Free, Gems, Key };

struct DrawCase {
    TutorialStep step;
    Offered offered;
};

class DrawStep : public GameTest, public testing::WithParamInterface<DrawCase> {};

// What the step adds is exactly what the draw then takes, at the press and not before.
TEST_P(DrawStep, AddsThePriceOfTheOfferedDrawAtThePress) {
    const auto [step, offered] = GetParam();
    const bool cards = step == gacha_card_success;
    const GachaMode mode = cards ? GachaMode::Card : GachaMode::Item;
    const MoneyType key = cards ? MoneyType::GoldenCardKey : MoneyType::GoldenItemKey;
    ArriveAt(step);
    if (offered != Offered::Free) {
        ASSERT_TRUE(GachaService::OnGachaFree(mode, GachaType::Premium, GachaLocation::InShop, GachaCountType::Gacha1));
        RunScript("until panel_reward\ntap close_reveal_btn\ngone screen_gacha");
    }
    MoneyService::SetOne(MoneyType::Gem, 0);
    MoneyService::SetOne(key, offered == Offered::Key ? 1 : 0);
    RunScript("open screen_shop\nwait 2");
    if (cards) {
        // As the tab's step does: its tap, then this step.
        RunScript("tap TabGachaSkill\nwait 1");
        AppBus().Emit(TutorialContainer::ShowTutorial, step);
        Game::Wait(1);
    }
    ASSERT_EQ(Tutorial::currentStep, step);
    const float gems = MoneyService::Balance(MoneyType::Gem), keys = MoneyService::Balance(key);
    RunScript("wait 1");
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems) << "added before the press";
    EXPECT_EQ(MoneyService::Balance(key), keys);
    RunScript("tap next_step_inside\nuntil screen_gacha\nwait 1");
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems);
    EXPECT_EQ(MoneyService::Balance(key), keys);
    EXPECT_TRUE(GachaService::IsGachaFree(mode, GachaType::Premium, GachaCountType::Gacha1));
    EXPECT_EQ(Tutorial::GetTutorialStatus(step), TutorialStatus::Passed);
}

// The draw's price is the lesson's to add, and only while its step is open.
TEST_F(EquipmentLesson, PaysForItsDrawOnlyWhileTheStepIsOpen) {
    ArriveAt(gacha_card_success);
    MoneyService::SetOne(MoneyType::Gem, 0);
    MoneyService::SetOne(MoneyType::GoldenCardKey, 0);
    EXPECT_TRUE(Tutorial::FundLessonDraw(gacha_card_success, MoneyType::Gem));
    EXPECT_TRUE(Tutorial::FundLessonDraw(gacha_card_success, MoneyType::GoldenCardKey));
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), Tutorial::LessonDrawGems);
    EXPECT_EQ(MoneyService::Balance(MoneyType::GoldenCardKey), 1);
    Tutorial::SetTutorialStatus(gacha_card_success, TutorialStatus::Passed);
    EXPECT_FALSE(Tutorial::FundLessonDraw(gacha_card_success, MoneyType::Gem));
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), Tutorial::LessonDrawGems) << "a passed lesson adds nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawStep,
    testing::Values(DrawCase{gacha_hero_success, Offered::Free}, DrawCase{gacha_hero_success, Offered::Gems},
                    DrawCase{gacha_hero_success, Offered::Key}, DrawCase{gacha_card_success, Offered::Free},
                    DrawCase{gacha_card_success, Offered::Gems}, DrawCase{gacha_card_success, Offered::Key}));

} // namespace
} // namespace test
