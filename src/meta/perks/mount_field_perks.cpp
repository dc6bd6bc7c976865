// The perks of the mounts that lay something on the field around the rider: grass, soul-draining hitboxes and swarms.
#include "battle/buildings/building_service.h"
#include "battle/core/effects/effect.h"
#include "battle/core/hits/effect_helpers.h"
#include "battle/core/hits/movers.h"
#include "battle/enemies/enemy_data_container.h"
#include "battle/flow/battle_events.h"
#include "core/data/paths.h"
#include "core/objects/pool_service.h"
#include "core/text/format.h"
#include "core/time/delay_service.h"
#include "core/util/chance.h"
#include "meta/perks/grass_field.h"
#include "meta/perks/mosquito_move.h"
#include "meta/perks/perk_announcements.h"
#include "meta/perks/perk_helpers.h"
#include "meta/perks/perk_lists.h"

namespace duskhold::UnitEventName::PerkEvent {

// Carries in `a` the seconds that the Divine tier adds to the life of each hitbox.
inline constexpr engine::Event<PerkDataDelivery> Perk3005DivineActive = "Perk3005DivineActive";
// Sent at the start of each cast; the Unique tier takes it as the sign to give its bonus.
inline constexpr engine::Event<> Perk3005RareActive = "Perk3005RareActive";
inline constexpr engine::Event<> Perk3005RareClear = "Perk3005RareClear";
inline constexpr engine::Event<UnitPtr> Perk3005RareEndTrigger = "Perk3005RareEndTrigger";
/// The unit that has come into, or gone out of, the soul drain.
inline constexpr engine::Event<UnitPtr> Perk3005RareTrigger = "Perk3005RareTrigger";
// Carries the added wandering range in `a` and the added number of mosquitoes in `b`.
inline constexpr engine::Event<PerkDataDelivery> Perk3011DivineActive = "Perk3011DivineActive";

} // namespace duskhold::UnitEventName::PerkEvent

namespace duskhold {
namespace {

using namespace UnitEventName;
using namespace PerkHelpers;
using Hit = DamagePtr;

// 3002: grass for the most wounded ally at a steady pace by night, which heals all who stand in it; Vanguards of them
// with the Unique tier, and more healing with the Divine tier.

class PerkRare3002 final : public PerkRareLogic {
    float Interval() const { return a; }
    float Duration() const { return b; }
    float CastRange() const { return c; }
    float PercentHealing() const { return d; }
    float BuffRange() const { return e; }

public:
    /// The fields made this night, for a test to look into.
    const std::vector<std::unique_ptr<PerkRare3002Grass>>& Grass() const { return listGrass; }

private:
    void OnInit() override {
        // Both bonuses are only stored here, and handed to CreateGrass with each grass that is
        // made afterwards.
        ListenUnit(PerkEvent::Perk3002DivineActive,
                   [this](const PerkDataDelivery& divine) { buffAllEffectHeal = divine.a; });
        ListenUnit(PerkEvent::Perk3002UniqueActive, [this] { isTriggerPerkUnique = true; });
    }
    void OnStartNight() override { Execute(); }
    // Nothing is cast directly here, unlike in 3005 and 3011: the first grass waits for the first
    // tick of the interval.
    void Execute() override {
        summonGrass = ThreadService::IntervalInBattle(Interval())
                          .Subscribe(Guard([this] { CreateCircleCollect(); }))
                          .AddTo(&unit->GetUnit())
                          .Start();
    }
    // One tick: a circle grows from the rider's feet and notes the units it touches, and the
    // choice among them is made once it is full-sized. Without a sweep or its growing collider,
    // this tick makes no grass.
    void CreateCircleCollect() {
        listAllyNear.clear();
        engine::Object& feet = Point(UnitView::EffectLeg);
        const engine::Ref<BattleComponent> sweep =
            SpawnRiding(feet, {.OnTriggerAction = Guard([this](const UnitPtr& near) { AddOnce(listAllyNear, near); }),
                               .radius = CastRange()});
        // The circle grows to its full size, and the grass comes where it found the most need.
        if (const engine::Ref<CircleColliderLerp> growing = sweep ? sweep->Owner().Get<CircleColliderLerp>() : nullptr)
            growing->SetData(CastRange(), Guard([this] { Run(CalculateSpawnGrass()); }));
    }
    engine::Task<> CalculateSpawnGrass() {
        // The list is read only after this frame, so units reported during it still count.
        co_await engine::WaitFrames(1);
        UnitPtr lowest;
        // The lowest share of health wins, not the lowest amount: 300 of 1000 comes before 200 of
        // 400. On a tie the unit found first stays chosen.
        for (const UnitPtr& near : UnitList(listAllyNear))
            if (IsAlive(near) && (!lowest || near->HealthFraction() < lowest->HealthFraction()))
                lowest = near;
        // With nobody found, or everybody at full health, the tick passes without grass.
        if (!lowest || lowest->HealthFraction() >= 1)
            co_return;
        // The list owns the grass objects and keeps them until the night ends or the perk is
        // removed, also when their Duration is over.
        auto& grass = listGrass.emplace_back(std::make_unique<PerkRare3002Grass>(this));
        grass->CreateGrass(lowest, prefabKey + "_effect", isTriggerPerkUnique, PercentHealing(), buffAllEffectHeal,
                           Duration(), BuffRange());
    }
    void OnFinishNight() override {
        summonGrass.Dispose();
        // The interval is stopped first so that it adds no more grass, and the list is emptied
        // before the disposing starts, so nothing can reach a half-disposed entry through it.
        for (const auto& grass : std::exchange(listGrass, {}))
            grass->Dispose();
        listAllyNear.clear();
    }
    void OnRemove() override { OnFinishNight(); }

