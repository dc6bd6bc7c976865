/*
 * Settles where the player's files and the shipped data live. A folder chosen by the player stands
 * in for both XDG places, so it must be named before either is asked for. The player's folders are
 * worked out and created on each request, while the shipped data is searched for until found and
 * then remembered.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace platform::Paths {
namespace {

namespace fs = std::filesystem;

fs::path chosenFolder;

fs::path XdgFolder(const char* variable, const char* underHome) {
    // A relative or empty value is passed over, as if the variable were unset.
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute())
        return fs::path(value) / "duskhold";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / underHome / "duskhold";
    throw std::runtime_error("HOME is not set, so there is nowhere to keep progress. Name a folder with --data-dir.");
}

fs::path Created(fs::path folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("Cannot create the folder {}: {}.", folder.string(), error.message()));
    return folder;
}

fs::path FindShippedData() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "data";
    // A program in /usr/bin gives /usr/share/duskhold here.
    const fs::path installed = programFolder.parent_path() / "share" / "duskhold";
    for (const fs::path& folder : {beside, installed})
        if (fs::exists(folder / "Graphics" / "index.json"))
            return folder;
    throw std::runtime_error(
        fmt::format("The game's data is missing: it is neither in {} nor in {}.", beside.string(), installed.string()));
}

} // namespace

void UseDataFolder(const fs::path& folder) {
    // Made absolute at once, so a later change of the working directory does not move the folder.
    chosenFolder = fs::absolute(folder);
}

fs::path DataFolder() {
    return Created(chosenFolder.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : chosenFolder);
}

fs::path ConfigFolder() {
    return Created(chosenFolder.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : chosenFolder);
}

const fs::path& ShippedData() {
    // A throw leaves this unset, and the next call searches again.
    static const fs::path folder = FindShippedData();
    return folder;
}

} // namespace platform::Paths
