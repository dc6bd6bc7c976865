/*
 * Holds one battle's state in file-wide variables and moves it between day and night on events of
 * the battle bus. A fighter can be known in two places: a table indexed by battle id, which
 * answers the lookups, and the enemy, ally or scarecrow list. The two change separately, so a
 * troop placed by day is listed before it has a slot in the table. Init asks the wiring for its
 * data and steps, so Connect comes first; Destroy ends what Init began. CheckWinWave decides the
 * wave, and starts when an enemy leaves the list or the spawning state changes.
 */
#include "battle/core/battle_manager.h"

#include <fmt/format.h>

#include "battle/core/characters/character_data_container.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/spawner.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/base/game_constant.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace duskhold::BattleManager {
namespace {

/// Real seconds between the last enemy's death and the won wave, in which a minion may still appear.
constexpr float WinWaveDelay = 1.1f;

struct Registry {
    /// By battle id.
    UnitList battleUnits;
    std::vector<CharacterPtr> enemyList;
    std::vector<CharacterPtr> allyList;
    std::vector<CharacterPtr> scareRowList;
    UnitPtr mainBuilding;
    UnitPtr mainHero;
    int uniqueId = 0;
    bool isNight = false;
    bool canBuffTutorial = false;
    bool isSpawnEnemySuccess = false;
    bool waveWon = false;
    Shared shared;
};

Registry battle;
BattleWiring wiring;
std::string battleGuid;
std::string mode;
/// Ends with the battle, and takes the registry's waits with it.
engine::Lifetime lifetime;

void RunSteps(const BattleWiring::Steps& steps) {
    for (const auto step : steps)
        engine::Log::Guarded("battle service", step);
}

// Lays out two random 64-bit numbers as a version 4 UUID: the third group starts with a fixed 4,
// and the fourth has its top two bits set to 10. If the 16 bits for that group are all ones,
// 0x3fff | 0x8000 gives bfff.
std::string NewGuid() {
    const std::uint64_t high = engine::CosmeticRandom().Next();
    const std::uint64_t low = engine::CosmeticRandom().Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

const UnitBattleInterface* Find(int battleId) {
    return battleId >= 0 && battleId < std::ssize(battle.battleUnits) ? battle.battleUnits[battleId].get() : nullptr;
}

// The id must be set and not negative, since it is used as an index. Skipped slots stay null: id 7
// in a table of 3 makes it 8 long, with 3 to 6 empty. The first record under an id keeps the slot.
void Register(const UnitPtr& record) {
    const auto id = static_cast<std::size_t>(record->UniqueId());
    if (id >= battle.battleUnits.size())
        battle.battleUnits.resize(id + 1);
    if (!battle.battleUnits[id])
        battle.battleUnits[id] = record;
}

void AppendOnce(std::vector<CharacterPtr>& list, const CharacterPtr& record) {
    if (std::ranges::find(list, record) == list.end())
        list.push_back(record);
}

bool WaveIsOver() {
    return battle.isSpawnEnemySuccess && battle.enemyList.empty() && !battle.waveWon;
}

// Tests again after the wait, because an enemy may have joined. Checks can overlap: if the last
// enemy falls at 10.0 s and a minion lives from 10.5 to 10.8, the check from 10.0 wins at 11.1,
// and the one from 10.8 finds waveWon set. The flag is set before the event, so a listener that
// leads back here can't win the wave twice.
engine::Task<> CheckWinWave() {
    if (!WaveIsOver())
        co_return;
    co_await engine::WaitRealSeconds(WinWaveDelay);
    if (!WaveIsOver())
        co_return;
    battle.waveWon = true;
    BattleBus().Emit(Battle::WinWave);
}

void RebuildHeroStats() {
    if (battle.mainHero)
        battle.mainHero->ReInitStats();
}

void StartDay() {
    battle.shared.buildSlotSeek = nullptr;
    // Has to come before Reset, which clears the table without an event; this way each building
    // still registered is announced with RemoveUnit.
    for (const UnitPtr& building : wiring.buildings())
        RemoveUnitBattle(building->UniqueId());
    Reset();
    battle.isNight = false;
    SoundManager::Play(MusicType::battle_day, true);
}

void FinishDay() {
    RebuildHeroStats();
    // Only the table is emptied: the troop and scarecrow lists stay, and no RemoveUnit is
    // announced.
    battle.battleUnits.clear();
}

void StartNight() {
    battle.waveWon = false;
    RunSteps(wiring.equipHero);
    SoundManager::Play(MusicType::battle_night, true);
    battle.shared.buildSlotSeek = nullptr;
    for (const UnitPtr& building : wiring.buildings()) {
        // Walls register their own segments.
        const bool isWall = U::IsUnitFaction(building->UnitId(), GameConstant::Faction::Building::Wall);
        if (isWall || building->Level() <= 0 || IsContainUnit(building->UniqueId()))
            continue;
        if (U::IsMainBuilding(building->UnitId()))
            battle.mainBuilding = building;
        building->ResetHealth();
        // Register rather than AddUnitBattle, so the building keeps its id and no AddUnit is sent.
        Register(building);
    }
    if (battle.mainHero)
        battle.mainHero->ResetHealth();
    battle.isNight = true;
}

CharacterPtr Place(const SpawnUnitInBuildingDelivery& order) {
    const engine::Ref<Unit> unit = Spawner::SpawnUnit(order.idAlly, order.posSpawn);
    if (!unit)
        return nullptr;
    unit->uniqueBuildingSpawnId = order.uniqueIdBuilding;
    CharacterPtr record = unit->CreateRecord();
    if (record)
        record->SpawnPoint = order.posSpawn;
    return record;
}

CharacterPtr SendOutTroop(const SpawnUnitInBuildingDelivery& order) {
    const CharacterPtr troop = Place(order);
    if (!troop)
        return nullptr;
    // Listed before the event, so listeners find the troop in AllyList. At night its new battle id
    // comes only afterwards, from AddUnitBattle.
    AddAlly(troop);
    BattleBus().Emit(Battle::TroopsSpawn, UnitPtr(troop));
    // By day it waits, and registers itself at nightfall.
    if (battle.isNight) {
        AddUnitBattle(troop);
        RunSteps(wiring.troopReinforced);
    }
    return troop;
}

void SpawnAllyForBuilding(const SpawnUnitInBuildingDelivery& request) {
    SendOutTroop(request);
}

void SpawnScareRow(const SpawnUnitInBuildingDelivery& request) {
    if (const CharacterPtr scarecrow = Place(request)) {
        AddScareRow(scarecrow);
        if (battle.isNight)
            AddUnitBattle(scarecrow);
    }
}

engine::Task<> StartServices() {
    co_await engine::WaitFrames(1);
    RunSteps(wiring.start);
    battle.canBuffTutorial = wiring.isFirstStage();
}

} // namespace

Shared& State() {
    return battle.shared;
}

void Connect(BattleWiring features) {
    wiring = std::move(features);
}

void Init() {
    battleGuid = NewGuid();
    mode = wiring.modeName();
    RunSteps(wiring.prepare);
    BattleBus().Listen(Battle::StartDay, StartDay);
    BattleBus().Listen(Battle::FinishDay, FinishDay);
    BattleBus().Listen(Battle::StartNight, StartNight);
    BattleBus().Listen(Battle::FinishNight, RebuildHeroStats);
    BattleBus().Listen(Battle::SpawnUnitInBuilding, SpawnAllyForBuilding);
    BattleBus().Listen(Battle::Trait::SpawnScareRow, SpawnScareRow);
    // Fighters that the prepare steps had added would be lost here, while the main hero, the main
    // building and the id counter remain as those steps left them.
    Reset();
    battle.canBuffTutorial = false;
    engine::Run(&lifetime, StartServices());
}

void Reset() {
    battle.battleUnits.clear();
    battle.isSpawnEnemySuccess = false;
    battle.shared.HeroActiveFastRun = false;
    for (auto* list : {&battle.enemyList, &battle.allyList, &battle.scareRowList}) {
        // Each list is emptied before its records are reset. Should a reset lead to RemoveEnemy,
        // that finds nothing to erase and starts no win check, and the loop walks a list that
        // nobody else can change.
        for (const CharacterPtr& record : std::exchange(*list, {})) {
            engine::Log::Guarded("taking a unit out of the battle", [&] {
                EffectInGameService::RemoveUnitEffect(record);
                if (record->HasObject())
                    record->ResetAll();
            });
        }
    }
}

void Destroy() {
    Reset();
    if (battle.mainHero && battle.mainHero->HasObject())
        battle.mainHero->ResetAll();
    RunSteps(wiring.stop);
    BattleBus().StopAll();
    BattleBus().ForgetAll();
    lifetime.Renew();
    // Comes last, since the steps above still use the main hero and the lists. The wiring, the
    // battle's id and its mode live outside the registry and stay as they are.
    battle = {};
}

bool IsNight() {
    return battle.isNight;
}

bool CanBuffTutorial() {
    return battle.canBuffTutorial;
}

void EndBuffTutorial() {
    battle.canBuffTutorial = false;
}

const std::string& BattleId() {
    return battleGuid;
}

const std::string& Mode() {
    return mode;
}

int PickedHero() {
    return wiring.pickedHero();
}

const UnitPtr& MainBuilding() {
    return battle.mainBuilding;
}

void SetMainBuilding(UnitPtr castle) {
    battle.mainBuilding = std::move(castle);
}

const UnitPtr& MainHero() {
    return battle.mainHero;
}

void SetMainHero(UnitPtr hero) {
    battle.mainHero = std::move(hero);
}

void RestartUniqueIds() {
    battle.uniqueId = 0;
}

// Returns the counter and then raises it, while NewUniqueId and AddUnitBattle raise it first.
// After three buildings, 0 to 2, the next unit gets 4. The layout must take all its ids before
// those two are called: once NewUniqueId has returned 4, this would return 4 as well.
int TakeBuildingUniqueId() {
    return battle.uniqueId++;
}

int NewUniqueId() {
    return ++battle.uniqueId;
}

void AddUnitBattle(const UnitPtr& record) {
    record->SetUniqueId(++battle.uniqueId);
    Register(record);
    BattleBus().Emit(Battle::AddUnit, record);
}

void RemoveUnitBattle(const UnitPtr& record) {
    // A copy, because the argument may refer to the very slot or list entry that a listener or the
    // last line clears.
    const UnitPtr leaving = record;
    BattleBus().Emit(Battle::RemoveUnit, leaving);
    // The slot is emptied after the event, so listeners can still look the unit up, and only if it
    // holds this very record.
    if (Find(leaving->UniqueId()) == leaving.get())
        battle.battleUnits[leaving->UniqueId()] = nullptr;
}

void RemoveUnitBattle(int battleId) {
    if (const UnitPtr record = GetUnitBattle(battleId))
        RemoveUnitBattle(record);
}

UnitPtr GetUnitBattle(int battleId) {
    return Find(battleId) ? battle.battleUnits[battleId] : nullptr;
}

bool IsContainUnit(int battleId) {
    return Find(battleId) != nullptr;
}

bool IsDie(int battleId) {
    const UnitBattleInterface* record = Find(battleId);
    return !record || record->CurrentHealth() <= 0;
}

const std::vector<CharacterPtr>& EnemyList() {
    return battle.enemyList;
}

const std::vector<CharacterPtr>& AllyList() {
    return battle.allyList;
}

const std::vector<CharacterPtr>& ScareRowList() {
    return battle.scareRowList;
}

void AddEnemy(const CharacterPtr& enemy) {
    AppendOnce(battle.enemyList, enemy);
}

void AddAlly(const CharacterPtr& troop) {
    AppendOnce(battle.allyList, troop);
}

void AddScareRow(const CharacterPtr& scarecrow) {
    AppendOnce(battle.scareRowList, scarecrow);
}

void RemoveEnemy(const UnitPtr& enemy) {
    if (std::erase(battle.enemyList, enemy) > 0)
        engine::Run(&lifetime, CheckWinWave());
}

void RemoveAlly(const UnitPtr& troop) {
    std::erase(battle.allyList, troop);
}

void RemoveScareRow(const UnitPtr& scarecrow) {
    std::erase(battle.scareRowList, scarecrow);
}

bool IsSpawnEnemySuccess() {
    return battle.isSpawnEnemySuccess;
}

void SetSpawnEnemySuccess(bool complete) {
    // Covers a night whose last enemy fell before spawning was reported complete, when the check
    // from RemoveEnemy had already given up. Setting the same value again starts nothing.
    if (std::exchange(battle.isSpawnEnemySuccess, complete) != complete)
        engine::Run(&lifetime, CheckWinWave());
}

float GetStat(int battleId, RPGStatType type) {
    const UnitBattleInterface* record = Find(battleId);
    return record ? record->GetStat(type) : -1;
}

float GetStatModifier(int battleId, RPGStatType type) {
    float sum = 0;
    if (const UnitBattleInterface* record = Find(battleId))
        for (const ModifierPtr& modifier : record->Stats().GetStatModifiers(type))
            sum += modifier->Value();
    return sum;
}

void LinkerStats(const UnitPtr& record, RPGStatType statLinking, RPGStatType wasLinked, float ratio,
                 engine::Ref<const ISource> source) {
    RPGAttribute* taker = record->Stats().GetStat(statLinking);
    RPGAttribute* giver = record->Stats().GetStat(wasLinked);
    if (taker && giver)
        taker->AddLinker(U::GetRpgStatLinking(*giver, ratio, source));
    else
        engine::Log::Fault(fmt::format("unit: {}", record->UnitId()));
}

UnitPtr GetEnemyHighestAttack(const UnitBattleInterface& record) {
    const float range = record.GetStat(RPGStatType::AttackRange);
    UnitPtr best;
    int bestAttack = 0;
    float bestDistance = 0;
    for (const CharacterPtr& enemy : battle.enemyList) {
        const float distance = DistanceSquared(record.Position(), enemy->Position());
        if (distance > range * range)
            continue;
        // Cutting off the fraction makes close attacks equal: 12.9 at squared distance 9 and 12.2
        // at 4 both count as 12, so the nearer is taken. At equal distance the later in the list
        // wins.
        const int attack = engine::Truncate(enemy->GetStat(U::GetRPGDamageType(enemy->GetDamageType())));
        // Among the harmless the latest is taken, near or far.
        if (!best || attack > bestAttack || (attack == bestAttack && (attack == 0 || distance <= bestDistance))) {
            best = enemy;
            bestAttack = attack;
            bestDistance = distance;
        }
    }
    return best;
}

UnitPtr GetEnemy(EnemyTarget which) {
    if (battle.enemyList.empty())
        return nullptr;
    if (which == EnemyTarget::HighestHp)
        return *std::ranges::max_element(battle.enemyList, {}, &UnitBattleInterface::CurrentHealth);
    if (which == EnemyTarget::Closest && battle.mainHero)
        return U::GetClosest(battle.mainHero->Position(), {battle.enemyList.begin(), battle.enemyList.end()});
    // Reached for FirstSeek, and for Closest while there is no main hero: the enemy that has been
    // listed longest.
    return battle.enemyList.front();
}

UnitList GetAllAllyInDistance(engine::Vec2 position, float distance) {
    UnitList near;
    // A troop exactly at the distance is left out, whereas GetEnemyHighestAttack counts an enemy
    // exactly at its range.
    for (const CharacterPtr& troop : battle.allyList)
        if (Distance(position, troop->Position()) < distance)
            near.push_back(troop);
    return near;
}

CharacterPtr SpawnAlly(int unitId, engine::Vec2 position) {
    return SendOutTroop({.idAlly = unitId, .posSpawn = position});
}

} // namespace duskhold::BattleManager
