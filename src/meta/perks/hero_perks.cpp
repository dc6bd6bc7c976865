// The perks of the heroes whom the player picks, but for those that call allies to the field
// (hero_summon_perks.cpp) and the tiers that only hand their values on (perk_announcements.cpp). Epic and Legendary
// raise Attack, see perk_catalogue.cpp.
#include "battle/allies/troops/troop.h"
#include "battle/buildings/building_service.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/core/hits/movers.h"
#include "battle/core/roster_events.h"
#include "battle/enemies/enemy_data_container.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/time/delay_service.h"
#include "core/util/chance.h"
#include "meta/perks/perk_helpers.h"
#include "meta/perks/perk_lists.h"
#include "meta/perks/perk_summons.h"

namespace duskhold {
namespace {

using namespace UnitEventName;
using namespace PerkHelpers;
using Hit = DamagePtr;

/// The hero and the troops that fight hand to hand, as the tags of their colliders tell.
const TagList HeroAndMelee{"Hero", "Melee"};

// 4000: a pulse of attack speed around the hero by night, resistance for every troop, and Attack for each troop on
// the field.

class PerkRare4000 final : public PerkRareLogic {
    float Cooldown() const { return a; }
    float AttackSpeedPercent() const { return b; }
    float DurationBuff() const { return c; }

    void OnInit() override {
        // One modifier object serves every pulse and every unit; the time limit is given along
        // with each grant instead.
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, AttackSpeedPercent(), this);
    }
    void OnStartNight() override { Execute(); }
    void Execute() override {
        thread = ThreadService::IntervalInBattle(Cooldown()).Subscribe(Guard([this] { ShowVfx(); })).Start();
    }
    // Each pulse is a fresh area. The old one is put away first, so units that stood in it can be
    // met anew and get the buff for another DurationBuff, and areas do not pile up around the
    // hero.
    void ShowVfx() {
        PutAway(vfx);
        vfx = SpawnRiding(Point(UnitView::EffectLeg), {.OnTriggerAction = Guard([this](const UnitPtr& target) {
                                                           BattleManager::BonusStats(target, RPGStatType::AttackSpeed,
                                                                                     statModifier, DurationBuff());
                                                       })});
    }
    void OnFinishNight() override {
        thread.Dispose();
        PutAway(vfx);
    }
    // The perk may be taken away by night, while its timer and area are still there.
    void OnRemove() override { OnFinishNight(); }

    ModifierPtr statModifier;
    engine::Ref<BattleComponent> vfx;
    ProgressThread thread;
};

// Gives resistance on three occasions: when the perk is set up, at each night's start and when a
// troop spawns. All of them hand out the same two modifier objects, not new ones.
class PerkUnique4000 final : public PerkUniqueLogic {
    float MeleeResistance() const { return a; }
    float RangeResistance() const { return b; }

    void OnInit() override {
        meleeStatModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, MeleeResistance(), this);
        rangeStatModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, RangeResistance(), this);
        Execute();
        ListenBattle(Battle::TroopsSpawn, [this](const UnitPtr& troop) { TroopsSpawnListener(troop); });
    }
    void OnStartNight() override { Execute(); }
    void Execute() override { Run(GiveEveryTroop()); }
    engine::Task<> GiveEveryTroop() {
        // The list is read only after these two frames, so a troop that enters it in the meantime
        // is still reached.
        co_await engine::WaitFrames(2);
        // Walks a copy, as the other loops over the troops do, so that a change to the list during
        // the loop cannot upset it.
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            Give(troop);
    }
    void TroopsSpawnListener(const UnitPtr& troop) {
        if (AsTroop(troop))
            Give(troop);
    }
    void Give(const UnitPtr& troop) const {
        BattleManager::BonusStats(troop, RPGStatType::MeleeResistance, meleeStatModifier);
        BattleManager::BonusStats(troop, RPGStatType::RangeResistance, rangeStatModifier);
    }

    ModifierPtr meleeStatModifier;
    ModifierPtr rangeStatModifier;
};

