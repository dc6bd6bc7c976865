/// Where the game's files are: the player's own, and those that came with the game.
#pragma once

#include <filesystem>

namespace platform::Paths {

/// Keeps progress and settings together in `folder` instead of the XDG folders. Call it before anything is opened.
void UseDataFolder(const std::filesystem::path& folder);

/// The player's progress. The folder exists once this returns.
std::filesystem::path DataFolder();

/// The folder of the settings file. It exists once this returns.
std::filesystem::path ConfigFolder();

/// The root of the resource paths: `data/` beside the program, or `share/duskhold/` once installed.
/// Throws when there is neither.
const std::filesystem::path& ShippedData();

} // namespace platform::Paths
