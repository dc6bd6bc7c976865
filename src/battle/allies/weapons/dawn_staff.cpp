/*
 * Builds the two parts of a staff that helps troops and harms enemies: a skill that lays a zone
 * around the carrier, and an attack that sends out bolts. Both learn who is near from the enter
 * and leave callbacks of spawned zones, and keep them in lists. The skill's pulse and the attack's
 * shots work from those lists and do not search the field themselves. Perk events widen the zone,
 * add shots, or make each shot fire all three kinds of bolt. The lists are emptied when the night
 * ends or the weapon is removed.
 */
#include "battle/allies/missiles.h"
#include "battle/allies/weapons/weapon_events.h"
#include "battle/allies/weapons/weapon_kinds.h"
#include "battle/core/hits/battle_component.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "meta/perks/weapon_perks.h"

namespace duskhold {
namespace {

using namespace UnitEventName;
using engine::Ref;

bool IsTroop(const UnitPtr& unit) {
    return BattleManagerExtension::IsTroop(unit->UnitId());
}

bool IsEnemy(const UnitPtr& unit) {
    return BattleManagerExtension::IsEnemy(unit->UnitId());
}

bool Holds(const UnitList& list, const UnitPtr& unit) {
    return std::ranges::find(list, unit) != list.end();
}

/// A zone's callback into a part of the weapon. When a battle is torn down the weapon may go before its zones do,
/// and then they have no one left to tell.
template <class Part>
std::function<void(const UnitPtr&)> Guarded(Part* part, void (Part::*method)(const UnitPtr&)) {
    return [self = Ref(part), method](const UnitPtr& other) {
        if (self)
            (*self.*method)(other);
    };
}

/// A sanctuary around the carrier. Values, as shares of his attack where they are amounts: a troop's healing a second,
/// the attack it gives troops, an enemy's damage a second, radius, cooldown, duration.
class WeaponActive1004 final : public ActiveWeaponBase {
public:
    WeaponActive1004() : ActiveWeaponBase(DamageType::RangedDamage) {}

private:
    void OnInitData() override {
        cooldown = eActive;
        // One modifier serves every troop inside, and Leave takes it back by the same pointer.
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, bActive, this);
        // Read when the skill starts, so a sanctuary already standing keeps its size.
        ListenUnit(PerkEvent::Perk1004DivineActive, [this](const PerkDataDelivery& perk) { radiusDivine = perk.a; });
    }

    void OnActive() override {
        StartDuration(fActive);
        // One pulse a second is what makes aActive and cActive amounts per second.
        thread = ThreadService::IntervalInBattle(1).Subscribe([this] { Pulse(); }).Start();
        // The field below holds one zone only. An older one still standing would be lost from it,
        // and End could no longer put it away.
        PutAway(sanctuary);
        sanctuary = SpawnAround(templateKey, {.OnTriggerAction = Guarded(this, &WeaponActive1004::Enter),
                                              .OnEndTriggerAction = Guarded(this, &WeaponActive1004::Leave),
                                              .radius = dActive + radiusDivine});
    }

    void Enter(const UnitPtr& other) {
        // A unit reported twice is listed once, so it gets one bonus and one share of each pulse.
        // Whatever is neither troop nor enemy is left out.
        if (Holds(listUnitInRange, other) || !(IsTroop(other) || IsEnemy(other)))
            return;
        if (IsTroop(other))
            BattleManager::BonusStats(other, RPGStatType::Attack, statModifier);
        listUnitInRange.push_back(other);
    }

    void Leave(const UnitPtr& other) {
        // Only a unit that was still listed loses the bonus, so a second Leave for the same one
        // does nothing.
        if (std::erase(listUnitInRange, other) > 0 && IsTroop(other))
            BattleManager::RemoveStat(other, RPGStatType::Attack, statModifier);
    }

    void Pulse() {
        // Goes through a copy, because a blow or a healing may set off a Leave that changes the
        // list during the loop. With LastAttack() at 200, an aActive of 0.05 heals a troop by 10.
        for (const UnitPtr& other : UnitList(listUnitInRange)) {
            if (IsTroop(other))
                other->HealthChange(aActive * LastAttack(), true);
            else
                BattleManager::TakeDamageRaw(cActive * LastAttack(), other->UniqueId());
        }
    }

