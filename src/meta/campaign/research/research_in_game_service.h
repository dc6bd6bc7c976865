/// What research does in one battle: the bonuses that troops and buildings carry by night, and the building levels and
/// trait options that it has opened. Options are counted from 0.
#pragma once

namespace duskhold::BuildingResearchInGameService {

void InitBuildingResearch();
/// Bonuses that still lie on units stay there: the units end with the battle.
void RemoveBuildingResearch();

/// A level is open when it or a higher one has been researched.
bool IsUnlockBuildingLevel(int buildingId, int level);
bool IsUnlockBuildingTrait(int buildingId, int level, int indexStrait);
/// Whether the option belongs to a node that is not to be had yet.
bool IsLockedBuildingLevel(int buildingId, int level, int index);

} // namespace duskhold::BuildingResearchInGameService
