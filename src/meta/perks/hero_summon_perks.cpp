// The perks of the heroes that call allies to the field: wolves, a war band, troops, skeletons, spiders and clones.
#include "meta/perks/hero_summon_perks.h"
#include "battle/allies/troops/troop.h"
#include "battle/allies/weapons/weapon.h"
#include "battle/buildings/building_service.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/core/hits/movers.h"
#include "battle/core/roster_events.h"
#include "battle/enemies/enemy_data_container.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/time/delay_service.h"
#include "core/util/chance.h"
#include "meta/perks/perk_announcements.h"
#include "meta/perks/perk_events.h"
#include "meta/perks/perk_helpers.h"
#include "meta/perks/perk_lists.h"
#include "meta/perks/perk_summons.h"

namespace duskhold::UnitEventName::PerkEvent {

/// The troop just called.
inline constexpr engine::Event<UnitPtr> Perk4002RareActive = "Perk4002RareActive";
// Sent by the Divine tier to the Rare tier: a is how many more troops come each night, b the unit
// id they come as, carried as a float and made whole again by the receiver.
inline constexpr engine::Event<PerkDataDelivery> Perk4004DivineActive = "Perk4004DivineActive";
// Sent at the end of Rally, after its last troop, so the tiers that buff on it find the new troops
// in the ally list.
inline constexpr engine::Event<> Perk4004RareActive = "Perk4004RareActive";
inline constexpr engine::Event<PerkDataDelivery> Perk4004UniqueActive = "Perk4004UniqueActive";
// a is how many skeletons are added to the number that may stand at once.
inline constexpr engine::Event<PerkDataDelivery> Perk4005DivineActive = "Perk4005DivineActive";
/// How many skeletons stand now.
inline constexpr engine::Event<int> Perk4005RareActive = "Perk4005RareActive";
inline constexpr engine::Event<UnitPtr> Perk4005RareDespawnSkeleton = "Perk4005RareDespawnSkeleton";
/// The skeleton raised, or dropped.
inline constexpr engine::Event<UnitPtr> Perk4005RareSpawnSkeleton = "Perk4005RareSpawnSkeleton";
// a is added to the number of clones in a wave, b to the share of the hero's stats they get.
inline constexpr engine::Event<PerkDataDelivery> Perk4013DivineActive = "Perk4013DivineActive";

} // namespace duskhold::UnitEventName::PerkEvent

namespace duskhold {
namespace {

using namespace UnitEventName;
using namespace PerkHelpers;
using Hit = DamagePtr;

/// The troops, as the tags of their colliders tell.
const TagList Troops{"Ranged", "Melee"};

// 4002: spirit wolves called beside the hero by night, up to a number, with a share of his stats; a heal for them and
// the hero while enough of them are out.

class PerkRare4002 final : public PerkRareLogic {
    float Interval() const { return a; }
    // Compared as a float with a whole count, so a fraction lets one more in: at 2.5 a third wolf
    // still comes, since 2.5 is above 2, and a fourth does not.
    float FinalNumber() const { return b + numberDivine; }
    float ScaleStat() const { return c; }
    int UnitId() const { return Whole(d); }
    float Radius() const { return f; }

    void OnInit() override {
        // The bonus is stored, not added up, so hearing the event again does not raise the number
        // twice.
        ListenUnit(PerkEvent::Perk4002DivineActive,
                   [this](const PerkDataDelivery& divine) { numberDivine = divine.a; });
        // Troops of the kind count whatever brought them out.
        ListenBattle(Battle::TroopsSpawn, [this](const UnitPtr& troop) {
            if (TroopOfKind(troop, UnitId()))
                ++currentNumber;
        });
        // A death frees a place, which SpawnTroop fills at a later tick of the interval.
        ListenBattle(Battle::TroopsDie, [this](const UnitPtr& troop) {
            if (TroopOfKind(troop, UnitId()))
                --currentNumber;
        });
    }
    void OnStartNight() override { Execute(); }
    void Execute() override {
        thread = ThreadService::IntervalInBattle(Interval()).Subscribe(Guard([this] { SpawnTroop(); })).Start();
    }
    // One wolf at most for each tick. The count is not raised here: the TroopsSpawn listener does
    // it, so a wolf called by this perk is not counted twice.
    void SpawnTroop() {
        const UnitPtr& hero = BattleManager::MainHero();
        if (!(FinalNumber() > static_cast<float>(currentNumber)) || !hero)
            return;
        const auto troop = PerkSummons::Summon(UnitId(), U::GetRandomPositionAroundTarget(hero->Position(), Radius()));
        if (!troop)
            return;
        // Both base stats are shares of the hero's as they are now: with 100 attack and a scale of
        // 0.3 the wolf gets 30. A later change in the hero's stats does not reach wolves already
        // out.
        troop->OverrideStatBase(RPGStatType::Attack, unit->GetStat(RPGStatType::Attack) * ScaleStat());
        troop->OverrideStatBase(RPGStatType::Health, unit->GetStat(RPGStatType::Health) * ScaleStat());
        Bus().Emit(PerkEvent::Perk4002RareActive, UnitPtr(troop));
    }
    // The count is set to zero by hand because troops sent home at day raise no TroopsDie. Without
    // this, last night's wolves would still fill the places of the next night.
    void OnFinishNight() override {
        currentNumber = 0;
        thread.Dispose();
    }
    void OnRemove() override { OnFinishNight(); }

