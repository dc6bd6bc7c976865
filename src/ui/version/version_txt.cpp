/*
 * Lays out a row of version, shortened id and copy button once, on attach; the id on display stays
 * as it was then, while each copy asks for the account anew.
 */
#include "ui/version/version_txt.h"

#include "platform/device.h"
#include "ui/links.h"
#include "ui/screen.h"
#include "ui/widgets/cheat_btn.h"

namespace duskhold {

std::string VersionTxt::Version() {
    return "v" + platform::CurrentDevice().ApplicationVersion();
}

// Ten characters stay whole, while eleven, as in "abcdefghijk", become "abcdefghi...".
std::string VersionTxt::ShortId(std::string_view id) {
    return id.size() > 10 ? std::string(id.substr(0, 9)) + "..." : std::string(id);
}

void VersionTxt::OnAttach() {
    AsRow(Theme::Gap::Medium);
    // The version is also the designers' hidden way into their panel.
    auto& hidden = AddChild<engine::Button>("cheat_btn").SetSquash(1);
    Theme::Caption(hidden, Version()).Wrap(false).Named("version");
    hidden.Owner().Add<CheatBtn>();
    const std::string user = UiLinks::Account().userId();
    // Starts the turns with the id on display, so the first copy matches what the player sees.
    toggleCopy = !user.empty();
    Theme::Caption(*this, ShortId(user.empty() ? platform::CurrentDevice().UniqueId() : user))
        .Wrap(false)
        .Named("device_id");
    Theme::RoundButton(*this, "copy_btn", Theme::Glyph("copy"), Theme::Tone::Blue, 56).OnClick([this] {
        CopyToClipboard();
    });
}

void VersionTxt::CopyToClipboard() {
    const std::string user = UiLinks::Account().userId();
    const bool copyUser = !user.empty() && toggleCopy;
    platform::CurrentDevice().CopyToClipboard(copyUser ? user : platform::CurrentDevice().UniqueId());
    UILoader::ShowNotification(Localization::Get("common", copyUser ? "user_id_copied" : "device_id_copied"));
    // With no user at attach the flag is false, so after a later sign-in the device's id is copied
    // first, then the user's.
    if (!user.empty())
        toggleCopy = !toggleCopy;
}

} // namespace duskhold
