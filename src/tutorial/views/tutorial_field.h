/// What the scripts of the tutorial's battle share: the open step, the arrow that leads the hero over the field, the
/// battle buttons that the steps hold back, and the build slots that they release again.
#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "tutorial/tutorial_step.h"

#include <algorithm>
#include <array>
#include <vector>

namespace duskhold {

class BuildSlot;
class ObjectIndicator;

namespace TutorialField {

/// The open step of a place as a number, 0 when none is open.
int OpenValue(Location location);
bool IsOpenStep(Location location, TutorialStep step);

template <std::size_t N>
bool IsIn(const std::array<int, N>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// A hidden arrow of the battle's indicators; null before they stand.
engine::Ref<ObjectIndicator> MakeArrow(const char* name);
/// Shows the arrow at `place`, which is then the one that `TutorialArrowTarget` answers.
void PointAt(const engine::Ref<ObjectIndicator>& arrow, engine::Vec2 place);
void HideArrow(const engine::Ref<ObjectIndicator>& arrow);
/// Takes down every arrow on the map, for the tutorial's end or its skipping.
void HideAllArrows();

void ShowObject(const engine::Ref<engine::Object>& object, bool shown);
void ShowNightButton(bool shown);

std::vector<engine::Ref<BuildSlot>> AllSlots();
/// Makes every slot with a building usable again, two frames on.
engine::Task<> Release(std::vector<engine::Ref<BuildSlot>> slots);

} // namespace TutorialField
} // namespace duskhold