    float numberDivine = 0;
    ProgressThread thread;
    int currentNumber = 0;
};

// Heals once a second while the list holds enough troops of the kind. The list follows the spawn
// and death events, and each of them puts the threshold to the test again.
class PerkUnique4002 final : public PerkUniqueLogic {
    float RequireNumber() const { return a; }
    float PercentHealing() const { return b; }
    int UnitId() const { return Whole(c); }

    void OnInit() override {
        ListenBattle(Battle::TroopsSpawn, [this](const UnitPtr& troop) {
            if (TroopOfKind(troop, UnitId()))
                AddOnce(listTroop, troop);
            Execute();
        });
        ListenBattle(Battle::TroopsDie, [this](const UnitPtr& troop) {
            if (TroopOfKind(troop, UnitId()))
                RemoveFrom(listTroop, troop);
            Execute();
        });
    }
    // Run after each spawn or death of a troop of whatever kind. With 3 required, the third wolf
    // starts the healing and a fall back to 2 stops it.
    void Execute() override {
        if (static_cast<float>(listTroop.size()) >= RequireNumber())
            thread = ThreadService::IntervalInBattle(1).Subscribe(Guard([this] { Healing(); })).Start();
        else
            thread.Dispose();
    }
    // Each one is healed by a share of its own health stat, so at 0.05 a wolf with 200 gets 10 and
    // a hero with 1000 gets 50. The loop walks a copy, so a change to listTroop during a heal
    // cannot upset it.
    void Healing() const {
        for (const UnitPtr& troop : UnitList(listTroop))
            troop->HealthChange(troop->GetStat(RPGStatType::Health) * PercentHealing(), true);
        unit->HealthChange(unit->GetStat(RPGStatType::Health) * PercentHealing(), true);
    }
    // The list must be emptied here, as the troops that leave with the day send no death that
    // would take them off it.
    void OnFinishNight() override {
        thread.Dispose();
        listTroop.clear();
    }
    void OnRemove() override { OnFinishNight(); }

    UnitList listTroop;
    ProgressThread thread;
};

// 4003: a war band at the castle every night, attack speed with every kill, and with the Divine tier an aura that
// shares it with the troops around the hero.

class PerkRare4003 final : public PerkRareLogic {
    float NumberTroop() const { return a; }
    float Radius() const { return b; }

    void OnInit() override { unitId = Whole(c); }
    void OnStartNight() override { Execute(); }
    // Muster waits between troops, so it runs as a task and the call returns before the band is
    // complete.
    void Execute() override { Run(Muster()); }
    engine::Task<> Muster() {
        // While the count is above the number come: 2.5 is three troops.
        for (int i = 0; NumberTroop() > static_cast<float>(i); ++i) {
            // The castle is looked up again for each troop because frames pass in between. Without
            // a castle that troop is left out, but the loop still counts on to its end.
            if (const UnitPtr& castle = BattleManager::MainBuilding())
                PerkSummons::Summon(unitId, U::GetRandomPositionAroundTarget(castle->Position(), Radius()));
            co_await engine::WaitFrames(1);
        }
    }

    int unitId = 0;
};

// Each kill raises one shared modifier up to a cap. The hero gets it at the kill itself; with the
// Divine tier the troops that enter the aura get it too.
class PerkUnique4003 final : public PerkUniqueLogic {
    float AtkSpeedPercent() const { return a; }
    float MaxAttackSpeed() const { return b; }

