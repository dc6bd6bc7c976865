/*
 * Runs cheat entries by title with typed text and a picked option, then reads the game's services
 * to see what changed. Use does the lookup and the call. The home tests take baselines first and
 * compare against them, and two of them walk a table whose cases build on each other's results, so
 * reordering the rows changes the expected numbers. The battle tests add a running fight, count
 * the events an entry raises, and clear the damage flag before the battle is torn down.
 */
#include "battle/allies/allies_battle.h"
#include "battle/buildings/building_service.h"
#include "battle/core/roster_events.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "core/time/time_service.h"
#include "core/time/time_utils.h"
#include "engine/scene/time.h"
#include "meta/adventure/adventure_service.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/research/building_research_service.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cards/card_config.h"
#include "meta/cards/card_service.h"
#include "meta/cheat/cheat_entries.h"
#include "meta/cheat/cheat_service.h"
#include "meta/items/item_service.h"
#include "support/game_test.h"
#include "tutorial/tutorial_container.h"
#include "ui/windows/modal_key.h"

namespace test {
namespace {

using namespace duskhold;
namespace Cheat = CheatService;

/// Runs an entry as its button would, with what was typed and picked.
void Use(std::string_view title, std::vector<std::string> inputs = {}, std::string picked = {}) {
    // The title is the lookup key, so it has to be written here as the entry has it, spelling
    // included. ASSERT_NE returns from this helper only: a missing entry is reported and never
    // dereferenced, but the calling test goes on to its own checks.
    const CheatEntries::Entry* entry = CheatEntries::Find(title);
    ASSERT_NE(entry, nullptr) << title;
    entry->apply(inputs, picked);
}

float Gold() {
    return MoneyService::Balance(MoneyType::Gold);
}

float Gem() {
    return MoneyService::Balance(MoneyType::Gem);
}

// Adds up the levels of all configured nodes, so raising each node by one level raises the sum by
// the number of nodes. With 12 nodes and a sum of 5, the expected result is 17.
int ResearchLevels() {
    int sum = 0;
    for (const auto& node : BuildingResearchService::GetBuildingResearchConfigs())
        sum += BuildingResearchService::GetNodeUpgradeCount(node.row, node.column);
    return sum;
}

using CheatEntriesAtHome = GameTest;

// Most entries are tried with input that works and several with input that must be refused. A
// refused case expects the totals left by the cases before it, not the starting ones.
TEST_F(CheatEntriesAtHome, EachChangesWhatItSaysAndNothingForWhatDoesNotParse) {
    Game::BootToHome();
    Game::SkipTutorials();
    const int card = DataManager::Cards().GetListId().front();
    // These baselines are taken after the boot and the skipped tutorials, so whatever those grant
    // is already in them and the cases measure only their own effect.
    const int research = ResearchLevels();
    const int nodes = static_cast<int>(BuildingResearchService::GetBuildingResearchConfigs().size());
    const float gold = Gold();
    const float gem = Gem();
    const std::size_t items = ItemService::GetAllItem().size();
    // A card the player doesn't own yet gives no value, so counting starts from the number in a
    // default CardResource and the later check for three more works either way.
    const float fragments = CardService::GetCard(card).value_or(CardResource{}).number;
    // The cases run in order, and each sees what those before it did.
    const struct {
        std::string title;
        std::vector<std::string> inputs;
        std::string picked;
        std::function<bool()> done;
    } cases[] = {
        {"All Currency", {"25.5"}, {}, [=] { return Gold() == gold + 25.5f && Gem() == gem + 25.5f; }},
        {"All Currency", {"ten"}, {}, [=] { return Gold() == gold + 25.5f; }},
        {"Cheat Currency", {"7"}, "Gem", [=] { return Gem() == gem + 32.5f && Gold() == gold + 25.5f; }},
        {"Cheat Currency", {"7.5"}, "Gem", [=] { return Gem() == gem + 32.5f; }},
        {"Cheat Currency", {"7"}, "NoSuchMoney", [=] { return Gem() == gem + 32.5f; }},
        {"Item", {"1000", "2", "2"}, {}, [] { return ItemService::IsHave(1000, Rarity::Epic); }},
        {"Item", {"999999", "1", "0"}, {}, [] { return !ItemService::IsHave(999999); }},
        // A rarity beyond the last adds nothing.
        {"Item", {"1000", "1", "9"}, {}, [=] { return ItemService::GetAllItem().size() == items + 1; }},
        {"Card",
         {std::to_string(card), "3"},
         {},
         [=] { return CardService::GetCard(card) && CardService::GetCard(card)->number == fragments + 3; }},
        {"Card", {"999999", "3"}, {}, [] { return !CardService::GetCard(999999); }},
        {"All Card",
         {},
         {},
         [] {
             // Asks for every id in the card table, so a card added to the data later is covered
             // without touching the test.
             return std::ranges::all_of(DataManager::Cards().GetListId(),
                                        [](int id) { return CardService::GetCard(id).has_value(); });
         }},
        {"Cheat Stage",
         {"101002"},
         "Passed",
         [] { return WorldMapService::GetStageStatus(101002) == StageStatus::Passed; }},
        {"Cheat Unlock All Feautre",
         {},
         {},
         [] { return FeatureService::IsUnlockFeature(FeatureType::AdventureMode); }},
        {"Done All Research", {}, {}, [=] { return ResearchLevels() == research + nodes; }},
        // Outside a battle the battle's entries do nothing.
        {"Cheat Ignore Damage", {"1"}, {}, [] { return !Cheat::IgnoreTakeDamage(); }},
        {"Speed Game", {"3"}, {}, [scale = engine::Time::Scale()] { return engine::Time::Scale() == scale; }},
        {"Cheat Win Lose", {"1"}, {}, [] { return !Game::IsPresent("screen_victory"); }},
        {"Cheat Coin",
         {"100"},
         {},
         [coin = EconomyInGameService::GetCoin()] { return EconomyInGameService::GetCoin() == coin; }},
        {"Cheat Wave", {"3"}, {}, [wave = ModeService::CurrentWave()] { return ModeService::CurrentWave() == wave; }},
    };
    // Two frames pass between the entry and its check so that work left to the next update is
    // done. The first input goes into the message because several cases share a title.
    for (const auto& each : cases) {
        Use(each.title, each.inputs, each.picked);
        Game::Step(2);
        EXPECT_TRUE(each.done()) << each.title << " " << (each.inputs.empty() ? "" : each.inputs.front());
    }
}

// Covers the entries that act on everything at once. As above, the rows depend on their order:
// clearing the adventure shows something only after the node has been moved to 4.
TEST_F(CheatEntriesAtHome, GiveEveryItemFinishResearchUnderWayPassEveryStageAndMoveTheAdventure) {
    Game::BootToHome();
    Game::SkipTutorials();
    const auto& nodes = BuildingResearchService::GetBuildingResearchConfigs();
    ASSERT_GE(nodes.size(), 2u);
    // Puts one node at level 1 and leaves the second at 0, so the entry for running research must
    // give 2 and 0. Had it raised every node, the second would read 1.
    BuildingResearchService::OnResearchSuccess(nodes[0].row, nodes[0].column);
    // Counted just before the table runs. Every item row is expected once in each rarity, so 10
    // rows and 5 rarities would make 50 new entries.
    const std::size_t items = ItemService::GetAllItem().size();
    const std::size_t rows = DataManager::Items().dataGroups.size();
    const std::size_t rarities = EnumService::Values<Rarity>().size();
    const int start = AdventureService::GetHighestNode();
    const struct {
        std::string title;
        std::vector<std::string> inputs;
        std::function<bool()> done;
    } cases[] = {
        {"All Item",
         {},
         [=] {
             return ItemService::GetAllItem().size() == items + rows * rarities &&
                    ItemService::IsHave(DataManager::Items().dataGroups.back().id, Rarity::Divine);
         }},
        // Only what has been researched goes a level on.
        {"Done All Research Running",
         {},
         [&] {
             return BuildingResearchService::GetNodeUpgradeCount(nodes[0].row, nodes[0].column) == 2 &&
                    BuildingResearchService::GetNodeUpgradeCount(nodes[1].row, nodes[1].column) == 0;
         }},
        {"Win All",
         {},
         [] {
             // The last row of the world map stands for the whole campaign here, and the adventure
             // mode is expected to open along with it.
             return WorldMapService::GetStageStatus(DataManager::WorldMaps().dataGroups.back().stageId) ==
                        StageStatus::Passed &&
                    FeatureService::IsUnlockFeature(FeatureType::AdventureMode);
         }},
        {"Cheat Node", {"x"}, [=] { return AdventureService::GetHighestNode() == start; }},
        {"Cheat Node", {"4"}, [] { return AdventureService::GetHighestNode() == 4; }},
        {"Clear All Adventure",
         {},
         [=] { return AdventureService::GetHighestNode() == start && AdventureService::GetTicket() == 3; }},
    };
    for (const auto& each : cases) {
        Use(each.title, each.inputs);
        Game::Step(2);
        EXPECT_TRUE(each.done()) << each.title << " " << (each.inputs.empty() ? "" : each.inputs.front());
    }
}

TEST_F(CheatEntriesAtHome, DoneAllTutorialPassesEveryStepAndGoesHomeFromTheFirstBattle) {
    // Boots without skipping the tutorials, so the game opens in the first battle, recognised by
    // its joystick. The assertion that they are unfinished keeps the final check from passing on a
    // profile that had completed them already.
    Game::Boot();
    Game::Until("variable_joystick", 60);
    Player::WaitUntilReady();
    ASSERT_FALSE(TutorialContainer::IsCompleted());
    Use("Done All Tutorial");
    Game::Until("screen_main_menu", 60);
    Player::WaitUntilReady();
    EXPECT_TRUE(TutorialContainer::IsCompleted());
    EXPECT_FALSE(Game::IsPresent("variable_joystick"));
}

TEST_F(CheatEntriesAtHome, NextDayMovesTheClockOnAndGoesHomeToTheNewDay) {
    Game::BootToHome();
    // The settings window is opened first so that its absence at the end shows that going home
    // closed it.
    Player::Tap("setting_btn");
    const std::int64_t before = TimeService::GetCurrentTime();
    int resets = 0;
    engine::Lifetime watching;
    // The counter proves that the daily reset is announced exactly once, neither missed nor
    // repeated by the return home. It is declared before the lifetime that the listener is tied
    // to, and so outlives it.
    AppBus().Listen(PlayerTime::ResetDailyFeature, &watching, [&resets] { ++resets; });
    Use("Next Day");
    Game::Wait(1);
    Player::WaitUntilReady();
    // The upper bound leaves room for the time the test itself takes. With a day of 86,400
    // seconds, a clock at 1,000 must end at 87,400 or later but below 87,460, so a jump of two
    // days fails.
    EXPECT_GE(TimeService::GetCurrentTime(), before + TimeUtils::SecondsPerDay);
    EXPECT_LT(TimeService::GetCurrentTime(), before + TimeUtils::SecondsPerDay + 60);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(Game::IsPresent(ModalKey::Setting));
    EXPECT_TRUE(Game::IsPresent("screen_main_menu"));
}

// Calls CheatService directly instead of going through Use, for the functions that other code may
// still rely on.
TEST_F(CheatEntriesAtHome, WhatThePanelLeavesUnboundStillWorksForOtherCallers) {
    Game::BootToHome();
    Game::SkipTutorials();
    const float gold = Gold();
    Cheat::CheatReward(static_cast<int>(ResourceType::MoneyType), static_cast<int>(MoneyType::Gold), 40, 0, 0);
    EXPECT_EQ(Gold(), gold + 40);

    // Gives the same item in two rarities and then puts on the default equipment, so that some
    // items are worn and others are not.
    ItemService::AddNewItem(1000, 1, Rarity::Common);
    ItemService::AddNewItem(1000, 2, Rarity::Epic);
    ItemService::EquipDefault();
    // Sorting makes the comparison independent of the order in which the two lists hold their
    // items.
    const auto inventoryIds = [](const std::vector<ItemResource>& items) {
        std::vector<int> ids;
        for (const ItemResource& item : items)
            ids.push_back(item.inventoryId);
        std::ranges::sort(ids);
        return ids;
    };
    const std::vector<int> worn = inventoryIds(ItemService::GetAllItemEquips());
    // Both conditions are needed for the removal to mean anything: something must be worn to be
    // kept, and something unworn must be there to go.
    ASSERT_FALSE(worn.empty());
    ASSERT_GT(ItemService::GetAllItem().size(), worn.size());
    Cheat::CheatRemoveAllItem();
    EXPECT_EQ(inventoryIds(ItemService::GetAllItem()), worn) << "what is worn stays";

    Cheat::ClearData();
    // Tutorials were skipped at the start, so finding them unfinished after the wait shows that
    // the saved progress is gone.
    Game::Wait(4);
    EXPECT_FALSE(TutorialContainer::IsCompleted()) << "the progress is wiped";
}

class CheatEntriesInBattle : public AlliesBattle {
protected:
    // The flag lives in CheatService and not in the fixture, so it is cleared here even when a
    // test stops at a failed assertion. Otherwise the next battle could start with damage ignored.
    void TearDown() override {
        Cheat::SetIgnoreTakeDamage(false);
        AlliesBattle::TearDown();
    }
};

TEST_F(CheatEntriesInBattle, KillsBuildsPaysAndIgnoresDamage) {
    StartArmed();
    BeginNight();
    // The second amount, in exponent form, is refused, so the total is 100 above the start and not
    // 1,100.
    const float coin = EconomyInGameService::GetCoin();
    Use("Cheat Coin", {"100"});
    Use("Cheat Coin", {"1e3"});
    EXPECT_EQ(EconomyInGameService::GetCoin(), coin + 100);

    Use("Cheat Ignore Damage", {"1"});
    EXPECT_TRUE(Cheat::IgnoreTakeDamage());
    // Only the first troop is hit, and while damage is ignored not even that one.
    const CharacterPtr first = BattleManager::SpawnAlly(21001, BattleManager::MainHero()->Position());
    const CharacterPtr second = BattleManager::SpawnAlly(21001, BattleManager::MainHero()->Position());
    ASSERT_TRUE(first && second);
    // The entry hits the troop at the front of the ally list, so the test first makes sure which
    // one that is.
    ASSERT_EQ(BattleManager::AllyList().front(), first);
    Use("Kill All Ally");
    EXPECT_EQ(first->CurrentHealth(), first->MaxHealth());
    // Typing 1 switches the flag on and 2 switches it off. Repeating the same entry afterwards
    // shows that the flag alone had kept the troop alive.
    Use("Cheat Ignore Damage", {"2"});
    EXPECT_FALSE(Cheat::IgnoreTakeDamage());
    Use("Kill All Ally");
    EXPECT_TRUE(first->IsDie());
    EXPECT_FALSE(second->IsDie());

    const CharacterPtr near = Foe(BattleManager::MainHero()->Position() + engine::Vec2{20, 0});
    const CharacterPtr far = Foe(BattleManager::MainHero()->Position() + engine::Vec2{25, 0});
    std::vector<UnitPtr> fallen;
    engine::Lifetime watching;
    // Each listener captures its own copy of the foe, because the temporary list this loop runs
    // over is gone when the deaths are announced.
    for (const CharacterPtr& foe : {near, far})
        foe->Observer().Listen(UnitEventName::Common::Die, &watching, [&fallen, foe] { fallen.push_back(foe); });
    Use("Kill All Enemy");
    // The foe created second, standing farther out, falls first. Comparing the whole list also
    // catches a foe that dies twice or not at all.
    EXPECT_EQ(fallen, (std::vector<UnitPtr>{far, near}));
    EXPECT_TRUE(BattleManager::EnemyList().empty());

    Use("Build All Building");
    Game::Step(5);
    // Buildings without an object are passed over; the others must have reached the highest level
    // for their own id.
    for (const BuildingPtr& building : BuildingService::AllBuildings())
        if (building->HasObject())
            EXPECT_EQ(building->Level(), BuildingService::GetLevelMaxBuilding(building->UnitId()))
                << building->UnitId();

    Use("Speed Game", {"2"});
    EXPECT_EQ(engine::Time::Scale(), 2);
    Use("Speed Game", {"fast"});
    EXPECT_EQ(engine::Time::Scale(), 2);
    // The time scale belongs to the engine and not to the battle, so the test sets it back to 1
    // before the teardown runs.
    engine::Time::SetScale(1);
}

TEST_F(CheatEntriesInBattle, AWaveIdMakesThatWaveTheNextDays) {
    StartArmed();
    BeginNight();
    // CountOf gives a reference to a running counter. Binding it by value would freeze both counts
    // at zero.
    const int& nights = CountOf(Battle::FinishNight);
    const int& days = CountOf(Battle::StartDay);
    Use("Cheat Wave", {"one"});
    // Adding the counts checks both at once: text that isn't a number ends no night and starts no
    // day.
    EXPECT_EQ(nights + days, 0);
    Use("Cheat Wave", {"1"});
    EXPECT_EQ(ModeService::CurrentWave(), 1);
    EXPECT_EQ(nights, 1);
    EXPECT_EQ(days, 1);
    // The later frames make sure that the day lasts and the night doesn't resume after the jump.
    Game::Step(5);
    EXPECT_FALSE(BattleManager::IsNight());
}

TEST_F(CheatEntriesInBattle, OneWinsAndAnythingElseLoses) {
    StartArmed();
    const int& wins = CountOf(Battle::Win);
    const int& losses = CountOf(Battle::Lose);
    Use("Cheat Win Lose", {"x"});
    EXPECT_EQ(wins + losses, 0);
    // Each verdict is checked against both counters, so an entry that announced a win and a loss
    // together would fail.
    Use("Cheat Win Lose", {"2"});
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
    Use("Cheat Win Lose", {"1"});
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 1);
    // Despite its name this call ends the battle. Its 0 is not 1, so it counts as a loss and the
    // total goes from 1 to 2.
    Cheat::RemoveAllItem(0);
    EXPECT_EQ(losses, 2) << "an old name of the same";
}

} // namespace
} // namespace test