class PerkDivine4000 final : public PerkDivineLogic {
    float AttackPercent() const { return a; }
    float AttackMaxPercent() const { return b; }

    void OnInit() override {
        // This first value is not granted as it stands: Execute sets the real one before it hands
        // the modifier over.
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, AttackPercent(), this);
        ListenBattle(Battle::TroopsSpawn, [this] { Execute(); });
        ListenBattle(Battle::TroopsDie, [this] { Execute(); });
    }
    void OnStartNight() override { Execute(); }
    // Counts the troops afresh on each spawn, death and night start instead of adding and
    // subtracting, so the bonus cannot drift. With 0.05 a troop and a limit of 0.2, three troops
    // give 0.15 and six give 0.2, not 0.3.
    void Execute() override {
        const auto troops = static_cast<float>(BattleManager::AllyList().size());
        statModifier->SetValue(std::min(AttackMaxPercent(), AttackPercent() * troops));
        BattleManager::BonusStats(unit, RPGStatType::Attack, statModifier);
    }

    ModifierPtr statModifier;
};

// 4001: silver at every night end, Attack for the hero and his melee troops from the silver gained, and a heal at
// intervals from the silver held.

class PerkRare4001 final : public PerkRareLogic {
    float SilverBonus() const { return a; }

    void OnFinishNight() override { Execute(); }
    void Execute() override { EconomyInGameService::AddCoin(SilverBonus()); }
};

// The Attack is tied to an area that rides with the hero: stepping in grants the modifier,
// stepping out takes the same object back.
class PerkUnique4001 final : public PerkUniqueLogic {
    float SilverGain() const { return a; }
    float AttackPercent() const { return b; }
    float MaxAttackPercent() const { return c; }

    void OnStartNight() override { Execute(); }
    void Execute() override {
        PutAway(vfx);
        vfx = SpawnRiding(Point(UnitView::EffectLeg),
                          {.OnTriggerAction = Guard([this](const UnitPtr& target) { AddAura(target); }),
                           .OnEndTriggerAction = Guard([this](const UnitPtr& target) {
                               BattleManager::RemoveStat(target, RPGStatType::Attack, statModifier);
                           }),
                           .tagCollisionList = HeroAndMelee});
    }
    void AddAura(const UnitPtr& target) {
        // SilverGain is the divisor below, so a perk without one gives nothing rather than
        // dividing by zero.
        if (SilverGain() == 0)
            return;
        // Its value is the silver gained when the first unit steps in, for the rest of the battle.
        if (!statModifier)
            statModifier =
                U::GetRpgStatModifier(RPGStatModType::BasePercent,
                                      std::min(MaxAttackPercent(), EconomyInGameService::CoinGainInGamePlay() /
                                                                       SilverGain() * AttackPercent()),
                                      this);
        // With 250 silver gained, a SilverGain of 100 and an AttackPercent of 0.02, the value is
        // 2.5 times 0.02, so 0.05. Parts of a step count too, up to MaxAttackPercent.
        BattleManager::BonusStats(target, RPGStatType::Attack, statModifier);
    }
    void OnFinishNight() override { PutAway(vfx); }
    void OnRemove() override { PutAway(vfx); }

    ModifierPtr statModifier;
    engine::Ref<BattleComponent> vfx;
};

// Heals in pulses: each interval lays a new area, which heals a unit as it is met and not for as
// long as it stays.
class PerkDivine4001 final : public PerkDivineLogic {
    float TimeToHealing() const { return a; }
    // Despite its name, this is multiplied by the silver held and not by a time; the time between
    // pulses is TimeToHealing.
    float HpPerSecond() const { return b; }
    float CapHp() const { return c; }

