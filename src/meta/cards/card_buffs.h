/// The cards that are stat bonuses: each turns its star's values into modifiers, one for each of its deliveries, and
/// gives them to a family of units as the battle goes. The bases below decide which units and when; a card names only
/// its deliveries.
///
/// The modifiers are made once and shared by every unit that gets them; a unit never holds one twice, so giving it
/// again changes nothing. They stay on the units until the battle ends.
#pragma once

#include <optional>

#include "battle/core/stats/stat.h"
#include "battle/core/stats/stat_delivery.h"
#include "battle/core/units/buff_targets.h"
#include "battle/core/units/troop_buff.h"
#include "battle/core/units/unit_fwd.h"
#include "meta/cards/card_battle.h"

namespace duskhold {

class BuildingDataContainer;

/// Delivery k takes the star's value a, b, c or d for k = 0 to 3.
using CardBuffDelivery = StatDelivery;

class CardBuffBase : public CardBase {
public:
    using CardBase::CardBase;

    /// Null for a delivery without a value.
    const ModifierPtr& Modifier(std::size_t index) const { return statModifiers.at(index); }

protected:
    /// Fills `cardBuffs`.
    virtual void InitCardDelivery() = 0;
    /// Gives delivery `index` to the units present.
    virtual void ApplyBuffFirst(std::size_t index) = 0;
    /// Gives every delivery that names the unit to it.
    virtual void ApplyBuffListener(const UnitPtr& unit);

    void OnInit() override;
    void OnExecute() override;
    void BonusStat(const UnitPtr& unit, std::size_t index);
    /// The same delivery on every building, by its unit list.
    void ApplyToBuildings(std::size_t index);
    void ApplyEveryDeliveryToBuildings();
    /// Takes delivery `index` off again.
    void RemoveStat(const UnitPtr& unit, std::size_t index);

    std::vector<CardBuffDelivery> cardBuffs;
    std::vector<ModifierPtr> statModifiers;

private:
    /// A tower's rate is its interval: on a building, attack speed shortens it by the same share.
    std::vector<ModifierPtr> intervalModifiers;
};

/// The main hero, and the troops that `troopBuff` lets through, reached as the adventure's bonuses reach them.
using CardBuffHero = BuffHero<CardBuffBase>;
using CardBuffForTroop = BuffForTroop<CardBuffBase>;

class CardBuffBuilding : public CardBuffBase {
public:
    using CardBuffBase::CardBuffBase;

    /// From now on this card passes the building by.
    void BuildingIgnoreAdd(const BuildingDataContainer& container);

protected:
    void ApplyBuffFirst(std::size_t index) override;
    void OnInit() override;
    void OnStartDay() override { OnExecute(); }
    void OnRemoveCard() override;

    std::vector<int> buildingContainerIgnoreAddList;

private:
    void AfterInitGamePlayDelaySecond() { OnExecute(); }
};

/// Reaches the enemies that carry one of `tagList`'s kinds ("Fly", "Ranged", "Melee"), or every enemy without a list.
class CardBuffForEenmy : public CardBuffBase {
public:
    using CardBuffBase::CardBuffBase;

protected:
    void ApplyBuffFirst(std::size_t) override {}
    void ApplyBuffListener(const UnitPtr& unit) override;
    void InitEvent() override;
    void RemoveEvent() override;
    void OnStartNight() override;

    std::optional<std::vector<std::string>> tagList;

private:
    void EnemySpawn(const UnitPtr& enemy);
};

class CardBuffForTroopAndHero : public CardBuffForTroop {
public:
    using CardBuffForTroop::CardBuffForTroop;

protected:
    void ApplyBuffFirst(std::size_t index) override;
    void ApplyBuffListener(const UnitPtr& unit) override;
    void OnStartNight() override;
};

/// The buildings of a battle stand only after its cards have started: the bases that reach buildings with troops
/// give them their deliveries again once the field is set, so that they hold them from the first day, and at every
/// dawn, which reaches what was built meanwhile.
template <class Base>
class CardBuffAlsoBuildings : public Base {
public:
    using Base::Base;

protected:
    void OnInit() override;
    void OnRemoveCard() override;
    void OnStartDay() override { this->ApplyEveryDeliveryToBuildings(); }
};

class CardBuffForTroopAndBuilding : public CardBuffAlsoBuildings<CardBuffForTroop> {
public:
    using CardBuffAlsoBuildings::CardBuffAlsoBuildings;

protected:
    void ApplyBuffFirst(std::size_t index) override;
    void ApplyBuffListener(const UnitPtr& unit) override;
    void OnStartNight() override {}
};

class CardBuffForTroopAndHeroAndBuilding : public CardBuffAlsoBuildings<CardBuffForTroopAndHero> {
public:
    using CardBuffAlsoBuildings::CardBuffAlsoBuildings;

protected:
    void ApplyBuffFirst(std::size_t index) override;
};

} // namespace duskhold
