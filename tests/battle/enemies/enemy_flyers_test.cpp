#include "../allies/allies_battle.h"

namespace test {
namespace {

using namespace duskhold;
using engine::Vec2;

using Flyers = AlliesBattle;

constexpr int Bat = 13001, Archer = 22001, Swordsman = 21001;

bool Hits(const std::vector<AlliesBattle::Blow>& blows, const UnitPtr& foe) {
    return std::ranges::count(blows, foe->UniqueId(), &AlliesBattle::Blow::defenderId) > 0;
}

// A bat hovers by the hero, and another one between an archer and a swordsman. A sword does not reach up to it.
TEST_F(Flyers, AreInReachOfTheHeroAndOfArchersButNotOfSwordsmen) {
    StartArmed();
    BeginNight();
    const UnitPtr hero = BattleManager::MainHero();
    const CharacterPtr hovering = Foe(hero->Position() + Vec2{1.5f, 0}, Bat);
    const auto& heroBlows = BlowsOf(hero);
    EXPECT_TRUE(Game::StepUntil([&] { return Hits(heroBlows, hovering); }, 6));

    const Vec2 at = Game::FindAll("location_1").at(0)->Position();
    const CharacterPtr bat = Foe(at, Bat);
    const CharacterPtr archer = BattleManager::SpawnAlly(Archer, at - Vec2{2.5f, 0});
    const CharacterPtr swordsman = BattleManager::SpawnAlly(Swordsman, at + Vec2{1, 0});
    ASSERT_TRUE(archer && swordsman);
    const auto& arrows = BlowsOf(archer);
    const auto& cuts = BlowsOf(swordsman);
    EXPECT_TRUE(Game::StepUntil([&] { return Hits(arrows, bat); }, 8));
    Game::Wait(2);
    EXPECT_TRUE(cuts.empty());
}

} // namespace
} // namespace test