    UnitList listAllyNear;
    std::vector<std::unique_ptr<PerkRare3002Grass>> listGrass;
    ProgressThread summonGrass;
    float buffAllEffectHeal = 0;
    bool isTriggerPerkUnique = false;
};

// 3005: an aura at each cast by night that drops soul-draining hitboxes at the rider's feet; Attack and speed for
// the cast with the Unique tier, and longer hitboxes that slow with the Divine tier.

class PerkRare3005 final : public PerkRareLogic {
    float Cooldown() const { return a; }
    // Life of one hitbox, apart from DurationPerk, which is the length of the cast. With 3 seconds
    // and 2 from the Divine tier, a hitbox lies for 5.
    float FinalDuration() const { return b + durationDivine; }
    float DealDamagePercent() const { return c; }
    float IntervalDealDamage() const { return d; }
    float Radius() const { return e; }
    float DurationPerk() const { return f; }
    float IntervalSpawn() const { return g; }
    std::string PrefabKeyHitbox() const { return prefabKey + "_hitbox"; }

public:
    const UnitList& Drained() const { return listUnit; }

private:
    void OnInit() override {
        // The bonus is set, not added, so getting it anew every night does not make it grow. It
        // counts for hitboxes created after it arrives.
        ListenUnit(PerkEvent::Perk3005DivineActive,
                   [this](const PerkDataDelivery& divine) { durationDivine = divine.a; });
    }
    // The first cast comes at nightfall and the later ones at each Cooldown.
    void OnStartNight() override {
        Cast();
        cooldownThread = Bound(Cooldown(), [this] { Cast(); });
    }
    /// An interval bound to the rider.
    ProgressThread Bound(float seconds, std::function<void()> tick) const {
        return ThreadService::IntervalInBattle(seconds)
            .Subscribe(Guard(std::move(tick)))
            .AddTo(&unit->GetUnit())
            .Start();
    }
    // Starts the aura and three intervals side by side: one lays hitboxes, one hurts whoever is
    // listed as standing in them, and one ends the cast. The event goes out first, so the Unique
    // tier's Attack bonus is requested before any damage of this cast is worked out.
    void Cast() {
        Bus().Emit(PerkEvent::Perk3005RareActive);
        cacheMainVfx = SpawnRiding(Point(UnitView::EffectLeg), {.radius = Radius()});
        spawnThread = Bound(IntervalSpawn(), [this] { CreateSoulDrain(); });
        dealDamageThread = Bound(IntervalDealDamage(), [this] { DealDamage(); });
        durationPerkThread = Bound(DurationPerk(), [this] { EndCast(); });
    }
    // Stops new hitboxes and the damage, but leaves the hitboxes already laid. Those still report
    // who enters and leaves, so the Divine tier's slow works on in them although they no longer
    // hurt.
    void EndCast() {
        spawnThread.Dispose();
        dealDamageThread.Dispose();
        // The Unique tier's bonus ends with the last hitbox of the cast. That action is for this use of the hitbox
        // alone: once it is back in its pool the handle is stale, and a later use of it says nothing.
        if (const engine::Ref<BattleComponent> last = lastSoulDrain)
            last->SetActionDisable(Guard([this, last] {
                if (last)
                    Bus().Emit(PerkEvent::Perk3005RareClear);
            }));
        PutAway(cacheMainVfx);
    }
    // Lays one hitbox where the rider stands now and remembers it as the newest, which is the one
    // EndCast hangs the end of the bonus on. Its life is fixed here from the current
    // FinalDuration. If the spawn gives nothing, there is no life to set.
    void CreateSoulDrain() {
        const engine::Vec2 feet = Feet(*unit);
        lastSoulDrain = SpawnTemplate(feet,
                                      {.target = &Point(UnitView::EffectLeg),
                                       .OnTriggerAction = Guard([this](const UnitPtr& t) { Enter(t); }),
                                       .OnEndTriggerAction = Guard([this](const UnitPtr& t) { Leave(t); }),
                                       .radius = Radius()},
                                      PrefabKeyHitbox());
        if (lastSoulDrain)
            lastSoulDrain->DisableAfter(FinalDuration());
    }
    // A unit touched by two overlapping hitboxes is listed once, so it is announced once and takes
    // damage once per tick, not twice.
    void Enter(const UnitPtr& target) {
        if (AddOnce(listUnit, target))
            Bus().Emit(PerkEvent::Perk3005RareTrigger, target);
    }
    /// The list is shared by all the hitboxes: leaving any one of them drops a unit from it.
    void Leave(const UnitPtr& target) {
        if (RemoveFrom(listUnit, target))
            Bus().Emit(PerkEvent::Perk3005RareEndTrigger, target);
    }
    void DealDamage() {
        // Worked out once per tick, so every target is dealt the same: a share of 0.5 and a last
        // attack of 200 give 100 each.
        const float damage = DealDamagePercent() * LastAttack();
        // Walks over a copy, because a hit that kills may make a unit leave a hitbox and so change
        // listUnit during the loop.
        for (const UnitPtr& target : UnitList(listUnit))
            DealRaw(target, damage);
    }
    // No end event is sent for the units dropped here. A hitbox that outlives the night finds them
    // gone from the list when they leave, and stays silent too; the Divine tier empties its own
    // list by itself.
    void OnFinishNight() override {
        for (ProgressThread* thread : {&spawnThread, &dealDamageThread, &durationPerkThread, &cooldownThread})
            thread->Dispose();
        PutAway(cacheMainVfx);
        // The hitboxes on the ground run out by their own time; those inside them are forgotten with the night.
        listUnit.clear();
    }
    void OnRemove() override { OnFinishNight(); }

