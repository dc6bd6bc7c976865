/*
 * Computes MD5 digests and triple-DES through functions taken from libcrypto at run time. One
 * shared instance holds the opened library and its functions, and each public function goes
 * through it. When the library did not open, the digest and the ciphers answer empty instead of
 * throwing. Both cipher directions share one routine, and decryption checks the length first.
 */
#include "platform/crypto.h"

#include "platform/shared_library.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>

namespace platform::Crypto {
namespace {

/// The cryptography library, which the transfer library brings along anyway.
struct Library {
    // Members are initialised in the order they are declared, so the library is opened before the
    // functions below it are set up.
    SharedLibrary library{"libcrypto.so.3"};
    DUSKHOLD_LIBRARY_FUNCTION(OPENSSL_init_crypto);
    DUSKHOLD_LIBRARY_FUNCTION(EVP_Digest);
    DUSKHOLD_LIBRARY_FUNCTION(EVP_md5);
    DUSKHOLD_LIBRARY_FUNCTION(EVP_des_ede3_ecb);
    DUSKHOLD_LIBRARY_FUNCTION(EVP_CIPHER_CTX_new);
    DUSKHOLD_LIBRARY_FUNCTION(EVP_CIPHER_CTX_free);
    DUSKHOLD_LIBRARY_FUNCTION(EVP_CipherInit_ex);
    DUSKHOLD_LIBRARY_FUNCTION(EVP_CipherUpdate);
    DUSKHOLD_LIBRARY_FUNCTION(EVP_CipherFinal_ex);

    bool Usable() const { return library.Error().empty(); }

    // Opened once, even when threads arrive together. A failed opening is kept as well, and is not
    // tried again.
    static const Library& Get() {
        static const Library opened;
        return opened;
    }
};

std::optional<Bytes> TripleDes(std::span<const std::uint8_t, 24> key, std::span<const std::uint8_t> input,
                               bool encrypt) {
    const Library& api = Library::Get();
    // A block more than the input holds the padding; the library counts in int.
    if (!api.Usable() || input.size() > INT_MAX - 16)
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(api.EVP_CIPHER_CTX_new_(),
                                                                             api.EVP_CIPHER_CTX_free_);
    if (!context ||
        api.EVP_CipherInit_ex_(context.get(), api.EVP_des_ede3_ecb_(), nullptr, key.data(), nullptr, encrypt) != 1)
        return std::nullopt;
    // Encrypting 20 bytes, the update writes 16 and the final call adds a padded block of 8: 24 in
    // all. Decrypting those, the last block is held back until the final call has checked its
    // padding.
    Bytes output(input.size() + 16);
    int written = 0;
    int last = 0;
    if (api.EVP_CipherUpdate_(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) !=
            1 ||
        api.EVP_CipherFinal_ex_(context.get(), output.data() + written, &last) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

void Start() {
    if (const Library& api = Library::Get(); api.Usable())
        api.OPENSSL_init_crypto_(OPENSSL_INIT_LOAD_CONFIG, nullptr);
}

std::optional<std::array<std::uint8_t, 16>> Md5(std::span<const std::uint8_t> data) {
    const Library& api = Library::Get();
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    if (!api.Usable() ||
        api.EVP_Digest_(data.data(), data.size(), digest.data(), &length, api.EVP_md5_(), nullptr) != 1 ||
        length != digest.size())
        return std::nullopt;
    return digest;
}

std::optional<Bytes> TripleDesEncrypt(std::span<const std::uint8_t, 24> key, std::span<const std::uint8_t> plain) {
    return TripleDes(key, plain, true);
}

std::optional<Bytes> TripleDesDecrypt(std::span<const std::uint8_t, 24> key, std::span<const std::uint8_t> cipher) {
    // Padding adds 1 to 8 bytes, so even an empty plain text encrypts to 8. A length of 0 or 12
    // cannot come from `TripleDesEncrypt`.
    if (cipher.empty() || cipher.size() % 8 != 0)
        return std::nullopt;
    return TripleDes(key, cipher, false);
}

} // namespace platform::Crypto
