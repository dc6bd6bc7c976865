/*
 * Follows a battle to its end, by victory, defeat or leaving, and checks what is recorded, paid,
 * charged and shown. Most tests play a short battle on a stage with waves of their own, tap
 * through the windows that follow and compare balances and stage states with values taken
 * beforehand. A new battle is recognised by a changed battle id. OtherMode stands in for a mode
 * outside the campaign, to show which effects belong to the campaign alone. The last tests start
 * from the home screen and cover the window that comes before a battle.
 */
#include "battle/core/battle_manager.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/stage/challenge_service.h"
#include "core/economy/money_service.h"
#include "core/player/data_player.h"
#include "core/sources/source.h"
#include "engine/data/assets.h"
#include "engine/ui/controls.h"
#include "engine/ui/views.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/result_service.h"
#include "meta/campaign/reward_bonus_service.h"
#include "meta/campaign/world_map_service.h"
#include "platform/backend.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "support/battle_test.h"
#include "support/scratch.h"
#include "tutorial/tutorial_container.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <filesystem>
#include <fstream>

namespace test {
namespace {

using namespace duskhold;

using Outcome = BattleTest;

// A single enemy, so the night is won as soon as it falls, for 5 silver.
const SpawnDataConfig OneGoblin{.silverDropMax = 5, .enemies = {{11001, 1, 1, 0, 1, 0}}};

// After the win, further events for a won wave and a lost night are sent. Neither may pay again,
// count again or open the defeat screen, and the progress must belong to the stage that was
// played.
TEST_F(Outcome, AVictoryIsDecidedOnceAndRecordsTheStageThatWasPlayed) {
    // Gives the following stage an enemy that this battle lacks. Winning moves the current stage
    // on to it, so a record made from the current stage too late would list 19004 as met.
    EditLevel(PlainStage + 1, [](WorldMapConfig& next) { next.dataRounds[0].enemies[0].enemyId = 19004; });
    StartBattle(PlainStage, {OneGoblin});
    // The least gold to expect: the balance before the battle plus the gold among the previewed
    // bonus rewards. Other rewards may add more, so the check below asks for at least this much.
    float gold = MoneyService::Balance(MoneyType::Gold);
    for (const Reward& reward : StageRewardBonusService::GetBonusRewardPreview(PlainStage))
        gold += reward.Is(MoneyType::Gold) ? reward.resNumber : 0;
    const int& wins = CountOf(Battle::Win);
    BeginNight();
    WinNight();

    const float silver = EconomyInGameService::GetCoin();
    // By now the battle is decided, and the silver has been noted just before, so a second payment
    // would show up in the balance.
    BattleBus().Emit(Battle::WinWave);
    BattleBus().Emit(Battle::LoseInNight);
    Game::Wait(1);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(EconomyInGameService::GetCoin(), silver);
    EXPECT_FALSE(Game::IsPresent("screen_lose"));
    EXPECT_FALSE(Game::IsPresent("enemy_indicator"));
    EXPECT_TRUE(Player::Sees("Wave 1/1"));
    // The rewards stand under their headings, and no tag on a tile says it again.
    EXPECT_TRUE(Player::Sees("The spoils of a first victory") && Player::Sees("Wave bonus"));
    EXPECT_FALSE(Player::Sees("First win") || Player::Sees("Bonus"));
    EXPECT_GE(MoneyService::Balance(MoneyType::Gold), gold);

    Player::Tap("screen_victory/home_btn");
    Game::Until("screen_main_menu");
    EXPECT_EQ(WorldMapService::GetStageStatus(PlainStage), StageStatus::Passed);
    EXPECT_EQ(WorldMapService::CurrentStage(), PlainStage + 1);
    EXPECT_TRUE(WorldMapService::IsMetEnemy(11001));
    EXPECT_FALSE(WorldMapService::IsMetEnemy(19004));
}

TEST_F(Outcome, AVictoryLeadsOnToTheStageThatItOpenedForItsStamina) {
    StartBattle(PlainStage, {OneGoblin});
    BeginNight();
    WinNight();
    Game::Until("screen_victory", 3);
    Game::Wait(1);
    EXPECT_TRUE(Player::Sees("Next"));
    // Read after the victory and before the tap, so the difference is the price of the next battle
    // alone.
    const float stamina = MoneyService::Balance(MoneyType::Stamina);
    // Kept as a copy, since it is compared with the id of the battle that replaces this one.
    const std::string wonBattle = BattleManager::BattleId();
    // After this win the button is labelled Next, and tapping it starts the stage that was opened,
    // not the same one again.
    Player::Tap("screen_victory/replay_btn");
    ASSERT_TRUE(Game::StepUntil([&] { return BattleManager::BattleId() != wonBattle; }));
    Player::WaitUntilReady();
    EXPECT_EQ(ModeService::CurrentStage(), PlainStage + 1);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), stamina - MoneyService::GetCampaignStamina());
    EXPECT_EQ(WorldMapService::GetStageStatus(PlainStage), StageStatus::Passed);
}

