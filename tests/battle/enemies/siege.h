/// A night on the battle's registry alone: buildings and defenders that never strike back, and enemies that get their
/// orders as they do in a battle.
#pragma once

#include "../core/arena.h"
#include "battle/core/hits/hit_template.h"
#include "battle/core/roster_events.h"
#include "battle/enemies/enemy_data_container.h"
#include "battle/enemies/enemy_service.h"
#include "battle/enemies/enemy_templates.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "engine/path/obstacle.h"

namespace test {

inline constexpr int Castle = 31001, House = 33001, Tower = 34001, Wall = 35006, Troop = 21001, Hero = 41001;

// SetUp registers the effect, hit and enemy templates before EnemyService::Init and before any
// test puts a unit down. Tests then place units with Put and step frames with Until, while
// NightLoop gives the orders.
class SiegeTest : public ArenaTest {
protected:
    // Each frame every enemy gets one order at most, and the first case that holds wins: crowd
    // control, then channeling, then a target to attack, then a target to walk to, else idle.
    class NightLoop final : public engine::Component {
        void OnUpdate() override {
            using namespace UnitEventName::CharacterEvent;
            // The loop runs over a copy, since an order may kill or bring enemies and so change
            // the list under it.
            for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList())) {
                UnitObserver& orders = enemy->Observer();
                if (EffectInGameService::IsCC(*enemy))
                    orders.Emit(Idle);
                else if (EffectInGameService::IsChanneling(*enemy))
                    orders.Emit(Channeling);
                else if (const UnitPtr way = enemy->GetDetectTarget(), prey = enemy->GetTargetToAttack(); prey || way)
                    orders.Emit(prey ? Attack : Move, prey ? prey : way);
                else
                    orders.Emit(Idle);
            }
        }
    };

    void SetUp() override {
        ArenaTest::SetUp();
        RegisterEffectTemplates();
        RegisterHitTemplates();
        RegisterEnemyTemplates();
        EnemyService::Init();
        engine::Scene::Create("night").Add<NightLoop>();
        BattleBus().Listen(Battle::EnemySpawn, &listening,
                           [this](const UnitPtr& minion) { minions.push_back(minion->UnitId()); });
    }

    static engine::Shape FootprintOf(int unitId) {
        using engine::Shape;
        switch (unitId) {
        case Castle: return Shape::Diamond(3);
        case 32001:
        case 32002:
        case 34009: return Shape::Diamond(2);
        // A slanted band: its long sides rise 1.5 over 3 across, the same slope of one half that
        // PutRing's walls follow.
        case 35002: return Shape::Polygon({{-2, -0.5f}, {-1, -1}, {2, 0.5f}, {1, 1}});
        default: return BattleManagerExtension::IsBuilding(unitId) ? Shape::Diamond(1) : Shape::Circle(0.3f);
        }
    }

    /// By default with more health than any test can take.
    static CharacterPtr Put(int unitId, engine::Vec2 position, float health = 1e5f) {
        const bool isBuilding = BattleManagerExtension::IsBuilding(unitId);
        const GameLayers layer = isBuilding       ? GameLayers::Building
                                 : unitId == Hero ? GameLayers::Hero
                                                  : GameLayers::Ally;
        // The collider and the path obstacle take the same footprint, so what is struck and what
        // is walked round agree. Only buildings get an obstacle; troops and the hero bar no path.
        const auto shape = [=](engine::Object& root) {
            root.SetLayer(static_cast<int>(layer));
            root.Get<engine::Collider>()->SetShape(FootprintOf(unitId));
            if (isBuilding)
                root.Add<engine::PathObstacle>(FootprintOf(unitId));
        };
        const CharacterPtr record = Add({.unitId = unitId,
                                         .stats = {{RPGStatType::Health, health}, {RPGStatType::MeleeDamage, 1}},
                                         .position = position,
                                         .build = shape});
        if (unitId == Castle)
            BattleManager::SetMainBuilding(record);
        if (unitId == Hero)
            BattleManager::SetMainHero(record);
        return record;
    }

    /// A closed diamond of walls about the origin, 16 wide.
    static UnitList PutRing() {
        UnitList walls;
        // Each of the four sides starts on a corner and stops one step short of the next: i = 0
        // gives (8, 0), (0, 4), (-8, 0), (0, -4) and i = 7 gives (1, 3.5), (-7, 0.5), (-1, -3.5),
        // (7, -0.5). That makes 32 walls with no corner laid twice.
        for (float i = 0; i < 8; ++i)
            for (const engine::Vec2 place :
                 {engine::Vec2{8 - i, i / 2}, {-i, 4 - i / 2}, {i - 8, -i / 2}, {i, i / 2 - 4}})
                walls.push_back(Put(Wall, place));
        return walls;
    }

    // The condition is tried before each step, so one that already holds costs no frame, and once
    // more at the end, so one met by the last step still counts. It may be called twice on the
    // same frame and should change nothing.
    static bool Until(float seconds, const std::function<bool()>& condition) {
        for (int frame = 0; frame < seconds * engine::Time::FramesPerSecond && !condition(); ++frame)
            engine::Frame::Step();
        return condition();
    }
    static float Lost(const UnitPtr& unit) { return unit->MaxHealth() - unit->CurrentHealth(); }
    static engine::Object& ObjectOf(const UnitPtr& unit) { return unit->GetUnit().Owner(); }

    /// The unit ids of the enemies that others have brought.
    std::vector<int> minions;
};

} // namespace test
