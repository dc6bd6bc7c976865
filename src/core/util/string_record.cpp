#include "core/util/string_record.h"

#include <algorithm>

#include "engine/data/json.h"

namespace duskhold::CoreExtensions {
namespace {

/// The stream's header (root 1, no header object, version 1.0), then the opening of string object 1.
constexpr std::uint8_t opening[] = {0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0, 0x06, 1, 0, 0, 0};
constexpr std::uint8_t messageEnd = 0x0b;

// A length is written seven bits at a time, lowest first, in at most five bytes.
constexpr std::uint8_t moreBit = 0x80;
constexpr int lengthBits = 35;

[[noreturn]] void Refuse() {
    throw engine::DataError("the bytes are not one string record");
}

} // namespace

std::vector<std::uint8_t> ObjectToByteArray(std::string_view text) {
    std::vector<std::uint8_t> bytes(std::begin(opening), std::end(opening));
    std::size_t length = text.size();
    for (; length >= moreBit; length >>= 7)
        bytes.push_back(static_cast<std::uint8_t>(length | moreBit));
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(messageEnd);
    return bytes;
}

std::string ByteArrayToObject(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof opening || !std::ranges::equal(bytes.first(sizeof opening), opening))
        Refuse();
    bytes = bytes.subspan(sizeof opening);

    std::uint64_t length = 0;
    for (int shift = 0, more = 1; more; shift += 7) {
        if (bytes.empty() || shift >= lengthBits)
            Refuse();
        length |= static_cast<std::uint64_t>(bytes.front() & ~moreBit) << shift;
        more = bytes.front() & moreBit;
        bytes = bytes.subspan(1);
    }
    // The end mark closes the stream: nothing may follow it.
    if (length + 1 != bytes.size() || bytes[length] != messageEnd)
        Refuse();
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)};
}

} // namespace duskhold::CoreExtensions