    void OnStartNight() override { Execute(); }
    void Execute() override {
        thread = ThreadService::IntervalInBattle(TimeToHealing()).Subscribe(Guard([this] { ShowVfx(); })).Start();
    }
    void ShowVfx() {
        PutAway(vfx);
        vfx = SpawnRiding(Point(UnitView::EffectLeg),
                          {.OnTriggerAction = Guard([this](const UnitPtr& target) {
                               // The silver is read anew for each unit. 200 silver at 0.0005 make
                               // 0.1, which a cap of 0.08 cuts to 0.08; a unit with a maximum of
                               // 500 then gets 40.
                               const float share = std::min(CapHp(), EconomyInGameService::GetCoin() * HpPerSecond());
                               target->HealthChange(share * target->MaxHealth(), true);
                           }),
                           .tagCollisionList = HeroAndMelee});
    }
    void OnFinishNight() override {
        thread.Dispose();
        PutAway(vfx);
    }
    void OnRemove() override { OnFinishNight(); }

    engine::Ref<BattleComponent> vfx;
    ProgressThread thread;
};

// 4008: burning hits, more targets for the troops, and with the Divine tier more targets and burning shots for the
// ranged troops and the towers.

class PerkRare4008 final : public PerkRareLogic {
    float PercentAttack() const { return a; }
    float Duration() const { return b; }

    void OnInit() override {
        burning = EffectFactory::Get(EffectID::Burning);
        ListenUnit(Common::AttackTarget, [this](const Hit& hit) {
            if (!IsOwnBlow(hit))
                return;
            // Set again on each blow because the attack may have changed since the last one: at
            // 0.2 and an attack of 50 the burn is set to 10.
            burning->SetData(RPGStatType::None, RPGStatModType::BaseAdd, PercentAttack() * LastAttack(), Duration(),
                             this);
            EffectInGameService::AddEffect(burning, hit->defender);
        });
    }

    EffectPtr burning;
};

// Raises the target count of the troops that are on the field when the night starts; one that
// joins later waits for the next night. The stat is named for buildings, but here it goes to
// troops.
class PerkUnique4008 final : public PerkUniqueLogic {
    float NumberProjectile() const { return a; }

    void OnInit() override { _statModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, NumberProjectile(), this); }
    void OnStartNight() override {
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            BattleManager::BonusStats(troop, RPGStatType::BuildingTargetCount, _statModifier);
    }
    void RemoveBuff() const {
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            BattleManager::RemoveStat(troop, RPGStatType::BuildingTargetCount, _statModifier);
    }
    void OnFinishNight() override { RemoveBuff(); }
    void OnRemove() override { RemoveBuff(); }

    ModifierPtr _statModifier;
};

class PerkDivine4008 final : public PerkDivineLogic {
    float PercentAttack() const { return a; }
    float Duration() const { return b; }
    float NumberProjectileUnit() const { return c; }
    float NumberProjectileTower() const { return d; }

