#include "ui/version/version_txt.h"

#include "platform/device.h"
#include "ui/screen.h"

namespace duskhold {

std::string VersionTxt::Version() {
    return "v" + platform::CurrentDevice().ApplicationVersion();
}

std::string VersionTxt::ShortId(std::string_view id) {
    return id.size() > 10 ? std::string(id.substr(0, 9)) + "..." : std::string(id);
}

void VersionTxt::OnAttach() {
    AsRow(Theme::Gap::Medium);
    Theme::Caption(*this, Version()).Wrap(false).Named("version");
    Theme::Caption(*this, ShortId(platform::CurrentDevice().UniqueId())).Wrap(false).Named("device_id");
    Theme::RoundButton(*this, "copy_btn", Theme::Glyph("copy"), Theme::Tone::Blue, 56).OnClick(CopyToClipboard);
}

void VersionTxt::CopyToClipboard() {
    platform::CurrentDevice().CopyToClipboard(platform::CurrentDevice().UniqueId());
    UILoader::ShowNotification(Localization::Get("common", "device_id_copied"));
}

} // namespace duskhold
