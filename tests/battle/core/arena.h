/// The battle's registry without a map or a window, and plain fighters to put in it.
#pragma once

#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/hits/auto_disable.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "engine/base/log.h"
#include "engine/frame.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace test {

using namespace duskhold;

// A fighter record reduced to what the tests need: its stats, its health, its bound components and
// a reaction to health buffs.
class Dummy final : public CharacterDataContainer {
public:
    using CharacterDataContainer::CharacterDataContainer;

    // Stats go in before the health reset, so that the reset finds this fighter's own values.
    void Begin(const std::vector<StatModel>& values) {
        SetStats(StatManager::InitNewStatCollection(values));
        ResetHealth();
        Bind({physic, detectTarget, detectToAttackTarget});
        Observer().Listen(UnitEventName::EffectEvent::AddBuffHp, this, &Dummy::BuffHp);
    }
};

class ArenaTest : public testing::Test {
protected:
    // The defaults let a test name just the fields it cares about. The build step is optional and
    // runs after the standard components are added, so it can rely on them.
    struct Fighter {
        int unitId = 11001;
        std::vector<StatModel> stats;
        engine::Vec2 position;
        DamageType damageType = DamageType::MeleeDamage;
        std::vector<UnitAttributeType> attributes;
        engine::Builder build;
    };

    void SetUp() override {
        // Each effect look is registered as a bare object with AutoDisable, so effects can show
        // themselves without real assets.
        for (const char* look : {"Stun", "Slow", "Burning", "Shield", "InvincibleShield", "InvincibleShieldBreak"})
            engine::Templates::Register(EffectTemplate(look), [](engine::Object& root) { root.Add<AutoDisable>(); });
        EffectInGameService::InitEffect();
        BattleManager::Init();
        // Tests start with the night already under way, as a night's end also ends effects such as
        // a slow.
        BattleBus().Emit(Battle::StartNight);
        Wait(0.1f);
    }
    void TearDown() override {
        EffectInGameService::ResetAll();
        BattleManager::Destroy();
        engine::Frame::Quit();
        // Faults are collected after the shutdown, so one logged while tearing down also fails the
        // test, even if its own expectations held.
        EXPECT_EQ(engine::Log::TakeFaults(), std::vector<std::string>{});
    }

    static void Wait(float seconds) {
        // Time moves in whole frames, rounded to the nearest; a wait under half a frame steps
        // nothing.
        for (int frame = engine::RoundToInt(seconds * engine::Time::FramesPerSecond); frame > 0; --frame)
            engine::Frame::Step();
    }

    /// Registered, and with 1000 health unless its stats say otherwise.
    static CharacterPtr Add(Fighter fighter) {
        engine::Object& object = engine::Scene::Create("fighter", [&](engine::Object& root) {
            root.SetPosition(fighter.position);
            // The side follows from the id: the default 11001 becomes an enemy, while 21001 and
            // 34001 become allies.
            root.SetLayer(static_cast<int>(fighter.unitId < 20000 ? GameLayers::Enemy : GameLayers::Ally));
            root.Add<engine::Collider>(engine::Shape::Circle(0.1f));
            root.Add<Unit>(fighter.unitId, fighter.damageType, fighter.attributes);
            root.Add<ICharacterPhysic>();
            if (fighter.build)
                fighter.build(root);
        });
        // The record is built around the object's Unit, so the object has to be complete first;
        // registering comes last, once stats and health are set.
        const auto record = std::make_shared<Dummy>(*object.Get<Unit>());
        fighter.stats.push_back({RPGStatType::Health, 1000});
        record->Begin(fighter.stats);
        BattleManager::AddUnitBattle(record);
        return record;
    }

    /// Counts the emissions of an event from now on.
    template <class T>
    const int& Count(engine::Bus& bus, engine::Event<T> event) {
        // Each counter has its own heap allocation, so the returned reference and the listener's
        // capture stay valid when a later Count makes the vector grow.
        int& count = *counts.emplace_back(std::make_unique<int>());
        bus.Listen(event, &listening, [&count] { ++count; });
        return count;
    }

    engine::Lifetime listening;

private:
    std::vector<std::unique_ptr<int>> counts;
};

} // namespace test
