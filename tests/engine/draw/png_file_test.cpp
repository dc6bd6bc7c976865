/*
 * Builds small PNG files byte by byte and checks what PngFile makes of them. Picture works out a
 * pattern of bytes, filters its rows, and wraps them through Compressed and Chunk into a whole
 * file; Decoded then runs QuickDecode on it and packs the rows for comparison with Picture::Pixel.
 * Files of every filter must decode exactly. Files of another kind, or with damage, must be turned
 * down, which QuickDecode reports through its result.
 */
#include "engine/draw/png_file.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <libdeflate.h>

namespace engine {
namespace {

// PNG stores its numbers with the highest byte first: 45455, or 0xb18f, becomes the bytes 00 00 b1
// 8f.
std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The length counts the data alone, while the CRC covers the type and the data.
std::string Chunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    return BigEndian(static_cast<std::uint32_t>(data.size())) + typed +
           BigEndian(libdeflate_crc32(0, typed.data(), typed.size()));
}

std::string Compressed(const std::string& bytes) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    // The buffer starts at the largest size the result can have, so the compressor cannot run out
    // of room, and is then cut to the size that it returns.
    std::string out(libdeflate_zlib_compress_bound(compressor, bytes.size()), '\0');
    out.resize(libdeflate_zlib_compress(compressor, bytes.data(), bytes.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

/// A picture whose bytes change from one to the next, in steps that make each filter work and bring up the ties of
/// the Paeth filter.
struct Picture {
    int width = 9;
    int height = 7;
    bool alpha = false;

    int Channels() const { return alpha ? 4 : 3; }
    unsigned char Byte(int x, int y, int channel) const {
        // The bytes are 0, 40, 80, 120 or 160. So few values, evenly spaced, make equal distances
        // common in the Paeth choice.
        return static_cast<unsigned char>(40 * ((x * 3 + y * y + channel + x * y) % 5));
    }
    std::uint32_t Pixel(int x, int y) const {
        // The first channel goes into the lowest byte and alpha into the highest; without alpha
        // the pixel is opaque.
        std::uint32_t pixel = alpha ? std::uint32_t{Byte(x, y, 3)} << 24 : 0xff000000u;
        for (int channel = 0; channel < 3; ++channel)
            pixel |= std::uint32_t{Byte(x, y, channel)} << (8 * channel);
        return pixel;
    }

    /// Each row filtered as `filterOf` says.
    std::string Rows(const std::vector<int>& filterOf) const {
        const int length = width * Channels();
        // Bytes to the left of the row or above the picture count as 0, as PNG lays down for its
        // filters.
        const auto raw = [&](int at, int y) { return y < 0 || at < 0 ? 0 : Byte(at / Channels(), y, at % Channels()); };
        std::string rows;
        for (int y = 0; y < height; ++y) {
            // The filters repeat down the rows: with {4, 3, 2, 1}, row 4 uses filter 4 again.
            const int filter = filterOf[y % filterOf.size()];
            rows += static_cast<char>(filter);
            for (int at = 0; at < length; ++at) {
                const int left = raw(at - Channels(), y), up = raw(at, y - 1), upLeft = raw(at - Channels(), y - 1);
                const int estimate = left + up - upLeft;
                // On a tie the left byte wins over the one above, and that one over the one above
                // left. Another order would give different bytes from those a PNG reader expects.
                const int paeth = std::abs(estimate - left) <= std::abs(estimate - up) &&
                                          std::abs(estimate - left) <= std::abs(estimate - upLeft)
                                      ? left
                                  : std::abs(estimate - up) <= std::abs(estimate - upLeft) ? up
                                                                                           : upLeft;
                // The index is the filter's number in PNG. The difference wraps to a byte: 40 -
                // 160 = -120 is stored as 136, and the reader's sum wraps back to 40.
                const int predicted[] = {0, left, up, (left + up) / 2, paeth};
                rows += static_cast<char>(raw(at, y) - predicted[filter]);
            }
        }
        return rows;
    }

    std::string Header(int colourType = -1) const {
        // Thirteen bytes: width, height, a depth of 8 bits, the colour type (6 with alpha, 2
        // without, unless one is given), and zeros for compression, filtering and interlacing.
        return BigEndian(width) + BigEndian(height) +
               std::string{8, static_cast<char>(colourType >= 0 ? colourType
                                                : alpha         ? 6
                                                                : 2)} +
               std::string(3, '\0');
    }

    std::string File(const std::vector<int>& filterOf, const std::string& extra = "", int idatParts = 1) const {
        return FileOf(Rows(filterOf), extra, idatParts);
    }

    std::string FileOf(const std::string& rows, const std::string& extra = "", int idatParts = 1) const {
        const std::string data = Compressed(rows);
        std::string file = std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", Header()) + extra;
        // Rounded up so that no more than idatParts chunks come out: 100 bytes in 3 parts are cut
        // into 34, 34 and 32.
        const std::size_t part = data.size() / idatParts + 1;
        for (std::size_t at = 0; at < data.size(); at += part)
            file += Chunk("IDAT", data.substr(at, part));
        return file + Chunk("IEND", "");
    }
};

/// Decoded with a spare pixel at the end of every row, which must stay as it was; or, with a margin, framed as the
/// atlas frames a picture, and decompressed in the frame itself. Either way the rows come back packed.
std::vector<std::uint32_t> Decoded(const Picture& picture, const std::string& file, bool& read, int margin = 0) {
    const int stride = margin ? picture.width + 2 * margin : picture.width + 1;
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(stride) * (picture.height + 2 * margin), 0x12345678u);
    // Skips `margin` whole rows and then `margin` pixels, which is margin * stride + margin.
    std::uint32_t* rows = &frame[static_cast<std::size_t>(margin) * (stride + 1)];
    read = margin ? PngFile::QuickDecode(file, rows, stride, frame) : PngFile::QuickDecode(file, rows, stride);
    std::vector<std::uint32_t> packed;
    for (int y = 0; y < picture.height; ++y) {
        packed.insert(packed.end(), rows + y * stride, rows + y * stride + picture.width);
        if (!margin)
            EXPECT_EQ(rows[y * stride + picture.width], 0x12345678u);
    }
    return packed;
}

TEST(PngFile, DecodesEveryFilterOfRgbAndRgbaFiles) {
    for (const bool alpha : {false, true})
        for (const std::vector<int>& filters : std::vector<std::vector<int>>{{0}, {1}, {2}, {3}, {4}, {4, 3, 2, 1}})
            for (const int parts : {1, 3})
                for (const int margin : {0, 1, 4}) {
                    SCOPED_TRACE(testing::Message()
                                 << "alpha " << alpha << ", filters " << filters.front() << " of " << filters.size()
                                 << ", in " << parts << " parts, margin " << margin);
                    const Picture picture{.alpha = alpha};
                    const std::string file = picture.File(filters, "", parts);
                    const auto header = PngFile::QuickHeader(file);
                    ASSERT_TRUE(header);
                    EXPECT_EQ(header->width, picture.width);
                    EXPECT_EQ(header->height, picture.height);
                    EXPECT_EQ(header->alpha, alpha);
                    bool read = false;
                    const std::vector<std::uint32_t> rows = Decoded(picture, file, read, margin);
                    ASSERT_TRUE(read);
                    // Pixel is worked out from the pattern alone, so a mistake in one filter
                    // cannot hide in the expected value.
                    for (int y = 0; y < picture.height; ++y)
                        for (int x = 0; x < picture.width; ++x)
                            ASSERT_EQ(rows[y * picture.width + x], picture.Pixel(x, y)) << x << ", " << y;
                }
}

TEST(PngFile, LeavesOtherKindsToTheGeneralReader) {
    const Picture picture;
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    const std::string pixels = Chunk("IDAT", Compressed(picture.Rows({0}))) + Chunk("IEND", "");
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"a transparent colour", picture.File({0}, Chunk("tRNS", std::string(6, '\0')))},
        {"a gamma", picture.File({0}, Chunk("gAMA", BigEndian(45455)))},
        {"a palette", signature + Chunk("IHDR", picture.Header(3)) + Chunk("PLTE", std::string(3, '\0')) + pixels},
        {"grey", signature + Chunk("IHDR", picture.Header(0)) + pixels},
        {"no end", signature + Chunk("IHDR", picture.Header()) + Chunk("IDAT", Compressed(picture.Rows({0})))},
        {"not a PNG", "GIF89a"},
    };
    // QuickHeader must refuse the file with no end as well, so a good IHDR is not enough for it.
    for (const auto& [what, file] : cases) {
        EXPECT_FALSE(PngFile::QuickHeader(file)) << what;
        // Starts as true, so that only a refusal by QuickDecode can make it false.
        bool read = true;
        Decoded(picture, file, read);
        EXPECT_FALSE(read) << what;
    }
}