    void OnInit() override {
        // Starts at zero; AddStat writes the real value before it hands the modifier out. The same
        // object is kept for the perk's whole life, as RemoveStat needs it to find the bonus
        // again.
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, 0, this);
        ListenUnit(Common::AttackTarget, [this](const Hit& hit) { AttackTarget(hit); });
        ListenUnit(PerkEvent::Perk4003DivineActive, [this] { isDivineActive = true; });
    }
    // The event comes with hits, not kills, so a hit counts only if its defender is dead by now.
    void AttackTarget(const Hit& hit) {
        if (!hit || !hit->defender || !BattleManager::IsDie(hit->defender->UniqueId()))
            return;
        ++enemyDieCount;
        // The exact comparison of floats holds because std::min returns the cap itself once it is
        // reached. With 0.04 a kill and a cap of 0.1 the values go 0.04, 0.08, 0.1, and the fourth
        // kill stops here.
        if (lastStat == MaxAttackSpeed())
            return;
        lastStat = std::min(MaxAttackSpeed(), AtkSpeedPercent() * static_cast<float>(enemyDieCount));
        AddStat(unit);
    }
    /// Every unit in the aura shares the one modifier, so that their bonus follows the hero's kills.
    void AddStat(const UnitPtr& target) {
        statModifier->SetValue(lastStat);
        BattleManager::BonusStats(target, RPGStatType::AttackSpeed, statModifier);
    }
    void OnStartNight() override { Execute(); }
    // The aura needs the Divine tier's event to have come first; until then the bonus stays with
    // the hero.
    void Execute() override {
        if (!isDivineActive)
            return;
        // The old aura goes before vfx is overwritten, since the reference is the one way this
        // class can put it away.
        PerkHelpers::PutAway(vfx);
        vfx = SpawnRiding(unit->UnitTransform(),
                          {.OnTriggerAction = Guard([this](const UnitPtr& target) { AddStat(target); }),
                           .OnEndTriggerAction = Guard([this](const UnitPtr& target) {
                               // A troop that leaves the aura loses the bonus, found by the same
                               // modifier it was given on entry.
                               BattleManager::RemoveStat(target, RPGStatType::AttackSpeed, statModifier);
                           }),
                           .tagCollisionList = Troops});
    }
    // Count and bonus must go back to zero together. A lastStat left at the cap would make
    // AttackTarget return early at each kill of the next night, with no bonus given.
    void OnFinishNight() override {
        PerkHelpers::PutAway(vfx);
        enemyDieCount = 0;
        lastStat = 0;
    }
    void OnRemove() override { PerkHelpers::PutAway(vfx); }

    bool isDivineActive = false;
    int enemyDieCount = 0;
    float lastStat = 0;
    ModifierPtr statModifier;
    engine::Ref<BattleComponent> vfx;
};

// 4004: troops at the castle every night, buffs for all troops when they are out, and a troop near the hero for every
// so many enemy deaths.

class PerkRare4004 final : public PerkRareLogic {
    // With 3 of its own, 2 from the Unique tier and 1 from the Divine tier, six troops come each
    // night.
    float TotalTroop() const { return a + numberTroopUnique + numberTroopDivine; }
    float Radius() const { return b; }

    // Each higher tier replaces the unit id as well as adding its number. Of two announcements,
    // the one heard last decides which unit is called.
    void OnInit() override {
        unitId = Whole(c);
        ListenUnit(PerkEvent::Perk4004UniqueActive, [this](const PerkDataDelivery& unique) {
            numberTroopUnique = unique.a;
            unitId = Whole(unique.b);
        });
        ListenUnit(PerkEvent::Perk4004DivineActive, [this](const PerkDataDelivery& divine) {
            numberTroopDivine = divine.a;
            unitId = Whole(divine.b);
        });
    }
    void OnStartNight() override { Execute(); }
    void Execute() override { Run(Rally()); }
    engine::Task<> Rally() {
        // The sum is read again before each troop.
        for (int i = 0; TotalTroop() > static_cast<float>(i); ++i) {
            // Read anew each time round, since two frames pass for each troop. Unlike the war
            // band, this loop ends at once when there is no castle; the event after it is still
            // sent.
            const UnitPtr& castle = BattleManager::MainBuilding();
            if (!castle)
                break;
            const engine::Vec2 point = U::GetRandomPositionAroundTarget(castle->Position(), Radius());
            // The banner is the troop's coming, and ends by its own time.
            SpawnTemplate(point, {});
            // The banner gets a frame before its troop, which then appears at the same point. The
            // second wait spreads the calls over time.
            co_await engine::WaitFrames(1);
            PerkSummons::Summon(unitId, point, {});
            co_await engine::WaitFrames(1);
        }
        // Must stay after the loop: Unique and Divine buff whoever is in the ally list at this
        // moment, so an earlier event would miss the troops still to come.
        Bus().Emit(PerkEvent::Perk4004RareActive);
    }

    int unitId = 0;
    float numberTroopUnique = 0;
    float numberTroopDivine = 0;
};

/// A tier that buffs every troop on the field once the Rare tier has brought its own, until the night ends.
class TroopsBuff {
protected:
    // Works on a copy of the ally list, so troops that join or leave meanwhile do not disturb the
    // loop. It reaches those in the list at the time of the call, not troops called later.
    void Give(std::initializer_list<std::pair<RPGStatType, ModifierPtr>> buffs) const {
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            for (const auto& [type, modifier] : buffs)
                BattleManager::BonusStats(troop, type, modifier);
    }
    // Must be given the same stat types and modifier objects as Give, or the bonus stays on.
    void TakeBack(std::initializer_list<std::pair<RPGStatType, ModifierPtr>> buffs) const {
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            for (const auto& [type, modifier] : buffs)
                BattleManager::RemoveStat(troop, type, modifier);
    }
};

class PerkUnique4004 final : public PerkUniqueLogic, TroopsBuff {
    float BuffMoveSpeed() const { return a; }
    float BuffAttack() const { return b; }

