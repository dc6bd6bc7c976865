/// Two families of units that a bonus of stat changes reaches, shared by the cards and the adventure's blessings and
/// shrines. `Buffs` is the bonus's own base: it hands delivery `index` to one unit (`BonusStat`), hands every delivery
/// whose unit list holds a unit to it (`ApplyBuffListener`), and hears the battle's phases.
#pragma once

#include <vector>

#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/troop_buff.h"
#include "battle/core/units/unit_battle_interface.h"
#include "core/events/events.h"

namespace duskhold {

/// The main hero: as it starts and at every nightfall, since the hero's stats are rebuilt between day and night.
template <class Buffs>
class BuffHero : public Buffs {
public:
    using Buffs::Buffs;

protected:
    void ApplyBuffFirst(std::size_t index) override { this->BonusStat(BattleManager::MainHero(), index); }
    void OnStartNight() override {
        if (const UnitPtr& hero = BattleManager::MainHero())
            this->ApplyBuffListener(hero);
    }
};

/// The troops that `troopBuff` lets through: those there as it starts, each that spawns, and all at nightfall.
template <class Buffs>
class BuffForTroop : public Buffs {
public:
    using Buffs::Buffs;

protected:
    void ApplyBuffFirst(std::size_t index) override {
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            if (PassesTroopBuff(troopBuff, troop->UnitId()))
                this->BonusStat(troop, index);
    }
    void ApplyBuffListener(const UnitPtr& unit) override {
        if (PassesTroopBuff(troopBuff, unit->UnitId()))
            Buffs::ApplyBuffListener(unit);
    }
    void InitEvent() override {
        Buffs::InitEvent();
        BattleBus().Listen(Battle::TroopsSpawn, this, &BuffForTroop::TroopsSpawn);
    }
    void RemoveEvent() override {
        Buffs::RemoveEvent();
        BattleBus().Stop(Battle::TroopsSpawn, this, &BuffForTroop::TroopsSpawn);
    }
    void OnStartNight() override {
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            ApplyBuffListener(troop);
    }

    TroopBuff troopBuff = TroopBuff::AllTroop;

private:
    void TroopsSpawn(const UnitPtr& troop) {
        if (troop && BattleManagerExtension::IsTroop(troop->UnitId()))
            ApplyBuffListener(troop);
    }
};

} // namespace duskhold
