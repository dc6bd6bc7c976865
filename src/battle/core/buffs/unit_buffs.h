/// A stat bonus at work in a battle: one row of the buff table with its values, handed to the units of the row's
/// family as the battle goes. Every card, story and adventure bonus that is a stat bonus holds one through
/// `BuffSource` (buff_source.h), which tells it the battle's moments.
///
/// The modifiers are made once and shared by every unit that gets them; a unit never holds one object twice, so handing
/// them out again at a dawn, a nightfall or a spawn changes nothing. They stay until the units end with the battle,
/// unless the kind takes one back (`RemoveStat`).
///
/// | family | as it starts, delivery k | one unit, as it spawns or at nightfall | dawn |
/// |---|---|---|---|
/// | `Hero` | the main hero | the deliveries whose unit list holds it | |
/// | `Troop` | every troop that `troopBuff` lets through | the same, for a troop that it lets through | |
/// | `Building` | every building that the unit list holds and that is not passed by | | all again |
/// | `Enemy` | nothing | every delivery, for an enemy of `tagList` | |
/// | `TroopAndHero` | troops, then the hero | the hero as `Hero`, a troop as `Troop` | |
/// | `TroopAndBuilding` | troops, then buildings | a troop as `Troop`; not at nightfall | the buildings |
/// | `All` | troops, buildings, then the hero | as `TroopAndHero` | the buildings |
///
/// Troops are heard as they spawn; enemies too, unless the kind hears them by night only. At nightfall the hero and
/// the troops on the field get their deliveries again, since the hero's stats are rebuilt between day and night, and so
/// do the enemies, unless they are heard by night only. The building families reach the buildings again once the field
/// is set, the mixes only where the kind says so. On a building, attack speed shortens the tower's interval by the
/// same share.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/core/buffs/buff_rows.h"
#include "battle/core/stats/stat.h"
#include "battle/core/units/unit_fwd.h"
#include "engine/base/ref.h"

namespace duskhold {

class BuildingDataContainer;
class PhaseSource;

/// Where the kinds of bonus differ.
struct BuffHabits {
    /// A value of 0 gives nothing; otherwise it makes a modifier of 0, which still shows the bonus as a source.
    bool zeroGivesNothing = true;
    /// The enemies are heard only while a night runs, and those already on the field keep as they are.
    bool enemiesByNightOnly = false;
    /// The mixes with buildings reach them again once the field is set, as the building family does.
    bool mixesWaitForField = true;
};

class UnitBuffs final : public engine::Tracked {
public:
    /// `owner` is the modifiers' source, and what runs again at a dawn of the building family.
    UnitBuffs(PhaseSource& owner, BuffRow row, BuffHabits habits);

    const BuffRow& Row() const { return row; }
    /// For a kind that sets its deliveries as it starts, before `Make`.
    std::vector<StatDelivery>& Deliveries() { return row.deliveries; }
    /// Null for a delivery without a value, or past the last.
    const ModifierPtr& Modifier(std::size_t index) const;

    /// One modifier per delivery, delivery k of `value(k)`.
    void Make(const std::function<float(std::size_t)>& value);
    /// Delivery `index` to one unit; a null unit or delivery gives nothing.
    void BonusStat(const UnitPtr& unit, std::size_t index);
    /// Takes delivery `index` off the unit again.
    void RemoveStat(const UnitPtr& unit, std::size_t index);

    /// Every delivery to the units that are there as it starts.
    void ApplyBuffFirst();
    void AtDawn();
    void AtNightfall();
    void AtNightEnd();
    /// The spawns that its family hears; `StopHearing` drops them and the field's.
    void HearSpawns();
    /// After `Make`: the field being set, where its family waits for it.
    void HearFieldSet();
    void StopHearing();

    /// From now on the building family passes the building by; it keeps what it has.
    void BuildingIgnoreAdd(const BuildingDataContainer& building);
    bool IsIgnored(const BuildingDataContainer& building) const;
    /// The buildings that the latest delivery of the building family reached, in registry order.
    std::vector<std::shared_ptr<BuildingDataContainer>>& CacheList() { return cacheList; }

private:
    bool HasTroops() const;
    bool HasHero() const;
    bool HasBuildings() const;
    /// The first application of one delivery.
    void ApplyBuffFirst(std::size_t index);
    /// Every delivery whose unit list holds the unit.
    void GiveListed(const UnitPtr& unit);
    /// What one unit gets as it spawns, or at nightfall.
    void ApplyBuffListener(const UnitPtr& unit);
    void GiveTroop(const UnitPtr& troop);
    void GiveEnemy(const UnitPtr& enemy);
    void GiveBuildings(std::size_t index);
    void GiveEveryBuilding();
    void TroopsSpawn(const UnitPtr& troop);
    void EnemySpawn(const UnitPtr& enemy);
    void FieldSet();

    PhaseSource& owner;
    BuffRow row;
    const BuffHabits habits;
    std::vector<ModifierPtr> statModifiers;
    /// A tower's rate is its interval: on a building, attack speed takes this one instead.
    std::vector<ModifierPtr> intervalModifiers;
    /// By battle id.
    std::vector<int> buildingContainerIgnoreAddList;
    std::vector<std::shared_ptr<BuildingDataContainer>> cacheList;
};

} // namespace duskhold
