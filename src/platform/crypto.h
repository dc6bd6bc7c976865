/// The two ciphers that the cloud file is made with, from the system's cryptography library, which is opened when it is
/// first needed, as the transfer library is.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::Crypto {

using Bytes = std::vector<std::uint8_t>;

/// Opens the library and has it set itself up. A thread that uses it, directly or through the transfer library, must
/// come after this, so that the library's own clean-up at exit waits until the thread has ended.
void Start();

/// Empty when the library cannot be opened.
std::optional<std::array<std::uint8_t, 16>> Md5(std::span<const std::uint8_t> data);

/// Triple-DES in ECB mode with PKCS7 padding, under a key of 24 bytes (three DES keys, the first serving as the third
/// for a key of two). Empty when the library cannot be opened, and when a cipher text's length or padding is wrong.
std::optional<Bytes> TripleDesEncrypt(std::span<const std::uint8_t, 24> key, std::span<const std::uint8_t> plain);
std::optional<Bytes> TripleDesDecrypt(std::span<const std::uint8_t, 24> key, std::span<const std::uint8_t> cipher);

} // namespace platform::Crypto
