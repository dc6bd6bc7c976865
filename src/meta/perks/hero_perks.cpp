// The perks of the heroes whom the player picks. Epic and Legendary raise Attack, see perk_catalogue.cpp.
#include "battle/core/roster_events.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/time/delay_service.h"
#include "core/util/chance.h"
#include "meta/perks/perk_events.h"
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
const TagList Troops{"Ranged", "Melee"};

// 4000: a pulse of attack speed around the hero by night, resistance for every troop, and Attack for each troop on
// the field.

class PerkRare4000 final : public PerkRareLogic {
    float Cooldown() const { return a; }
    float AttackSpeedPercent() const { return b; }
    float DurationBuff() const { return c; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, AttackSpeedPercent(), this);
    }
    void OnStartNight() override { Execute(); }
    void Execute() override {
        thread = ThreadService::IntervalInBattle(Cooldown()).Subscribe(Guard([this] { ShowVfx(); })).Start();
    }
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
    void OnRemove() override { OnFinishNight(); }

    ModifierPtr statModifier;
    engine::Ref<BattleComponent> vfx;
    ProgressThread thread;
};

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
        co_await engine::WaitFrames(2);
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
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, AttackPercent(), this);
        ListenBattle(Battle::TroopsSpawn, [this] { Execute(); });
        ListenBattle(Battle::TroopsDie, [this] { Execute(); });
    }
    void OnStartNight() override { Execute(); }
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
        if (SilverGain() == 0)
            return;
        // Its value is the silver gained when the first unit steps in, for the rest of the battle.
        if (!statModifier)
            statModifier =
                U::GetRpgStatModifier(RPGStatModType::BasePercent,
                                      std::min(MaxAttackPercent(), EconomyInGameService::CoinGainInGamePlay() /
                                                                       SilverGain() * AttackPercent()),
                                      this);
        BattleManager::BonusStats(target, RPGStatType::Attack, statModifier);
    }
    void OnFinishNight() override { PutAway(vfx); }
    void OnRemove() override { PutAway(vfx); }

    ModifierPtr statModifier;
    engine::Ref<BattleComponent> vfx;
};

class PerkDivine4001 final : public PerkDivineLogic {
    float TimeToHealing() const { return a; }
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

// 4002: spirit wolves called beside the hero by night, up to a number, with a share of his stats; a heal for them and
// the hero while enough of them are out.

class PerkRare4002 final : public PerkRareLogic {
    float Interval() const { return a; }
    float FinalNumber() const { return b + numberDivine; }
    float ScaleStat() const { return c; }
    int UnitId() const { return Whole(d); }
    float Radius() const { return f; }

    void OnInit() override {
        ListenUnit(PerkEvent::Perk4002DivineActive,
                   [this](const PerkDataDelivery& divine) { numberDivine = divine.a; });
        // Troops of the kind count whatever brought them out.
        ListenBattle(Battle::TroopsSpawn, [this](const UnitPtr& troop) {
            if (TroopOfKind(troop, UnitId()))
                ++currentNumber;
        });
        ListenBattle(Battle::TroopsDie, [this](const UnitPtr& troop) {
            if (TroopOfKind(troop, UnitId()))
                --currentNumber;
        });
    }
    void OnStartNight() override { Execute(); }
    void Execute() override {
        thread = ThreadService::IntervalInBattle(Interval()).Subscribe(Guard([this] { SpawnTroop(); })).Start();
    }
    void SpawnTroop() {
        const UnitPtr& hero = BattleManager::MainHero();
        if (!(FinalNumber() > static_cast<float>(currentNumber)) || !hero)
            return;
        const auto troop = PerkSummons::Summon(UnitId(), U::GetRandomPositionAroundTarget(hero->Position(), Radius()));
        if (!troop)
            return;
        troop->OverrideStatBase(RPGStatType::Attack, unit->GetStat(RPGStatType::Attack) * ScaleStat());
        troop->OverrideStatBase(RPGStatType::Health, unit->GetStat(RPGStatType::Health) * ScaleStat());
        Bus().Emit(PerkEvent::Perk4002RareActive, UnitPtr(troop));
    }
    void OnFinishNight() override {
        currentNumber = 0;
        thread.Dispose();
    }
    void OnRemove() override { OnFinishNight(); }