    void OnInit() override {
        burning = EffectFactory::Get(EffectID::Burning);
        _statModifierProjectileTroop = U::GetRpgStatModifier(RPGStatModType::BaseAdd, NumberProjectileUnit(), this);
        _statModifierProjectileTower = U::GetRpgStatModifier(RPGStatModType::BaseAdd, NumberProjectileTower(), this);
    }
    // Only ranged troops and towers that stand when the night starts are armed. TowerList holds
    // ids, and one id may have several buildings, hence the inner loop.
    void OnStartNight() override {
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            if (troop->GetDamageType() == DamageType::RangedDamage)
                Arm(troop, _statModifierProjectileTroop);
        for (const int towerId : BattleManager::TowerList)
            for (const BuildingPtr& tower : BuildingService::GetBuildingsBuilt(towerId))
                Arm(tower, _statModifierProjectileTower);
    }
    // The three steps belong together: the extra targets, the listener that makes the shots burn,
    // and the entry in armed, by which RemoveBuff later finds what to take back. A shooter missing
    // from armed would keep its extra targets.
    void Arm(const UnitPtr& shooter, const ModifierPtr& modifier) {
        BattleManager::BonusStats(shooter, RPGStatType::BuildingTargetCount, modifier);
        shooter->Observer().Listen(Common::AttackTarget, &listening, [this](const Hit& hit) { ApplyBurningAlly(hit); });
        armed.emplace_back(shooter, modifier);
    }
    void ApplyBurningAlly(const Hit& hit) {
        if (!hit || !hit->defender)
            return;
        // Uses the same LastAttack as the Rare tier does, not a value from the shooter or the hit,
        // so a troop's shot and a tower's burn alike.
        burning->SetData(RPGStatType::None, RPGStatModType::BaseAdd, PercentAttack() * LastAttack(), Duration(), this);
        EffectInGameService::AddEffect(burning, hit->defender);
    }
    /// From exactly those it armed: a troop that has fallen meanwhile is in no list any more, and its object may serve
    /// another troop, whose shots must not burn.
    void RemoveBuff() {
        // Drops all the listeners at once and leaves the lifetime ready for the next night's.
        listening.Renew();
        // Taking the list out leaves armed empty, so a call from OnRemove after OnFinishNight
        // takes nothing back twice.
        for (const auto& [shooter, modifier] : std::exchange(armed, {}))
            BattleManager::RemoveStat(shooter, RPGStatType::BuildingTargetCount, modifier);
    }
    void OnFinishNight() override { RemoveBuff(); }
    void OnRemove() override { RemoveBuff(); }

    ModifierPtr _statModifierProjectileTroop;
    ModifierPtr _statModifierProjectileTower;
    EffectPtr burning;
    std::vector<std::pair<UnitPtr, ModifierPtr>> armed;
    /// Owns the listeners on the shooters' buses.
    engine::Lifetime listening;
};

// 4010: a heal orb from every dead enemy, Attack as the hero loses health, and with the Divine tier Health for all and
// a healing area around the hero.

class PerkRare4010 final : public PerkRareLogic {
    float PercentHeal() const { return a; }

    void OnInit() override {
        ListenBattle(Battle::EnemyDie, [this](const UnitPtr& enemy) { SpawnOrb(enemy); });
    }
    void SpawnOrb(const UnitPtr& enemy) {
        // The enemy's object gives the orb its start and the hero's its goal; without either no
        // orb is made.
        if (!enemy || !enemy->HasObject() || !unit->HasObject())
            return;
        const engine::Ref<BattleComponent> orb = SpawnTemplate(enemy->Position(), {});
        if (!orb)
            return;
        // The heal is paid when the orb arrives, not when the enemy dies, from the hero's maximum
        // health at that time: 0.02 of 500 is 10. It is paid even if the orb's component has gone
        // by then.
        MoveToTarget::Execute(&orb->Owner(), &unit->UnitTransform(), OrbSpeed, Guard([this, orb] {
            unit->HealthChange(PercentHeal() * unit->MaxHealth(), true);
            if (orb)
                orb->SwitchOff();
        }),
                              {}, true, 0);
    }

    static constexpr float OrbSpeed = 10;
};

class PerkUnique4010 final : public PerkUniqueLogic {
    float BuffAttackPercent() const { return a; }
    float HpLostPercent() const { return b; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffAttackPercent(), this);
        ListenUnit(CharacterEvent::HealthChange, [this] { Execute(); });
    }
    // Turns lost health into whole steps. With a step of 0.1 and a bonus of 0.05, health at 0.65
    // is 3.5 steps, counted as 3, so the bonus is 0.15. Healed to 0.85 it is 1.5 steps, counted as
    // 1, and the bonus falls to 0.05.
    void Execute() override {
        const float lost = 1 - unit->HealthFraction();
        // At full health there is nothing to reward, and a step of zero would be a division by
        // zero below.
        if (lost <= 0 || HpLostPercent() <= 0) {
            RemoveBuff();
            return;
        }
        // A share that is a whole number of steps counts as that many, whatever the rounding of the fractions.
        const int steps = engine::FloorToInt(lost / HpLostPercent() + 1e-4f);
        if (steps == count)
            return;
        count = steps;
        statModifier->SetValue(BuffAttackPercent() * static_cast<float>(steps));
        BattleManager::BonusStats(unit, RPGStatType::Attack, statModifier);
    }
    void RemoveBuff() {
        BattleManager::RemoveStat(unit, RPGStatType::Attack, statModifier);
        // Must go back to zero with the modifier: otherwise a later call with the same number of
        // steps would return early and leave the hero without his bonus.
        count = 0;
    }
    void OnFinishNight() override { RemoveBuff(); }
    void OnRemove() override { RemoveBuff(); }

    ModifierPtr statModifier;
    int count = 0;
};

