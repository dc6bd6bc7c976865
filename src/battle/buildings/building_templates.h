/// The templates of the buildings, and of the mark on a plot that is about to open.
#pragma once

#include <string>

namespace duskhold {

std::string BuildingTemplate(int unitId);
/// Once, at start-up.
void RegisterBuildingTemplates();

} // namespace duskhold
