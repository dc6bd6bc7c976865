// The whole player's data, as a cloud load brings it: refused whole with a DataError, or taken and given back.

#include <filesystem>

#include "app/player_modules.h"
#include "core/player/data_player.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "platform/paths.h"

using namespace duskhold;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto folder = std::filesystem::temp_directory_path() / ("all_data_fuzz." + std::to_string(getpid()));
    platform::Paths::UseDataFolder(folder);
    engine::Log::SetEnabled(false);
    LoadPlayerModules();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string before = DataPlayer::GetAllData();
    try {
        DataPlayer::SetJson(text);
    } catch (const engine::DataError&) {
        // Nothing may have changed.
        if (DataPlayer::GetAllData() != before)
            __builtin_trap();
        return 0;
    }
    // What was taken reads back.
    DataPlayer::SetJson(DataPlayer::GetAllData());
    if (!engine::Log::TakeFaults().empty())
        __builtin_trap();
    return 0;
}
