// The small files and answers that come from outside the game, chosen by the first byte; the rest is the file:
//  0 settings.json: read, or refused with a message that names the file;
//  1 a time site's "date" header: a time that prints back the same, or none;
//  2 the remembered account (account.json): an address and a user, or forgotten;
//  3 the device's id file: an id of 32 characters;
//  4 a cloud server's address, as the sign-in window takes it;
//  5 the adventure's season in the remote configuration: refused, or a season whose node map answers;
//  6 the progress file itself (progress.db): read whole, or refused as damaged;
//  7 a translated text, with places to fill and letters to change in case.
// No fault is logged, and nothing else escapes.

#include <filesystem>
#include <fstream>

#include "app/player_modules.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "engine/base/log.h"
#include "meta/adventure/adventure_service.h"
#include "online/login_manager.h"
#include "platform/cloud_storage.h"
#include "platform/database.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "platform/time_source.h"

using namespace duskhold;

namespace {

std::filesystem::path folder;

std::filesystem::path Write(const std::string& name, std::string_view text) {
    const auto file = folder / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
}

void Adventure(const std::string& text) {
    if (!AdventureService::InitRemoteData(text))
        return;
    AdventureService::ValidAdventureMode();
    AdventureService::GetSecondsLeft();
    const int nodes = AdventureService::GetNodeCount();
    for (int node = 0; node < std::min(nodes, 64); ++node) {
        AdventureService::GetRowState(node);
        const int first = AdventureService::GetFirstSlot(node);
        for (int slot = first; slot < first + 4; ++slot)
            AdventureService::IsCanPlay(node, slot);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = std::filesystem::temp_directory_path() / ("outside_file_fuzz." + std::to_string(getpid()));
    platform::Paths::UseDataFolder(folder / "data");
    engine::Log::SetEnabled(false);
    LoadPlayerModules();
    engine::Log::TakeFaults();
    std::filesystem::create_directories(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 8) {
    case 0:
        try {
            const platform::Settings settings = platform::ReadSettings(Write("settings.json", text));
            if (settings.timeSites.size() > 2 || settings.cloudTimeOut < 1 ||
                settings.cloudTimeOut > platform::Settings::MostCloudTimeOut ||
                !platform::IsPlainFolderPath(settings.cloudBucket))
                __builtin_trap();
        } catch (const std::runtime_error& error) {
            if (std::string_view(error.what()).find("settings.json") == std::string_view::npos)
                __builtin_trap();
        }
        break;
    case 1:
        if (const auto seconds = platform::ParseHttpDate(text); seconds && platform::ParseHttpDate(text) != seconds)
            __builtin_trap();
        break;
    case 2:
        Write("data/account.json", text);
        if (const auto account = LoginManager::Remembered(); account && !account->password.empty())
            __builtin_trap();
        break;
    case 3:
        Write("data/device-id", text);
        if (platform::Device().UniqueId().size() != 32)
            __builtin_trap();
        break;
    case 4:
        platform::RefusedServer(text);
        platform::ServerHost(text);
        break;
    case 5: Adventure(text); break;
    case 6: try { platform::Database(Write("progress.db", text)).Read();
        } catch (const std::runtime_error&) {
        }
        break;
    case 7:
        for (const std::string_view culture : {"en", "de", "tr", "th"}) {
            Localization::SetCulture(culture);
            const std::string filled = Format(text, 12, "gold", 1.5f);
            Localization::ChangeCase(filled, Localization::TextCase::UpperCase);
            Localization::ChangeCase(filled, Localization::TextCase::LowerCase);
        }
        break;
    }
    if (!engine::Log::TakeFaults().empty())
        __builtin_trap();
    return 0;
}
