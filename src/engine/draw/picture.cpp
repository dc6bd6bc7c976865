/*
 * Pictures are handles to entries of one index, which is read on first use and then kept for the
 * rest of the run. Looking up a path and asking for measures touch the index alone. `Load` is the
 * step that reads pixels: it tries the quick decoder, then libpng, premultiplies what has alpha
 * and passes the framed result to the atlas. A missing index throws, while a picture that cannot
 * be read is logged and replaced by a clear pixel.
 */
#include "engine/draw/picture.h"

#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/draw/gpu/picture_data.h"
#include "engine/draw/picture_index.h"
#include "engine/draw/png_file.h"

#include <algorithm>

#include <png.h>

namespace engine {
namespace {

using Index = std::map<std::string, Picture::Data, std::less<>>;

/// Where the picture's own pixels start, inside the frame's margin.
std::uint32_t* FirstPixel(Atlas::Framed& framed) {
    // Skips `Margin` whole rows and then `Margin` pixels of the next one. With a margin of 2 in a
    // buffer 14 wide, 2 * 15 = 30 is row 2, column 2.
    return &framed.pixels.pixels[Atlas::Margin * (framed.pixels.width + 1)];
}

Index& TheIndex() {
    // Allocated and never freed, since each `Picture` points into the map, whose nodes do not
    // move. If reading throws, the static stays unset and the next call tries again.
    static Index& index = *[] {
        constexpr std::string_view file = "Graphics/index";
        const std::optional<std::string> text = Assets::ReadText(file, ".json");
        if (!text)
            throw DataError(std::string(file) + ".json is missing");
        auto* read = new Index;
        for (auto& [path, row] : PictureIndex::Read(*text, "Graphics/index.json")) {
            // A row without a border has an empty list, which becomes four zeros here.
            row.border.resize(4);
            // `key` is the map's own string, which lasts as long as the entry, whereas `path` ends
            // with this loop.
            auto& [key, data] = *read->try_emplace(path).first;
            data = {key, row.size, row.pivot, {row.border[0], row.border[1], row.border[2], row.border[3]}};
            data.reach.diagonal = row.size.Length();
            // No point of the picture lies farther from the pivot than this. A size of 30 by 40
            // with its pivot at (15, 20) gives 50 + 25 = 75.
            data.reach.fromPivot = data.reach.diagonal + row.pivot.Length();
        }
        return read;
    }();
    return index;
}

/// The general reader, for any file that the quick one leaves: false, with the reason, when it cannot read it either.
bool ReadAnyPng(const std::string& file, Atlas::Framed& framed, bool& hasAlpha, std::string& problem) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        framed = Atlas::Frame(static_cast<int>(image.width), static_cast<int>(image.height));
        // Must be read before the format is set to RGBA, which has the alpha flag whatever the
        // file held.
        hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        image.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&image, nullptr, FirstPixel(framed), framed.pixels.width * 4, nullptr))
            return true;
    }
    problem = image.message;
    png_image_free(&image);
    return false;
}

/// Decoded straight into the atlas's frame, which spares a large picture two copies. A file that cannot be read is a
/// fault, and gives a clear pixel. `opaque` becomes the box of its pixels that are at least half opaque, in fractions.
Atlas::Framed ReadPng(std::string_view path, Rect& opaque) {
    const std::optional<std::string> file = Assets::ReadText(path, ".png");
    Atlas::Framed framed;
    bool hasAlpha = true;
    bool read = false;
    std::string problem = "the file is missing";
    if (file) {
        if (const std::optional<PngFile::Header> header = PngFile::QuickHeader(*file)) {
            framed = Atlas::Frame(header->width, header->height);
            hasAlpha = header->alpha;
            // The decoder may unpack into the whole buffer, so the margin can hold leftover bytes
            // afterwards.
            read = PngFile::QuickDecode(*file, FirstPixel(framed), framed.pixels.width, framed.pixels.pixels);
        }
        // Starts again with a new frame, so nothing of a quick attempt that failed halfway
        // remains.
        read = read || ReadAnyPng(*file, framed, hasAlpha, problem);
    }
    if (!read) {
        Log::Fault(fmt::format("Cannot read the picture {}: {}", path, problem));
        Atlas::Framed clear = Atlas::Frame(1, 1);
        std::ranges::fill(clear.pixels.pixels, 0u);
        return clear;
    }
    // A file without alpha, such as a backdrop, is opaque all over and needs neither the box nor premultiplying.
    if (!hasAlpha) {
        opaque = {0, 0, 1, 1};
        return framed;
    }
    std::uint32_t* first = FirstPixel(framed);
    // The box starts inside out, so that the first pixel to count sets all four sides. `right` and
    // `bottom` are exclusive.
    int left = framed.width, top = framed.height, right = 0, bottom = 0;
    for (int y = 0; y < framed.height; ++y) {
        std::uint32_t* row = first + static_cast<std::ptrdiff_t>(y) * framed.pixels.width;
        for (int x = 0; x < framed.width; ++x) {
            std::uint32_t& pixel = row[x];
            const std::uint32_t alpha = pixel >> 24;
            if (alpha >= 128) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
            // Rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where plain
            // division gives 100. The result never exceeds alpha, so the channels cannot run into
            // each other.
            const auto scaled = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
            if (alpha != 255)
                pixel = scaled(0) | scaled(8) | scaled(16) | alpha << 24;
        }
    }
    const Vec2 size{static_cast<float>(framed.width), static_cast<float>(framed.height)};
    // Without a pixel of alpha 128 or more, `right` is still 0 and `opaque` keeps its former
    // value.
    if (right > left)
        opaque = {left / size.x, top / size.y, (right - left) / size.x, (bottom - top) / size.y};
    return framed;
}

} // namespace

// Does not check whether the pixels were loaded before: each call decodes the file anew and may
// change `opaque`.
void Picture::Data::Load() {
    Atlas::Place(region, ReadPng(path, opaque));
}

Picture::Picture(std::string_view path) : Picture(Find(path)) {
    if (!data && !path.empty())
        Log::Fault(fmt::format("The picture {} is missing", path));
}

// Two handles found by the same path point to the same entry, and so compare equal.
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

Picture::Reach Picture::GetReach() const {
    return data ? data->reach : Reach{};
}

Rect Picture::Opaque() const {
    return data ? data->opaque : Rect{};
}

Border Picture::GetBorder() const {
    return data ? data->border : Border{};
}

} // namespace engine
