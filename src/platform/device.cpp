/*
 * Answers questions about the computer and passes small requests to its desktop, through system
 * calls and SDL. One shared `Device` serves all callers, made on first use unless another was put
 * in place. The network answer and the rumbler are kept in function statics, so they outlive a
 * replaced device.
 */
#include "platform/device.h"

#include "platform/paths.h"
#include "platform/settings.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

#include <SDL.h>
#include <fmt/format.h>

namespace platform {
namespace {

std::unique_ptr<Device> current;

bool HasLiveInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool live = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        live |= (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return live;
}

SDL_Haptic* OpenRumbler() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1)
        return nullptr;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    return haptic && SDL_HapticRumbleInit(haptic) == 0 ? haptic : nullptr;
}

} // namespace

std::string Device::UniqueId() {
    // In a file of its own, so that neither a wipe of the progress nor a cloud load changes it.
    const auto file = Paths::DataFolder() / "device-id";
    std::string id;
    std::ifstream(file) >> id;
    // A missing or cut-off file fails the length test and gets a new id: four draws of 8 digits
    // each make 32.
    if (id.size() != 32) {
        std::random_device entropy;
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        std::ofstream(file) << id << '\n';
    }
    return id;
}

std::string Device::ComputerName() {
    char name[256] = {};
    // The last byte stays zero, so the name is terminated even if it was cut short.
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string Device::ApplicationId() {
    return CurrentSettings().applicationId;
}

std::string Device::ApplicationVersion() {
    return DUSKHOLD_VERSION;
}

bool Device::IsNetworkReachable() {
    if (CurrentSettings().timeSites.empty())
        return true;
    static bool reachable = false;
    // Starts at the clock's zero, so the first call checks. After that, at 60 frames a second,
    // about one call in 15 lists the interfaces again.
    static std::chrono::steady_clock::time_point nextCheck;
    if (const auto now = std::chrono::steady_clock::now(); now >= nextCheck) {
        reachable = HasLiveInterface();
        nextCheck = now + std::chrono::milliseconds(250);
    }
    return reachable;
}

void Device::CopyToClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool Device::OpenLink(const std::string& link) {
    return (link.starts_with("https://") || link.starts_with("http://")) && SDL_OpenURL(link.c_str()) == 0;
}

void Device::Vibrate(float strength, float seconds) {
    // Opened at the first call only: a failure is remembered too, and a device plugged in later is
    // not looked for.
    static SDL_Haptic* const rumbler = OpenRumbler();
    if (rumbler)
        SDL_HapticRumblePlay(rumbler, strength, static_cast<Uint32>(seconds * 1000));
}

Device& CurrentDevice() {
    if (!current)
        current = std::make_unique<Device>();
    return *current;
}

// Destroys the previous device, so references from `CurrentDevice` must not be kept across this.
// After a null, the next `CurrentDevice` makes a plain one.
void ReplaceDevice(std::unique_ptr<Device> device) {
    current = std::move(device);
}

} // namespace platform
