/*
 * Turns each `DoAttack` of a troop into its effect. `AddTroopAbility` picks a class by kind; the
 * shared base hears the event, plays the sound and calls `OnAttack`, where each class decides how
 * the blow lands: at once, by the touch of a spawned swing, or at the end of a missile's flight.
 * The frost giant adds an aura with its own timer, which runs apart from its swings. Damage is
 * mostly dealt through the callback that `Hit` makes, which carries ids rather than the ability
 * itself.
 */
#include "battle/allies/troops/troop_abilities.h"

#include "battle/allies/missiles.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_part.h"
#include "battle/core/damage.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/hits/movers.h"
#include "battle/core/units/unit_ability_service.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "core/time/thread_service.h"

namespace duskhold {
namespace {

using namespace UnitEventName;
using engine::Ref;
using Blow = std::function<void(const UnitPtr&)>;

constexpr float LobSpeed = 10;
constexpr float BoltSpeed = 25;

class TroopAbility : public ICharacterAbility {
public:
    explicit TroopAbility(const TroopAbilitySetup& setup) : setup(setup) {}

protected:
    /// An override calls this too.
    void OnInit() override {
        ListenUnit(CharacterEvent::DoAttack, [this] {
            if (setup.sound)
                SoundManager::Play(*setup.sound);
            OnAttack();
        });
    }

    // The unit carried by the last `Attack` event. It can be null, so callers test it.
    UnitPtr AttackTarget() const { return unit->Observer().Latest(CharacterEvent::Attack); }

    /// By battle id, so that what lands after this life has ended is not dealt by the next.
    Blow Hit(float rate = 1) const {
        return [attackerId = unit->UniqueId(), rate](const UnitPtr& target) {
            BattleManager::TakeDamage(attackerId, target->UniqueId(), rate);
        };
    }

    // Without `onTouch` the swing is only for show, as in the melee ability, which deals its
    // damage itself.
    Ref<BattleComponent> Swing(const UnitBattleInterface& target, Blow onTouch = {}) const {
        engine::Object& hand = Point(UnitView::PassivePoint);
        return BattleExtension::Spawn(setup.effectTemplate, hand.Position(),
                                      {.unit = unit->GetUnit(),
                                       .target = U::AimPoint(target),
                                       .castPoint = hand,
                                       .OnTriggerAction = std::move(onTouch)});
    }

    const TroopAbilitySetup& setup;

private:
    virtual void OnAttack() = 0;
};

class TroopMeleeAbility : public TroopAbility {
public:
    using TroopAbility::TroopAbility;

private:
    void OnAttack() final {
        const UnitPtr target = AttackTarget();
        if (!target)
            return;
        // Dealt before the swing is spawned, so the blow counts even if no effect appears.
        Hit()(target);
        if (const auto swing = Swing(*target))
            swing->ShowImpact(U::AimPoint(*target).Position());
    }
};

/// Hits all that the swing touches, and its target only as one of them.
class TroopFlailAbility final : public TroopAbility {
public:
    using TroopAbility::TroopAbility;

private:
    void OnAttack() override {
        if (const UnitPtr target = AttackTarget())
            Swing(*target, Hit());
    }
};

/// By night a cold hangs around it, which slows and bites. Its row of the ability table gives each bite's share of its
/// damage (a), the seconds between bites (b) and the change of move speed (c); without a row it has no aura.
class TroopFrostGiantAbility final : public TroopMeleeAbility {
public:
    using TroopMeleeAbility::TroopMeleeAbility;

private:
    void OnInit() override {
        TroopAbility::OnInit();
        config = UnitAbilityService::GetAllyAbility(unit->UnitId(), unit->Level());
        // Leaves before any aura event is taken up, which is why `StartAura` and `Pulse` read
        // `config` without a test.
        if (!config)
            return;
        // One modifier serves for the whole life, so that `Release` takes away the very one that
        // `Chill` gave.
        slowRpg = U::GetRpgStatModifier(RPGStatModType::BasePercent, config->c);
        ListenBattle(Battle::StartNight, this, &TroopFrostGiantAbility::StartAura);
        ListenBattle(Battle::FinishNight, this, &TroopFrostGiantAbility::EndAura);
        ListenUnit(CharacterEvent::Die, this, &TroopFrostGiantAbility::EndAura);
        // A giant that appears after dark has missed `StartNight` and must start its aura itself.
        if (BattleManager::IsNight())
            StartAura();
    }

    void OnRemoveUnit() override { EndAura(); }

    void StartAura() {
        // Clears any earlier aura first, so a second start does not leave two timers biting or
        // enemies still slowed.
        EndAura();
        aura = BattleExtension::Spawn(setup.aura, Position(),
                                      {.OnTriggerAction = [this](const UnitPtr& enemy) { Chill(enemy); },
                                       .OnEndTriggerAction = [this](const UnitPtr& enemy) { Release(enemy); }});
        if (aura)
            aura->RideOn(Point(UnitView::EffectLeg));
        thread = ThreadService::Interval(config->b, engine::TimeBase::Game)
                     .Subscribe([this] { Pulse(); })
                     .AddTo(this)
                     .Start();
    }

    void EndAura() {
        // The timer goes first, so no further bite falls while the aura is taken down.
        thread.Dispose();
        if (aura)
            aura->SwitchOff();
        // Walks a copy, because `Release` erases from `targetList` and would upset a loop over the
        // list itself.
        for (const UnitPtr& enemy : UnitList(targetList))
            Release(enemy);
    }

    void Chill(const UnitPtr& enemy) {
        // An enemy is listed once however often it touches the aura, so each pulse bites it once.
        if (std::ranges::count(targetList, enemy) == 0)
            targetList.push_back(enemy);
        BattleManager::BonusStats(enemy, RPGStatType::MoveSpeed, slowRpg);
    }

