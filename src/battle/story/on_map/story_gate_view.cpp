/*
 * Shows a countdown as a filling bar: ShowCountdown keeps the shared progress, OnUpdate reads it,
 * and HideCountdown drops it.
 */
#include "battle/story/on_map/story_gate_view.h"

#include <algorithm>

#include "core/time/progress.h"
#include "engine/draw/sprites.h"

namespace duskhold {

void StoryGateView::ShowCountdown(const ProgressThread& timer) {
    progress = timer.Adapter();
    if (bar)
        bar->Owner().SetActive(progress != nullptr);
}

void StoryGateView::HideCountdown() {
    progress = nullptr;
    if (bar)
        bar->Owner().SetActive(false);
}

void StoryGateView::OnUpdate() {
    if (!progress || !bar)
        return;
    const float length = progress->max.Value();
    // A current of 3 with a max of 12 fills a quarter; a max of 0 empties the bar without
    // dividing.
    bar->fill = length > 0 ? std::clamp(progress->current.Value() / length, 0.f, 1.f) : 0;
}

} // namespace duskhold
