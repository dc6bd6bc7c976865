// The adventure's battles: the mode that answers them, the way in for a ticket, and what winning, losing and going
// home do to the node map and to the campaign.
#include "battle/core/battle_manager.h"
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "core/text/localization.h"
#include "engine/draw/sprites.h"
#include "engine/scene/scene.h"
#include "meta/adventure/adventure_mode.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/world_map_service.h"
#include "platform/paths.h"
#include "support/battle_test.h"
#include "ui/theme/theme.h"
#include "ui/windows/ui_loader.h"
#include "ui/windows/window_bases.h"

#include <fstream>
#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;

/// A locked stage of the campaign whose map the adventure's battles borrow.
constexpr int Stage = 103005;

float Tickets() {
    return MoneyService::Balance(MoneyType::AdventureTicket);
}

/// The analytics reports of that name so far.
std::vector<std::string> Reports(std::string_view name) {
    // Each call opens the file again and reads from its start, so the result covers what has been
    // written by that moment. A file that cannot be opened gives an empty list.
    std::ifstream file(platform::Paths::DataFolder() / "analytics.jsonl");
    std::vector<std::string> found;
    for (std::string line; std::getline(file, line);)
        if (line.find(fmt::format(R"("name":"{}")", name)) != std::string::npos)
            found.push_back(line);
    return found;
}

/// Every battle slot fights `stage`, with waves of the case's choosing.
void UseLevel(std::vector<SpawnDataConfig> waves, int isHard = 0, int stage = Stage) {
    // Numbers start at 0 and follow the order of the list, whatever the caller put there: five
    // waves become 0 to 4. The waves are changed in this function's own copy, so OneGoblin stays
    // as it is.
    for (int number = 0; SpawnDataConfig & wave : waves)
        wave.waveNumber = number++;
    AdventureConfig level;
    level.stageId = stage;
    level.silverStart = 20;
    level.dataRounds = std::move(waves);
    level.isHard = isHard;
    ResLoader::Replace(AdventureModeCollection{{level}});
    // A hundred entries all name the same stage, so whichever of them a slot points at, its battle
    // is fought on `stage`.
    NodeTemplate battles{1};
    for (int index = 0; index < 100; ++index)
        battles.templates.push_back({stage});
    // Replace swaps the whole table, so the current groups are copied first and just the battle
    // group is exchanged. Without the copy the shrines and other kinds of slot would lose their
    // templates.
    AdventureNodeTemplateCollection templates{DataManager::AdventureNodeTemplates().dataGroups};
    std::erase_if(templates.dataGroups,
                  [](const auto& kind) { return kind.adventureSlotType == AdventureSlotTypes::Battle; });
    templates.dataGroups.push_back({AdventureSlotTypes::Battle, {battles}});
    ResLoader::Replace(std::move(templates));
    // Winning on `stage` pays 250 gold, the amount that the first case looks for on top of the
    // opening balance.
    ResLoader::Replace(AdventureStageRewardCollection{{{stage, {Reward::Money(MoneyType::Gold, 250)}}}});
}

/// Stands in for the adventure's screen.
struct NodeMapScreen final : ModalCommon {
    void OnAttach() override { container = Theme::Window(*this, "The climb"); }
};

const SpawnDataConfig OneGoblin{.silverDropMax = 5, .enemies = {{11001, 1, 1, 0, 1, 0}}};

// The cases call UseLevel before BootToAdventure, so the replaced tables are already in place when
// the home scene and the season come up.
class AdventureBattle : public BattleTest {
protected:
    static void BootToAdventure() {
        Game::BootToHome();
        ASSERT_TRUE(Game::StepUntil([] { return AdventureService::GetEventData().has_value(); }))
            << "the season comes with the remote configuration";
        ASSERT_TRUE(AdventureService::CanEnterAdventure());
    }
    /// The battle of slot 1 on the current row, from its play button.
    static void Enter() {
        // The selection has to come first, because StartBattle takes no arguments and enters the
        // slot chosen here.
        AdventureService::SelectSlot(AdventureService::GetHighestNode(), 1);
        ASSERT_TRUE(AdventureModeService::StartBattle());
        // StartBattle returns before the battle's scene is active, so the case steps the game
        // until the scene's name changes and then waits for it to accept input.
        ASSERT_TRUE(Game::StepUntil([] { return engine::Scene::ActiveName() == SceneConstant::Adventure; }));
        Player::WaitUntilReady();
    }

