#include "engine/data/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::Assets {
namespace {

std::string root = "data";

} // namespace

void SetRoot(std::string folder) {
    root = std::move(folder);
}

std::string FileOf(std::string_view path, std::string_view extension) {
    return (root + "/").append(path).append(extension);
}

bool Exists(std::string_view path, std::string_view extension) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(FileOf(path, extension), ignored);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FileOf(folder, ""), ignored))
        if (entry.path().extension() == extension)
            paths.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> ReadText(std::string_view path, std::string_view extension) {
    std::ifstream file(FileOf(path, extension), std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    // Read in one go at the size the file has, rather than grown and copied again and again, which for a large
    // picture costs more than the reading.
    const std::streamoff size = file.tellg();
    file.seekg(0);
    std::string text;
    if (size > 0 && file) {
        text.resize(static_cast<std::size_t>(size));
        file.read(text.data(), static_cast<std::streamsize>(size));
        text.resize(static_cast<std::size_t>(file.gcount()));
    }
    // What a file that grew meanwhile has past that size.
    if (file && file.peek() != std::ifstream::traits_type::eof()) {
        std::ostringstream rest;
        rest << file.rdbuf();
        text += std::move(rest).str();
    }
    return text;
}

std::optional<Json> ReadJson(std::string_view path) {
    const std::optional<std::string> text = ReadText(path, ".json");
    if (!text)
        return std::nullopt;
    try {
        return Json::Parse(*text);
    } catch (const DataError& error) {
        throw DataError(std::string(path) + ".json: " + error.what());
    }
}

} // namespace engine::Assets