    void OnInit() override {
        statMoveSpeedModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffMoveSpeed(), this);
        statAttackModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffAttack(), this);
        Run(Announce());
    }
    // The announcement is sent once, so the Rare tier has to be listening by then; the five frames
    // let the perks finish their OnInit first.
    engine::Task<> Announce() {
        co_await engine::WaitFrames(5);
        // c is the number of troops added and d the unit id. The id is made whole before it
        // travels as a float.
        Bus().Emit(PerkEvent::Perk4004UniqueActive, PerkDataDelivery{.a = c, .b = static_cast<float>(Whole(d))});
        ListenUnit(PerkEvent::Perk4004RareActive, [this] { Execute(); });
    }
    void Execute() override {
        Give({{RPGStatType::MoveSpeed, statMoveSpeedModifier}, {RPGStatType::Attack, statAttackModifier}});
    }
    void RemoveBuff() const {
        TakeBack({{RPGStatType::MoveSpeed, statMoveSpeedModifier}, {RPGStatType::Attack, statAttackModifier}});
    }
    void OnFinishNight() override { RemoveBuff(); }
    void OnRemove() override { RemoveBuff(); }

    ModifierPtr statMoveSpeedModifier;
    ModifierPtr statAttackModifier;
};

class PerkDivine4004 final : public PerkDivineLogic, TroopsBuff {
    float BuffMeleeResistance() const { return a; }
    float BuffRangeResistance() const { return b; }
    float NumberEnemyDie() const { return c; }
    // Used twice: announced as the unit the Rare tier calls, and called by this tier itself after
    // enough enemy deaths.
    int UnitId() const { return Whole(e); }

    void OnInit() override {
        // The resistances are added as flat amounts, where the Unique tier's speed and attack are
        // percentages of the base.
        statMeleeResistanceModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, BuffMeleeResistance(), this);
        statRangeResistanceModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, BuffRangeResistance(), this);
        // Listens to the battle and not to the hero, so a death counts whoever struck the blow.
        ListenBattle(Battle::EnemyDie, [this] { SpawnTroop(); });
        Run(Announce());
    }
    engine::Task<> Announce() {
        co_await engine::WaitFrames(5);
        Bus().Emit(PerkEvent::Perk4004DivineActive, PerkDataDelivery{.a = d, .b = static_cast<float>(UnitId())});
        ListenUnit(PerkEvent::Perk4004RareActive, [this] { Execute(); });
    }
    void Execute() override {
        Give({{RPGStatType::MeleeResistance, statMeleeResistanceModifier},
              {RPGStatType::RangeResistance, statRangeResistanceModifier}});
    }
    void OnStartNight() override { countEnemyDie = 0; }
    // With NumberEnemyDie at 10, nine deaths return early and the tenth calls one troop and starts
    // the count again. The count goes back to zero before the hero is looked up, so without a hero
    // those ten deaths are spent.
    void SpawnTroop() {
        if (static_cast<float>(++countEnemyDie) < NumberEnemyDie())
            return;
        countEnemyDie = 0;
        if (const UnitPtr& hero = BattleManager::MainHero())
            PerkSummons::Summon(UnitId(), U::GetRandomPositionAroundTarget(hero->Position(), 1.5f));
    }
    void RemoveBuff() const {
        TakeBack({{RPGStatType::MeleeResistance, statMeleeResistanceModifier},
                  {RPGStatType::RangeResistance, statRangeResistanceModifier}});
    }
    void OnFinishNight() override { RemoveBuff(); }
    void OnRemove() override { RemoveBuff(); }

    int countEnemyDie = 0;
    ModifierPtr statMeleeResistanceModifier;
    ModifierPtr statRangeResistanceModifier;
};

// 4005: skeletons raised from the hero's kills for a while, strength for the hero by how many stand, and with the
// Divine tier more of them and a boost for them and the hero at every cast.

class PerkRare4005 final : public PerkRareLogic {
    float ScaleAttack() const { return a; }
    float ScaleHp() const { return b; }
    float Timer() const { return c; }
    // Bounds those standing together, not the total of a night: a skeleton that falls or runs out
    // of time makes room for another.
    float TotalSkeleton() const { return d + numberSkeletonDivine; }
    int TroopId() const { return Whole(e); }