    engine::Lifetime listening;
};

TEST_F(AdventureBattle, AWinForATicketPassesTheRowOnceAndFightsAtTheCampaignsLevel) {
    UseLevel({OneGoblin});
    BootToAdventure();
    // Progress in the campaign lifts the enemies' level above 1. The table's goblin has level 1,
    // so without this step the case could not tell the campaign's level from the table's own.
    WorldMapService::SetStagePlayingAfterWinning(107001);
    const int level = WorldMapService::GetEnemyLevelMax();
    ASSERT_GT(level, 1);
    const float gold = MoneyService::Balance(MoneyType::Gold);
    int passed = 0;
    // Listening starts after the campaign win set up above, so that one is not counted and
    // `passed` holds what the adventure's battle raises.
    AppBus().Listen(PlayerWorldMap::PassedStage, &listening, [&] { ++passed; });

    Enter();
    EXPECT_FLOAT_EQ(Tickets(), 2);
    EXPECT_EQ(ModeService::GetModeType(), ModeType::Adventure);
    EXPECT_EQ(ModeService::CurrentStage(), Stage);
    EXPECT_TRUE(AdventureService::IsInAdventureMode());
    EXPECT_TRUE(Player::Sees(Localization::Get("common", "node") + " 2"));

    BeginNight();
    ASSERT_TRUE(Game::StepUntil([] { return !BattleManager::EnemyList().empty(); }));
    EXPECT_EQ(BattleManager::EnemyList().front()->Level(), level);
    // The level is raised for the spawned enemy alone. If it were written into the shared row, a
    // later battle would start from the raised value.
    EXPECT_EQ(DataManager::AdventureModes().GetAdventureConfig(Stage).dataRounds[0].enemies[0].enemyLevel, 1)
        << "the table keeps its own";
    WinNight();
    Game::Until("screen_victory", 3);
    // The battle was on row 2, slot 1: the highest node moves from 2 to 3, and row 2 remembers
    // slot 1 as the one passed through.
    EXPECT_EQ(AdventureService::GetHighestNode(), 3);
    EXPECT_EQ(AdventureService::GetPassThroughNode(2), 1);
    EXPECT_EQ(passed, 1);
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), gold + 250);
    EXPECT_FALSE(Player::Sees("Next")) << "no replay after a victory";
    ASSERT_EQ(Reports("battle_end").size(), 1u);
    EXPECT_THAT(Reports("battle_end")[0], testing::HasSubstr(R"("battle_type":"ADVENTURE")"));
    EXPECT_THAT(Reports("battle_end")[0], testing::HasSubstr(R"("mode":"adventure")"));

    // The win is recorded once however often the mode is asked.
    ModeService::SetStagePlayingAfterWinning(Stage);
    EXPECT_EQ(AdventureService::GetHighestNode(), 3);
    EXPECT_EQ(passed, 1);

    Player::Tap("screen_victory/home_btn");
    Game::Until("screen_main_menu");
    EXPECT_EQ(WorldMapService::GetStageStatus(Stage), StageStatus::Lock) << "the campaign knows nothing of it";
    // The mode type still reads Adventure on the main menu, so it cannot be used to tell whether a
    // battle is running.
    EXPECT_EQ(ModeService::GetModeType(), ModeType::Adventure);
}

/// The picture of the battle's ground.
std::string Ground() {
    // The first decor that has a sprite decides. With none the path is empty, and the comparison
    // in the case fails with a readable message.
    for (const engine::Ref<engine::Object>& decor : Game::FindAll("decor"))
        if (const auto sprite = decor->Get<engine::Sprite>())
            return std::string(sprite->picture.Path());
    return {};
}

