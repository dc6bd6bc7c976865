/// A test case that plays a real battle: the real scene, map, buildings, hero and screen.
#pragma once

#include "battle/buildings/building_data_container.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "core/events/events.h"
#include "driver/battlefield.h"
#include "meta/campaign/level_config.h"
#include "support/game_test.h"

namespace test {

/// The first stage with no tutorial in it.
inline constexpr int PlainStage = 101002;
/// A stage of the first land on which every kind of building stands.
inline constexpr int EveryKindStage = 104005;
inline constexpr int Goblin = 11001;
inline constexpr int MeleeTroop = 21001;
inline constexpr int RangedTroop = 22001;

/// The battle's silver.
float Silver();
/// The buildings of that id on the map.
duskhold::BuildingList Of(int id);
/// What a modifier on `Attack` lands on for this unit: a troop's attack is its melee or its ranged damage.
duskhold::RPGStatType Landing(const duskhold::UnitPtr& unit, duskhold::RPGStatType stat);

class BattleTest : public GameTest {
protected:
    /// Boots the game and starts the stage. With `waves`, they replace the stage's own and are numbered in order.
    static void StartBattle(int stageId = PlainStage, std::vector<duskhold::SpawnDataConfig> waves = {});
    /// Changes a level of the table. Call it before the battle starts.
    static void EditLevel(int stageId, const std::function<void(duskhold::WorldMapConfig&)>& edit);
    /// A wave whose one enemy keeps the night open for an hour, for a case that brings its own.
    static duskhold::SpawnDataConfig QuietWave();

    /// Builds the castle if need be, calls the night, and steps until it has begun.
    static void BeginNight();
    /// Kills every enemy as it comes, and steps until the next day has begun.
    static void WinNight();
    static void Kill(const duskhold::UnitPtr& unit);

    /// Counts the emissions of a battle event from now on.
    template <class T>
    const int& CountOf(engine::Event<T> event) {
        const auto count = counts.emplace_back(std::make_shared<int>());
        duskhold::BattleBus().Listen(event, &listening, [count] { ++*count; });
        return *count;
    }

private:
    std::vector<std::shared_ptr<int>> counts;
    engine::Lifetime listening;
};

} // namespace test