    void OnInit() override {
        ListenUnit(PerkEvent::Perk4005DivineActive,
                   [this](const PerkDataDelivery& divine) { numberSkeletonDivine = divine.a; });
        ListenUnit(Common::AttackTarget, [this](const Hit& hit) { Raise(hit); });
        // Covers a skeleton killed before its time. The end of its timer leads to the same
        // RemoveSkeleton, which ignores one that is already gone.
        ListenBattle(Battle::TroopsDie, [this](const UnitPtr& troop) {
            if (TroopOfKind(troop, TroopId()))
                RemoveSkeleton(troop);
        });
    }
    // A skeleton needs the hero's own blow, a dead victim, a free place, and a victim that still
    // has its object, because the skeleton rises at its position.
    void Raise(const Hit& hit) {
        if (!IsOwnBlow(hit) || !hit->defender || !BattleManager::IsDie(hit->defender->UniqueId()) ||
            !(static_cast<float>(skeletonDict.size()) < TotalSkeleton()) || !hit->defender->HasObject())
            return;
        const UnitPtr skeleton = SpawnTroop(hit->defender->Position());
        if (!skeleton)
            return;
        // SpawnTroop has already added the skeleton, so the number sent includes it: the first one
        // raised sends 1.
        Bus().Emit(PerkEvent::Perk4005RareActive, static_cast<int>(skeletonDict.size()));
        Bus().Emit(PerkEvent::Perk4005RareSpawnSkeleton, skeleton);
    }
    // Calls the skeleton, starts its timer, sets its stats and enters it in skeletonDict. When the
    // call fails it returns null before a timer or an entry exists.
    UnitPtr SpawnTroop(engine::Vec2 position) {
        const auto skeleton = PerkSummons::Summon(TroopId(), position, "perk_4005_rise");
        if (!skeleton)
            return nullptr;
        const UnitPtr raised = skeleton;
        // The timer holds its own copy of the pointer and is stored beside the skeleton, so that
        // an early death can stop it. Left running, it would later act on a unit that is long
        // gone.
        ProgressThread life = ThreadService::TimerInBattle(Timer())
                                  .Subscribe(Guard([this, raised] {
                                      // Its time is up: it crumbles, past any shield.
                                      if (IsAlive(raised))
                                          PerkSummons::SeeOff(*raised);
                                      Dismiss(raised);
                                      RemoveSkeleton(raised);
                                  }))
                                  .Start();
        // Attack comes from LastAttack and health from the hero's health stat: a last attack of
        // 120 at a scale of 0.5 gives 60.
        skeleton->OverrideStatBase(RPGStatType::Attack, LastAttack() * ScaleAttack());
        skeleton->OverrideStatBase(RPGStatType::Health, unit->GetStat(RPGStatType::Health) * ScaleHp());
        skeletonDict.emplace_back(raised, std::move(life));
        return raised;
    }
    // The one way out of the list that tells the other tiers. A skeleton not in the list sends
    // nothing, so a second call for the same one does no harm. Do not pass a reference to an entry
    // of skeletonDict, as the erase would destroy it before the last event uses it.
    void RemoveSkeleton(const UnitPtr& skeleton) {
        const auto entry = std::ranges::find(skeletonDict, skeleton, &Skeleton::first);
        if (entry == skeletonDict.end())
            return;
        // The timer is moved out first because the erase destroys the entry. The erase comes
        // before the events, so that with three standing and one fallen the listeners hear 2.
        const ProgressThread life = std::move(entry->second);
        skeletonDict.erase(entry);
        life.Dispose();
        Bus().Emit(PerkEvent::Perk4005RareActive, static_cast<int>(skeletonDict.size()));
        Bus().Emit(PerkEvent::Perk4005RareDespawnSkeleton, skeleton);
    }
    /// Those still standing stay as troops without a time, and count no more.
    void OnFinishNight() override {
        // The list is emptied before the timers stop, and no event is sent. The other two tiers
        // clear their own state at the end of the night.
        for (const auto& [skeleton, life] : std::exchange(skeletonDict, {}))
            life.Dispose();
    }
    void OnRemove() override { OnFinishNight(); }

    using Skeleton = std::pair<UnitPtr, ProgressThread>;

    float numberSkeletonDivine = 0;
    std::vector<Skeleton> skeletonDict;
};

class PerkUnique4005 final : public PerkUniqueLogic {
    float BuffAttackSpeed() const { return a; }
    float BuffAttack() const { return b; }

    void OnInit() override {
        statAttackSpeedModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffAttackSpeed(), this);
        statAttackModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffAttack(), this);
        ListenUnit(PerkEvent::Perk4005RareActive, [this](int standing) { Strengthen(standing); });
    }
    // Takes the number standing, not a change in it. The values are worked out from the full count
    // each time: at 0.05 for each skeleton, four give 0.2, and three after a loss give 0.15.
    void Strengthen(int standing) {
        if (standing == 0)
            return RemoveBuff();
        statAttackSpeedModifier->SetValue(BuffAttackSpeed() * static_cast<float>(standing));
        statAttackModifier->SetValue(BuffAttack() * static_cast<float>(standing));
        BattleManager::BonusStats(unit, RPGStatType::AttackSpeed, statAttackSpeedModifier);
        BattleManager::BonusStats(unit, RPGStatType::Attack, statAttackModifier);
    }
    void RemoveBuff() const {
        BattleManager::RemoveStat(unit, RPGStatType::AttackSpeed, statAttackSpeedModifier);
        BattleManager::RemoveStat(unit, RPGStatType::Attack, statAttackModifier);
    }
    // Needed because the Rare tier empties its list at night's end without sending a zero, which
    // would otherwise take the buff off.
    void OnFinishNight() override { RemoveBuff(); }
    void OnRemove() override { RemoveBuff(); }

    ModifierPtr statAttackSpeedModifier;
    ModifierPtr statAttackModifier;
};

// Keeps its own list of skeletons from the Rare tier's events. The boost runs from the start of
// the hero's active skill to the end of its duration.
class PerkDivine4005 final : public PerkDivineLogic {
    float BuffMoveSpeed() const { return a; }
    float BuffAttackSkeleton() const { return b; }
    float BuffAttackSoeedSkeleton() const { return c; }
    float NumberTroop() const { return d; }

