/*
 * Plays nights on stages whose waves the tests write themselves, and checks when enemies come,
 * what they are told to do, what a wave pays and when it ends. StartBattle takes the waves,
 * BeginNight starts the current one, and time is then advanced by waits or by stepping until a
 * condition holds. Results are read from the battle's services and from counted events.
 */
#include "battle/core/effects/effect.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprites.h"
#include "engine/scene/scene.h"
#include "meta/campaign/mode_service.h"
#include "support/battle_test.h"
#include "ui/windows/battle_pause.h"

namespace test {
namespace {

using namespace duskhold;
namespace Order = UnitEventName::CharacterEvent;

using Night = BattleTest;

// The entry has three enemies, an indicator time of 3 and an interval of 2, so they are due 3, 5
// and 7 seconds into the night. The checks fall just before and after: none at 2.9, one at 3.1,
// two at 6.9 and three at 7.1.
TEST_F(Night, AnEntryComesAfterItsIndicatorAndThenOneEveryInterval) {
    StartBattle(PlainStage, {{.enemies = {{11001, 1, 3, 0, 2, 3}}}});
    Game::Until("enemy_indicator");
    // A reference to a running count, so each later check reads the number as it is then.
    const int& spawned = CountOf(Battle::EnemySpawn);
    BeginNight();
    Game::Wait(2.9f);
    EXPECT_EQ(spawned, 0);
    EXPECT_TRUE(Game::IsPresent("enemy_indicator"));
    Game::Wait(0.2f);
    EXPECT_EQ(spawned, 1);
    EXPECT_FALSE(Game::IsPresent("enemy_indicator"));

    // The field is empty, but the wave is not over.
    Kill(BattleManager::EnemyList().front());
    Game::Wait(3.8f);
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(ModeService::CurrentWave(), 0);
    EXPECT_FALSE(BattleManager::IsSpawnEnemySuccess());
    Game::Wait(0.2f);
    EXPECT_EQ(spawned, 3);
    EXPECT_TRUE(BattleManager::IsSpawnEnemySuccess());
}

// A plain stage has no "shine" at all. On the lava stage it is there from the start, with alpha 0
// by day and alpha 1 once the camera's night has reached 1.
TEST_F(Night, LavaShinesThroughItAndOnlyThen) {
    StartBattle(PlainStage);
    EXPECT_FALSE(engine::Scene::Find("shine"));

    StartBattle(210001);
    const engine::Ref<engine::Object> shine = engine::Scene::Find("shine");
    ASSERT_TRUE(shine);
    const auto sprite = shine->Get<engine::Sprite>();
    EXPECT_TRUE(sprite->emissive);
    Game::Step(2);
    EXPECT_EQ(sprite->color.a, 0);
    BeginNight();
    ASSERT_TRUE(Game::StepUntil([] { return engine::Camera::Main()->night == 1; }, 5));
    // One more frame lets the sprite take over the value that the camera has just reached.
    Game::Step(1);
    EXPECT_EQ(sprite->color.a, 1);
}

// Three waves bring nobody: one has no entries, one an unknown enemy, one an unknown place. Each
// must still end by itself and pay its 5 silver, 15 in all. CurrentWave counts from 0, so after
// three waves it is 3 and the screen says 4/4.
TEST_F(Night, OneWithNobodyToFightStillEndsAndPays) {
    const SpawnDataConfig empty{.silverDropMax = 5};
    const SpawnDataConfig unknownEnemy{.silverDropMax = 5, .enemies = {{19999, 1, 2, 0, 0.5f, 0}}};
    const SpawnDataConfig unknownPlace{.silverDropMax = 5, .enemies = {{11001, 1, 2, 99, 0.5f, 0}}};
    StartBattle(PlainStage, {empty, unknownEnemy, unknownPlace, QuietWave()});
    const float before = EconomyInGameService::GetCoin();
    for (int wave = 1; wave <= 3; ++wave) {
        BeginNight();
        ASSERT_TRUE(Game::StepUntil([] { return !BattleManager::IsNight(); }, 6)) << wave;
        EXPECT_EQ(ModeService::CurrentWave(), wave);
    }
    EXPECT_EQ(EconomyInGameService::GetCoin(), before + 15);
    EXPECT_TRUE(Player::Sees("Wave 4/4"));
}

TEST_F(Night, EnemiesAreOrderedByTheirStateAndNotAtAllInAPause) {
    StartBattle(PlainStage, {QuietWave()});
    BeginNight();
    const CharacterPtr enemy = EnemyService::SpawnEnemy(11001, 1, Game::FindAll("location_1").at(0)->Position());
    // Sturdy enough to get past the hero.
    enemy->Stats().Health().SetStatBaseValue(1e5f);
    // Raising the base value comes first, so that the reset fills the health up to the new
    // maximum.
    enemy->ResetHealth();
    const engine::Lifetime listening;
    std::string order;
    const auto tell = [&](auto each) {
        // Every listener writes its event's name into the same string, so the last order of a
        // frame is the one that stays.
        enemy->Observer().Listen(each, &listening, [&order, each] { order = each.GetName().Text(); });
    };
    tell(Order::Idle);
    tell(Order::Channeling);
    tell(Order::Move);
    tell(Order::Attack);
    // Clears the string before the frame, so an empty result means that no order was given in it.
    const auto nextOrder = [&] {
        order.clear();
        Game::Step();
        return order;
    };

    Game::Wait(0.5f);
    EXPECT_EQ(nextOrder(), "Move");
    BattleBus().Emit(Battle::Paused);
    EXPECT_EQ(nextOrder(), "");
    BattleBus().Emit(Battle::UnPaused);
    const auto afflict = [&](EffectID kind) {
        const EffectPtr effect = EffectFactory::Get(kind);
        effect->SetDuration(1);
        EffectInGameService::AddEffect(effect, enemy);
    };
    afflict(EffectID::Channeling);
    EXPECT_EQ(nextOrder(), "Channeling");
    // The channeling effect still has most of its second left here, so this also shows that a stun
    // overrides it.
    afflict(EffectID::Stun);
    EXPECT_EQ(nextOrder(), "Idle");
    EXPECT_TRUE(Game::StepUntil([&] { return order == "Attack"; }, 60));
}

// Two health challenges add up to 1.5 times the usual health: 30% as the window says and 20% from
// the other, where multiplying would give 1.56. The entry with 99 is not in force. Silver falls by
// a fifth and keeps its fraction: 33 becomes 26.4.
TEST_F(Night, ChallengesStackOnEnemiesAndCutTheWavesSilver) {
    EditLevel(PlainStage, [](WorldMapConfig& level) {
        level.challengeConfigs = {{2, ChallengeId::HpUp},
                                  {3, ChallengeId::HpUp},
                                  {99, ChallengeId::AttackUp},
                                  {3, ChallengeId::SilverDropDown}};
    });
    StartBattle(PlainStage, {{.silverDropMax = 33, .enemies = {{11001, 1, 1, 0, 1, 0}}}, QuietWave()});
    Player::Tap("button_sources");
    Player::Tap("tab_challenges");
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_TRUE(Player::Sees("Enemies have 30% more health."));
    EXPECT_FALSE(Player::Sees("more damage"));
    Player::Back();
    Player::WaitUntilReady();

    const float silver = EconomyInGameService::GetCoin();
    BeginNight();
    ASSERT_TRUE(Game::StepUntil([] { return !BattleManager::EnemyList().empty(); }));
    // The usual health comes from the enemy's configuration, not from a spawned enemy, whose value
    // already includes the challenges.
    const float usual = EnemyService::GetStatConfig(11001, 1).ValueOr(RPGStatType::Health);
    EXPECT_FLOAT_EQ(BattleManager::EnemyList().front()->CurrentHealth(), usual * 1.5f);
    WinNight();
    EXPECT_FLOAT_EQ(EconomyInGameService::GetCoin(), silver + 26.4f);
}

} // namespace
} // namespace test
