#include "allies_battle.h"
#include "battle/allies/troops/special_troops.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "meta/perks/hero_summon_perks.h"

namespace test {
namespace {

using namespace duskhold;
using namespace UnitEventName;

using Troops = AlliesBattle;

engine::Vec2 FarFromTheHero() {
    return Game::FindAll("location_1").at(0)->Position();
}

TEST_F(Troops, TheFrostGiantsSlowComesOffAllWhenItsAuraEnds) {
    StartArmed();
    BeginNight();
    const engine::Vec2 at = FarFromTheHero();
    const std::vector<CharacterPtr> foes = {Foe(at), Foe(at + engine::Vec2{0.5f, 0.5f}),
                                            Foe(at + engine::Vec2{0.5f, -0.5f})};
    // Spawned by night, as a respawn is, it starts its aura at once.
    const CharacterPtr giant = BattleManager::SpawnAlly(21005, at - engine::Vec2{1.5f, 0});
    const auto slowed = [&] {
        return std::ranges::count_if(foes, [](const CharacterPtr& foe) {
            return !foe->Stats().GetStatModifiers(RPGStatType::MoveSpeed).empty();
        });
    };
    ASSERT_TRUE(Game::StepUntil([&] { return slowed() == 3; }, 5));
    Kill(giant);
    Game::Step(1);
    EXPECT_EQ(slowed(), 0);
}

TEST_F(Troops, RecoverAtTheRateThatTheyHaveNow) {
    StartArmed();
    BeginNight();
    const CharacterPtr troop = BattleManager::SpawnAlly(21001, FarFromTheHero());
    ASSERT_EQ(troop->GetStat(RPGStatType::HealthRegen), 0);
    // As a perk gives it when the troop comes out.
    BattleManager::BonusStats(troop, RPGStatType::HealthRegen, U::GetRpgStatModifier(RPGStatModType::TotalAdd, 0.05f));
    troop->HealthChange(-troop->MaxHealth() / 2);
    const float wounded = troop->CurrentHealth();
    Game::Wait(2.05f);
    EXPECT_FLOAT_EQ(troop->CurrentHealth(), wounded + 2 * 0.05f * troop->MaxHealth());
}

TEST_F(Troops, SpidersShareThePerksListAndLoseNothingOfItWhenOneFalls) {
    StartArmed();
    BeginNight();
    const engine::Vec2 at = FarFromTheHero();
    const CharacterPtr first = BattleManager::SpawnAlly(23001, at - engine::Vec2{3, 0});
    const CharacterPtr second = BattleManager::SpawnAlly(23001, at - engine::Vec2{3, 1});
    const UnitList prey = {Foe(at), Foe(at + engine::Vec2{0, 1})};
    for (const CharacterPtr& spider : {first, second})
        spider->Observer().Emit(PerkEvent::Perk4006RareActive, prey);
    EXPECT_EQ(first->GetDetectTarget(), prey[0]);
    Kill(first);
    Game::Wait(2);
    ASSERT_FALSE(first->GetUnit().Owner().IsActive());
    EXPECT_EQ(second->GetDetectTarget(), prey[0]);
    Kill(prey[0]);
    EXPECT_EQ(second->GetDetectTarget(), prey[1]);
}

TEST_F(Troops, TheStaffShootsPastTheFallenAndListsEachOnce) {
    StartArmed(1004);
    BeginNight();
    const UnitPtr hero = BattleManager::MainHero();
    const std::vector<CharacterPtr> foes = {Foe(hero->Position() + engine::Vec2{2, 0}),
                                            Foe(hero->Position() + engine::Vec2{2.5f, 0.5f})};
    const std::vector<Blow>& blows = BlowsOf(hero);
    ASSERT_TRUE(Game::StepUntil([&] { return !blows.empty(); }, 4));
    // Each attack shoots the first that it has not yet shot, so the second is never reached while the first stands.
    EXPECT_EQ(Struck(blows), 1u);
    EXPECT_EQ(blows.front().defenderId, foes[0]->UniqueId());
    // A new night draws the circle anew, and those in it are not listed twice.
    BattleBus().Emit(Battle::StartNight);
    Kill(foes[0]);
    const std::size_t start = blows.size();
    Game::Wait(2);
    const std::vector<Blow> later(blows.begin() + static_cast<std::ptrdiff_t>(start), blows.end());
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(Struck(later), 1u);
    EXPECT_EQ(later.front().defenderId, foes[1]->UniqueId());
}

TEST_F(Troops, AHeroLikeTroopTakesItsWeaponWithItWhenItGoes) {
    StartArmed();
    BeginNight();
    const engine::Vec2 at = FarFromTheHero();
    const auto weapons = [](const CharacterPtr& troop) {
        return troop->GetUnit().Owner().GetAllInChildren<WeaponAnimator>(engine::Search::IncludeInactive).size();
    };
    for (const int id : {SpecialTroopId, 23004}) {
        const CharacterPtr first = BattleManager::SpawnAlly(id, at);
        Game::Wait(0.2f);
        ASSERT_EQ(weapons(first), 1u) << id;
        Kill(first);
        Game::Wait(2);
        ASSERT_FALSE(first->GetUnit().Owner().IsActive()) << id;
        // In the pool it holds no weapon that could still act on the unit of its next life.
        EXPECT_EQ(weapons(first), 0u) << id;
        const CharacterPtr second = BattleManager::SpawnAlly(id, at);
        EXPECT_EQ(&second->GetUnit(), &first->GetUnit()) << id;
        Game::Wait(0.2f);
        EXPECT_EQ(weapons(second), 1u) << id;
    }
}

TEST_F(Troops, TheStaffLetsItsZonesGoQuietlyWhenTheGameEndsAtNight) {
    StartArmed(1004);
    // Its sanctuary and its circle stand round the hero, among troops and enemies, when the window closes.
    RunScript(R"(walk slot_31001_0
tap build_btn
wait 1
tap button_go_night
wait 2
enemies 11006 11006 11001 11001 11001 11002
wait 1.2
tap button_action
wait 3)");
}

} // namespace
} // namespace test