    void OnInit() override {
        statMoveSpeedHeroModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffMoveSpeed(), this);
        statAttackSkeletonModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffAttackSkeleton(), this);
        statAttackSpeedSkeletonModifier =
            U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffAttackSoeedSkeleton(), this);
        ListenUnit(ActiveSkill::ActiveSkillStart, [this] { Execute(); });
        ListenUnit(ActiveSkill::FinishDurationActiveSkill, [this] { RemoveBuff(); });
        ListenUnit(PerkEvent::Perk4005RareSpawnSkeleton,
                   [this](const UnitPtr& raised) { AddOnce(listSkeleton, raised); });
        ListenUnit(PerkEvent::Perk4005RareDespawnSkeleton,
                   [this](const UnitPtr& dropped) { RemoveFrom(listSkeleton, dropped); });
    }
    // Sent at the start of each night; the Rare tier stores the number, so the repeats do not add
    // up.
    void OnStartNight() override { Bus().Emit(PerkEvent::Perk4005DivineActive, PerkDataDelivery{.a = NumberTroop()}); }
    // Reaches the skeletons standing at the moment of the cast. One raised while the skill runs
    // joins the list but waits for the next cast.
    void Execute() override {
        BattleManager::BonusStats(unit, RPGStatType::MoveSpeed, statMoveSpeedHeroModifier);
        for (const UnitPtr& skeleton : UnitList(listSkeleton)) {
            BattleManager::BonusStats(skeleton, RPGStatType::AttackSpeed, statAttackSpeedSkeletonModifier);
            BattleManager::BonusStats(skeleton, RPGStatType::Attack, statAttackSkeletonModifier);
        }
    }
    void RemoveBuff() const {
        BattleManager::RemoveStat(unit, RPGStatType::MoveSpeed, statMoveSpeedHeroModifier);
        for (const UnitPtr& skeleton : UnitList(listSkeleton)) {
            BattleManager::RemoveStat(skeleton, RPGStatType::AttackSpeed, statAttackSpeedSkeletonModifier);
            BattleManager::RemoveStat(skeleton, RPGStatType::Attack, statAttackSkeletonModifier);
        }
    }
    /// The skeletons go with the day, and so does what was given to them.
    void OnFinishNight() override {
        // The buff must come off before the list is cleared, since RemoveBuff finds the skeletons
        // through it.
        RemoveBuff();
        listSkeleton.clear();
    }
    void OnRemove() override { RemoveBuff(); }

    ModifierPtr statMoveSpeedHeroModifier;
    ModifierPtr statAttackSkeletonModifier;
    ModifierPtr statAttackSpeedSkeletonModifier;
    UnitList listSkeleton;
};

// 4006 and 4013: spiders that hunt what comes near the hero, and waves of clones of the hero; for both, a heal for
// the hero and the watched troops at each of their deaths, a shorter cooldown, and the hero's skill copied.

class PerkRare4006 final : public PerkRareLogic {
    int Number() const { return Whole(a); }
    float ScaleStat() const { return b; }
    int TroopId() const { return Whole(c); }
    float Radius() const { return d; }
    float RangeFollow() const { return e; }

    // The spiders are called once a night; after that, every half second they are told what is in
    // range of the hero.
    void OnStartNight() override {
        Execute();
        _thread = ThreadService::IntervalInBattle(0.5f).Subscribe(Guard([this] { EmitEvent(); })).Start();
    }
    // All spiders start at the hero's own position, read once before the loop. The smoke appears
    // at random points around it, one for each round of the loop, even when a summon fails.
    void Execute() override {
        const engine::Vec2 here = unit->Position();
        for (int i = 0; i < Number(); ++i) {
            if (const auto spider = PerkSummons::Summon(TroopId(), here, {})) {
                spider->OverrideStatBase(RPGStatType::MeleeDamage, LastAttack() * ScaleStat());
                spider->OverrideStatBase(RPGStatType::MoveSpeed, unit->GetStat(RPGStatType::MoveSpeed) * ScaleStat());
                listSpider.push_back(spider);
            }
            SpawnTemplate(U::GetRandomPositionAroundTarget(here, Radius()), {}, prefabKey + "_smoke");
        }
        PerkHelpers::PutAway(vfxRange);
        // The range rides on the hero, so listTarget changes as he moves: what enters is added
        // once, what leaves is taken out.
        vfxRange =
            SpawnRiding(Point(UnitView::EffectLeg),
                        {.OnTriggerAction = Guard([this](const UnitPtr& near) { AddOnce(listTarget, near); }),
                         .OnEndTriggerAction = Guard([this](const UnitPtr& gone) { RemoveFrom(listTarget, gone); }),
                         .radius = RangeFollow()});
    }
    // Each spider gets the whole list of targets, even an empty one, so it also learns that
    // nothing is near.
    void EmitEvent() const {
        // A fallen spider's object may carry another troop by now, which must not hear of its prey.
        for (const UnitPtr& spider : UnitList(listSpider))
            if (IsAlive(spider) && spider->HasObject())
                spider->Observer().Emit(PerkEvent::Perk4006RareActive, listTarget);
    }
    void OnFinishNight() override {
        _thread.Dispose();
        listSpider.clear();
        listTarget.clear();
        PerkHelpers::PutAway(vfxRange);
    }
    void OnRemove() override { OnFinishNight(); }

