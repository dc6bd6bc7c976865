// One saved module of the player's progress, chosen by the first byte: the rest is its record as the store holds it.
// It is read as at start-up, where an unreadable record is put aside and the module starts afresh, and as a cloud load
// brings it, where it is refused whole with a DataError or taken. Either way what the module then holds writes back to
// a record that reads the same, every red dot of the home screen can be asked about it, and no fault is logged. The
// module then gets its first record back, so that each input is tried on its own.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/features.h"
#include "app/player_modules.h"
#include "core/player/data_player.h"
#include "core/time/player_time.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "ui/widgets/notification.h"

using namespace duskhold;
namespace Preferences = platform::Preferences;

namespace {

/// A Wednesday noon, far from every reset.
constexpr std::int64_t Noon = 1750248000;

std::map<DataPlayerType, std::string> firstRecords;

void ReadsBack(const DataPlayerBase& module) {
    const std::string written = module.GetDataJson();
    module.Validate(written);
    if (engine::Json::Parse(written).Dump() != written)
        __builtin_trap();
}

void AskEveryRedDot() {
    for (int type = static_cast<int>(NotificationType::FreeReward);
         type <= static_cast<int>(NotificationType::Adventure); ++type)
        engine::Log::Guarded("red dot", [type] { NotificationFactory::IsNotification(NotificationType(type)); });
}

/// With DUSKHOLD_FUZZ_SAVE naming a copy of a played data folder and DUSKHOLD_FUZZ_SEEDS an empty folder, it writes one
/// input for each module of that progress there, and ends.
void WriteSeeds(const std::filesystem::path& to) {
    const std::vector<DataPlayerBase*> modules = DataPlayer::GetRegisteredModules();
    for (std::size_t index = 0; index < modules.size(); ++index) {
        const std::string record = modules[index]->GetDataJson();
        std::ofstream file(to / engine::EnumName(modules[index]->type), std::ios::binary);
        file.put(static_cast<char>(index));
        file << record;
    }
    std::exit(0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* save = std::getenv("DUSKHOLD_FUZZ_SAVE");
    const auto folder = std::filesystem::temp_directory_path() / ("player_module_fuzz." + std::to_string(getpid()));
    platform::Paths::UseDataFolder(save ? std::filesystem::path(save) : folder);
    engine::Log::SetEnabled(false);
    LoadPlayerModules();
    if (const char* seeds = std::getenv("DUSKHOLD_FUZZ_SEEDS"))
        WriteSeeds(seeds);
    ConnectFeatures();
    DataPlayer::GetModule<PlayerTime>().dataBase.lastTimeOnline = Noon;
    for (const DataPlayerBase* module : DataPlayer::GetRegisteredModules())
        firstRecords[module->type] = module->GetDataJson();
    AskEveryRedDot();
    engine::Log::TakeFaults();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::vector<DataPlayerBase*> modules = DataPlayer::GetRegisteredModules();
    DataPlayerBase& module = *modules[data[0] % modules.size()];
    const std::string key = engine::EnumName(module.type);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // At start-up.
    Preferences::SetString(key, text);
    module.Load();
    ReadsBack(module);
    AskEveryRedDot();
    for (int number = 1; Preferences::HasKey(key + ".unreadable" + (number > 1 ? std::to_string(number) : ""));
         ++number)
        Preferences::DeleteKey(key + ".unreadable" + (number > 1 ? std::to_string(number) : ""));

    // From the cloud.
    module.SynchronizeData(firstRecords[module.type]);
    const std::string before = module.GetDataJson();
    try {
        module.SynchronizeData(text);
    } catch (const engine::DataError&) {
        if (module.GetDataJson() != before)
            __builtin_trap();
    }
    ReadsBack(module);
    AskEveryRedDot();

    module.SynchronizeData(firstRecords[module.type]);
    if (!engine::Log::TakeFaults().empty())
        __builtin_trap();
    return 0;
}
