/// What happens each time the player comes home: from the splash, from a battle, or after choosing a language.
#pragma once

namespace engine {
class Object;
}

namespace duskhold {

void BuildHomeScene(engine::Object& scene);

} // namespace duskhold
