/// The scene of a campaign battle: what it is made of, and which services it starts and stops.
#pragma once

namespace engine {
class Object;
}

namespace duskhold {

void BuildBattleScene(engine::Object& scene);

} // namespace duskhold
