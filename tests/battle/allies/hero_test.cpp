/*
 * Drives the hero as a player would, with a finger on the stick, keys, button taps and battle
 * events, then steps the game and checks his place, speed, health and event counts. Each test arms
 * him with StartArmed, and those about fighting go on to BeginNight. The helpers look the main
 * hero up on every call, so their answers follow the running battle. Input made between two steps
 * shows its effect only once the game is stepped, which is why positions are read just before a
 * Step or Wait and compared after it.
 */
#include <fmt/format.h>

#include "allies_battle.h"
#include "battle/allies/weapons/weapon.h"
#include "battle/allies/weapons/weapon_events.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/hud/variable_joystick.h"
#include "engine/draw/screen.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"
#include "engine/scene/scene.h"
#include "meta/perks/perk_events.h"
#include "ui/windows/battle_pause.h"

namespace test {
namespace {

using namespace duskhold;
using Phase = platform::PointerEvent::Phase;

using Hero = AlliesBattle;

engine::Object& HeroObject() {
    return BattleManager::MainHero()->GetUnit().Owner();
}

engine::Vec2 HeroAt() {
    return BattleManager::MainHero()->Position();
}

// In units per second; the tests divide it by FramesPerSecond to get the distance of one frame.
float HeroSpeed() {
    return BattleManager::MainHero()->GetStat(RPGStatType::MoveSpeed);
}

/// A finger on the stick, pushed all the way in one direction, for as long as this lives.
class Thumb {
public:
    // The finger goes down before the stick's place is read, so the push is measured from where
    // the stick then stands. World y runs up and screen y down, hence the minus: a direction of
    // {0, 1} puts the finger one radius above the base.
    explicit Thumb(engine::Vec2 direction) {
        Player::Touch(Phase::Down, at);
        const engine::Ref<VariableJoystick> stick = VariableJoystick::Current();
        EXPECT_TRUE(stick->IsHeld()) << "the stick cannot be reached";
        at = stick->Background().ScreenPosition() + engine::Vec2{direction.x, -direction.y} * stick->Radius();
        Player::Touch(Phase::Move, at);
    }
    // A copy would lift the same finger a second time when it is destroyed.
    Thumb(const Thumb&) = delete;
    ~Thumb() {
        // Letting go on a plot would start a building there.
        BattleManager::State().buildSlotSeek = nullptr;
        Player::Touch(Phase::Up, at);
    }

private:
    // Kept up to date with the finger, because the destructor lifts it where it last was. As a
    // member initializer it is set before the constructor's body makes the first touch.
    engine::Vec2 at = engine::Screen::Size() * engine::Vec2{0.25f, 0.7f};
};

/// A place near the hero with nothing within `reach` that could stop him.
engine::Vec2 OpenGround(float reach) {
    // May be null, in which case only the buildings decide what is open.
    const engine::Terrain* terrain = engine::Terrain::Current();
    const auto isOpen = [&](engine::Vec2 centre) {
        if (!engine::Physics::OverlapCircle(centre, reach, engine::MaskOf(GameLayers::Building)).empty())
            return false;
        // Samples the whole square round the centre every half unit, corners included. A reach of
        // 8 checks 33 by 33 points.
        for (float x = -reach; x <= reach; x += 0.5f)
            for (float y = -reach; y <= reach; y += 0.5f)
                if (terrain && terrain->IsBlocked(centre + engine::Vec2{x, y}))
                    return false;
        return true;
    };
    // Searches outwards in rings one unit apart, with 16 directions 22.5 degrees apart, so the
    // nearest fitting ring wins. Distance 0 tries the hero's own place first, and the last ring is
    // at 29.
    for (float distance = 0; distance < 30; distance += 1)
        for (int i = 0; i < 16; ++i)
            if (const engine::Vec2 centre = HeroAt() + engine::Vec2::FromAngle(22.5f * i) * distance; isOpen(centre))
                return centre;
    throw std::runtime_error("the map has no open ground");
}

/// Something that stops him, made of pieces with the footprints of buildings.
struct Obstacle {
    // Offsets are from the open place that the test picks, not world positions.
    std::vector<std::pair<engine::Vec2, engine::Shape>> pieces;
    /// Where he is driven, from one unit before it.
    engine::Vec2 corner;
    // Must have length one, since the start is found by stepping back from the corner by exactly
    // this vector.
    engine::Vec2 heading;
};

TEST_F(Hero, SlidesRoundTheCornersOfWhatStandsInHisWay) {
    StartArmed();
    const engine::Vec2 centre = OpenGround(8);
    // The distance he covers in one frame at full speed.
    const float pace = HeroSpeed() / engine::Time::FramesPerSecond;

    // A row of walls that turns, as a castle's does.
    std::vector<std::pair<engine::Vec2, engine::Shape>> walls;
    // The counter is a float so that i / 2 keeps its half: the pieces lie at {0, 0}, {±1, 0.5},
    // {±2, 1} and {±3, 1.5}, a V with its tip towards the hero. At i = 0 both sides give the same
    // piece, which does no harm.
    for (float i = 0; i < 4; ++i)
        for (const float side : {-1.f, 1.f})
            walls.emplace_back(engine::Vec2{side * i, i / 2}, engine::Shape::Diamond(1));
    // At the tips of a diamond, a corner of a box and the outside of the turn, straight on and from either side.
    const Obstacle obstacles[] = {
        {{{{}, engine::Shape::Diamond(1.5f)}}, {-1.5f, 0}, {1, 0}},
        {{{{}, engine::Shape::Diamond(1.5f)}}, {0, -0.75f}, {0, 1}},
        {{{{}, engine::Shape::Box({3, 2})}}, {-1.5f, -1}, engine::Vec2{1, 1}.Normalized()},
        {walls, {0, -0.5f}, {0, 1}},
    };
    for (const Obstacle& obstacle : obstacles) {
        std::vector<engine::Ref<engine::Collider>> pieces;
        for (const auto& [offset, shape] : obstacle.pieces)
            pieces.push_back(engine::Scene::Create("rock", [&](engine::Object& rock) {
                                 rock.SetPosition(centre + offset);
                                 rock.SetLayer(static_cast<int>(GameLayers::Building));
                                 rock.Add<engine::Collider>(shape, engine::Collider::Solid);
                             }).Get<engine::Collider>());
        // The distance from his position to the nearest edge among all the pieces, measured afresh
        // at each call.
        const auto clearance = [&] {
            float nearest = std::numeric_limits<float>::max();
            for (const auto& piece : pieces)
                nearest = std::min(nearest, piece->WorldShape().NearestEdge(HeroAt()).distance);
            return nearest;
        };
        for (const float degrees : {-45.f, -20.f, -3.f, 0.f, 3.f, 20.f, 45.f}) {
            const engine::Vec2 heading = obstacle.heading.Rotated(degrees);
            SCOPED_TRACE(
                fmt::format("corner {} {}, heading {} {}", obstacle.corner.x, obstacle.corner.y, heading.x, heading.y));
            // Stepping back along the turned heading keeps every run aimed at the corner itself.
            // For the corner {-1.5, 0} and heading {1, 0} he starts at {-2.5, 0} from the centre.
            HeroObject().SetPosition(centre + obstacle.corner - heading);
            Game::Step(2);
            const Thumb thumb(heading);
            // He never stops for more than a moment, and never gets inside.
            engine::Vec2 last = HeroAt();
            for (int window = 0; window < 6; ++window) {
                Game::Wait(0.125f);
                // This is the straight distance between the ends of a window, so trembling back
                // and forth on the spot counts as stopping. He must make at least half of what 15
                // free frames would give.
                ASSERT_GT(engine::Distance(last, HeroAt()), 0.5f * pace * 15) << "window " << window;
                ASSERT_GE(clearance(), 0.3f);
                last = HeroAt();
            }
        }
        // The next obstacle is built round the same centre, so these pieces have to go first.
        for (const auto& piece : pieces)
            piece->Owner().Destroy();
        Game::Step(1);
    }
}

TEST_F(Hero, RespondsToTheStickAndTheKeysAtOnceAndAtFullSpeed) {
    StartArmed();
    const float pace = HeroSpeed() / engine::Time::FramesPerSecond;
    {
        // A slight push moves him as fast as a full one.
        Player::Touch(Phase::Down, engine::Screen::Size() * engine::Vec2{0.25f, 0.7f});
        const engine::Ref<VariableJoystick> stick = VariableJoystick::Current();
        const engine::Vec2 base = stick->Background().ScreenPosition();
        Player::Touch(Phase::Move, base + engine::Vec2{stick->Radius() * 0.2f, 0});
        // Read after the push but before any step, so the very first frame must already carry him
        // a full frame's distance.
        const engine::Vec2 from = HeroAt();
        Game::Step(1);
        EXPECT_NEAR(HeroAt().x - from.x, pace, pace * 0.01f);
        Player::Touch(Phase::Up, base);
    }
    Game::Step(1);
    for (const auto [key, way] :
         {std::pair(platform::Key::Up, engine::Vec2{0, 1}), std::pair(platform::Key::Left, engine::Vec2{-1, 0})}) {
        Player::SetKey(key, true);
        const engine::Vec2 from = HeroAt();
        Game::Step(2);
        // Two frames with the up key should bring him 2 * pace upwards, give or take a tenth of a
        // frame's distance.
        EXPECT_NEAR(engine::Distance(from + way * pace * 2, HeroAt()), 0, pace * 0.1f);
        Player::SetKey(key, false);
        // One frame is allowed for stopping; after it he may not move at all.
        Game::Step(1);
        const engine::Vec2 still = HeroAt();
        Game::Step(2);
        EXPECT_EQ(HeroAt(), still);
    }
}

TEST_F(Hero, StandsStillWhilePausedStoppedOrStunned) {
    StartArmed();
    BeginNight();
    const auto body = HeroObject().Get<engine::Body>();
    // Held to the end of the test, so whatever stops him below is not the finger being lifted.
    const Thumb thumb({1, 0});
    Game::Step(2);
    // Without this, the checks for zero velocity could pass on a hero who had not moved at all.
    ASSERT_NE(body->Velocity(), engine::Vec2{});

    BattleBus().Emit(Battle::Paused);
    Game::Step(1);
    EXPECT_EQ(body->Velocity(), engine::Vec2{});
    const engine::Vec2 paused = HeroAt();
    Game::Wait(0.5f);
    EXPECT_EQ(HeroAt(), paused);
    BattleBus().Emit(Battle::UnPaused);
    Game::Step(2);
    EXPECT_NE(HeroAt(), paused);

    const EffectPtr stun = EffectFactory::Get(EffectID::Stun);
    stun->SetDuration(1);
    EffectInGameService::AddEffect(stun, BattleManager::MainHero());
    Game::Step(1);
    EXPECT_EQ(body->Velocity(), engine::Vec2{});
    const engine::Vec2 stunned = HeroAt();
    Game::Wait(0.5f);
    EXPECT_EQ(HeroAt(), stunned);
    // The stun lasts one second. The frame and the half second before this fall within it, and
    // these 0.6 seconds take the total past 1.1, so he rides again under the same push.
    Game::Wait(0.6f);
    EXPECT_NE(HeroAt(), stunned);

    BattleBus().Emit(Battle::StopFight);
    Game::Step(1);
    EXPECT_EQ(body->Velocity(), engine::Vec2{});
}

TEST_F(Hero, AHealGrowsByHisBonusAndNotByHisHealth) {
    StartArmed();
    BeginNight();
    const CharacterPtr troop = BattleManager::SpawnAlly(21001, HeroAt() + engine::Vec2{-2, 0});
    for (const UnitPtr& unit : {BattleManager::MainHero(), UnitPtr(troop)}) {
        SCOPED_TRACE(unit->UnitId());
        // A bonus of 0.1 turns a heal of 10 into 11, whatever the unit's maximum health. Starting
        // from half health leaves room for it below the maximum.
        unit->Stats().GetStat(RPGStatType::HpHealAllSource)->SetStatBaseValue(0.1f);
        unit->Stats().UpdateStatModifiers();
        unit->SetCurrentHealth(unit->MaxHealth() / 2);
        unit->HealthChange(10);
        EXPECT_FLOAT_EQ(unit->CurrentHealth(), unit->MaxHealth() / 2 + 11);
    }
}

TEST_F(Hero, LeadsTheTroopsHeGathersAndLetsThemGoWhereHeIs) {
    StartArmed();
    BeginNight();
    const CharacterPtr troop = BattleManager::SpawnAlly(21001, HeroAt() + engine::Vec2{1.5f, 0});
    // Beyond his reach, but not the troop's sight.
    Foe(HeroAt() + engine::Vec2{12, 0});
    ASSERT_TRUE(Game::StepUntil([&] { return troop->GetDetectTarget() != nullptr; }, 4));
    // The same button gathers the troops and, on the second tap, lets them go. Gathering must also
    // make the troop drop the target it has just found.
    Player::Tap("button_lure");
    Game::Step(2);
    EXPECT_EQ(troop->GetDetectTarget(), nullptr);
    EXPECT_EQ(troop->GetTargetToAttack(), nullptr);
    {
        const Thumb thumb({-1, 0});
        Game::Wait(1);
    }
    // The troop has followed him, away from the enemy that it had seen.
    Game::Wait(2);
    EXPECT_LT(engine::Distance(troop->Position(), HeroAt()), 2.5f);
    const engine::Vec2 leftAt = HeroAt();
    // Released, the troop should stay about where he left it and look for enemies again.
    Player::Tap("button_lure");
    Game::Step(2);
    EXPECT_LT(engine::Distance(troop->Position(), leftAt), 3.5f);
    EXPECT_TRUE(Game::StepUntil([&] { return troop->GetDetectTarget() != nullptr; }, 4));
}

TEST_F(Hero, HisSkillIsReadyAgainEachNightAndSoonerForAReduction) {
    StartArmed(1000, {{.enemies = {{11001, 1, 1, 0, 1, 20}}}, QuietWave()});
    BeginNight();
    const UnitPtr hero = BattleManager::MainHero();
    // These are references to running counts, so they must be taken before the events they count.
    const int& casts = CountOn(hero->Observer(), UnitEventName::ActiveSkill::ActiveSkillSuccess);
    const int& readies = CountOn(hero->Observer(), UnitEventName::ActiveSkill::ActiveSkillFinish);
    const float cooldown = ItemService::GetItemConfig(1000)->activeStatConfigs.at(2).activeValue;
    hero->Observer().Emit(UnitEventName::ActiveSkill::ActiveSkillStart);
    EXPECT_EQ(casts, 1);
    // Four seconds remain after this wait, and the reduction takes off three. At 0.9 of the last
    // second the skill is still cooling, and at 1.1 it is ready.
    Game::Wait(cooldown - 4);
    EXPECT_EQ(readies, 0);
    hero->Observer().Emit(UnitEventName::PerkEvent::ReductionActiveCooldown, 3.f);
    Game::Wait(0.9f);
    EXPECT_EQ(readies, 0);
    Game::Wait(0.2f);
    EXPECT_EQ(readies, 1);

    // A night that ends while it cools down leaves it ready for the next.
    hero->Observer().Emit(UnitEventName::ActiveSkill::ActiveSkillStart);
    WinNight();
    BeginNight();
    Game::Wait(0.5f);
    // Being made ready by the change of night sends no further finish event, so the count stays at
    // one. The tap below is what proves it: two casts by event and one by button make three.
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(Player::Reach("button_action") != engine::Vec2{});
    Player::Tap("button_action");
    EXPECT_EQ(casts, 3);
}

TEST_F(Hero, RecoversTwoSecondsAfterHisLastHitAndRidesSlowerByNight) {
    StartArmed();
    // With his items, which he has again by night.
    const float walking = BattleManager::MainHero()->Stats().GetStat(RPGStatType::MoveSpeed)->StatBaseValue();
    BeginNight();
    Game::Wait(0.1f);
    EXPECT_FLOAT_EQ(HeroSpeed(), 0.7f * walking);
    const UnitPtr hero = BattleManager::MainHero();
    const CharacterPtr foe = Foe(HeroAt() + engine::Vec2{20, 0});
    foe->Stats().GetStat(RPGStatType::MeleeDamage)->SetStatBaseValue(hero->MaxHealth() / 10);
    foe->Stats().UpdateStatModifiers();
    BattleManager::TakeDamage(foe->UniqueId(), hero->UniqueId());
    Game::Wait(1.5f);
    BattleManager::TakeDamage(foe->UniqueId(), hero->UniqueId());
    const float hurt = hero->CurrentHealth();
    ASSERT_LT(hurt, hero->MaxHealth());
    // Now 1.95 seconds after the second hit but 3.45 after the first, so recovery counted from the
    // first would already show.
    Game::Wait(1.95f);
    EXPECT_EQ(hero->CurrentHealth(), hurt);
    // A hundredth of his health every twentieth of a second.
    Game::Wait(0.25f);
    // It is 2.2 seconds since the last hit, so 0.2 seconds of recovery make four ticks, or 0.04 of
    // his maximum. The tolerance allows one tick more or less.
    EXPECT_NEAR(hero->CurrentHealth(), hurt + 0.04f * hero->MaxHealth(), 0.011f * hero->MaxHealth());
    Game::Wait(5);
    EXPECT_EQ(hero->CurrentHealth(), hero->MaxHealth());
}

TEST_F(Hero, RidesOnAsASoulThatNeitherFightsNorHeals) {
    StartArmed();
    BeginNight();
    const UnitPtr hero = BattleManager::MainHero();
    Foe(HeroAt() + engine::Vec2{1.5f, 0});
    const int& attacks = CountOn(hero->Observer(), UnitEventName::CharacterEvent::Attack);
    Kill(hero);
    Game::Step(2);
    // A copy of the count, taken after two frames so that a blow from before his death is not held
    // against the soul.
    const int before = attacks;
    const engine::Vec2 from = HeroAt();
    {
        const Thumb thumb({0, 1});
        Game::Wait(0.5f);
    }
    EXPECT_GT(engine::Distance(from, HeroAt()), 1);
    EXPECT_EQ(attacks, before);
    hero->HealthChange(50);
    EXPECT_EQ(hero->CurrentHealth(), 0);
}

TEST_F(Hero, ShowsHisReachWhileHeRidesFreeByNight) {
    StartArmed();
    Game::Step(2);
    EXPECT_FALSE(Game::IsPresent("hero_range")) << "by day";
    BeginNight();
    Game::Wait(0.3f);
    ASSERT_TRUE(Game::IsPresent("hero_range"));
    const UnitPtr hero = BattleManager::MainHero();
    // The ring's scale is his attack range itself.
    EXPECT_NEAR(Game::FindAll("hero_range").at(0)->LocalScale().x, hero->GetStat(RPGStatType::AttackRange), 0.01f);

    Foe(HeroAt() + engine::Vec2{1.5f, 0});
    Game::Step(2);
    EXPECT_FALSE(Game::IsPresent("hero_range")) << "while he fights";
    Kill(hero);
    {
        // The foe stands to his right and he rides down, so it is being a soul that must keep the
        // ring hidden, not a fight.
        const Thumb thumb({0, -1});
        Game::Wait(1);
    }
    EXPECT_FALSE(Game::IsPresent("hero_range")) << "while he is a soul, though he rides away from the foe";
}

} // namespace
} // namespace test