    // Kept from night to night, until the Divine tier sends a new value.
    float durationDivine = 0;
    ProgressThread spawnThread;
    ProgressThread dealDamageThread;
    ProgressThread durationPerkThread;
    ProgressThread cooldownThread;
    engine::Ref<BattleComponent> lastSoulDrain;
    engine::Ref<BattleComponent> cacheMainVfx;
    UnitList listUnit;
};

// Gives the rider Attack and speed from the start of a cast until the Rare tier reports that the
// last hitbox is gone. It knows the Rare tier only through those two events.
class PerkUnique3005 final : public PerkUniqueLogic {
    float BuffAttack() const { return a; }
    float BuffMoveSpeed() const { return b; }

    void OnInit() override {
        // Both modifiers are made once and kept, because RemoveStat has to be handed the same ones
        // that BonusStats was given.
        statAttackModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffAttack(), this);
        statMoveSpeedModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffMoveSpeed(), this);
        ListenUnit(PerkEvent::Perk3005RareActive, [this] { Execute(); });
        ListenUnit(PerkEvent::Perk3005RareClear, [this] { RemoveBuff(); });
    }
    void Execute() override {
        BattleManager::BonusStats(unit, RPGStatType::Attack, statAttackModifier);
        BattleManager::BonusStats(unit, RPGStatType::MoveSpeed, statMoveSpeedModifier);
    }
    void RemoveBuff() {
        BattleManager::RemoveStat(unit, RPGStatType::Attack, statAttackModifier);
        BattleManager::RemoveStat(unit, RPGStatType::MoveSpeed, statMoveSpeedModifier);
    }
    // A night may end before the last hitbox has reported, so the bonus is taken back here as
    // well.
    void OnFinishNight() override { RemoveBuff(); }
    void OnRemove() override { RemoveBuff(); }

