/// What the home screen shows. Each feature adds its rows here.
#pragma once

#include <string>

namespace duskhold {

void RegisterHomeScreen();
/// The home screen's scene: the castle in the land of the map that the campaign has reached.
std::string HomeBackdrop();

} // namespace duskhold
