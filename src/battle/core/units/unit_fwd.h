/// The shared records of a battle, for headers that only pass them on. They are compared by identity.
#pragma once

#include <memory>
#include <vector>

namespace duskhold {

class CharacterDataContainer;
class EffectBase;
class Unit;
class UnitBattleInterface;
struct TakeDamageBaseDelivery;

using UnitPtr = std::shared_ptr<UnitBattleInterface>;
using UnitList = std::vector<UnitPtr>;
using CharacterPtr = std::shared_ptr<CharacterDataContainer>;
using DamagePtr = std::shared_ptr<TakeDamageBaseDelivery>;
using EffectPtr = std::shared_ptr<EffectBase>;

/// The battle id of a unit that has not joined the registry yet.
inline constexpr int NoBattleId = -1;

} // namespace duskhold
