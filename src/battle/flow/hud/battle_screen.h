/// The battle screen: every control and readout over the field.
#pragma once

namespace engine {
class Object;
}

namespace duskhold {

/// The builder of the object "gameplay_canvas".
void BuildBattleScreen(engine::Object& root);

} // namespace duskhold
