/*
 * Spawns enemies and works out their stats, with its data in one `state` that OnDestroy resets. A
 * spawn takes an object, builds a record round it, which asks back here for its stats, and then
 * enters that record in the battle. Tables are computed once per unit id and level, while the
 * bonuses of the game mode are applied at each reading. Events that end a wave block further
 * minions and renew the lifetime that WaveOwner hands out.
 */
#include "battle/enemies/enemy_service.h"

#include <map>

#include "battle/core/battle_manager.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/spawner.h"
#include "battle/enemies/enemy_data_container.h"
#include "battle/enemies/enemy_stat_config.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "core/util/formula.h"
#include "engine/base/log.h"
#include "meta/campaign/mode_service.h"

namespace duskhold::EnemyService {
namespace {

struct State {
    /// By unit id and level.
    std::map<std::pair<int, int>, StatTable> cacheStatEnemy;
    // One modifier for each enemy id, shared by all casters of that kind.
    engine::OrderedMap<int, ModifierPtr> auraModifiers;
    float percentReduceEnemySpawn = 0;
    bool isWaveOver = false;
};

State state;
engine::Lifetime listening;
// Kept apart from `listening`, because it is renewed at the end of every wave, and the
// subscriptions have to outlast that.
engine::Lifetime wave;

void EndWave() {
    state.isWaveOver = true;
    wave.Renew();
}

template <class Record, class... Arguments>
CharacterPtr Spawn(int enemyId, engine::Vec2 position, Arguments... arguments) {
    const engine::Ref<Unit> unit = Spawner::SpawnUnit(enemyId, position);
    // The failure is logged and passed on as null, which SpawnMinion tests before it announces
    // anything.
    if (!unit) {
        engine::Log::Error("########Enemy Null -> Enemy ID: " + std::to_string(enemyId));
        return nullptr;
    }
    // Held by a shared pointer before Init, since the record's handlers call shared_from_this.
    // Init comes before the lists, so the battle meets an enemy that already has its health and
    // its first parts.
    const auto record = std::make_shared<Record>(*unit, arguments...);
    record->Init();
    BattleManager::AddUnitBattle(record);
    BattleManager::AddEnemy(record);
    return record;
}

} // namespace

void Init() {
    // Makes a repeated Init start clean, instead of listening twice and keeping old tables.
    OnDestroy();
    using namespace Battle;
    BattleBus().Listen(StartNight, &listening, [] { state.isWaveOver = false; });
    for (const engine::Event<> end : {WinWave, FinishNight, LoseInNight, Win})
        BattleBus().Listen(end, &listening, EndWave);
}

void OnDestroy() {
    listening.Renew();
    wave.Renew();
    state = {};
}

float& PercentReduceEnemySpawn() {
    return state.percentReduceEnemySpawn;
}

const StatTable& GetStatConfig(int unitId, int level) {
    // The reference stays good while other tables are added, as a std::map does not move its
    // entries; OnDestroy ends it.
    if (const auto cached = state.cacheStatEnemy.find({unitId, level}); cached != state.cacheStatEnemy.end())
        return cached->second;
    const EnemyLevelStatConfig& row = BattleManagerExtension::IsEnemy(unitId)
                                          ? DataManager::EnemyStatCollection().GetData(unitId).GetLevelData(level)
                                          : DataManager::AllyStatCollection().GetData(unitId).GetLevelData(level);
    StatTable table;
    // If a row names a stat twice, the later entry wins.
    for (const StatConfig& config : row.statConfigs)
        table[config.stat.statType] = CalculatorStatFormula(config, level);
    return state.cacheStatEnemy[{unitId, level}] = std::move(table);
}

float CalculatorStatFormula(const StatConfig& config, int level) {
    // Without a formula the configured value holds at every level.
    if (config.formula.empty())
        return config.stat.statValue;
    return U::CalculatorStatFormula(config.formula, config.bonusValue, config.stat.statValue,
                                    static_cast<float>(level));
}

CharacterStats GetCharacterStats(int unitId, int level) {
    const StatTable& table = GetStatConfig(unitId, level);
    // A bonus of zero or less counts as 1, so that it cannot wipe out a stat. An attack of 40
    // becomes 60 with a bonus of 1.5 and stays 40 with 0. Only the three attack values and health
    // are scaled, and the cached table keeps its plain numbers.
    const auto orOne = [](float multiplier) { return multiplier > 0 ? multiplier : 1; };
    const float attack = orOne(ModeService::EnemyAtkStatBonus());
    const float health = orOne(ModeService::EnemyHpStatBonus());
    using enum RPGStatType;
    return {
        .attack = table.ValueOr(Attack) * attack,
        .meleeDamage = table.ValueOr(MeleeDamage) * attack,
        .rangeDamage = table.ValueOr(RangeDamage) * attack,
        .attackSpeed = table.ValueOr(AttackSpeed),
        .critChance = table.ValueOr(CritChance),
        .critDamage = table.ValueOr(CritDamage),
        .detectRange = table.ValueOr(DetectRange),
        .attackRange = table.ValueOr(AttackRange),
        .health = table.ValueOr(Health) * health,
        .healthRegen = table.ValueOr(HealthRegen),
        .dodge = table.ValueOr(Dodge),
        .moveSpeed = table.ValueOr(MoveSpeed),
        .silverGain = table.ValueOr(SilverGain),
        .respawnCooldown = table.ValueOr(RespawnCooldown),
        .defense = table.ValueOr(Defense),
        .moreEnemy = table.ValueOr(MoreEnemy),
        .TauntTime = table.ValueOr(TauntTime),
        .slow = table.ValueOr(Slow),
    };
}

const std::vector<TargetPriorityConfig>& GetTargetPriority(int enemyId) {
    return DataManager::EnemyTargetPriorityCollection().GetById(enemyId).targetPriorityConfigs;
}

CharacterPtr SpawnEnemy(int enemyId, int level, engine::Vec2 position) {
    return Spawn<EnemyDataContainer>(enemyId, position, level);
}

CharacterPtr SpawnEnemy11012(int enemyId, int level, engine::Vec2 position, const UnitPtr& leader) {
    return Spawn<Enemy11012DataContainer>(enemyId, position, level, leader);
}

void SpawnMinion(int enemyId, int level, engine::Vec2 position) {
    // Between the end of a wave and the next StartNight the request is dropped silently.
    if (state.isWaveOver)
        return;
    if (const CharacterPtr minion = SpawnEnemy(enemyId, level, position))
        BattleBus().Emit(Battle::EnemySpawn, UnitPtr(minion));
}

const engine::Tracked* WaveOwner() {
    // The address is the same for every wave; its end renews the object in place.
    return &wave;
}

ModifierPtr AuraModifier(int enemyId, float percentMoveSpeed) {
    // The first call for an id fixes the percentage. After a call with 20, one with 30 still gets
    // the modifier made for 20, until OnDestroy empties the map.
    ModifierPtr& modifier = state.auraModifiers[enemyId];
    if (!modifier)
        modifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, percentMoveSpeed);
    return modifier;
}

} // namespace duskhold::EnemyService
