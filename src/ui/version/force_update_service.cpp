/*
 * Compares the installed version with the one it is given and, when that is higher, raises a
 * notice that is handed OpenStore as its action. The comparison is done at once. The notice runs
 * as a task of the app and may appear later.
 */
#include "ui/version/force_update_service.h"

#include "core/text/color_utils.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "ui/version/screen_force_update.h"

#include <charconv>

#include <fmt/format.h>

namespace duskhold::ForceUpdateService {
namespace {

// Each pass reads one number and stops on a dot, which the loop's step skips: "1.12.3" gives {1,
// 12, 3}. A trailing dot, a sign, a letter or a number too big for unsigned yields nothing.
std::optional<std::vector<unsigned>> ParseVersion(std::string_view text) {
    std::vector<unsigned> parts;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data();; ++at) {
        const auto read = std::from_chars(at, end, parts.emplace_back());
        at = read.ptr;
        if (read.ec != std::errc() || (at != end && *at != '.'))
            return std::nullopt;
        if (at == end)
            return parts.size() >= 2 && parts.size() <= 4 ? std::optional(parts) : std::nullopt;
    }
}

/// The notice must not be lost to a window that happens to be moving, nor to a start-up that is not over yet.
engine::Task<> ShowNotice(std::string version) {
    co_await engine::WaitUntil([] { return UILoader::Modals() && !UILoader::Modals()->IsInTransition(); });
    if (!UILoader::Modals()->Current().As<ScreenForceUpdate>())
        UILoader::ShowModal(ModalKey::ScreenForceUpdate,
                            ConfirmProperty{Localization::Get("common", "force_update_title"),
                                            Localization::Get("common", "force_update_des", version), OpenStore});
}

} // namespace

bool CheckVersion(std::string_view remoteVersion) {
    const std::string currentVersion = platform::CurrentDevice().ApplicationVersion();
    engine::Log::Info(fmt::format("currentVersion :{}", currentVersion));
    engine::Log::Info(fmt::format("remoteVersion :{}", remoteVersion));
    const auto current = ParseVersion(currentVersion), remote = ParseVersion(remoteVersion);
    // Vectors compare number by number, so 1.9 is lower than 1.10, which comparing the texts would
    // get wrong.
    return current && remote && *current < *remote;
}

bool ShowIfOutdated(std::string_view remoteVersion) {
    if (!CheckVersion(remoteVersion))
        return false;
    // The coloured string is passed by value, as the task can outlast the caller's view.
    engine::RunInApp(ShowNotice(ColorUtils::GetStringWithColor(ColorUtils::Green, remoteVersion)));
    return true;
}

void OpenStore() {
    if (!platform::CurrentDevice().OpenLink(platform::CurrentSettings().storePage))
        UILoader::ShowNotification(Localization::Get("common", "cannot_open_link"));
}

} // namespace duskhold::ForceUpdateService