TEST(PngFile, RefusesADamagedFile) {
    const Picture picture{.alpha = true};
    const std::string file = picture.File({4});
    // The first compressed byte comes after the signature (8), the IHDR chunk (4 + 4 + 13 + 4 =
    // 25), and the length and type of the IDAT chunk (8).
    const std::size_t pixelsAt = 8 + 25 + 8;
    std::string flipped = file;
    flipped[pixelsAt + 10] ^= 1;
    // With its CRC made good again, the Adler-32 of the pixels still finds the change.
    std::string recomputed = file;
    // What follows the compressed bytes is left out: the CRC of the IDAT chunk (4) and the whole
    // IEND chunk (12).
    const std::uint32_t length = static_cast<std::uint32_t>(file.size() - pixelsAt - 4 - 12);
    recomputed[pixelsAt + 10] ^= 1;
    // Begins four bytes earlier, at the type, because the CRC covers that too.
    const std::string typed = recomputed.substr(pixelsAt - 4, 4 + length);
    recomputed.replace(pixelsAt + length, 4, BigEndian(libdeflate_crc32(0, typed.data(), typed.size())));
    // Cutting 20 bytes takes the IEND chunk, the CRC before it and 4 bytes of data. The filter 5
    // is put in before compression, so every checksum of that file is right and only the filter's
    // number is wrong.
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"a changed byte", flipped},
        {"a changed byte under a good CRC", recomputed},
        {"cut short", file.substr(0, file.size() - 20)},
        {"a filter that does not exist", picture.FileOf(std::string(1, '\5') + picture.Rows({0}).substr(1))},
    };
    for (const auto& [what, damaged] : cases) {
        bool read = true;
        Decoded(picture, damaged, read);
        EXPECT_FALSE(read) << what;
    }
}

} // namespace
} // namespace engine
