// The story registry: every family's list, joined in one.
#include "battle/story/story_lists.h"

namespace duskhold {
namespace {

const StoryLists::Stories& Registry() {
    static const StoryLists::Stories stories = [] {
        // One line a family, each the function of its file in `story_lists.h`.
        const std::vector<std::vector<StoryLists::Member>> families = {
            StoryLists::Silver(), StoryLists::Buildings(), StoryLists::Allies(),
            StoryLists::Towers(), StoryLists::Buffs(),     StoryLists::Areas(),
        };
        std::vector<StoryLists::Member> list;
        for (const std::vector<StoryLists::Member>& family : families)
            list.insert(list.end(), family.begin(), family.end());
        return StoryLists::Stories("StoryBase", std::move(list));
    }();
    return stories;
}

} // namespace

std::unique_ptr<StoryBase> StoryFactory::Get(StoryType type) {
    return Registry().Get(type);
}

std::vector<StoryType> StoryFactory::Kinds() {
    return Registry().Keys();
}

} // namespace duskhold
