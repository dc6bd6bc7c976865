// A picture file, through the quick reader of the kind the art build writes: any bytes are refused or decoded within
// the picture's own rows, and what it decodes is what the general reader makes of the same file.

#include <cstring>
#include <vector>

#include <png.h>

#include "engine/draw/png_file.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::optional<PngFile::Header> header = PngFile::QuickHeader(file);
    if (!header)
        return 0;
    // Files this short hold no more pixels than this, and larger sides only slow the run.
    if (static_cast<long>(header->width) * header->height > 1 << 20)
        return 0;
    // A row longer than the picture, so that a write past its width shows in the guard after it.
    const int stride = header->width + 1;
    constexpr std::uint32_t guard = 0xdeadbeef;
    std::vector<std::uint32_t> quick(static_cast<std::size_t>(stride) * header->height, guard);
    if (!PngFile::QuickDecode(file, quick.data(), stride))
        return 0;
    for (int y = 0; y < header->height; ++y)
        if (quick[static_cast<std::size_t>(y) * stride + header->width] != guard)
            __builtin_trap();

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        __builtin_trap();
    image.format = PNG_FORMAT_RGBA;
    if (static_cast<int>(image.width) != header->width || static_cast<int>(image.height) != header->height)
        __builtin_trap();
    std::vector<std::uint32_t> general(static_cast<std::size_t>(header->width) * header->height);
    if (!png_image_finish_read(&image, nullptr, general.data(), header->width * 4, nullptr))
        __builtin_trap();
    for (int y = 0; y < header->height; ++y)
        if (std::memcmp(&quick[static_cast<std::size_t>(y) * stride],
                        &general[static_cast<std::size_t>(y) * header->width],
                        static_cast<std::size_t>(header->width) * 4) != 0)
            __builtin_trap();
    return 0;
}