// The pause is tapped once the last enemy is gone but before the victory screen is up. The victory
// must still arrive, close the pause window and leave time running at its normal rate.
TEST_F(Outcome, AVictoryBehindThePauseWindowTakesItsPlace) {
    StartBattle(PlainStage, {OneGoblin});
    BeginNight();
    ASSERT_TRUE(Game::StepUntil([] { return !BattleManager::EnemyList().empty(); }));
    Kill(BattleManager::EnemyList().front());
    ASSERT_TRUE(Game::StepUntil([] { return BattleManager::EnemyList().empty(); }));
    Player::Tap("button_pause");
    Game::Until("screen_victory", 3);
    EXPECT_FALSE(Game::IsPresent("screen_pause_ingame"));
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(Outcome, ADefeatStopsTheSpawningAndItsReplayCostsStamina) {
    // Fifty enemies at half a second apart take about 25 seconds to appear, so nearly all are
    // still to come when the castle falls.
    StartBattle(PlainStage, {{.enemies = {{11001, 1, 50, 0, 0.5f, 0}}}});
    BeginNight();
    Game::Wait(1);
    Kill(BattleManager::MainBuilding());
    Game::Until("screen_lose");
    // Three seconds would bring about six more enemies, so an empty field afterwards means that
    // the spawning has stopped.
    Game::Wait(3);
    EXPECT_TRUE(BattleManager::EnemyList().empty());

    const float stamina = MoneyService::Balance(MoneyType::Stamina);
    const std::string lostBattle = BattleManager::BattleId();
    Player::Tap("replay_btn");
    ASSERT_TRUE(Game::StepUntil([&] { return BattleManager::BattleId() != lostBattle; }));
    Player::WaitUntilReady();
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), stamina - MoneyService::GetCampaignStamina());
    // The replay must start from scratch: the stage is open but not passed, silver is back at its
    // starting amount, the castle is at level 0 and it is day.
    EXPECT_EQ(WorldMapService::GetStageStatus(PlainStage), StageStatus::Open);
    EXPECT_EQ(EconomyInGameService::GetCoin(), ModeService::GetCurrentWorldMapConfig().SilverStart());
    EXPECT_EQ(BattleManager::MainBuilding()->Level(), 0);
    EXPECT_FALSE(BattleManager::IsNight());
}

// The same two-wave battle is lost twice, each time after winning the first wave. The bonus for
// that wave is shown after the first defeat and not after the second.
TEST_F(Outcome, AWaveBonusIsStoredAsTakenAtOnceAndNeverPaidTwice) {
    StartBattle(PlainStage, {OneGoblin, QuietWave()});
    for (const bool isFirstDefeat : {true, false}) {
        SCOPED_TRACE(isFirstDefeat ? "first defeat" : "second defeat");
        BeginNight();
        WinNight();
        BeginNight();
        Kill(BattleManager::MainBuilding());
        Game::Until("screen_lose", 3);
        // A single frame after the defeat screen appears, the stored record must already mark the
        // wave as received. It may not depend on the player staying to see the rewards.
        Game::Step();
        EXPECT_THAT(platform::Preferences::GetString("PlayerWorldMap"),
                    testing::HasSubstr(R"("wavePassedReceivedDict":{"1":true})"));
        Game::Wait(2);
        EXPECT_EQ(Player::Sees("Wave bonus"), isFirstDefeat);
        // The second round needs a battle of its own, so the replay is started here. After the
        // second defeat the test is done.
        if (isFirstDefeat) {
            const std::string lostBattle = BattleManager::BattleId();
            Player::Tap("replay_btn");
            ASSERT_TRUE(Game::StepUntil([&] { return BattleManager::BattleId() != lostBattle; }));
            Player::WaitUntilReady();
        }
    }
}

