/*
 * Brings further enemies into the battle: on a timer, at a death, on coming near a target or in
 * place of the caller. The timed kinds share one loop and differ in Summon; the bursting kinds
 * share one death listener and differ in Burst, which their own attack reaches too by killing
 * them. Coroutines that use the ability's members run bound to the unit, while those that must go
 * on without it run on the wave's owner and take copies. The captain's formation gets its slots in
 * OnAttach, is filled from OnInit, and is held or broken up by SendRegroup.
 */
#include "battle/enemies/abilities/spawners.h"

#include <fmt/format.h>

#include "battle/core/battle_manager.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/enemy_animators.h"
#include "battle/enemies/enemy_data_container.h"
#include "battle/enemies/enemy_service.h"
#include "core/events/events.h"
#include "engine/base/random.h"

namespace duskhold {
namespace {

using namespace UnitEventName;
using engine::Task;
using engine::Vec2;

constexpr int Raider = 11001;
constexpr int Skeleton = 11003;
constexpr float DescentSeconds = 10;

/// The captain's block: columns, rows, the distance between slots, and how far each column is set back.
constexpr int BlockWidth = 3;
constexpr int BlockHeight = 4;
constexpr float BlockSpacing = 0.8f;
constexpr float BlockOffsetY = -0.1f;

Task<> Rise(float count, int level, Vec2 circle) {
    co_await engine::WaitRealSeconds(1.3f);
    // Whole steps run against a fractional count: 2.3 gives i = 0, 1 and 2, so three skeletons.
    for (float i = 0; i < count; ++i)
        EnemyService::SpawnMinion(Skeleton, level, circle);
}

// Takes its arguments by value, because it is suspended between points and the caller's own
// variables are gone by then.
Task<> BailOut(std::string puff, int enemyId, int level, std::vector<Vec2> points) {
    for (const Vec2 point : points) {
        BattleExtension::Spawn(puff, point);
        EnemyService::SpawnMinion(enemyId, level, point);
        co_await engine::WaitFrames();
    }
}

} // namespace

void SummonerAbility::OnInit() {
    EnemyMeleeAbility::OnInit();
    RunBound(SummonNowAndThen());
}

Task<> SummonerAbility::SummonNowAndThen() {
    const engine::Life wave = EnemyService::WaveOwner()->GetLife();
    while (true) {
        co_await engine::WaitGameSeconds(Config().a);
        // Checked after the wait, since either may have ended during it. The life is that of the
        // owner at the start, so the loop stops with that wave.
        if (IsDead() || !wave.Alive())
            co_return;
        Cast(1);
        const Vec2 circle = PointAround(Config().c);
        ShowEffect("spawn", circle);
        Summon(circle);
    }
}

void Enemy11103Ability::Summon(Vec2 circle) {
    // On the wave's owner, so that skeletons already called still rise if the summoner dies within
    // the delay.
    engine::Run(EnemyService::WaveOwner(), Rise(Config().b, unit->Level(), circle));
}

void Enemy19001Ability::Summon(Vec2) {
    RunBound(CallOneByOne());
}

Task<> Enemy19001Ability::CallOneByOne() {
    const std::vector<float>& kinds = Config().undefineParams;
    for (float i = 0; i < Config().b && !kinds.empty(); ++i) {
        const Vec2 point = PointAround(Config().c);
        Release(engine::Truncate(kinds[engine::Random().Range(0, static_cast<int>(kinds.size()))]), point);
        co_await engine::WaitRealSeconds(0.1f);
    }
}

void Enemy11004Ability::OnInit() {
    EnemyAbility::OnInit();
    ListenUnit(CharacterEvent::Die, this, &Enemy11004Ability::Burst);
}

void Enemy11004Ability::OnAttack() {
    // Its death raises Die and so Burst, the same path as when others kill it.
    unit->HealthChange(Lethal);
}

void Enemy11004Ability::Burst() {
    for (float i = 0; i < Config().a; ++i) {
        const Vec2 point = PointAround(Config().b);
        BattleExtension::Spawn(templates.attack, point);
        Release(EnemyId(), point);
    }
}

void Enemy13002Ability::Burst() {
    std::vector<Vec2> points;
    // The points are found now, while the unit can still be asked for its place; BailOut works
    // without it.
    for (float i = 0; i < Config().a; ++i)
        points.push_back(PointAround(Config().b));
    engine::Run(EnemyService::WaveOwner(), BailOut(templates.attack, EnemyId(), unit->Level(), std::move(points)));
}

void Enemy17002Ability::Burst() {
    Blast(templates.attack, unit->GetStat(RPGStatType::MeleeDamage), Config().b);
    for (float i = 0; i < Config().a; ++i) {
        Release(EnemyId(), Position());
        BattleExtension::Spawn(templates.smoke, Position());
    }
}

void Enemy11005Ability::OnInit() {
    EnemyAbility::OnInit();
    ListenUnit(CharacterEvent::StartAttack,
               [this, descent = MakeChanneling(DescentSeconds)] { EffectInGameService::AddEffect(descent, unit); });
}

void Enemy11005Ability::OnAttack() {
    BattleManager::RemoveEnemy(unit);
    BattleManager::RemoveUnitBattle(unit);
    unit->ResetAll();
    BattleExtension::Spawn(templates.smoke, Position());
    Release(Raider, Position());
}

void Enemy11010Ability::OnInit() {
    EnemyMeleeAbility::OnInit();
    ListenUnit(CharacterEvent::Die, [this] {
        Release(EnemyId(), Position());
        BattleExtension::Spawn(templates.smoke, Position());
    });
}

void Enemy12004Ability::OnInit() {
    EnemyRangeAbility::OnInit();
    ListenUnit(CharacterEvent::Die, [this] { ReleaseFromSmoke(EnemyId()); });
}

void Enemy13004Ability::OnInit() {
    EnemyRangeAbility::OnInit();
    RunBound(CheckDistance());
}

Task<> Enemy13004Ability::CheckDistance() {
    UnitPtr detected;
    do {
        co_await engine::WaitFrames();
        if (IsDead())
            co_return;
        // The first target found is kept and not replaced by a nearer one. The condition below
        // tests for null and for an object before it asks for a position.
        if (!detected)
            detected = unit->GetDetectTarget();
    } while (!detected || !detected->HasObject() || Distance(Position(), detected->Position()) > Config().b);

    for (float i = 0; i < Config().a; ++i)
        Release(EnemyId(), PointAround(Config().c));
    Cast(1.5f);
}

void Enemy18003Ability::OnDie() {
    // The base blasts first, unless its own attack already did; the minions come either way.
    EnemyExploderAbility::OnDie();
    for (float i = 0; i < Config().a; ++i)
        Release(EnemyId(), Position());
}

void Enemy11006Ability::OnAttach() {
    // Centres the block, apart from the set-back: start is (-1, -1.5), so row 0, column 0 lies at
    // (-0.8, -1.2) and row 3, column 2 at (0.8, 1.04). As children of the captain the slots move
    // with him.
    const Vec2 start = Vec2{BlockWidth - 1, BlockHeight - 1} * -0.5f;
    for (int row = 0; row < BlockHeight; ++row) {
        for (int column = 0; column < BlockWidth; ++column) {
            const Vec2 slot{static_cast<float>(column),
                            static_cast<float>(row) + BlockOffsetY * static_cast<float>(column)};
            points.emplace_back(Owner().AddChild(fmt::format("point_{0}_{1}", row, column)))
                ->SetLocalPosition((start + slot) * BlockSpacing);
        }
    }
}

void Enemy11006Ability::OnInit() {
    EnemyAbility::OnInit();
    EffectInGameService::AddEffect(MakeChanneling(2), unit);
    RunBound(Form());
    RunBound(RegroupWhenIdle());
    ListenUnit(CharacterEvent::DieEnd, [this] {
        // Loops over a copy, so that the list may change while members die.
        for (const UnitPtr& member : UnitList(listUnits))
            member->HealthChange(Lethal);
    });
}

Task<> Enemy11006Ability::Form() {
    for (const engine::Ref<engine::Object>& point : points) {
        co_await engine::WaitFrames();
        // A legion called for a fallen captain would only be slain as his death ends, a kill apiece for the towers.
        if (IsDead())
            break;
        const UnitPtr member = EnemyService::SpawnEnemy11012(EnemyId(), unit->Level(), point->Position(), unit);
        if (!member)
            co_return;
        listUnits.push_back(member);
        BattleBus().Emit(Battle::EnemySpawn, member);
        // The slot goes out before the order to hold it.
        member->Observer().Emit(EnemyEvent::SetPoint11006, point);
        member->Observer().Emit(EnemyEvent::SetActiveRegroup11006, true);
    }
    // Their sensors are bound a frame after them.
    co_await engine::WaitFrames(2);
    // A break above still leads here, so members called before the captain fell get their leader
    // as well.
    for (const UnitPtr& member : listUnits)
        member->Observer().Emit(EnemyEvent::SetUnitParent11006, unit);
}

Task<> Enemy11006Ability::RegroupWhenIdle() {
    while (true) {
        co_await engine::WaitGameSeconds(2);
        // An empty list counts as idle too, so the captain's collider comes back on. The order is
        // repeated every 2 seconds while no member attacks.
        if (std::ranges::count(listUnits, UnitStatus::Attack, &UnitBattleInterface::Status) == 0)
            SendRegroup(true);
    }
}

void Enemy11006Ability::SendRegroup(bool holds) {
    for (const UnitPtr& member : listUnits)
        if (!member->IsDie())
            member->Observer().Emit(EnemyEvent::SetActiveRegroup11006, holds);
    static_cast<CharacterDataContainer&>(*unit).physic->SetActiveCollider(holds);
}

} // namespace duskhold
