/// The registry of one battle: who is fighting, under which battle id, and which phase it is. Nothing here is saved.
///
/// The registry is emptied when the day ends and refilled when the night starts, so between the two nothing can be hit
/// or sensed. Ids are never used twice in a battle.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "battle/core/stats/stat.h"
#include "battle/core/units/unit_fwd.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace engine {
class Object;
}

namespace duskhold {

class BuildSlot;

enum class EnemyTarget { Closest, FirstSeek, HighestHp };

/// The payload of "SpawnUnitInBuilding" and "SpawnScareRow".
struct SpawnUnitInBuildingDelivery {
    /// The building's battle id and unit id.
    int uniqueIdBuilding = NoBattleId;
    int idBuilding = 0;
    int idAlly = 0;
    int level = 1;
    engine::Vec2 posSpawn;
};

namespace Battle {
/// A barracks sends out a troop.
inline constexpr engine::Event<SpawnUnitInBuildingDelivery> SpawnUnitInBuilding = "SpawnUnitInBuilding";
namespace Trait {
inline constexpr engine::Event<SpawnUnitInBuildingDelivery> SpawnScareRow = "SpawnScareRow";
} // namespace Trait
} // namespace Battle

/// What the registry starts, stops and asks of the features around it. The application fills it in.
struct BattleWiring {
    using Steps = std::vector<void (*)()>;

    /// As the battle begins, and one frame later, when the scene stands.
    Steps prepare;
    Steps start;
    Steps stop;
    /// At nightfall, before the buildings are registered and the hero is healed.
    Steps equipHero;
    /// When a troop comes out during the night.
    Steps troopReinforced;

    std::function<UnitList()> buildings = [] { return UnitList{}; };
    std::function<std::string()> modeName = [] { return std::string(); };
    /// Whether this is the campaign's first stage, not passed yet.
    std::function<bool()> isFirstStage = [] { return false; };
    /// The item id of the equipped hero.
    std::function<int()> pickedHero = [] { return 0; };
};

namespace BattleManager {

inline constexpr std::array TowerList{34001, 34009};
inline constexpr std::array CastleList{31001};
inline constexpr std::array Barrack{32002};
inline constexpr std::array AcheryRange{32001};
inline constexpr std::array FarmList{33003};
inline constexpr std::array WindMillList{33002};
inline constexpr std::array HouseList{33001};
inline constexpr std::array WallList{35002, 35006, 35007};

/// What the battle's parts tell each other. It starts afresh when a battle ends.
struct Shared {
    /// Game time at which the battle began.
    float startTime = 0;
    /// The slot that the hero stands in.
    engine::Ref<BuildSlot> buildSlotSeek;
    engine::Ref<engine::Object> lurePoint;
    bool isPickingTrait = false;
    /// The run toggle is on. Cleared at every day start.
    bool HeroActiveFastRun = false;
};
Shared& State();

void Connect(BattleWiring wiring);
void Init();
/// Empties the registry and sends every enemy, troop and scarecrow back to the pool.
void Reset();
/// Also removes every listener of the battle bus.
void Destroy();

bool IsNight();
/// Troops and towers are stronger until the first stage is passed.
bool CanBuffTutorial();
/// The first fight of the tutorial is over: from now on the battle is fought as it is.
void EndBuffTutorial();
/// Names this battle in analytics.
const std::string& BattleId();
const std::string& Mode();
int PickedHero();

const UnitPtr& MainBuilding();
void SetMainBuilding(UnitPtr castle);
const UnitPtr& MainHero();
void SetMainHero(UnitPtr hero);

/// The layout restarts the ids, and gives its buildings 0, 1, 2 and so on.
void RestartUniqueIds();
int TakeBuildingUniqueId();
/// An id that no unit of the battle has had, for what joins it later, such as a building that a story raises.
int NewUniqueId();
/// Gives the record a new battle id, registers it and announces "AddUnit".
void AddUnitBattle(const UnitPtr& record);
/// Announces "RemoveUnit", even for a record that is no longer registered.
void RemoveUnitBattle(const UnitPtr& record);
void RemoveUnitBattle(int battleId);
UnitPtr GetUnitBattle(int battleId);
bool IsContainUnit(int battleId);
/// Not registered, or out of health.
bool IsDie(int battleId);

/// The living, in the order they came. Walk a copy where a hit or an event can change the list.
const std::vector<CharacterPtr>& EnemyList();
const std::vector<CharacterPtr>& AllyList();
const std::vector<CharacterPtr>& ScareRowList();
void AddEnemy(const CharacterPtr& enemy);
void AddAlly(const CharacterPtr& troop);
void AddScareRow(const CharacterPtr& scarecrow);
void RemoveEnemy(const UnitPtr& enemy);
void RemoveAlly(const UnitPtr& troop);
void RemoveScareRow(const UnitPtr& scarecrow);

/// Whether all of this night's enemies have come. Once they have and none is left, "WinWave" follows 1.1 s later.
bool IsSpawnEnemySuccess();
void SetSpawnEnemySuccess(bool complete);

/// -1 for an id that is not registered.
float GetStat(int battleId, RPGStatType type);
/// The sum of the values of that stat's modifiers.
float GetStatModifier(int battleId, RPGStatType type);
void LinkerStats(const UnitPtr& record, RPGStatType statLinking, RPGStatType wasLinked, float ratio,
                 engine::Ref<const ISource> source);

/// The hardest hitter within the record's attack range, and the nearest of equals.
UnitPtr GetEnemyHighestAttack(const UnitBattleInterface& record);
UnitPtr GetEnemy(EnemyTarget which);
UnitList GetAllAllyInDistance(engine::Vec2 position, float distance);

/// A troop that belongs to no building. Null when the id has no template.
CharacterPtr SpawnAlly(int unitId, engine::Vec2 position);

} // namespace BattleManager
} // namespace duskhold

namespace duskhold::Battle {

inline constexpr engine::Event<> WinWave = "WinWave";

} // namespace duskhold::Battle

namespace duskhold::Battle {

inline constexpr engine::Event<UnitPtr> AddUnit = "AddUnit";
inline constexpr engine::Event<UnitPtr> RemoveUnit = "RemoveUnit";

} // namespace duskhold::Battle
