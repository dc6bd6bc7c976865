/// The live bonuses of an adventure battle: one object per blessing, curse or shrine at work, made from its table row
/// when the battle starts and ended with the battle. Blessings and shrines share this machinery and differ only in
/// their rows, their kind of source and their behaviours.
///
/// A bonus hears the day and night through the battle bus from its start. Six frames after it starts, once the field
/// stands, it makes its modifiers and runs its behaviour once (`OnInit`, then `OnExecute`); `OnStartDay` also comes six
/// frames after each dawn, while the other phases come at once.
///
/// A bonus of stat changes names a row of the buff table (`battle/core/buffs/buff_rows.h`), and delivery j takes its
/// row's value j (`a` to `d`; a value of 0 gives nothing); the row's family decides which units get them and when
/// (`UnitBuffs`). Enemies are reached as they spawn while a night runs, those already on the field keep as they are,
/// and the mixes with buildings do not wait for the field, which stands by the time a bonus starts. Only a tower's
/// price comes off again, when that tower is first built; the rest stay until the units end with the battle.
#pragma once

#include <string>

#include "battle/core/buffs/buff_source.h"
#include "battle/flow/phase_source.h"
#include "meta/adventure/bonus_config.h"

namespace duskhold {

class BuildingDataContainer;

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

/// A bonus of stat changes.
template <class Base>
class BonusBuffBase : public BuffSource<Base> {
public:
    explicit BonusBuffBase(BuffRow row)
        : BuffSource<Base>(std::move(row), {.enemiesByNightOnly = true, .mixesWaitForField = false}) {}
    explicit BonusBuffBase(UnitBuff row) : BonusBuffBase(BuffRowOf(row)) {}

protected:
    float DeliveryValue(std::size_t index) const override { return this->config.Value(index); }
};

using BlessingCurseBuff = BonusBuffBase<BlessingCurseBase>;
using ShrineBuff = BonusBuffBase<ShrineBase>;

} // namespace duskhold
