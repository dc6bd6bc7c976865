/*
 * Chooses on each update which message about the saved progress the banner shows, if any. The
 * banner is built hidden, and its text is set anew for as long as there is a key.
 */
#include "ui/notices/store_notice.h"

#include "platform/preferences.h"
#include "ui/screen.h"

namespace duskhold {
namespace {

namespace Preferences = platform::Preferences;

/// Long enough to outlast the splash.
constexpr float damageNoticeSeconds = 12;

// Null stands for an opening with nothing to report.
const char* DamageKey() {
    switch (Preferences::Open()) {
    case Preferences::Opened::RestoredFromBackup: return "save_restored";
    case Preferences::Opened::StartedAfresh: return "save_lost";
    default: return nullptr;
    }
}

} // namespace

StoreNotice::StoreNotice() : Canvas(CanvasOrder::Notices) {}

void StoreNotice::OnAttach() {
    banner = Theme::Panel(*this).Named("save_notice").At(engine::Anchor::Top, {0, Theme::Gap::Medium});
    banner->AsRow(Theme::Gap::Medium).IgnorePresses().Hide();
    Theme::Icon(*banner, Theme::Glyph("warning"));
    text = Theme::Text(*banner).MaxWidth(Theme::WindowWidth::Medium);
}

void StoreNotice::OnUpdate() {
    age += engine::Time::RealDelta;
    // The damage notice ends with its time; a write error is tested after it, so it replaces that
    // notice and has no time limit.
    const char* key = age < damageNoticeSeconds ? DamageKey() : nullptr;
    if (!Preferences::WriteError().empty())
        key = "save_failed";
    banner->Show(key != nullptr);
    if (key)
        text->SetText(Localization::Get("common", key));
}

} // namespace duskhold
