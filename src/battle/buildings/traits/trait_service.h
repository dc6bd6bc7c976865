/// The traits that the buildings have gained in this battle.
#pragma once

#include <vector>

#include "battle/buildings/traits/trait.h"

namespace duskhold {

class TraitBase;
class Unit;
struct TraitInfoContainer;

namespace TraitService {

/// Both remove every trait: at a battle's start, and at its end.
void Init();
void Destroy();

/// After the pick of `card`. A level that only continues an earlier pick makes no trait.
void AddTrait(Unit& unit, const TraitInfoContainer& card, bool isNewTrait);
void RemoveTrait(const Unit& unit, Trait trait);
/// In the order they were gained.
std::vector<engine::Ref<TraitBase>> GetTraits(const Unit& unit);

} // namespace TraitService
} // namespace duskhold
