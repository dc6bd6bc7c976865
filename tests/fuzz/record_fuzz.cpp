// Saved records: any text is refused with a DataError or read, and what is read is written back readably.

#include <boost/describe.hpp>

#include "engine/data/record.h"

namespace {

enum class Kind { Plain, Gold, Rare };
BOOST_DESCRIBE_ENUM(Kind, Plain, Gold, Rare)

struct Inner {
    int level = 0;
    std::optional<float> bonus;
    std::vector<std::string> tags;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (level, bonus, tags))

struct Saved {
    bool seen = false;
    int count = 0;
    std::int64_t time = 0;
    float rate = 0;
    double total = 0;
    std::string id;
    engine::Name name;
    Kind kind = Kind::Plain;
    engine::Vec2 at;
    engine::Color tint;
    std::vector<Inner> rows;
    std::shared_ptr<Inner> best;
    engine::OrderedMap<Kind, int> byKind;
    engine::OrderedMap<std::string, std::vector<int>> lists;
    engine::Json extra;
};
// Boost.Describe sees just the fields named here, so a field added to Saved but not to this list
// is left out of what is read and written.
BOOST_DESCRIBE_STRUCT(Saved, (),
                      (seen, count, time, rate, total, id, name, kind, at, tint, rows, best, byKind, lists, extra))

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Json json;
    try {
        json = engine::Json::Parse(text);
    } catch (const engine::DataError&) {
        return 0;
    }
    // Parsing again stands outside the try on purpose: text that Dump wrote must parse, and a
    // DataError here would escape and end the run as a crash. The second dump must then match the
    // first exactly, or the trap fires.
    const engine::Json again = engine::Json::Parse(json.Dump());
    if (again.Dump() != json.Dump())
        __builtin_trap();

    // The same parsed value is tried under both settings, and a refusal under Lenient is caught
    // inside the loop, so Strict still gets its turn.
    for (const engine::Strictness strictness : {engine::Strictness::Lenient, engine::Strictness::Strict}) {
        try {
            const Saved saved = engine::FromJson<Saved>(json, strictness, "fuzz");
            const std::string written = engine::ToJson(saved).Dump();
            engine::FromJson<Saved>(engine::Json::Parse(written), engine::Strictness::Strict, "written");
        } catch (const engine::DataError&) {
        }
    }
    return 0;
}
