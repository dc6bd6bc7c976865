/// The places that a stage's map marks for what stories stand on it: a scene object of a known name whose children
/// are the places, or which is the one place itself when it has none.
#pragma once

#include <string_view>
#include <vector>

#include "battle/story/story_base.h"

namespace duskhold::StoryPlaces {

/// A copy of the template at each place, in child order, each given the anchor and the row. Nothing without the
/// places or the template.
std::vector<engine::Ref<StoryBaseView>> StandAt(std::string_view places, const std::string& templatePath,
                                                engine::Ref<Unit> anchor, const StorySubSubConfig& row);

} // namespace duskhold::StoryPlaces
