/// The lists that fill the story registry, one for each family of kinds. Each family's `.cpp` defines its function,
/// and `story_factory.cpp` joins them; `story_base.h` says how a kind joins.
#pragma once

#include <vector>

#include "battle/story/story_base.h"
#include "core/registry/registry.h"

namespace duskhold::StoryLists {

using Stories = FactoryGeneric<StoryType, StoryBase>;
using Member = Stories::Member;

} // namespace duskhold::StoryLists