    void Release(const UnitPtr& enemy) {
        std::erase(targetList, enemy);
        BattleManager::RemoveStat(enemy, RPGStatType::MoveSpeed, slowRpg);
    }

    void Pulse() {
        // The dead are dropped first, so that they are not bitten and a list of nothing but dead
        // shows no nova.
        std::erase_if(targetList, [](const UnitPtr& enemy) { return enemy->IsDie(); });
        if (aura && !targetList.empty())
            ShowEffect("frost_nova", Position(), aura->Owner().LocalScale().x);
        const Blow bite = Hit(config->a);
        // A copy again, in reverse order: the loop stays valid even if a bite leads to `Release`.
        // With A, B and C listed, C is bitten first and A last.
        for (const UnitPtr& enemy : UnitList(targetList.rbegin(), targetList.rend()))
            bite(enemy);
    }

    const UnitAbilitySubConfig* config = nullptr;
    ModifierPtr slowRpg;
    Ref<BattleComponent> aura;
    UnitList targetList;
    ProgressThread thread;
};

/// One volley for each swing, and one more for each `MultiShoot`.
class TroopRangeAbility : public TroopAbility {
public:
    TroopRangeAbility(const TroopAbilitySetup& setup, Missile::Flight flight, float speed)
        : TroopAbility(setup), missile{setup.effectTemplate, flight, speed} {}

private:
    /// Real seconds.
    static constexpr float VolleyPause = 0.15f;

    void OnAttack() final { RunBound(Volleys()); }

    engine::Task<> Volleys() {
        Volley();
        // The pause comes before `MultiShoot` is read, so a bonus gained in that moment still
        // counts. A value of 1.2 is rounded up to 2 and gives three volleys, at about 0, 0.15 and
        // 0.3 seconds.
        co_await engine::WaitRealSeconds(VolleyPause);
        for (int left = engine::CeilToInt(unit->GetStat(RPGStatType::MultiShoot)); left > 0; --left) {
            Volley();
            co_await engine::WaitRealSeconds(VolleyPause);
        }
    }

    void Volley() const {
        // Here the bonus is cut down, not rounded up: a `defaultTarget` of 1 with a bonus of 1.8
        // gives 2 targets. They are looked up afresh for each volley, so a later one can choose
        // other enemies.
        const int count = setup.defaultTarget + engine::Truncate(unit->GetStat(RPGStatType::BuildingTargetCount));
        for (const UnitPtr& target : unit->GetDetectTargetToAttackList(count))
            missile.Fire(Point(UnitView::PassivePoint), target, Arrival());
    }

    virtual Blow Arrival() const { return Hit(); }

    Missile missile;
};

/// The arrow itself does no harm: its blast does.
class TroopArcherAbility final : public TroopRangeAbility {
public:
    explicit TroopArcherAbility(const TroopAbilitySetup& setup) : TroopRangeAbility(setup, Missile::Arc, LobSpeed) {}

private:
    Blow Arrival() const override {
        // Captures no `this`, so it can run after the ability is gone; `blast` only views the
        // setup's string, which has to outlive the flight. The blast appears where the target
        // stands on arrival, and harms whatever it touches there.
        return [blast = std::string_view(setup.explosionPref), hit = Hit()](const UnitPtr& target) {
            BattleExtension::Spawn(blast, target->Position(), {.OnTriggerAction = hit});
        };
    }
};

/// A lob that hurts as a building's shot does.
class TroopScareRowAbility final : public TroopAbility {
public:
    using TroopAbility::TroopAbility;

private:
    void OnInit() override {
        TroopAbility::OnInit();
        // It has no mover to turn it.
        ListenUnit(CharacterEvent::Attack, [this] {
            // True means facing left: a target at x 2 seen from x 5 gives true.
            if (const UnitPtr target = AttackTarget())
                unit->Observer().Emit(CharacterEvent::Rotate, target->Position().x < Position().x);
        });
    }

    void OnAttack() override {
        const UnitPtr target = AttackTarget();
        if (!target)
            return;
        // The damage is read when the shot leaves, so a change of stats during the flight does not
        // alter it.
        const auto land = [shooter = unit, damage = unit->GetStat(RPGStatType::RangeDamage)](const UnitPtr& struck) {
            BattleManager::TakeDamageByBuilding(shooter, damage, struck->UniqueId(), 0, DamageType::MeleeDamage);
        };
        Missile{setup.effectTemplate, Missile::Arc, LobSpeed}.Fire(Point(UnitView::PassivePoint), target, land);
    }
};

} // namespace

void AddTroopAbility(engine::Object& troop, const TroopAbilitySetup& setup) {
    using enum TroopAbilityKind;
    switch (setup.kind) {
    // Adds the plain base part, so that these troops too have an ability to bind.
    case None: troop.Add<ICharacterAbility>(); break;
    case Melee: troop.Add<TroopMeleeAbility>(setup); break;
    case Flail: troop.Add<TroopFlailAbility>(setup); break;
    case FrostGiant: troop.Add<TroopFrostGiantAbility>(setup); break;
    // Shares its class with `CrossBow`; only the flight and the speed differ.
    case Range: troop.Add<TroopRangeAbility>(setup, Missile::Arc, LobSpeed); break;
    case Archer: troop.Add<TroopArcherAbility>(setup); break;
    case CrossBow: troop.Add<TroopRangeAbility>(setup, Missile::Straight, BoltSpeed); break;
    case ScareRow: troop.Add<TroopScareRowAbility>(setup); break;
    }
}

} // namespace duskhold