    ProgressThread _thread;
    UnitList listTarget;
    UnitList listSpider;
    engine::Ref<BattleComponent> vfxRange;
};

class PerkRare4013 final : public PerkRareLogic {
    float Interval() const { return a; }
    // Counts the clones called in a wave, not those alive. Nothing here takes a dead clone off
    // wukongList, so a fallen one is not replaced before the next wave.
    float FinalNumber() const { return b + numberDivine; }
    float FinalScaleStat() const { return c + scaleStatDivine; }
    int UnitId() const { return Whole(d); }
    float Radius() const { return e; }
    // The time from one wave to the next, where Interval is the pause between two clones of the
    // same wave.
    float Cooldown() const { return f; }
    std::string PrefabVfx() const { return prefabKey + "_vfx"; }

    void OnInit() override {
        ListenUnit(PerkEvent::Perk4013DivineActive, [this](const PerkDataDelivery& divine) {
            numberDivine = divine.a;
            scaleStatDivine = divine.b;
        });
    }
    void OnStartNight() override {
        thread.Dispose();
        Execute();
    }
    // The interval brings the later waves, and the direct call brings the first one without
    // waiting for the cooldown.
    void Execute() override {
        thread = ThreadService::IntervalInBattle(Cooldown()).Subscribe(Guard([this] { Run(SpawnTroop()); })).Start();
        Run(SpawnTroop());
    }
    // Each wave first sends the last one home, then calls clones until the number is reached or
    // the night ends. A dead hero gets no new wave, though his old clones are gone by then.
    engine::Task<> SpawnTroop() {
        ClearWukong();
        co_await engine::WaitFrames(1);
        if (BattleManager::IsDie(unit->UniqueId()))
            co_return;
        // Real time between two clones; a wave still under way when the next begins goes on, and both count.
        while (FinalNumber() > static_cast<float>(wukongList.size()) && BattleManager::IsNight()) {
            // Not awaited: Spawn waits a second of its own before it sets the stats, and that must
            // not slow down the next clone. If a summon fails the list does not grow, and the loop
            // tries again after the pause.
            Run(Spawn());
            co_await engine::WaitRealSeconds(U::Seconds(U::ToMiliseconds(Interval())));
        }
    }
    engine::Task<> Spawn() {
        const UnitPtr& hero = BattleManager::MainHero();
        if (!hero)
            co_return;
        const engine::Vec2 point = U::GetRandomPositionAroundTarget(hero->Position(), Radius());
        SpawnTemplate(point, {}, PrefabVfx());
        const auto clone = PerkSummons::Summon(UnitId(), point, {});
        if (!clone)
            co_return;
        // Listed before the wait, so the loop in SpawnTroop counts it at once and ClearWukong can
        // find it during that second.
        wukongList.push_back(clone);
        co_await engine::WaitRealSeconds(1);
        // A clone struck down or sent home meanwhile takes nothing: its object may be another troop by now.
        if (!IsAlive(clone) || !clone->HasObject())
            co_return;
        // The stats are read after the second has passed. With a share of 0.3 and 0.1 from the
        // Divine tier, a hero with 100 attack gives the clone 40.
        for (const RPGStatType type : {RPGStatType::Attack, RPGStatType::Health, RPGStatType::AttackSpeed,
                                       RPGStatType::AttackRange, RPGStatType::MoveSpeed})
            clone->OverrideStatBase(type, unit->GetStat(type) * FinalScaleStat());
    }
    // The list is emptied first, so clones that join while the old ones are sent home are not
    // lost. The effect goes before Dismiss, while the clone's position can still be read.
    void ClearWukong() {
        for (const UnitPtr& clone : std::exchange(wukongList, {}))
            if (IsAlive(clone) && clone->HasObject()) {
                SpawnTemplate(clone->Position(), {}, PrefabVfx());
                Dismiss(clone);
            }
    }
    void OnFinishNight() override {
        thread.Dispose();
        ClearWukong();
    }
    void OnRemove() override {
        ClearWukong();
        thread.Dispose();
    }

    float numberDivine = 0;
    float scaleStatDivine = 0;
    ProgressThread thread;
    UnitList wukongList;
};