    ModifierPtr statAttackModifier;
    ModifierPtr statMoveSpeedModifier;
};

// Lengthens the hitboxes of the Rare tier through an event, and slows the units that it reports as
// entering, with a list of its own to tell who has been slowed.
class PerkDivine3005 final : public PerkDivineLogic {
    float Duration() const { return a; }
    /// Negative.
    float SlowPercent() const { return b; }
    float DurationSlow() const { return c; }

    void OnInit() override {
        // One effect, set up once, serves all targets; its numbers are those the perk has at this
        // point.
        slow = EffectFactory::Get(EffectID::Slow);
        slow->SetData(RPGStatType::Slow, RPGStatModType::BasePercent, SlowPercent(), DurationSlow(), this);
        ListenUnit(PerkEvent::Perk3005RareTrigger, [this](const UnitPtr& target) { AddTarget(target); });
        ListenUnit(PerkEvent::Perk3005RareEndTrigger, [this](const UnitPtr& target) { RemoveTarget(target); });
    }
    void OnStartNight() override { Bus().Emit(PerkEvent::Perk3005DivineActive, PerkDataDelivery{.a = Duration()}); }
    // The slow is given on entry only, and not again while the unit is still listed.
    void AddTarget(const UnitPtr& target) {
        if (AddOnce(listUnit, target))
            EffectInGameService::AddEffect(slow, target);
    }
    // Leaving takes the slow away at once, without waiting for DurationSlow to run out. A unit
    // that is not listed is left alone.
    void RemoveTarget(const UnitPtr& target) {
        if (RemoveFrom(listUnit, target))
            EffectInGameService::RemoveEffect(slow, target);
    }
    /// Every effect ends with the night, and so does the list of the slowed.
    void OnFinishNight() override { listUnit.clear(); }
    void OnRemove() override { listUnit.clear(); }

    UnitList listUnit;
    EffectPtr slow;
};

// 3011: swarms of mosquitoes by night that wander round the rider and bite what comes near; Attack with every enemy
// that dies with the Unique tier, and bigger swarms and a heal at every death with the Divine tier.

