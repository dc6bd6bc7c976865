// A designer's sheet: any text gives rows and records, or a DataError for a repeated key.

#include "core/import/csv_reader.h"

using namespace duskhold;

namespace {

enum class Side { Left, Right };
BOOST_DESCRIBE_ENUM(Side, Left, Right)

struct Reward {
    std::string rewardId;
    int amount = 0;
    std::vector<float> chances;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (rewardId, amount, chances))

struct Stage {
    // Its fields cover the kinds of cell to convert: text, flag, wide integer, real, enum, list,
    // and list of nested records.
    std::string stageId;
    bool hard = false;
    std::int64_t seconds = 0;
    double weight = 0;
    Side side = Side::Left;
    std::vector<int> waves;
    std::vector<Reward> rewards;
};
// The reader can fill only the fields described here, so a new field must be added to this list
// too.
BOOST_DESCRIBE_STRUCT(Stage, (), (stageId, hard, seconds, weight, side, waves, rewards))

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char separator : {',', '\t'})
        CsvReader::ParseCsv(text, separator);
    // Stands outside the try on purpose: an exception here ends the run as a failure, while the
    // keyed form below may refuse a text.
    CsvReader::Deserialize<Stage>(text, "fuzz");
    try {
        CsvReader::DeserializeIdValue<Reward>(text);
    } catch (const engine::DataError&) {
    }
    return 0;
}
