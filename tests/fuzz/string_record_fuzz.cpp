// The envelope of a cloud save: any bytes are refused with a DataError, or give a text that wraps back to them.

#include "core/util/string_record.h"
#include "engine/data/json.h"

using namespace duskhold;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text;
    try {
        text = CoreExtensions::ByteArrayToObject({data, size});
    } catch (const engine::DataError&) {
        return 0;
    }
    if (CoreExtensions::ByteArrayToObject(CoreExtensions::ObjectToByteArray(text)) != text)
        __builtin_trap();
    return 0;
}