class PerkRare3011 final : public PerkRareLogic {
    float Interval() const { return a; }
    float FinalNumberMosquito() const { return b + numberMosquitoDivine; }
    float Duration() const { return c; }
    float AttackPercent() const { return d; }
    float IntervalAttack() const { return e; }
    float Range() const { return f; }
    // Only the wandering uses this range. Targets are gathered within the plain Range: with 4 and
    // a bonus of 2, mosquitoes roam up to 6 away but are sent only at units that came within 4.
    float FinalRange() const { return Range() + rangeDivine; }
    std::string PrefabImpact() const { return prefabKey + "_impact"; }

public:
    const std::vector<engine::Ref<MosquitoMove>>& Swarm() const { return mosquitoMoves; }

private:
    void OnInit() override {
        // The Divine tier sends this from its OnInit and not every night, so the values must
        // outlast OnFinishNight, which leaves them alone.
        ListenUnit(PerkEvent::Perk3011DivineActive, [this](const PerkDataDelivery& divine) {
            rangeDivine = divine.a;
            numberMosquitoDivine = divine.b;
        });
        // A won or lost battle ends the swarm at once.
        ListenBattle(Battle::Win, [this] { OnFinishNight(); });
        ListenBattle(Battle::Lose, [this] { OnFinishNight(); });
    }
    void OnStartNight() override {
        // The threads of this perk are not tied to the unit with AddTo as those of 3005 are, so
        // OnFinishNight has to dispose of them.
        _thread = ThreadService::IntervalInBattle(Interval()).Subscribe(Guard([this] { Execute(); })).Start();
        Execute();
    }
    // One wave: a fresh aura to gather targets, the mosquitoes, and the interval that sends them
    // out to bite.
    void Execute() override {
        ShowVfx();
        CreateMosquito();
        _threadAttack =
            ThreadService::IntervalInBattle(IntervalAttack()).Subscribe(Guard([this] { Attack(); })).Start();
    }
    void ShowVfx() {
        // The aura of the wave before is put away first, so that only one at a time feeds
        // listTargets.
        PerkHelpers::PutAway(vfx);
        vfx = SpawnRiding(Point(UnitView::EffectLeg),
                          {.OnTriggerAction = Guard([this](const UnitPtr& t) { AddOnce(listTargets, t); }),
                           .OnEndTriggerAction = Guard([this](const UnitPtr& t) { RemoveFrom(listTargets, t); }),
                           .radius = Range()});
    }
    void CreateMosquito() {
        // While the count is above the number made: 2.5 mosquitoes are three.
        for (int k = 0; FinalNumberMosquito() > static_cast<float>(k); ++k)
            SpawnMosquito();
        _threadDespawn =
            ThreadService::IntervalInBattle(Duration()).Subscribe(Guard([this] { RemoveMosquito(); })).Start();
    }
    // SetRoot has to come before Init, which picks its first stops round the root. The callback is
    // set on every spawn, because a mosquito loses it when it is disabled. If the pool gives none,
    // the swarm is one smaller.
    void SpawnMosquito() {
        const engine::Ref<MosquitoMove> mosquito =
            PoolService::Spawn<MosquitoMove>(prefabKey + "_mosquito", {.position = unit->Position()});
        if (!mosquito)
            return;
        mosquito->SetRoot(&unit->UnitTransform(), FinalRange());
        mosquito->Init();
        mosquito->SetAttackCallback(Guard([this](const UnitPtr& target) { OnDealDamage(target); }));
        mosquitoMoves.push_back(mosquito);
    }
    // Deals the targets out in turn: with five mosquitoes and two targets, the first, third and
    // fifth go to one and the other two to the second. With no targets the swarm just wanders on.
    void Attack() {
        for (std::size_t i = 0; i < mosquitoMoves.size(); ++i) {
            if (listTargets.empty())
                return;
            const UnitPtr& target = listTargets[i % listTargets.size()];
            if (const engine::Ref<MosquitoMove>& mosquito = mosquitoMoves[i])
                mosquito->SetTarget(target->Position(), target);
        }
    }
    void OnDealDamage(const UnitPtr& target) {
        // The target may have died while the mosquito was on its way: it still flies to the last
        // place seen and reports the arrival, which must then do nothing.
        if (!IsAlive(target))
            return;
        DealRaw(target, AttackPercent() * LastAttack());
        PoolService::Spawn(PrefabImpact(), {.position = target->Position()});
    }
    void RemoveMosquito() {
        // The member is emptied before the despawning, so a call that comes back here meanwhile
        // finds no mosquito to despawn twice. Handles that have gone stale are passed over.
        for (const engine::Ref<MosquitoMove>& mosquito : std::exchange(mosquitoMoves, {}))
            if (mosquito)
                PoolService::Despawn(&mosquito->Owner());
        // The next wave brings a new aura, which gathers its targets afresh.
        listTargets.clear();
    }
    // Night's end, a won or lost battle and the removal of the perk all lead here, so it may run
    // more than once in a night; later runs find the swarm already empty.
    void OnFinishNight() override {
        RemoveMosquito();
        for (ProgressThread* thread : {&_thread, &_threadDespawn, &_threadAttack})
            thread->Dispose();
        PerkHelpers::PutAway(vfx);
    }
    void OnRemove() override { OnFinishNight(); }

