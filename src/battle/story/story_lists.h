/// The lists that fill the story registry, one for each family of kinds. Each family's `.cpp` defines its function,
/// and `story_factory.cpp` joins them; `story_base.h` says how a kind joins.
#pragma once

#include <vector>

#include "battle/story/story_base.h"
#include "core/registry/registry.h"

namespace duskhold::StoryLists {

using Stories = FactoryGeneric<StoryType, StoryBase>;
using Member = Stories::Member;

/// Silver at once, every dawn, from a wave, from the houses' or the fields' income, or in exchange for wave silver.
std::vector<Member> Silver();
/// Free and cheaper builds and upgrades.
std::vector<Member> Buildings();
/// The champion and the storyteller's troops.
std::vector<Member> Allies();
/// Towers beside the castle.
std::vector<Member> Towers();
/// One stat bonus each.
std::vector<Member> Buffs();
/// The hazards of the roads.
std::vector<Member> Areas();

} // namespace duskhold::StoryLists
