#include "engine/draw/picture.h"

#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/draw/gpu/picture_data.h"

#include <SDL_image.h>

namespace engine {
namespace {

struct IndexRow {
    Vec2 size;
    Vec2 pivot;
    std::vector<float> border;
};
BOOST_DESCRIBE_STRUCT(IndexRow, (), (size, pivot, border))

using Index = std::map<std::string, Picture::Data, std::less<>>;

Index& TheIndex() {
    static Index& index = *[] {
        const Json json = Assets::Load<Json>("Graphics/index");
        auto* read = new Index;
        for (const auto& [path, member] : detail::MembersOf(json, {Strictness::Strict, "Graphics/index.json"})) {
            auto row = FromJson<IndexRow>(member, Strictness::Strict, path);
            row.border.resize(4);
            auto& [key, data] = *read->try_emplace(path).first;
            data = {key, row.size, row.pivot, {row.border[0], row.border[1], row.border[2], row.border[3]}};
        }
        return read;
    }();
    return index;
}

/// A file that cannot be read is a fault, and gives a clear pixel.
Bitmap ReadPng(std::string_view path) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface file(IMG_Load(Assets::FileOf(path, ".png").c_str()), SDL_FreeSurface);
    if (file && file->format->format != SDL_PIXELFORMAT_RGBA32)
        file.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!file) {
        Log::Fault(fmt::format("Cannot read the picture {}: {}", path, SDL_GetError()));
        return {1, 1, {0}};
    }
    const auto* pixels = static_cast<const std::uint32_t*>(file->pixels);
    Bitmap bitmap{file->w, file->h, {pixels, pixels + file->w * file->h}};
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        const auto scaled = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
        if (alpha != 255)
            pixel = scaled(0) | scaled(8) | scaled(16) | alpha << 24;
    }
    return bitmap;
}

} // namespace

const Region& Picture::Data::Pixels() {
    if (!Atlas::Use(region))
        Atlas::Place(region, ReadPng(path));
    return region;
}

Picture::Picture(std::string_view path) : Picture(Find(path)) {
    if (!data && !path.empty())
        Log::Fault(fmt::format("The picture {} is missing", path));
}

Picture Picture::Find(std::string_view path) {
    Picture picture;
    if (!path.empty())
        if (const auto found = TheIndex().find(path); found != TheIndex().end())
            picture.data = &found->second;
    return picture;
}

std::vector<std::string> Picture::Paths(std::string_view prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, data] : TheIndex())
        if (path.starts_with(prefix))
            paths.push_back(path);
    return paths;
}

std::string_view Picture::Path() const {
    return data ? data->path : std::string_view();
}

Vec2 Picture::Size() const {
    return data ? data->size : Vec2{};
}

Vec2 Picture::Pivot() const {
    return data ? data->pivot : Vec2{};
}

Border Picture::GetBorder() const {
    return data ? data->border : Border{};
}

} // namespace engine
