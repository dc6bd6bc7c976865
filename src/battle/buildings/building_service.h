/// The buildings of the battle, and every number and text that the building table gives for them.
///
/// `uniqueId` is a building's battle id and `id` its unit id. What is not registered, or not in the table, answers 0
/// or null.
#pragma once

#include <optional>

#include "battle/buildings/building_config.h"
#include "battle/buildings/building_data_container.h"

namespace duskhold {

/// The card of one option.
struct TraitInfoContainer {
    /// False for a plain step to the next level, which bears the building's own name.
    bool hasTrait = false;
    const StraitInfo* traitInfo = nullptr;
    std::string nameLocalize;
    std::string desLocalize;
    std::string iconPath;
};

namespace BuildingService {

/// Both release every building: at a battle's start, and at its end.
void Init();
void Destroy();

/// The unit must have its battle id. A farm starts at level 1 whatever `level` is.
void AddBuilding(Unit& unit, int level);
void RemoveBuilding(Unit& unit);

/// In the order they were added. Walk a copy where an event may add or remove one.
const BuildingList& AllBuildings();
/// For the battle's registry: all but those whose plot is still closed.
UnitList GetOpenBuildings();
BuildingPtr GetBuilding(int uniqueId);
BuildingList GetBuildings(int id);
/// Those that stand.
BuildingList GetBuildingsBuilt(int id);
/// The nearest that has been built, destroyed or not.
engine::Ref<Unit> GetUnitNearest(engine::Vec2 point);
int GetLevelBuilding(int uniqueId);

/// A row without options when there is none.
const BuildingStatConfig& GetBuildingStatConfig(int id, int level);
float GetBaseStatWithType(int id, int level, int indexPick, BuildingStatTypeInCsv statType);
/// From the option that the building has now.
float GetBaseStatWithType(int uniqueId, BuildingStatTypeInCsv statType);
/// With its modifiers.
float GetBuildingStat(int uniqueId, BuildingStatTypeInCsv statType);
/// The table's values for that level, with the option that the building picked there.
CharacterStats GetCharacterStats(int uniqueId, int id, int level);
/// Takes effect four frames later, when the upgrade that asks for it has recorded its level and pick.
void UpdateBuildingStats(int uniqueId);

bool IsLevelLocked(int id, const BuildingStatConfig& row);
bool IsOptionLocked(int id, int level, const StraitInfo& option);
/// The last level before the first locked one.
int GetLevelMaxBuilding(int id);
bool BuildingIsUpgradeMax(int uniqueId, int id);
/// Whether there is a level after `level` for it. Nothing outgrows the castle.
bool CanShowUpgradeBuilding(int uniqueId, int id, int level);
bool HasToShowPickStrait(int id, int level);
bool HasToNewTrait(int id, int level);

/// For the designers' panel: every building rises to its last level, free.
void CheatAllBuilding();

/// The silver that its next level costs, after discounts; 999 for a building that is not registered.
int GetUpgradeCost(int uniqueId, BuildingStatTypeInCsv statType = BuildingStatTypeInCsv::BuildingCost);
/// The silver covers that price: what its price tags show, and what buying the level asks.
bool CanAffordUpgrade(int uniqueId);
/// The troops that the building keeps at that level with that option, bonuses included.
int GetNumberSpawn(const BuildingDataContainer& building, int level, int indexPick);

/// A card for each option of the level.
std::vector<TraitInfoContainer> GetStraitInfos(int id, int level);
/// The one card of a level that brings no new trait: the last pick goes on.
std::optional<TraitInfoContainer> GetStraitInfo(int uniqueId, int id, int level);
std::string GetDesLocalize(int id, int level, Trait trait);
std::string GetTraitNameLocalize(int id, int level, Trait trait);
std::string GetDesBuildingResearchLocalize(int id, int level, int indexPick);
std::string GetTraitNameBuildingResearchLocalize(int id, int level, int indexPick);
std::string GetBuildingName(int id);
/// What the step to `level` brings.
std::string GetLevelDescription(int id, int level);

} // namespace BuildingService
} // namespace duskhold
