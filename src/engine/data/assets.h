/// The files that ship with the game, by resource path: "Collection/item/item_config", without an extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"

namespace engine::Assets {

void SetRoot(std::string folder);
/// `extension` includes its dot.
std::string FileOf(std::string_view path, std::string_view extension);
bool Exists(std::string_view path, std::string_view extension = ".json");
/// The resource paths in and below `folder`, in alphabetical order.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");

std::optional<std::string> ReadText(std::string_view path, std::string_view extension);
/// Nothing when the file is missing; throws `DataError` when it is not JSON.
std::optional<Json> ReadJson(std::string_view path);

/// Reads the file anew on every call. Throws a `DataError` that names the file when it is missing, and the field too
/// when one is unknown or mistyped.
template <class Record>
Record Load(std::string_view path) {
    const std::optional<Json> json = ReadJson(path);
    if (!json)
        throw DataError(std::string(path) + ".json is missing");
    return FromJson<Record>(*json, Strictness::Strict, std::string(path) + ".json");
}

} // namespace engine::Assets
