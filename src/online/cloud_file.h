/// The cloud copy of the progress, as it lies in the player's storage. Its bytes are, from the inside out: the
/// "ALL_DATA" text of the player's data, its UTF-8 bytes, Triple-DES in ECB mode with PKCS7 padding under the MD5 of
/// the save pass phrase (a key of two, the first half serving again as the third), Base64 with its padding, and that
/// text as the one string record of an [MS-NRBF] stream. Every copy of the game reads and writes exactly this.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace duskhold {

namespace Md5Hash {

/// The text enciphered and in Base64; empty when anything fails.
std::string Encrypt(std::string_view text);
std::string Encrypt(std::string_view text, std::string_view passPhrase);
/// The other way; empty when the text is not Base64, does not decipher or is no UTF-8.
std::string Decrypt(std::string_view text);
std::string Decrypt(std::string_view text, std::string_view passPhrase);

/// RFC 4648, standard alphabet, with the padding. Decoding takes nothing else: no line breaks, no missing padding.
std::string ToBase64(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

} // namespace Md5Hash

namespace CloudFile {

/// The most that is downloaded; a larger file is a failed download.
inline constexpr std::size_t maxAllowedSize = 1'048'576;

/// Empty when the text could not be enciphered, or is empty itself: an empty file is never uploaded.
std::vector<std::uint8_t> Write(std::string_view allData);
/// The "ALL_DATA" text, only when every layer reads and the text is a JSON object with a "PlayerSaveLoad" record.
std::optional<std::string> Read(std::span<const std::uint8_t> bytes);

/// The most that a balance or a count may hold: past it a double no longer tells one unit more from one less, so the
/// game could never have counted there.
inline constexpr double mostReachable = 9'007'199'254'740'992.0;

/// Throws an `engine::DataError` that names the module unless the "ALL_DATA" text can be taken whole: every module of
/// the player's data is there and reads, no number in it is infinite, and no balance or count is negative or past
/// `mostReachable`. Anyone who can write to the storage folder can write a copy, so nothing of one is taken on trust.
void CheckWhole(const std::string& allData);

} // namespace CloudFile

} // namespace duskhold
