/// The live bonuses of an adventure battle: one object per blessing, curse or shrine at work, made from its table row
/// when the battle starts and ended with the battle. Blessings and shrines share this machinery and differ only in
/// their rows, their kind of source and their behaviours.
///
/// A bonus hears the day and night through the battle bus from its start. Six frames after it starts, once the field
/// stands, it makes its modifiers and runs its behaviour once (`OnInit`, then `OnExecute`); `OnStartDay` also comes six
/// frames after each dawn, while the other phases come at once.
///
/// The buff bases turn a row's values into stat modifiers, delivery j taking value j (`a` to `d`; a value of 0 gives
/// nothing). Each modifier is one object, shared by every unit that receives it, and a unit never holds one object
/// twice, so handing it out again at every dawn or nightfall never stacks. Only a tower's price comes off again, when
/// that tower is first built; the rest stay until the units end with the battle.
#pragma once

#include <optional>
#include <vector>

#include "battle/core/stats/stat.h"
#include "battle/core/stats/stat_delivery.h"
#include "battle/core/units/buff_targets.h"
#include "battle/core/units/troop_buff.h"
#include "battle/core/units/unit_fwd.h"
#include "battle/flow/phase_source.h"
#include "meta/adventure/bonus_config.h"

namespace duskhold {

class BuildingDataContainer;

/// One stat change of a buff.
using BonusDelivery = StatDelivery;
using BlessCurseBuffDelivery = BonusDelivery;
using ShrineBuffDelivery = BonusDelivery;

template <class Row, class Key, SourceType Kind>
class AdventureBonus : public PhaseSource {
public:
    /// The key of its class in the registry, which sets it.
    Key type{};

    /// Starts it: it keeps the row, listens, becomes a source and, six frames later, runs `OnInit` and `OnExecute`.
    void InitData(const Row& row);
    /// No longer a source, deaf, and its own `OnRemove`.
    void Remove();
    const Row& Config() const { return config; }

    std::string GetIconPath() const override { return config.IconPath(); }
    std::string GetLocalizeName() const override { return config.GetLocalizeName(); }
    std::string GetLocalizeDes() const override;
    SourceType GetSourceType() const override { return Kind; }
    int GetRarity() const override { return config.rarity; }

protected:
    virtual void OnRemove() {}

    Row config;
};

using BlessingCurseBase = AdventureBonus<BlessingCurseAdventureConfig, BlessingCurseType, SourceType::BlessAndCurse>;
using ShrineBase = AdventureBonus<ShrineBuffConfig, ShrineBuffType, SourceType::Shrine>;

/// A bonus made of stat changes: `InitDelivery` names them, and `ApplyBuffFirst` hands delivery j to the units that
/// are there as it starts.
template <class Base>
class BonusBuffBase : public Base {
public:
    /// Null for a delivery without a value, or past the last.
    ModifierPtr Modifier(std::size_t index) const;
    /// Hands delivery `index`'s modifier to one unit.
    void BonusStat(const UnitPtr& unit, std::size_t index);

protected:
    virtual void InitDelivery() = 0;
    virtual void ApplyBuffFirst(std::size_t index) = 0;
    /// Every delivery whose unit list holds the unit.
    virtual void ApplyBuffListener(const UnitPtr& unit);

    void OnInit() override;
    void OnExecute() override;

    std::vector<BonusDelivery> buffs;
    /// One per delivery, null where the row's value is 0.
    std::vector<ModifierPtr> statModifiers;
};

/// The main hero, and the troops that `troopBuff` lets through, reached as the cards reach them.
template <class Base>
using BonusBuffHero = BuffHero<BonusBuffBase<Base>>;
template <class Base>
using BonusBuffForTroop = BuffForTroop<BonusBuffBase<Base>>;

/// The buildings whose ids a delivery names: as it starts, once the map is ready, and at every dawn, which reaches
/// what was built meanwhile.
template <class Base>
class BonusBuffBuilding : public BonusBuffBase<Base> {
public:
    /// From now on the building is passed by; it keeps what it has.
    void BuildingIgnoreAdd(const BuildingDataContainer& container);

protected:
    void ApplyBuffFirst(std::size_t index) override;
    void OnInit() override;
    void OnRemove() override;
    void OnStartDay() override { this->OnExecute(); }

    bool IsIgnored(const BuildingDataContainer& building) const;

    /// By battle id.
    std::vector<int> buildingContainerIgnoreAddList;

private:
    void AfterInitGamePlayDelaySecond() { this->OnExecute(); }
};

/// The troops that `troopBuff` lets through, every building that a delivery names, and the hero.
template <class Base>
class BonusBuffForTroopAndHeroAndBuilding : public BonusBuffForTroop<Base> {
protected:
    void ApplyBuffFirst(std::size_t index) override;
    void ApplyBuffListener(const UnitPtr& unit) override;
    void OnStartDay() override;
    void OnStartNight() override;

private:
    void BuildingsGet(std::size_t index);
};

/// Each enemy that spawns while a night runs, summoned ones too; those on the field before it listened keep as they
/// are.
template <class Base>
class BonusBuffForEnemy : public BonusBuffBase<Base> {
protected:
    void ApplyBuffFirst(std::size_t) override {}
    void OnStartNight() override;
    void OnFinishNight() override;
    void OnRemove() override;

private:
    void EnemySpawn(const UnitPtr& enemy);
};

/// A buff whose deliveries its kind fixes, as a row of a table: the stats, their modifier kinds and unit lists, and
/// for the troop bases which troops.
template <class Base>
class BonusTableBuff : public Base {
public:
    explicit BonusTableBuff(std::vector<BonusDelivery> deliveries, TroopBuff troops = TroopBuff::AllTroop)
        : deliveries(std::move(deliveries)), troops(troops) {}

protected:
    void InitDelivery() override {
        if constexpr (requires { this->troopBuff; })
            this->troopBuff = troops;
        this->buffs = deliveries;
    }

private:
    const std::vector<BonusDelivery> deliveries;
    const TroopBuff troops;
};

using BlessingCurseBuffBase = BonusBuffBase<BlessingCurseBase>;
using BlessingBuffBuilding = BonusBuffBuilding<BlessingCurseBase>;
using BlessingBuffForTroop = BonusBuffForTroop<BlessingCurseBase>;
using BlessingBuffHero = BonusBuffHero<BlessingCurseBase>;
using BlessCurseBuffForTroopAndHeroAndBuilding = BonusBuffForTroopAndHeroAndBuilding<BlessingCurseBase>;
using BlessingCurseForEnemyBase = BonusBuffForEnemy<BlessingCurseBase>;

using ShrineBuffBase = BonusBuffBase<ShrineBase>;
using ShrineBuffBuilding = BonusBuffBuilding<ShrineBase>;
using ShrineBuffForTroop = BonusBuffForTroop<ShrineBase>;
using SrhineBuffHero = BonusBuffHero<ShrineBase>;
using ShrineBuffForTroopAndHeroAndBuilding = BonusBuffForTroopAndHeroAndBuilding<ShrineBase>;

} // namespace duskhold
