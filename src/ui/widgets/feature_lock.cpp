/*
 * Asks the campaign for a feature's unlock condition, where an empty text means open, and shows
 * the answer on the button. OnAttach makes the hidden padlock; Refresh then sets padlock and tone,
 * on enable and at each UnlockFeature event. Allows asks afresh, so it does not rely on what
 * Refresh last showed.
 */
#include "ui/widgets/feature_lock.h"

#include "core/events/events.h"
#include "ui/links.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using namespace engine;

bool FeatureLock::IsLocked() const {
    return !UiLinks::Campaign().unlockCondition(feature).empty();
}

bool FeatureLock::Allows() const {
    const std::string condition = UiLinks::Campaign().unlockCondition(feature);
    if (!condition.empty())
        UILoader::ShowNotification(condition);
    return condition.empty();
}

void FeatureLock::OnAttach() {
    padlock = Theme::Icon(*Owner().Get<Widget>(), Theme::Glyph("lock"), Theme::IconSize::Small).Named("lock");
    padlock->At(Anchor::TopRight, {8, -4}).IgnorePresses().Hide();
}

void FeatureLock::OnEnable() {
    AppBus().Listen(FeatureLock::UnlockFeature, this, &FeatureLock::Refresh);
    // Events sent while it was disabled went unheard, so the state is read again here.
    Refresh();
}

void FeatureLock::OnDisable() {
    AppBus().StopAll(this);
}

void FeatureLock::Refresh() {
    const bool locked = IsLocked();
    padlock->Show(locked);
    const Theme::Tone tone = locked ? Theme::Tone::Grey : open;
    if (const auto round = Owner().Get<Theme::IconButton>()) {
        round->SetTone(tone);
        round->Icon().SetGrey(locked);
    } else if (const auto text = Owner().Get<Theme::TextButton>()) {
        text->SetTone(tone);
    }
}

} // namespace duskhold
