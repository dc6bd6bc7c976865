/// The quick way through the kind of PNG that the art build writes: 8-bit RGB or RGBA, not interlaced, with no chunk
/// but its header, its pixels and its end. Such a file is decoded in one go, its checksums checked, in two fifths of
/// the work of the general reader, which the first picture of every screen waits for. Any other file is left to the
/// general reader.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine::PngFile {

struct Header {
    int width = 0;
    int height = 0;
    bool alpha = false;
};

/// Nothing for a file that is not of that kind.
std::optional<Header> QuickHeader(std::string_view file);

/// Into rows of `stride` pixels, red in the lowest byte and alpha in the highest, as read; alpha is not multiplied
/// in. False, with the rows written in part, when the file is damaged or not of that kind.
///
/// `room`, where given, holds the rows with a margin around them, as the atlas frames a picture: the file is then
/// decompressed into the room itself, which spares a buffer as large as the picture, and everything in the room
/// outside the rows is left changed.
bool QuickDecode(std::string_view file, std::uint32_t* rows, int stride, std::span<std::uint32_t> room = {});

} // namespace engine::PngFile
