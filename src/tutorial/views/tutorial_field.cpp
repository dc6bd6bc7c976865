/*
 * Gives the battle steps their common tools: progress as a number, arrows on the field, and
 * switches for buttons and slots. An arrow is made hidden and listed by MakeArrow, aimed and shown
 * by PointAt, and taken down singly or with the whole list. PointAt also records the last arrow
 * and its place, which TutorialArrowTarget reports.
 */
#include "tutorial/views/tutorial_field.h"

#include "battle/buildings/on_map/build_slot.h"
#include "battle/flow/hud/indicators.h"
#include "core/time/delay_service.h"
#include "engine/scene/scene.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_campaign.h"

namespace duskhold {

using namespace engine;
namespace Tutorial = TutorialContainer;

namespace {

/// The arrow that was aimed last, and where.
Ref<ObjectIndicator> lastArrow;
// Has a meaning only while lastArrow is set; HideAllArrows clears the arrow and leaves this value
// behind.
Vec2 lastPlace;
/// Every arrow the steps have put on the map, so that ending the tutorial can take them all down.
std::vector<Ref<ObjectIndicator>> arrows;

} // namespace

// Zero stands for no open step, so callers that test a range must rule it out first.
int TutorialField::OpenValue(Location location) {
    const std::optional<TutorialStep> step = Tutorial::GetTutorial(location);
    return step ? static_cast<int>(*step) : 0;
}

bool TutorialField::IsOpenStep(Location location, TutorialStep step) {
    return Tutorial::GetTutorial(location) == step;
}

Ref<ObjectIndicator> TutorialField::MakeArrow(const char* name) {
    const Ref<EnemyIndicatorManager> indicators = EnemyIndicatorManager::Instance();
    if (!indicators)
        return {};
    Ref<ObjectIndicator> arrow = indicators->AddChild<ObjectIndicator>(name).Hidden();
    // Arrows that are already gone are dropped here, so the list does not grow from battle to
    // battle.
    std::erase_if(arrows, [](const Ref<ObjectIndicator>& made) { return !made; });
    arrows.push_back(arrow);
    return arrow;
}

void TutorialField::PointAt(const Ref<ObjectIndicator>& arrow, Vec2 place) {
    // A script still running when the tutorial ends must not put its arrow back up.
    if (!arrow || Tutorial::IsCompleted())
        return;
    // Aimed before it is shown, so that it does not appear at its former place.
    arrow->SetData(place);
    arrow->Show();
    lastArrow = arrow;
    lastPlace = place;
}

void TutorialField::HideArrow(const Ref<ObjectIndicator>& arrow) {
    if (arrow)
        arrow->Hide();
}

void TutorialField::HideAllArrows() {
    for (const Ref<ObjectIndicator>& arrow : arrows)
        HideArrow(arrow);
    arrows.clear();
    lastArrow = {};
}

void TutorialField::ShowObject(const Ref<Object>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void TutorialField::ShowNightButton(bool shown) {
    if (const auto manager = TutorialCampaignManager::Instance())
        ShowObject(manager->startNightBtn, shown);
}

std::vector<Ref<BuildSlot>> TutorialField::AllSlots() {
    return Scene::FindAll<BuildSlot>(Search::IncludeInactive);
}

// The list is taken by value because the coroutine outlives the caller's temporary. A slot may
// vanish during the wait, so each is tested again afterwards.
Task<> TutorialField::Release(std::vector<Ref<BuildSlot>> slots) {
    co_await WaitFrames(2);
    for (const Ref<BuildSlot>& slot : slots)
        if (slot && slot->Building())
            slot->SetActive();
}

std::optional<Vec2> TutorialArrowTarget() {
    if (lastArrow && lastArrow->Owner().IsActive())
        return lastPlace;
    return std::nullopt;
}

} // namespace duskhold
