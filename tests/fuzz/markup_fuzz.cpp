// Colour tags: any text splits into spans that lie inside it, in order, and changes case without an escape.

#include "engine/draw/text.h"
#include "engine/draw/text/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const char* previous = text.data();
    for (const engine::TextSpan& span : engine::ParseMarkup(text)) {
        if (span.text.data() < previous || span.text.data() + span.text.size() > text.data() + text.size())
            __builtin_trap();
        previous = span.text.data() + span.text.size();
    }
    engine::ToUpper(text);
    engine::ToLower(text);
    return 0;
}
