/// What the buildings show over the map: the trait picker, the tooltip, the income panel and the hold-to-pay display.
#pragma once

namespace engine {
class Object;
}

namespace duskhold {

/// Once for a battle's scene. They lie over the battle's controls and open on the buildings' events.
void AddBuildingPanels(engine::Object& scene);

} // namespace duskhold
