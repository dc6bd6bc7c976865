/// The templates of the buildings, of what they shoot and of the marks that they leave on the ground.
#pragma once

#include <string>

namespace duskhold {

std::string BuildingTemplate(int unitId);
/// Once, at start-up.
void RegisterBuildingTemplates();

} // namespace duskhold
