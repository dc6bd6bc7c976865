// The cloud file, as the storage hands it over: any bytes are refused, or read into a text that writes back to a file
// that reads the same. The same bytes, taken as the cipher's Base64 and as a progress text, reach each inner layer.
// The progress text, and a whole copy with one module's record taken from the bytes, go through the check of a whole
// copy: what it refuses changes nothing, and what it takes is applied and still passes it.

#include "app/player_modules.h"
#include "core/player/data_player.h"
#include "engine/base/log.h"
#include "online/cloud_file.h"
#include "online/cloud_save.h"
#include "platform/paths.h"

#include <filesystem>
#include <string_view>

using namespace duskhold;

namespace {

/// The progress of a fresh game, as every case starts from it.
std::string fair;

bool Passes(const std::string& allData) {
    try {
        CloudFile::CheckWhole(allData);
        return true;
    } catch (const engine::DataError&) {
        return false;
    }
}

void CheckWhole(const std::string& allData) {
    if (!Passes(allData)) {
        bool refused = false;
        try {
            LoginActionWrapper::SetNewData(allData);
        } catch (const engine::DataError&) {
            refused = true;
        }
        if (!refused || LoginActionWrapper::ConvertToDataDict(allData) || DataPlayer::GetAllData() != fair)
            __builtin_trap();
        return;
    }
    LoginActionWrapper::SetNewData(allData);
    if (!Passes(DataPlayer::GetAllData()) || !engine::Log::TakeFaults().empty())
        __builtin_trap();
    LoginActionWrapper::SetNewData(fair);
    fair = DataPlayer::GetAllData();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto folder = std::filesystem::temp_directory_path() / ("cloud_file_fuzz." + std::to_string(getpid()));
    platform::Paths::UseDataFolder(folder);
    engine::Log::SetEnabled(false);
    LoadPlayerModules();
    engine::Log::TakeFaults();
    fair = DataPlayer::GetAllData();
    if (!Passes(fair))
        __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto read = CloudFile::Read({data, size})) {
        if (CloudFile::Read(CloudFile::Write(*read)) != read)
            __builtin_trap();
        CheckWhole(*read);
    }
    // The save record inside a progress text, which decides whether a copy is taken.
    LoginActionWrapper::ConvertToDataDict(std::string(text));
    CheckWhole(std::string(text));
    // A whole copy but for one module, chosen by the first byte, whose record is the rest.
    if (size > 0) {
        const std::vector<DataPlayerBase*> modules = DataPlayer::GetRegisteredModules();
        engine::Json copy = engine::Json::Parse(fair);
        copy.Set(engine::EnumName(modules[data[0] % modules.size()]->type), engine::Json(std::string(text.substr(1))));
        CheckWhole(copy.Dump());
    }

    const std::string plain = Md5Hash::Decrypt(text);
    if (!plain.empty() && Md5Hash::Decrypt(Md5Hash::Encrypt(plain)) != plain)
        __builtin_trap();
    if (const auto bytes = Md5Hash::FromBase64(text); bytes && Md5Hash::ToBase64(*bytes) != text)
        __builtin_trap();

    // A text that is taken must come back whole; one that is refused must not come back at all.
    const std::vector<std::uint8_t> file = CloudFile::Write(text);
    if (text.empty() != file.empty())
        __builtin_trap();
    if (const auto back = CloudFile::Read(file); back && *back != text)
        __builtin_trap();
    return 0;
}
