/// The hero's object: his rider, his view and the parts of his record.
#pragma once

namespace engine {
class Object;
}

namespace duskhold {

/// Fills the hero's object, of which a battle has one.
void BuildHero(engine::Object& root);

} // namespace duskhold