TEST_F(AdventureBattle, IsFoughtInTheLandOfItsRegionUnderTheRegionsBanner) {
    // A map of the amber wood, fought on a step of the snowy heights.
    constexpr int autumnStage = 108005;
    UseLevel({OneGoblin}, 0, autumnStage);
    BootToAdventure();
    // This leaves row 20 as the highest, the row that Enter picks and whose number the victory
    // screen shows.
    DataPlayer::GetModule<PlayerAdventureMode>().SetPassNode(20, 1);
    // A guard for the checks below: the snowy ground and the text region_3 are right just as long
    // as this slot belongs to theme 3.
    ASSERT_EQ(DataManager::AdventureProgress().GetNodeConfig(20, 1).themeId, 3);
    Enter();
    EXPECT_EQ(Ground(), "Graphics/Grounds/world_1_map_8_snow");
    EXPECT_TRUE(Game::IsPresent("battle_banner"));
    const std::string region = Localization::Get("adventure", "region_3");
    EXPECT_TRUE(Player::Sees(region));
    BeginNight();
    ASSERT_TRUE(Game::StepUntil([] { return !BattleManager::EnemyList().empty(); }));
    WinNight();
    Game::Until("screen_victory", 3);
    EXPECT_TRUE(Player::Sees(region + " · " + Localization::Get("common", "node") + " 20"));
    EXPECT_TRUE(Player::Sees(Localization::Get("adventure", "to_the_climb")));

    // The campaign's battle on the same map keeps the map's own land and its plain titles.
    Player::Tap("screen_victory/home_btn");
    Game::Until("screen_main_menu");
    RunScript(fmt::format("battle {}", autumnStage));
    EXPECT_EQ(Ground(), "Graphics/Grounds/world_1_map_8");
    EXPECT_FALSE(Game::IsPresent("battle_banner"));
}

TEST_F(AdventureBattle, ALossOrTheWayHomeLeavesTheRowAndTheCampaignAsTheyWere) {
    UseLevel({{.enemies = {{11001, 1, 50, 0, 0.5f, 0}}}});
    BootToAdventure();
    // Registered under the key of the adventure's screen, so that the way home from the pause
    // window has something to open. The case waits for that same key.
    UILoader::Register<NodeMapScreen>(ModalKey::ScreenAdventureMode);
    Enter();
    BeginNight();
    Game::Wait(1);
    Kill(BattleManager::MainBuilding());
    Game::Until("screen_lose");
    EXPECT_EQ(AdventureService::GetHighestNode(), 2);
    EXPECT_FLOAT_EQ(Tickets(), 2) << "the ticket stays spent";

    // A replay runs in a scene of the same name, so the name cannot show that the new battle has
    // begun. The battle's id can, and it must be read before the tap.
    const std::string lostBattle = BattleManager::BattleId();
    Player::Tap("replay_btn");
    ASSERT_TRUE(Game::StepUntil([&] { return BattleManager::BattleId() != lostBattle; }));
    Player::WaitUntilReady();
    EXPECT_EQ(engine::Scene::ActiveName(), SceneConstant::Adventure);
    EXPECT_FLOAT_EQ(Tickets(), 1) << "a replay pays again";

    Player::Tap("button_pause");
    Game::Until("screen_pause_ingame");
    Player::Tap("screen_pause_ingame/home_btn");
    Game::Until(ModalKey::ScreenAdventureMode);
    EXPECT_FALSE(AdventureService::IsInAdventureMode()) << "back on the node map";
    EXPECT_EQ(WorldMapService::GetStageStatus(Stage), StageStatus::Lock) << "going home is no loss of the campaign";
    EXPECT_EQ(AdventureService::GetHighestNode(), 2);
    // Two battles were started by now, the first and its replay, yet there is one report.
    EXPECT_EQ(Reports("play_first_adventure").size(), 1u) << "for the first battle only";
}

