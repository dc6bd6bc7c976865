#include "ui/version/version_txt.h"

#include "platform/device.h"
#include "ui/screen.h"

namespace duskhold {

std::string VersionTxt::Version() {
    return "v" + platform::CurrentDevice().ApplicationVersion();
}

void VersionTxt::OnAttach() {
    AsRow(Theme::Gap::Medium);
    Theme::Caption(*this, Version()).Wrap(false).Named("version");
    Theme::Caption(*this, platform::CurrentDevice().UniqueId()).Wrap(false).Named("device_id");
    Theme::RoundButton(*this, "copy_btn", Theme::Glyph("copy"), Theme::Tone::Blue, 56).OnClick(CopyToClipboard);
}

void VersionTxt::CopyToClipboard() {
    platform::CurrentDevice().CopyToClipboard(platform::CurrentDevice().UniqueId());
    UILoader::ShowNotification("Copied Device ID!");
}

} // namespace duskhold