/// The living troops of one kind, followed through their coming and going. The day sends every troop home without a
/// word, so those no longer in the battle's ally list are dropped before the list is used.
class WatchedTroops {
protected:
    // Adding only once keeps a troop from being healed or signalled twice in one round.
    void Spawned(const UnitPtr& troop, int kind) {
        if (TroopOfKind(troop, kind))
            AddOnce(listTroop, troop);
    }
    /// Whether it was of the kind.
    bool Fell(const UnitPtr& troop, int kind) {
        if (!TroopOfKind(troop, kind))
            return false;
        RemoveFrom(listTroop, troop);
        return true;
    }
    // The way to read the list, which is private so that the pruning cannot be skipped. The
    // reference is to the list itself, so callers copy it before they do things to the troops that
    // may change it.
    const UnitList& Living() {
        const auto& allies = BattleManager::AllyList();
        std::erase_if(listTroop,
                      [&allies](const UnitPtr& troop) { return std::ranges::find(allies, troop) == allies.end(); });
        return listTroop;
    }

private:
    UnitList listTroop;
};

// Heals on deaths of one kind of troop, given by b. The list of those to heal is kept by the base
// it shares with CopiedSkill.
class TroopDeathHeal : public PerkUniqueLogic, WatchedTroops {
    float HealingPercent() const { return a; }
    int UnitId() const { return Whole(b); }

    void OnInit() override {
        ListenBattle(Battle::TroopsSpawn, [this](const UnitPtr& troop) { Spawned(troop, UnitId()); });
        ListenBattle(Battle::TroopsDie, [this](const UnitPtr& troop) {
            // Fell takes the dead troop off the list before the heal, so it is not among those
            // healed.
            if (Fell(troop, UnitId()))
                Execute();
        });
    }
    // The amount is the same for the troops and the hero, whatever their health: a last attack of
    // 80 at 0.25 heals 20 each.
    void Execute() override {
        const float heal = LastAttack() * HealingPercent();
        for (const UnitPtr& troop : UnitList(Living()))
            troop->HealthChange(heal, true);
        unit->HealthChange(heal, true);
    }
};

// Shortens the hero's cooldown, announces the bonus for the clones, and at each cast tells the
// living troops of its kind to copy the skill.
class CopiedSkill : public PerkDivineLogic, WatchedTroops {
    float BonusNumber() const { return a; }
    float BonusScaleStat() const { return b; }
    float IncreaseCooldownPercent() const { return c; }
    int UnitId() const { return Whole(d); }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, IncreaseCooldownPercent(), this);
        BattleManager::BonusStats(unit, RPGStatType::ReductionActiveCooldown, statModifier);
        Bus().Emit(PerkEvent::Perk4013DivineActive, PerkDataDelivery{.a = BonusNumber(), .b = BonusScaleStat()});
        ListenUnit(ActiveSkill::ActiveSkillStart, [this] { Execute(); });
        ListenBattle(Battle::TroopsSpawn, [this](const UnitPtr& troop) { Spawned(troop, UnitId()); });
        // Only the upkeep of the list matters here, so the answer of Fell is not used.
        ListenBattle(Battle::TroopsDie, [this](const UnitPtr& troop) { Fell(troop, UnitId()); });
    }
    /// Once a night: the hero's stats are rebuilt at the end of every day and night, which takes the reduction off.
    void OnStartNight() override {
        BattleManager::BonusStats(unit, RPGStatType::ReductionActiveCooldown, statModifier);
    }
    // The object is checked first because the event goes out through the troop's own observer.
    // What the copy does is up to the troop that hears it.
    void Execute() override {
        for (const UnitPtr& troop : UnitList(Living()))
            if (troop->HasObject())
                troop->Observer().Emit(PerkEvent::Perk4013DivineCopyActiveSkill);
    }
    void OnRemove() override { BattleManager::RemoveStat(unit, RPGStatType::ReductionActiveCooldown, statModifier); }

    ModifierPtr statModifier;
};

// The two heroes share the whole logic and differ in their values. Each perk still has a class of
// its own, so that it can be listed under its own id.
class PerkUnique4006 final : public TroopDeathHeal {};
class PerkUnique4013 final : public TroopDeathHeal {};
class PerkDivine4006 final : public CopiedSkill {};
class PerkDivine4013 final : public CopiedSkill {};

} // namespace

// Ties each class to its perk id, tier by tier; a new perk must be added here to be part of the
// family. 4002 and 4003 stand in the first two lists only.
PerkLists::Family PerkLists::HeroSummons() {
    return {
        .rares = {Rares::Of<PerkRare4002>(4002), Rares::Of<PerkRare4003>(4003), Rares::Of<PerkRare4004>(4004),
                  Rares::Of<PerkRare4005>(4005), Rares::Of<PerkRare4006>(4006), Rares::Of<PerkRare4013>(4013)},
        .uniques = {Uniques::Of<PerkUnique4002>(4002), Uniques::Of<PerkUnique4003>(4003),
                    Uniques::Of<PerkUnique4004>(4004), Uniques::Of<PerkUnique4005>(4005),
                    Uniques::Of<PerkUnique4006>(4006), Uniques::Of<PerkUnique4013>(4013)},
        .divines = {Divines::Of<PerkDivine4004>(4004), Divines::Of<PerkDivine4005>(4005),
                    Divines::Of<PerkDivine4006>(4006), Divines::Of<PerkDivine4013>(4013)},
    };
}

} // namespace duskhold