TEST_F(AdventureBattle, AnEntryThatCannotBePaidOrChosenStartsNothing) {
    UseLevel({OneGoblin});
    BootToAdventure();
    MoneyService::SetOne(MoneyType::AdventureTicket, 0);
    // Gems can pay for an entry when tickets run out, as the end of this case shows, so both
    // balances must be empty for the entry to be refused.
    MoneyService::SetOne(MoneyType::Gem, 0);
    AdventureService::SelectSlot(2, 1);
    EXPECT_FALSE(AdventureModeService::StartBattle());
    AdventureService::SelectSlot(3, 1);
    // With tickets in hand again the refusal can come just from the row: the player stands on 2
    // and has chosen 3.
    MoneyService::SetOne(MoneyType::AdventureTicket, 3);
    EXPECT_FALSE(AdventureModeService::CanStartBattle()) << "a row not reached";
    EXPECT_FALSE(AdventureModeService::StartBattle());
    // Starting a battle takes some frames to change the scene, so a wrongly started one gets a
    // second to show itself before the scene and the tickets are checked.
    Game::Wait(1);
    EXPECT_FLOAT_EQ(Tickets(), 3);
    EXPECT_TRUE(SceneConstant::IsInHomeScene());

    MoneyService::SetOne(MoneyType::AdventureTicket, 0);
    MoneyService::SetOne(MoneyType::Gem, 100);
    Enter();
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gem),
                    100.f - static_cast<float>(DataManager::AdventureCommonConfigs().gemEnterDungeonPrice));
}

TEST(AdventureMode, CountsItsWavesAndTakesThePowerOfTheStagesDifficulty) {
    UseLevel({OneGoblin, OneGoblin, OneGoblin, OneGoblin, OneGoblin}, 1);
    // The first row is the power of a normal stage and the second that of a hard one: isHard 1
    // gives 3 and 4 below, and isHard 0 gives 1.5 at the end.
    ResLoader::Replace(AdventurePowerStageCollection{{{.statAtk = 1.5f, .statHp = 2}, {.statAtk = 3, .statHp = 4}}});
    const std::unique_ptr<IModeGamePlay> mode = AdventureModeService::MakeMode();
    EXPECT_EQ(mode->GetModeType(), ModeType::Adventure);
    // Five waves are numbered 0 to 4, so the mode answers 5 and the stage's config 4. Code that
    // compares a wave's number with the mode's answer must allow for this difference of one.
    EXPECT_EQ(mode->GetMaxWave(), 5) << "a count";
    EXPECT_EQ(mode->GetCurrentWorldMapConfig().GetMaxWave(), 4) << "the number of the last";
    mode->SetWave(3);
    EXPECT_FALSE(mode->IsMaxWave());
    // From wave 3 one step leads to 4, the number of the last of the five waves, and that is where
    // IsMaxWave turns true.
    mode->AddWaveWithNoEvent();
    EXPECT_TRUE(mode->IsMaxWave());
    EXPECT_EQ(mode->GetSpawnDataByWave().waveNumber, 4);
    mode->SetWave(9);
    EXPECT_EQ(mode->GetSpawnDataByWave().waveNumber, 4) << "past the end, the last";
    EXPECT_FLOAT_EQ(mode->EnemyAtkStatBonusBase(), 3) << "the stage is hard, whatever its slot shows";
    EXPECT_FLOAT_EQ(mode->EnemyHpStatBonusBase(), 4);
    EXPECT_TRUE(mode->GetWaveBonusReward(Stage, 1).empty());
    EXPECT_EQ(mode->ModeName(), "adventure");
    AdventureService::SelectSlot(7, 0);
    EXPECT_EQ(mode->GetStageBattleResult(Stage), Localization::Get("common", "node") + " 7");
    EXPECT_TRUE(mode->GetMapBattleResult(3).empty());

    // The mode was made before this replacement and still answers with the new table, so it looks
    // its level up when asked and keeps no copy.
    UseLevel({OneGoblin}, 0);
    EXPECT_FLOAT_EQ(mode->EnemyAtkStatBonusBase(), 1.5f);
}

} // namespace
} // namespace test
