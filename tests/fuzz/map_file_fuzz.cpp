// A map file that the map editor opens: any file is refused with a message, or read into a map that the battle's rules
// judge without fault; a map that keeps them is saved and reads back the same. The first byte chooses the ground it
// is judged on: a shipped map's own, or the default one.

#include <filesystem>
#include <fstream>

#include "battle/buildings/on_map/building_level_view.h"
#include "battle/editor/map_editor_file.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/data/record.h"

using namespace duskhold;

namespace {

std::filesystem::path folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = std::filesystem::temp_directory_path() / ("map_file_fuzz." + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string name = data[0] % 2 ? "map_101001" : "map_of_the_designer";
    const std::string path = (folder / "opened.json").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));

    std::string error;
    const std::optional<MapTemplate> map = MapEditorFile::Read(path, error);
    if (!map) {
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    const std::vector<std::string> problems =
        MapCheck::Problems(name, *map, MapCheck::GridOf(name), BuildingMeasures::HalfWidth);
    if (problems.empty()) {
        const std::string saved = (folder / "saved.json").string();
        const auto result =
            MapEditorFile::Save(*map, name, saved, BuildingMeasures::HalfWidth, MapEditorFile::IfThere::Replace);
        const auto again = MapEditorFile::Read(saved, error);
        if (!result.saved || !again || engine::ToJson(*again).Dump() != engine::ToJson(*map).Dump())
            __builtin_trap();
    }
    if (!engine::Log::TakeFaults().empty())
        __builtin_trap();
    return 0;
}