// The test writes a bonus table of 100 gold and one campaign star for losing wave 0. The gold is
// 100, doubled to 200 by the CoinX2 item, and paid once more for the video, which makes 400. The
// star is paid once.
TEST_F(Outcome, AVideoPaysTheRewardsAgainButNeverCampaignStars) {
    // A table is read once, so the game keeps this one.
    engine::Assets::SetRoot(ScratchFolder());
    const std::filesystem::path table = engine::Assets::FileOf(WaveLoseRewardBonusCollection::file, ".json");
    std::filesystem::create_directories(table.parent_path());
    // The stream is a temporary, so it is closed and its text is written out at the end of this
    // statement, before the table is read.
    std::ofstream(table) << R"({"dataGroups": [{"stage": 101002, "results": [{"wave": 0, "rewards": [
        {"resId": 0, "resNumber": 100}, {"resId": 13, "resNumber": 1}]}]}]})";
    // Asking for the reward is what loads the table, so it has to happen while the root still
    // points to the scratch folder. The root is set back afterwards for all other data.
    ASSERT_EQ(WaveLoseRewardBonusService::GetBonusReward(PlainStage, 0).size(), 2u);
    engine::Assets::SetRoot(platform::Paths::ShippedData());

    StartBattle(PlainStage, {QuietWave()});
    MoneyService::AddOne(MoneyType::CoinX2, 1);
    const float gold = MoneyService::Balance(MoneyType::Gold);
    BeginNight();
    Kill(BattleManager::MainBuilding());
    RunScript("until screen_lose");
    EXPECT_EQ(ResultService::VideoOffer().size(), 1u) << "the gold, without the star";
    RunScript("tap ads_btn\n wait 6\n tap collect_btn\n until screen_show_reward\n absent ads_btn");
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), gold + 400);
    EXPECT_EQ(MoneyService::Balance(MoneyType::CampaignStar), 1);
    EXPECT_TRUE(ResultService::VideoOffer().empty());
    // The offer is used up, so a further request must return false and leave its callback
    // uncalled.
    EXPECT_FALSE(ResultService::DoubleByVideo([](const std::vector<Reward>&) { ADD_FAILURE() << "paid twice"; }));
}

