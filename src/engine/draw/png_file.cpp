#include "engine/draw/png_file.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <libdeflate.h>

namespace engine::PngFile {
namespace {

// The bytes of a pixel are copied as they stand, red first, into a pixel whose lowest byte is red.
static_assert(std::endian::native == std::endian::little);

constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
/// Beyond any picture the game draws, which also keeps the sizes below far from overflowing.
constexpr std::uint32_t largestSide = 16384;
constexpr std::size_t headerLength = 13;

std::uint32_t BigEndian(std::string_view bytes) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

struct Chunk {
    std::string_view type;
    std::string_view data;
};

/// The chunks after the signature, each checked against its CRC when asked to.
class Chunks {
public:
    Chunks(std::string_view file, bool checked) : rest(file.substr(signature.size())), checked(checked) {}

    /// Nothing at the end of the file, and at a chunk that is cut short or damaged.
    std::optional<Chunk> Next() {
        if (rest.size() < 12)
            return std::nullopt;
        const std::uint32_t length = BigEndian(rest);
        if (length > rest.size() - 12)
            return std::nullopt;
        const std::string_view typed = rest.substr(4, 4 + length);
        if (checked && libdeflate_crc32(0, typed.data(), typed.size()) != BigEndian(rest.substr(8 + length)))
            return std::nullopt;
        rest.remove_prefix(12 + length);
        return Chunk{typed.substr(0, 4), typed.substr(4)};
    }

private:
    std::string_view rest;
    bool checked;
};

std::optional<Header> HeaderOf(const Chunk& chunk) {
    if (chunk.type != "IHDR" || chunk.data.size() != headerLength)
        return std::nullopt;
    const std::uint32_t width = BigEndian(chunk.data), height = BigEndian(chunk.data.substr(4));
    const auto field = [&](std::size_t at) { return static_cast<unsigned char>(chunk.data[at]); };
    // 8 bits, RGB (2) or RGBA (6), the only compression and filter method, not interlaced.
    if (width == 0 || height == 0 || width > largestSide || height > largestSide || field(8) != 8 ||
        (field(9) != 2 && field(9) != 6) || field(10) != 0 || field(11) != 0 || field(12) != 0)
        return std::nullopt;
    return Header{static_cast<int>(width), static_cast<int>(height), field(9) == 6};
}

unsigned char Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    return static_cast<unsigned char>(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

/// Undoes the row's filter in place, against the row above it, which is null for the first.
bool Unfilter(int filter, unsigned char* row, const unsigned char* above, std::size_t length, std::size_t channels) {
    const auto up = [&](std::size_t at) { return above ? above[at] : 0; };
    const auto left = [&](std::size_t at) { return at >= channels ? row[at - channels] : 0; };
    const auto upLeft = [&](std::size_t at) { return above && at >= channels ? above[at - channels] : 0; };
    switch (filter) {
    case 0: return true;
    case 1:
        for (std::size_t at = channels; at < length; ++at)
            row[at] = static_cast<unsigned char>(row[at] + row[at - channels]);
        return true;
    case 2:
        if (above)
            for (std::size_t at = 0; at < length; ++at)
                row[at] = static_cast<unsigned char>(row[at] + above[at]);
        return true;
    case 3:
        for (std::size_t at = 0; at < length; ++at)
            row[at] = static_cast<unsigned char>(row[at] + (left(at) + up(at)) / 2);
        return true;
    case 4:
        for (std::size_t at = 0; at < length; ++at)
            row[at] = static_cast<unsigned char>(row[at] + Paeth(left(at), up(at), upLeft(at)));
        return true;
    default: return false;
    }
}

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

} // namespace

std::optional<Header> QuickHeader(std::string_view file) {
    if (!file.starts_with(signature))
        return std::nullopt;
    Chunks chunks(file, false);
    const std::optional<Chunk> first = chunks.Next();
    const std::optional<Header> header = first ? HeaderOf(*first) : std::nullopt;
    if (!header)
        return std::nullopt;
    // Any other chunk may change what the pixels mean, such as a palette, a gamma or a transparent colour.
    while (const std::optional<Chunk> chunk = chunks.Next()) {
        if (chunk->type == "IEND")
            return header;
        if (chunk->type != "IDAT")
            return std::nullopt;
    }
    return std::nullopt;
}

bool QuickDecode(std::string_view file, std::uint32_t* rows, int stride, std::span<std::uint32_t> room) {
    if (!file.starts_with(signature))
        return false;
    Chunks chunks(file, true);
    const std::optional<Chunk> first = chunks.Next();
    const std::optional<Header> header = first ? HeaderOf(*first) : std::nullopt;
    if (!header)
        return false;
    // The pixels are usually in one chunk, which is then decompressed where it lies.
    std::string_view compressed;
    std::string joined;
    bool ended = false;
    while (const std::optional<Chunk> chunk = chunks.Next()) {
        if (chunk->type == "IEND") {
            ended = true;
            break;
        }
        if (chunk->type != "IDAT")
            return false;
        if (compressed.empty() && joined.empty())
            compressed = chunk->data;
        else {
            if (joined.empty())
                joined = compressed;
            compressed = joined.append(chunk->data);
        }
    }
    if (!ended)
        return false;

    const std::size_t channels = header->alpha ? 4 : 3;
    const auto width = static_cast<std::size_t>(header->width);
    const std::size_t length = width * channels;
    const std::size_t size = (length + 1) * static_cast<std::size_t>(header->height);
    const auto rowBytes = static_cast<std::size_t>(stride) * 4;
    // Decompressed where the rows go, each row lands past its own bytes: they are then laid in place from the last
    // up, over the bytes of the rows already laid. Otherwise a buffer of its own holds them. A spare byte lets the
    // last pixel of RGB be read four bytes at a time, as all the others are.
    const auto lead = static_cast<std::size_t>(rows - room.data()) * 4;
    const bool inRoom = rows >= room.data() && lead >= length + 1 && rowBytes >= length + 1 &&
                        lead + rowBytes * (header->height - 1) + width * 4 <= room.size_bytes() &&
                        size + 1 <= room.size_bytes();
    std::unique_ptr<unsigned char[]> own;
    unsigned char* raw = reinterpret_cast<unsigned char*>(room.data());
    if (!inRoom) {
        own.reset(new unsigned char[size + 1]);
        raw = own.get();
    }
    const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(libdeflate_alloc_decompressor());
    // Without a place for the length it comes to, the data must fill the rows exactly; the Adler-32 is checked.
    if (!decompressor || libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(), raw, size,
                                                    nullptr) != LIBDEFLATE_SUCCESS)
        return false;

    const auto rowAt = [&](int y) { return &raw[static_cast<std::size_t>(y) * (length + 1)]; };
    const auto lay = [&](int y) {
        const unsigned char* in = rowAt(y) + 1;
        std::uint32_t* out = rows + static_cast<std::ptrdiff_t>(y) * stride;
        if (header->alpha) {
            std::memmove(out, in, length);
            return;
        }
        for (std::size_t x = 0; x < width; ++x, in += 3) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, in, 4);
            out[x] = pixel | 0xff000000u;
        }
    };
    const unsigned char* above = nullptr;
    for (int y = 0; y < header->height; ++y) {
        unsigned char* row = rowAt(y);
        if (!Unfilter(row[0], row + 1, above, length, channels))
            return false;
        above = row + 1;
        // In a buffer of its own, a row is laid while it is fresh in the cache.
        if (!inRoom)
            lay(y);
    }
    if (inRoom)
        for (int y = header->height - 1; y >= 0; --y)
            lay(y);
    return true;
}

} // namespace engine::PngFile
