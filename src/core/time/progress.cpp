/*
 * Holds a float and tells its listeners when it changes, dropping those whose owner is gone.
 */
#include "core/time/progress.h"

#include <algorithm>

namespace duskhold {

void ObservableFloat::Set(float newValue) {
    if (newValue == value)
        return;
    value = newValue;
    // A timer's count is set in every frame, and most have no one watching.
    if (listeners.empty())
        return;
    std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.Alive(); });
    // Goes through a copy, because a listener may add or remove listeners here. The second check
    // for life is needed as an earlier listener may have destroyed a later one's owner.
    for (const Listener& listener : std::vector(listeners))
        if (listener.owner.Alive())
            listener.onChange(newValue);
}

void ObservableFloat::AddListener(const engine::Tracked* owner, std::function<void(float)> onChange) {
    if (std::ranges::find(listeners, owner->GetLife(), &Listener::owner) == listeners.end())
        listeners.push_back({owner->GetLife(), std::move(onChange)});
}

void ObservableFloat::RemoveListener(const engine::Tracked* owner) {
    std::erase_if(listeners, [owner](const Listener& listener) { return listener.owner == owner->GetLife(); });
}

} // namespace duskhold
