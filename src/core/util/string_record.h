/// The envelope of a cloud save: one text as the single string record of an [MS-NRBF] stream.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace duskhold::CoreExtensions {

std::vector<std::uint8_t> ObjectToByteArray(std::string_view text);

/// Throws a `DataError` for any other stream: the bytes come from outside, and the format could name any class.
std::string ByteArrayToObject(std::span<const std::uint8_t> bytes);

} // namespace duskhold::CoreExtensions
