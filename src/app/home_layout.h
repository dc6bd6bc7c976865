/// What the home screen shows. Each feature adds its rows here.
#pragma once

namespace duskhold {

void RegisterHomeScreen();

} // namespace duskhold
