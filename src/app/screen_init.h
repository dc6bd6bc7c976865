/// The persistent root of the interface, and the flow that leads from the splash to the first scene.
#pragma once

namespace duskhold {

/// Builds the window containers, the back key and the overlays, and starts the splash flow.
void CreateScreenInit();

} // namespace duskhold
