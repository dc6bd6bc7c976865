/*
 * Carries out the steps that enemy kinds build their attacks from: blows, missiles, areas, casts
 * and the release of minions. OnInit has to run first, as it looks up the row that Config() hands
 * out and hooks OnAttack, through which a derived kind's override is called. A minion that waits
 * for smoke is spawned by a coroutine on the wave's owner, which works from copied values.
 */
#include "battle/enemies/abilities/enemy_ability.h"

#include "battle/core/damage.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/hits/movers.h"
#include "battle/enemies/enemy_animators.h"
#include "battle/enemies/enemy_data_container.h"
#include "battle/enemies/enemy_service.h"
#include "core/util/chance.h"
#include "engine/data/json.h"
#include "engine/path/paths.h"

namespace duskhold {
namespace {

using namespace UnitEventName;
using engine::Vec2;

constexpr float MissileSpeed = 10;
/// How far from the hand a blow's impact shows at most. A building's aim point is deep inside it.
constexpr float BlowReach = 0.8f;

engine::Task<> SpawnLater(float seconds, int enemyId, int level, Vec2 position) {
    co_await engine::WaitGameSeconds(seconds);
    EnemyService::SpawnMinion(enemyId, level, position);
}

} // namespace

void EnemyAbility::OnInit() {
    // A kind without a row gets null here and fails only when Config() is first called.
    config = UnitAbilityService::GetEnemyAbility(unit->UnitId(), unit->Level());
    ListenUnit(CharacterEvent::DoAttack, this, &EnemyAbility::OnAttack);
}

const UnitAbilitySubConfig& EnemyAbility::Config() const {
    return config ? *config : throw engine::DataError("the ability table lacks " + std::to_string(unit->UnitId()));
}

int EnemyAbility::EnemyId() const {
    // An empty list makes at() throw std::out_of_range.
    return engine::Truncate(Config().undefineParams.at(0));
}

UnitPtr EnemyAbility::Target() const {
    return unit->Observer().Latest(CharacterEvent::Attack);
}

void EnemyAbility::Strike(const std::string& blow) const {
    const UnitPtr target = Target();
    if (!target || !target->HasObject())
        return;
    // The damage comes before the effect, so a blow whose template fails to spawn still hurts.
    BattleManager::TakeDamage(unit->UniqueId(), target->UniqueId());

    engine::Object& hand = Point(UnitView::PassivePoint);
    engine::Object& aim = U::AimPoint(*target);
    const auto effect =
        BattleExtension::Spawn(blow, hand.Position(), {.unit = unit->GetUnit(), .target = aim, .castPoint = hand});
    if (effect) {
        effect->RideOn(hand);
        // With the hand at (0, 0) and the aim at (3, 0) the impact shows at (0.8, 0); an aim only
        // 0.5 away is reached exactly.
        effect->ShowImpact(MoveTowards(hand.Position(), aim.Position(), BlowReach));
    }
}

void EnemyAbility::Shoot(const std::string& missile, const UnitPtr& target, UnitView from,
                         std::function<void()> onHit) const {
    if (!target)
        return;
    const auto projectile = BattleExtension::Spawn(missile, Point(from).Position(), {.castPoint = Point(from)});
    // Unlike in Strike, the damage hangs on the flight, so without a projectile there is none.
    if (!projectile)
        return;
    const auto land = [projectile] {
        if (!projectile)
            return;
        projectile->ShowImpact(projectile->Position());
        projectile->SwitchOff();
    };
    // Holds ids, not this or the units, so it needs nothing of the shooter when the missile
    // arrives. The caller's onHit comes last, after the damage and the impact.
    const auto hit = [land, onHit, shooterId = unit->UniqueId(), targetId = target->UniqueId()] {
        BattleManager::TakeDamage(shooterId, targetId);
        land();
        if (onHit)
            onHit();
    };
    BezierAttack::Run(target, projectile->Owner(), MissileSpeed, hit, land);
}

engine::Ref<BattleComponent> EnemyAbility::Blast(const std::string& area, float damage, float radius) const {
    const auto hurt = [damage](const UnitPtr& hit) { BattleManager::TakeDamageRaw(damage, hit->UniqueId()); };
    return BattleExtension::Spawn(area, Position(), {.OnTriggerAction = hurt, .radius = radius});
}

void EnemyAbility::Cast(float seconds) const {
    unit->Observer().Emit(CharacterEvent::Skill);
    EffectInGameService::AddEffect(MakeChanneling(seconds), unit);
}

Vec2 EnemyAbility::PointAround(float radius) const {
    const Vec2 point = U::GetRandomPositionAroundTarget(Position(), radius);
    const bool flies = Owner().Layer() == static_cast<int>(GameLayers::Fly);
    return flies ? point : engine::Paths::WalkStraight(Position(), point, Owner().Layer());
}

void EnemyAbility::Release(int enemyId, Vec2 position) const {
    EnemyService::SpawnMinion(enemyId, unit->Level(), position);
}

void EnemyAbility::ReleaseFromSmoke(int enemyId) const {
    const auto smoke = BattleExtension::Spawn(templates.smoke, Position());
    // Runs on the wave's owner, because the dying enemy may be gone before the smoke is. Without
    // smoke the wait is 0 seconds.
    engine::Run(EnemyService::WaveOwner(), SpawnLater(smoke ? smoke->timer : 0, enemyId, unit->Level(), Position()));
}

void EnemyExploderAbility::OnInit() {
    EnemyAbility::OnInit();
    isAttack = false;
    ListenUnit(CharacterEvent::DieEnd, this, &EnemyExploderAbility::OnDie);
}

void EnemyExploderAbility::OnAttack() {
    // Set before the lethal change, so that OnDie, at the end of this death, does not blast a
    // second time.
    isAttack = true;
    Explode();
    unit->HealthChange(Lethal);
}

void EnemyExploderAbility::OnDie() {
    if (!isAttack)
        Explode();
}

void EnemyExploderAbility::Explode(float share) const {
    Blast(templates.attack, share * unit->GetStat(RPGStatType::MeleeDamage));
}

} // namespace duskhold