class PerkDivine4010 final : public PerkDivineLogic {
    float BuffHp() const { return a; }
    float HealingPercent() const { return b; }
    float Radius() const { return c; }
    float Interval() const { return d; }

    void OnInit() override { statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffHp(), this); }
    void OnStartNight() override {
        // Health goes to the hero and the troops on the field now; a troop that spawns later in
        // the night gets none of it, though the area can still heal it.
        BattleManager::BonusStats(unit, RPGStatType::Health, statModifier);
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            BattleManager::BonusStats(troop, RPGStatType::Health, statModifier);
        // Cleared before the new area is laid: clearing afterwards could drop units that the area
        // has already reported, and they would go unhealed.
        unitBattleList.clear();
        Execute();
        thread.Dispose();
        thread = ThreadService::IntervalInBattle(Interval())
                     .Subscribe(Guard([this] { Healing(); }))
                     .AddTo(&unit->GetUnit())
                     .Start();
    }
    void Execute() override {
        PutAway(vfx);
        vfx =
            SpawnRiding(Point(UnitView::EffectLeg),
                        {.OnTriggerAction = Guard([this](const UnitPtr& near) { AddOnce(unitBattleList, near); }),
                         .OnEndTriggerAction = Guard([this](const UnitPtr& gone) { RemoveFrom(unitBattleList, gone); }),
                         .radius = Radius()});
    }
    // Each tick heals those listed by a share of their own maximum: 0.03 of 400 is 12. AddOnce
    // lists a unit once, so it is not healed twice in a tick.
    void Healing() const {
        for (const UnitPtr& near : UnitList(unitBattleList))
            if (IsAlive(near))
                near->HealthChange(HealingPercent() * near->MaxHealth(), true);
    }
    void OnFinishNight() override {
        BattleManager::RemoveStat(unit, RPGStatType::Health, statModifier);
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            BattleManager::RemoveStat(troop, RPGStatType::Health, statModifier);
        unitBattleList.clear();
        thread.Dispose();
        PutAway(vfx);
    }
    void OnRemove() override { OnFinishNight(); }

    ModifierPtr statModifier;
    ProgressThread thread;
    engine::Ref<BattleComponent> vfx;
    UnitList unitBattleList;
};

} // namespace

// Each row pairs a class with its perk's id by hand, so a copied row needs both parts changed, and
// the tier it stands in must match the class.
PerkLists::Family PerkLists::Heroes() {
    return {
        .rares =
            {
                Rares::Of<PerkRare4000>(4000),
                Rares::Of<PerkRare4001>(4001),
                Rares::Of<PerkRare4008>(4008),
                Rares::Of<PerkRare4010>(4010),
            },
        .uniques =
            {
                Uniques::Of<PerkUnique4000>(4000),
                Uniques::Of<PerkUnique4001>(4001),
                Uniques::Of<PerkUnique4008>(4008),
                Uniques::Of<PerkUnique4010>(4010),
            },
        .divines =
            {
                Divines::Of<PerkDivine4000>(4000),
                Divines::Of<PerkDivine4001>(4001),
                Divines::Of<PerkDivine4008>(4008),
                Divines::Of<PerkDivine4010>(4010),
            },
    };
}

} // namespace duskhold