    // Runs when the duration ends, when the night ends and on removal, so it may come more than
    // once for one cast. By the second time the list is empty.
    void End() {
        PutAway(sanctuary);
        thread.Dispose();
        // The bonus was given without a time limit, so those still inside must lose it here. The
        // loop needs a copy because Leave erases from the list.
        for (const UnitPtr& other : UnitList(listUnitInRange))
            Leave(other);
    }

    void OnFinishDuration() override { End(); }
    void FinishNight() override { End(); }
    void OnRemove() override { End(); }

    ModifierPtr statModifier;
    float radiusDivine = 0;
    Ref<BattleComponent> sanctuary;
    UnitList listUnitInRange;
    ProgressThread thread;
};

/// Bolts for whoever is near: harm for an enemy, healing or strength for a troop. Values: the harm's and the healing's
/// share of the attack, the attack it gives a troop, for how long, and the radius within which it finds them.
class WeaponPassive1004 final : public PassiveWeaponBase {
public:
    WeaponPassive1004() : PassiveWeaponBase(DamageType::RangedDamage) {}

    void Passive() override { engine::Run(this, Attack()); }

private:
    void OnInitData() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, cPassive, this);
        ShowCircle();
        // A circle reports only the living, and those who stood in it by day were not registered as they came.
        ListenBattle(Battle::StartNight, [this] { ShowCircle(); });
        ListenUnit(PerkEvent::Perk1004DivineActive, [this] { canShootAllBullet = true; });
        // The stat is truncated: at 2.7 it adds 2, which takes a single shot to 3.
        ListenUnit(PerkEvent::Perk1004UniqueActive,
                   [this] { numberShootNormal += engine::Truncate(unit->GetStat(RPGStatType::BuildingTargetCount)); });
    }

    void ShowCircle() {
        // The old circle goes first, so that one at a time reports. Those whom the new one reports
        // again are already listed, and Enter skips them.
        PutAway(cacheCast);
        cacheCast = SpawnAround(templateKey + "_cast", {.OnTriggerAction = Guarded(this, &WeaponPassive1004::Enter),
                                                        .OnEndTriggerAction = Guarded(this, &WeaponPassive1004::Leave),
                                                        .radius = ePassive});
    }

    void Enter(const UnitPtr& other) {
        // Whatever is not a troop picks the enemy list here, but the check below lets only real
        // enemies into it.
        UnitList& list = IsTroop(other) ? listTroopInRange : listEnemyInRange;
        if ((IsTroop(other) || IsEnemy(other)) && !Holds(list, other))
            list.push_back(other);
    }

    void Leave(const UnitPtr& other) {
        std::erase(listTroopInRange, other);
        std::erase(listEnemyInRange, other);
    }

    // Nobody from the past night is aimed at or counted as served in the next. The circle shown at
    // nightfall fills the lists again.
    void OnFinishNight() override {
        for (UnitList* list :
             {&listTroopInRange, &listEnemyInRange, &listUnitEarnBuff, &listUnitEarnHealing, &listEnemyAttack})
            list->clear();
    }

    void OnRemove() override {
        PutAway(cacheCast);
        OnFinishNight();
    }

    engine::Task<> Attack() {
        for (UnitList* served : {&listUnitEarnBuff, &listUnitEarnHealing, &listEnemyAttack})
            served->clear();
        for (int shot = 0; shot < numberShootNormal; ++shot) {
            // Done before each shot, because the functions that choose a target do not all look
            // for the dead, and with the perk seven frames pass between shots. If the night ends
            // during that wait, the lists are empty and the remaining shots find nobody.
            for (UnitList* near : {&listTroopInRange, &listEnemyInRange})
                std::erase_if(*near, [](const UnitPtr& other) { return other->IsDie(); });
            if (canShootAllBullet) {
                ShootNormal();
                ShootHealing();
                ShootBuff();
                co_await engine::WaitFrames(7);
                continue;
            }
            // With no troop near, each shot is a harmful one. Otherwise the draw gives 0, 1 or 2,
            // as the upper bound is left out.
            switch (listTroopInRange.empty() ? 0 : engine::Random().Range(0, 3)) {
            case 0: ShootNormal(); break;
            case 1: ShootHealing(); break;
            default: ShootBuff();
            }
        }
    }

    // Takes the enemy that came first, not the nearest, among those this attack has not yet shot
    // at. With two enemies and three harmful shots, the third finds nobody and is not fired.
    void ShootNormal() {
        const auto enemy =
            std::ranges::find_if(listEnemyInRange, [&](const UnitPtr& each) { return !Holds(listEnemyAttack, each); });
        if (enemy != listEnemyInRange.end())
            Execute(listEnemyAttack.emplace_back(*enemy), Point(UnitView::PassivePoint));
    }

    void Execute(const UnitPtr& target, engine::Object&) override { Bolt(templateKey, target, Hit(aPassive)); }

    void ShootHealing() {
        const auto wounded = std::ranges::find_if(listTroopInRange, [&](const UnitPtr& each) {
            return each->CurrentHealth() < each->MaxHealth() && !Holds(listUnitEarnHealing, each);
        });
        // A wounded troop is marked as served on firing, so the next healing bolt looks for
        // another. With none left it goes to a random troop, who may be in full health.
        const UnitPtr target =
            wounded != listTroopInRange.end() ? listUnitEarnHealing.emplace_back(*wounded) : AnyTroop();
        // Holds the carrier and the share instead of the weapon, so the healing still lands if the
        // weapon is gone by then. The attack is read on arrival.
        Bolt(templateKey + "_healing", target, [carrier = unit, share = bPassive](const UnitPtr& troop) {
            if (!troop->IsDie())
                troop->HealthChange(share * carrier->GetStat(RPGStatType::Attack), true);
        });
    }

    void ShootBuff() {
        const auto plain =
            std::ranges::find_if(listTroopInRange, [&](const UnitPtr& each) { return !Holds(listUnitEarnBuff, each); });
        Bolt(templateKey + "_buff", plain != listTroopInRange.end() ? *plain : AnyTroop(),
             [self = Ref(this)](const UnitPtr& troop) {
                 // Unlike the healing, this needs the weapon itself for its modifier and list. The
                 // troop may also have died while the bolt flew.
                 if (self && !troop->IsDie())
                     self->Strengthen(troop);
             });
    }

    void Strengthen(const UnitPtr& troop) {
        if (!Holds(listUnitEarnBuff, troop))
            listUnitEarnBuff.push_back(troop);
        // The bonus lasts dPassive, and its end takes the troop off the list, so that it counts as
        // unserved again.
        BattleManager::BonusStats(troop, RPGStatType::Attack, statModifier, dPassive, true, [self = Ref(this), troop] {
            if (self)
                std::erase(self->listUnitEarnBuff, troop);
        });
    }

    // Gives null when no troop is near, which Bolt takes as nothing to fire.
    UnitPtr AnyTroop() const {
        const int count = static_cast<int>(listTroopInRange.size());
        return count > 0 ? listTroopInRange[engine::Random().Range(0, count)] : nullptr;
    }

    void Bolt(const std::string& path, const UnitPtr& target, std::function<void(const UnitPtr&)> arrive) const {
        // Comes before the sound, so a shot without a target is silent too.
        if (!target)
            return;
        SoundManager::Play(SoundGamePlay::arrow_shoot_1);
        Missile{path, Missile::Straight, Weapons::BoltSpeed(*unit)}.Fire(Point(UnitView::PassivePoint), target,
                                                                         std::move(arrive));
    }

    ModifierPtr statModifier;
    int numberShootNormal = 1;
    bool canShootAllBullet = false;
    Ref<BattleComponent> cacheCast;
    /// Those inside the circle, in the order they came.
    UnitList listTroopInRange;
    UnitList listEnemyInRange;
    /// Those that the present attack has served.
    UnitList listUnitEarnBuff;
    UnitList listUnitEarnHealing;
    UnitList listEnemyAttack;
};

} // namespace

WeaponParts Weapons::DawnStaff() {
    return Make<WeaponActive1004, WeaponPassive1004>();
}

} // namespace duskhold