// Leaves in the second night through the pause window, then sends a won wave. One report must have
// been made, and no victory screen may follow.
TEST_F(Outcome, GoingHomeIsReportedOnceAndNoResultFollows) {
    using Report = std::map<std::string, platform::Backend::Value>;
    // Static because a local struct cannot use the automatic variables of the function around it.
    static std::vector<Report> reports;
    // Overrides LogEvent and keeps the parameters of "battle_end" alone, so other events do not
    // disturb the count.
    struct Recorder final : platform::Backend {
        void LogEvent(const std::string& name, const Parameters& parameters) override {
            if (name == "battle_end")
                reports.emplace_back(parameters.begin(), parameters.end());
        }
    };
    platform::ReplaceBackend(std::make_unique<Recorder>());
    StartBattle(1010021, {{}, QuietWave()});
    BeginNight();
    WinNight();
    BeginNight();
    const UnitPtr castle = BattleManager::MainBuilding();
    // A quarter of the castle's health is left, which is where the 0.25 in the expected report
    // comes from.
    castle->SetCurrentHealth(castle->MaxHealth() / 4);
    RunScript("tap button_pause\n tap home_btn");
    BattleBus().Emit(Battle::WinWave);
    RunScript("until screen_main_menu\n absent screen_victory");

    ASSERT_EQ(reports.size(), 1u);
    // Lists just the fields under test, and others in the report are ignored. A field missing from
    // the report is created empty by the lookup and fails the comparison.
    const Report expected{{"win", 2}, {"battle_info_id", 10201}, {"mode", "hard"}, {"boss_remaining_hp", 0.25}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(reports[0][field], value) << field;
    EXPECT_EQ(WorldMapService::GetStageStatus(1010021), StageStatus::Open);
}

/// The campaign under another mode's name, as a mode of its own would run a battle.
class OtherMode final : public IModeGamePlay {
public:
    // This is what sets the mode apart. Stage, waves, map and cost are passed on to a campaign
    // object, so a battle runs on the same data.
    ModeType GetModeType() const override { return ModeType::Adventure; }
    std::string ModeName() const override { return campaign->ModeName(); }
    int CurrentStage() const override { return campaign->CurrentStage(); }
    const IMapConfig& GetCurrentWorldMapConfig() const override { return campaign->GetCurrentWorldMapConfig(); }
    bool CanShowStory() const override { return false; }
    bool CanShowTut() const override { return false; }
    // Both enemy bonuses are a fixed 1 and are not taken from the campaign.
    float EnemyAtkStatBonusBase() const override { return 1; }
    float EnemyHpStatBonusBase() const override { return 1; }
    int CurrentWave() const override { return campaign->CurrentWave(); }
    int GetMaxWave() const override { return campaign->GetMaxWave(); }
    int MaximumWave() const override { return campaign->MaximumWave(); }
    void SetMaximumWave(int count) override { campaign->SetMaximumWave(count); }
    bool IsMaxWave() const override { return campaign->IsMaxWave(); }
    const SpawnDataConfig& GetSpawnDataByWave() const override { return campaign->GetSpawnDataByWave(); }
    void ResetInBattle() override { campaign->ResetInBattle(); }
    void AddWave() override { campaign->AddWave(); }
    void AddWaveWithNoEvent() override { campaign->AddWaveWithNoEvent(); }
    void SetWave(int wave) override { campaign->SetWave(wave); }
    // Results are dropped here and the bonus lists below are empty, so this mode itself neither
    // records a win or loss nor grants rewards for one.
    void SetStagePlayingAfterWinning(int) override {}
    void SetStagePlayingAfterLost(int) override {}
    int ClearTime(int) const override { return 0; }
    std::vector<Reward> GetMapBonusReward(int) const override { return {}; }
    std::vector<Reward> GetWaveBonusReward(int, int) override { return {}; }
    std::vector<Reward> GetWaveLoseBonusReward(int, int) const override { return {}; }
    Resource GetRequireCost() const override { return campaign->GetRequireCost(); }
    void Replay(Resource) override {}
    std::string GetFullLocalize(int stage) const override { return campaign->GetFullLocalize(stage); }
    std::string GetStageBattleResult(int stageId) const override { return campaign->GetStageBattleResult(stageId); }
    std::string GetMapBattleResult(int mapId) const override { return campaign->GetMapBattleResult(mapId); }

private:
    // Owned by this object and made apart from the mode in service, so replacing that one does not
    // destroy it.
    std::unique_ptr<IModeGamePlay> campaign = ModeService::MakeModeGamePlay(ModeType::Campaign);
};

// The same battle is left twice, first as a campaign battle and then under OtherMode. Only the
// first may change the stage's state.
TEST_F(Outcome, OnlyACampaignBattleLeftUnwonCountsAsPlayedInTheCampaign) {
    StartBattle(PlainStage, {QuietWave()});
    for (const bool isCampaign : {true, false}) {
        SCOPED_TRACE(isCampaign ? "campaign" : "another mode");
        if (!isCampaign)
            Battlefield::Start(PlainStage);
        if (!isCampaign)
            ModeService::SetModeGamePlay(std::make_unique<OtherMode>());
        // Set to Lock while the battle is under way, so that finding it Open afterwards can only
        // come from leaving.
        WorldMapService::AddStageInfo(PlainStage, StageStatus::Lock);
        RunScript("tap button_pause\n tap home_btn\n until screen_main_menu");
        EXPECT_EQ(WorldMapService::GetStageStatus(PlainStage), isCampaign ? StageStatus::Open : StageStatus::Lock);
    }
}

// The stage lists two challenges in the campaign. Once the mode is swapped, Init must rebuild the
// list as empty and not leave the old entries standing.
TEST_F(Outcome, OnlyACampaignBattleHasChallenges) {
    StartBattle(1010022, {QuietWave()});
    // A missing list counts as no challenges, so both ways of having none give 0.
    const auto challenges = [] {
        const auto* list = SourceService::GetSourceListWithType(SourceType::Challenge);
        return list ? list->size() : 0;
    };
    EXPECT_EQ(challenges(), 2u);
    ModeService::SetModeGamePlay(std::make_unique<OtherMode>());
    ChallengeService::Init();
    EXPECT_EQ(challenges(), 0u);
}

// The battle's start and a further loading event can both ask for the tutorial, yet its first step
// may be requested once. Other steps are allowed, as the count looks at welcome_first alone.
TEST_F(Outcome, TheFirstBattlesTutorialIsAskedOnceForItsStep) {
    Game::Boot();
    std::vector<TutorialStep> shown;
    const engine::Lifetime listening;
    // Listening starts before the battle does, or a request made during the start would be missed.
    AppBus().Listen(TutorialContainer::ShowTutorial, &listening, [&](TutorialStep step) { shown.push_back(step); });
    Battlefield::Start(PlainStage);
    AppBus().Emit(SceneLoadAsync::ShowLoading);
    EXPECT_EQ(std::ranges::count(shown, TutorialStep::welcome_first), 1);
    EXPECT_EQ(TutorialContainer::CurrentLocation(), Location::Campaign1);
}

// Leaving through the pause window must work for a stage number that has no map, instead of
// trapping the player in it.
TEST_F(Outcome, AStageWithoutAMapCanStillBeLeft) {
    StartBattle(101099);
    Player::Tap("button_pause");
    Player::Tap("home_btn");
    Game::Until("screen_main_menu");
}

TEST_F(Outcome, TheWindowBeforeABattleOffersTheHardestDifficultyAndNeedsTheStamina) {
    Game::BootToHome();
    WorldMapService::AddStageInfo(FirstStage, StageStatus::Passed);
    WorldMapService::SetStagePlaying(FirstStage);
    // With Hard not yet passed, the nightmare tab answers with the text about it, and the current
    // stage is 1010011.
    RunScript("open screen_pre_battle\n tap tab_nightmare\n text Passed Hard");
    EXPECT_EQ(WorldMapService::CurrentStage(), 1010011);

    const auto cost = static_cast<float>(MoneyService::GetCampaignStamina());
    // One stamina short of the cost. The tap must leave the player at home for the two seconds
    // waited and take nothing from the balance.
    MoneyService::SetOne(MoneyType::Stamina, cost - 1);
    RunScript("tap tab_easy\n tap button_pre_battle\n wait 2\n expect HomeScene");
    EXPECT_EQ(WorldMapService::CurrentStage(), FirstStage);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), cost - 1);
}

