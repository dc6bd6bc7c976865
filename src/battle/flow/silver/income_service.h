/// The bonuses on what farms, windmills and houses earn: one pool for each kind, and one for each single building.
///
/// It gives the figure that the player is shown and pays nothing; the owner of a bonus sees to the silver itself.
#pragma once

#include "engine/base/ref.h"

#include "engine/base/event.h"
#include <memory>
#include <string>
#include <vector>

namespace duskhold {

class ISource;
class Unit;

enum class IncomeType { None, Farm, WindMild, House };

/// One bonus. Its owner keeps it, to remove the same one later.
struct IncomeSourceContainer {
    enum class Kind { Flat, Multiplier };

    float value = 0;
    std::string note;
    Kind type = Kind::Flat;
    engine::Ref<const ISource> source;
};
using IncomeSourcePtr = std::shared_ptr<IncomeSourceContainer>;

namespace IncomeService {

/// For a battle's start and for its end.
void Reset();

/// A pool holds a bonus once. Only `Remove` announces "IncomeChanged".
void Add(IncomeType type, const IncomeSourcePtr& container);
void Remove(IncomeType type, const IncomeSourcePtr& container);

/// The building hears "UpdateIncome" two frames after an addition, and at once after a removal.
void AddForOne(Unit& unit, const IncomeSourcePtr& container);
void RemoveForOneStat(Unit& unit, const IncomeSourcePtr& container);

/// The building's configured income with the bonuses of its kind and its own. Multipliers add up.
float GetLastIncomeDisplay(const Unit& unit, float configuredIncome);
/// The bonuses of the building's kind, without its own.
std::vector<IncomeSourcePtr> GetIncomeSourceContainer(const Unit& unit);
/// The building's own bonuses, which its kind's do not list.
std::vector<IncomeSourcePtr> GetOwnIncomeSources(const Unit& unit);

} // namespace IncomeService
} // namespace duskhold

namespace duskhold::UnitEventName::BuildingEvent {

inline constexpr engine::Event<> UpdateIncome = "UpdateIncome";

} // namespace duskhold::UnitEventName::BuildingEvent

namespace duskhold::Battle {

inline constexpr engine::Event<> IncomeChanged = "IncomeChanged";

} // namespace duskhold::Battle