    float numberDivine = 0;
    ProgressThread thread;
    int currentNumber = 0;
};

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
    void Execute() override {
        if (static_cast<float>(listTroop.size()) >= RequireNumber())
            thread = ThreadService::IntervalInBattle(1).Subscribe(Guard([this] { Healing(); })).Start();
        else
            thread.Dispose();
    }
    void Healing() const {
        for (const UnitPtr& troop : UnitList(listTroop))
            troop->HealthChange(troop->GetStat(RPGStatType::Health) * PercentHealing(), true);
        unit->HealthChange(unit->GetStat(RPGStatType::Health) * PercentHealing(), true);
    }
    void OnFinishNight() override {
        thread.Dispose();
        listTroop.clear();
    }
    void OnRemove() override { OnFinishNight(); }

    UnitList listTroop;
    ProgressThread thread;
};

class PerkDivine4002 final : public PerkDivineLogic {
    float BonusNumber() const { return a; }

    void OnInit() override { Bus().Emit(PerkEvent::Perk4002DivineActive, PerkDataDelivery{.a = BonusNumber()}); }
};

// 4003: a war band at the castle every night, attack speed with every kill, and with the Divine tier an aura that
// shares it with the troops around the hero.

class PerkRare4003 final : public PerkRareLogic {
    float NumberTroop() const { return a; }
    float Radius() const { return b; }

    void OnInit() override { unitId = Whole(c); }
    void OnStartNight() override { Execute(); }
    void Execute() override { Run(Muster()); }
    engine::Task<> Muster() {
        // While the count is above the number come: 2.5 is three troops.
        for (int i = 0; NumberTroop() > static_cast<float>(i); ++i) {
            if (const UnitPtr& castle = BattleManager::MainBuilding())
                PerkSummons::Summon(unitId, U::GetRandomPositionAroundTarget(castle->Position(), Radius()));
            co_await engine::WaitFrames(1);
        }
    }

    int unitId = 0;
};

class PerkUnique4003 final : public PerkUniqueLogic {
    float AtkSpeedPercent() const { return a; }
    float MaxAttackSpeed() const { return b; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, 0, this);
        ListenUnit(Common::AttackTarget, [this](const Hit& hit) { AttackTarget(hit); });
        ListenUnit(PerkEvent::Perk4003DivineActive, [this] { isDivineActive = true; });
    }
    void AttackTarget(const Hit& hit) {
        if (!hit || !hit->defender || !BattleManager::IsDie(hit->defender->UniqueId()))
            return;
        ++enemyDieCount;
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
    void Execute() override {
        if (!isDivineActive)
            return;
        PutAway(vfx);
        vfx = SpawnRiding(unit->UnitTransform(),
                          {.OnTriggerAction = Guard([this](const UnitPtr& target) { AddStat(target); }),
                           .OnEndTriggerAction = Guard([this](const UnitPtr& target) {
                               BattleManager::RemoveStat(target, RPGStatType::AttackSpeed, statModifier);
                           }),
                           .tagCollisionList = Troops});
    }
    void OnFinishNight() override {
        PutAway(vfx);
        enemyDieCount = 0;
        lastStat = 0;
    }
    void OnRemove() override { PutAway(vfx); }

    bool isDivineActive = false;
    int enemyDieCount = 0;
    float lastStat = 0;
    ModifierPtr statModifier;
    engine::Ref<BattleComponent> vfx;
};

class PerkDivine4003 final : public PerkDivineLogic {
    void OnInit() override { Run(Announce()); }
    engine::Task<> Announce() {
        co_await engine::WaitFrames(1);
        Bus().Emit(PerkEvent::Perk4003DivineActive);
    }
};

} // namespace

PerkLists::Family PerkLists::Heroes() {
    return {
        .rares = {Rares::Of<PerkRare4000>(4000), Rares::Of<PerkRare4001>(4001), Rares::Of<PerkRare4002>(4002),
                  Rares::Of<PerkRare4003>(4003)},
        .uniques = {Uniques::Of<PerkUnique4000>(4000), Uniques::Of<PerkUnique4001>(4001),
                    Uniques::Of<PerkUnique4002>(4002), Uniques::Of<PerkUnique4003>(4003)},
        .divines = {Divines::Of<PerkDivine4000>(4000), Divines::Of<PerkDivine4001>(4001),
                    Divines::Of<PerkDivine4002>(4002), Divines::Of<PerkDivine4003>(4003)},
    };
}

} // namespace duskhold