// The campaign starts its battles and takes their stamina, not the window that asks: a second start while the first
// is under way pays nothing.
TEST_F(Outcome, TheCampaignTakesTheStaminaOfABattleOnceWhoeverAsksForItTwice) {
    Game::BootToHome();
    WorldMapService::AddStageInfo(FirstStage, StageStatus::Passed);
    WorldMapService::AddStageInfo(FirstStage + 1, StageStatus::Open);
    WorldMapService::SetStagePlaying(FirstStage + 1);
    RunScript("open screen_pre_battle");
    const float stamina = MoneyService::Balance(MoneyType::Stamina);
    // Both calls come without a frame between them, so the second arrives while the first start is
    // still under way.
    ModeService::StartCampaignBattle();
    ModeService::StartCampaignBattle();
    RunScript("until BattleScene");
    Player::WaitUntilReady();
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), stamina - MoneyService::GetCampaignStamina());
    EXPECT_EQ(ModeService::GetModeType(), ModeType::Campaign);
    EXPECT_EQ(ModeService::CurrentStage(), FirstStage + 1);
}

// The easy stage has passed wave 2 and the hard one wave 1. The list must show 1 when the window
// opens on hard, and 2 after a tap on the easy tab.
TEST_F(Outcome, TheWaveListBeforeABattleShowsTheFurthestWaveOfEachDifficultyAsItIsPicked) {
    Game::BootToHome();
    auto& record = DataPlayer::GetModule<PlayerWorldMap>();
    record.AddStageInfo(FirstStage, StageStatus::Passed);
    record.UpdateWavePassed(FirstStage, 2);
    const int hard = WorldMapService::StageDifficultyId(FirstStage, Difficulty::Hard);
    record.AddStageInfo(hard, StageStatus::Open);
    record.UpdateWavePassed(hard, 1);
    WorldMapService::SetStagePlaying(FirstStage);
    // The rewards must reach beyond wave 2, so that the 2 expected below is the recorded progress
    // and not the end of the list.
    ASSERT_GT(WaveRewardBonusService::GetWaveMaxReward(FirstStage), 2);

    // Goes from the list to its slider to the label on it, and gives no value if one of them is
    // missing. An unfilled list can thus be told from one that shows a number.
    const auto progress = [] {
        const auto lists = Game::FindAll("wave_rewards");
        const auto slider = lists.empty() ? nullptr : lists.front()->GetInChildren<engine::Slider>();
        const auto text = slider ? slider->Owner().GetInChildren<engine::Label>() : nullptr;
        return text ? std::optional(text->GetText()) : std::nullopt;
    };
    UILoader::ShowModal(ModalKey::PreBattle);
    Game::Until(ModalKey::PreBattle);
    // Checked as soon as the window is present. The list is filled a moment later, within the 0.6
    // seconds waited next.
    EXPECT_EQ(progress(), std::nullopt) << "filled before it has been shown for a moment";
    Game::Wait(0.6f);
    EXPECT_EQ(progress(), "1") << "opened on the hardest difficulty open";
    RunScript("tap tab_easy");
    EXPECT_EQ(progress(), "2");
}

} // namespace
} // namespace test
