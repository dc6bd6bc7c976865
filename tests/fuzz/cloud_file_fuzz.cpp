// The cloud file, as the storage hands it over: any bytes are refused, or read into a text that writes back to a file
// that reads the same. The same bytes, taken as the cipher's Base64 and as a progress text, reach each inner layer.

#include "engine/base/log.h"
#include "online/cloud_file.h"
#include "online/cloud_save.h"

#include <string_view>

using namespace duskhold;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto read = CloudFile::Read({data, size})) {
        if (CloudFile::Read(CloudFile::Write(*read)) != read)
            __builtin_trap();
        LoginActionWrapper::ConvertToDataDict(*read);
    }
    // The save record inside a progress text, which decides whether a copy is taken.
    LoginActionWrapper::ConvertToDataDict(std::string(text));

    const std::string plain = Md5Hash::Decrypt(text);
    if (!plain.empty() && Md5Hash::Decrypt(Md5Hash::Encrypt(plain)) != plain)
        __builtin_trap();
    if (const auto bytes = Md5Hash::FromBase64(text); bytes && Md5Hash::ToBase64(*bytes) != text)
        __builtin_trap();

    // A text that is taken must come back whole; one that is refused must not come back at all.
    const std::vector<std::uint8_t> file = CloudFile::Write(text);
    if (text.empty() != file.empty())
        __builtin_trap();
    if (const auto back = CloudFile::Read(file); back && *back != text)
        __builtin_trap();
    return 0;
}
