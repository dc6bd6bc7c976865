/*
 * Finds the marked places of a map by name and puts one copy of a story template on each.
 * Positions are gathered first, then each copy is instantiated, placed, and bound to its anchor
 * and row through its StoryBaseView.
 */
#include "battle/story/story_places.h"

#include "engine/scene/scene.h"

namespace duskhold {

std::vector<engine::Ref<StoryBaseView>> StoryPlaces::StandAt(std::string_view places, const std::string& templatePath,
                                                             engine::Ref<Unit> anchor, const StorySubSubConfig& row) {
    std::vector<engine::Ref<StoryBaseView>> placed;
    const engine::Ref<engine::Object> group = engine::Scene::Find(places, engine::Search::IncludeInactive);
    if (!group || !engine::Templates::Exists(templatePath))
        return placed;
    std::vector<engine::Vec2> points;
    for (const engine::Object* child : group->Children())
        points.push_back(child->Position());
    if (points.empty())
        points.push_back(group->Position());
    for (const engine::Vec2 point : points) {
        const engine::Ref<engine::Object> copy = engine::Templates::Instantiate(
            templatePath, {}, [point](engine::Object& object) { object.SetPosition(point); });
        const engine::Ref<StoryBaseView> view = copy ? copy->Get<StoryBaseView>() : engine::Ref<StoryBaseView>();
        // A copy without a view is left out of the answer, so the result can be shorter than the
        // number of places and its indexes need not match the children's.
        if (!view)
            continue;
        view->SetUnit(anchor, row);
        placed.push_back(view);
    }
    return placed;
}

} // namespace duskhold
