// The player's own remote configuration: any file gives the values, or an error reply, and never an escape.

#include <filesystem>
#include <fstream>

#include "platform/backend.h"
#include "platform/paths.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto folder = std::filesystem::temp_directory_path() / ("remote_config_fuzz." + std::to_string(getpid()));
    platform::Paths::UseDataFolder(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(platform::Paths::ConfigFolder() / "remote_config.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto reply = platform::CurrentBackend().FetchRemoteConfig();
    using Status = platform::BackendReply::Status;
    if (reply->status != Status::Success && reply->status != Status::Error)
        __builtin_trap();
    return 0;
}