    float numberMosquitoDivine = 0;
    float rangeDivine = 0;
    UnitList listTargets;
    std::vector<engine::Ref<MosquitoMove>> mosquitoMoves;
    ProgressThread _thread;
    ProgressThread _threadDespawn;
    ProgressThread _threadAttack;
    engine::Ref<BattleComponent> vfx;
};

// Counts enemy deaths in the battle, whoever caused them, and turns the count into an Attack
// bonus. The count is not reset at the end of a night here, only in OnInit and OnRemove.
class PerkUnique3011 final : public PerkUniqueLogic {
    /// Attack per enemy death.
    float HealthPercent() const { return a; }
    // The most that the whole bonus can reach, not a limit on the number of deaths.
    float Cap() const { return b; }

    void OnInit() override {
        count = 0;
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, 0, this);
        ListenBattle(Battle::EnemyDie, [this] { Execute(); });
    }
    void Execute() override {
        ++count;
        // Worked out anew from the count each time, so nothing piles up: with 0.02 per death and a
        // cap of 0.3, ten deaths give 0.2, and twenty give 0.3 instead of 0.4.
        statModifier->SetValue(std::min(HealthPercent() * static_cast<float>(count), Cap()));
        BattleManager::BonusStats(unit, RPGStatType::Attack, statModifier);
    }
    void OnRemove() override {
        count = 0;
        BattleManager::RemoveStat(unit, RPGStatType::Attack, statModifier);
    }

    ModifierPtr statModifier;
    int count = 0;
};

// Enlarges the swarm of the Rare tier through an event sent once at the start, and heals the rider
// at each enemy death by itself.
class PerkDivine3011 final : public PerkDivineLogic {
    float RangeUp() const { return a; }
    float NumberUp() const { return b; }
    float Healing() const { return c; }

    void OnInit() override {
        ListenBattle(Battle::EnemyDie, [this] { Execute(); });
        Bus().Emit(PerkEvent::Perk3011DivineActive, PerkDataDelivery{.a = RangeUp(), .b = NumberUp()});
    }
    // The heal is measured by the rider's last attack and not by health: 0.1 of an attack of 300
    // gives back 30.
    void Execute() override { unit->HealthChange(Healing() * LastAttack(), true); }
};

} // namespace

// Pairs each class with the number of its perk. The tiers of a perk hold no pointers to one
// another and speak only over the unit's bus, so a new tier needs an entry here and its events,
// but no change to how the others are built.
PerkLists::Family PerkLists::MountFields() {
    return {
        .rares = {Rares::Of<PerkRare3002>(3002), Rares::Of<PerkRare3005>(3005), Rares::Of<PerkRare3011>(3011)},
        .uniques = {Uniques::Of<PerkUnique3005>(3005), Uniques::Of<PerkUnique3011>(3011)},
        .divines = {Divines::Of<PerkDivine3005>(3005), Divines::Of<PerkDivine3011>(3011)},
    };
}

} // namespace duskhold
