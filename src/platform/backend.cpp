/*
 * Turns each report into one JSON line through a shared append helper, and answers configuration
 * requests from files on disk. A fetch merges the shipped and the local file into one map, the
 * later read winning, then adds a computed adventure season if neither set one. Replies are
 * already finished when handed back, so a caller that polls them finds the outcome at its first
 * look.
 */
#include "platform/backend.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/paths.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Status = BackendReply::Status;

std::unique_ptr<Backend> current;

/// A value that is not a text, such as an event's record, is handed on as its JSON.
void ReadValues(const fs::path& file, std::map<std::string, std::string>& values) {
    // A missing or malformed file makes the parse throw, and a top level that is not an object
    // makes get_ref throw; FetchRemoteConfig turns either into an error reply.
    const auto json = nlohmann::json::parse(std::ifstream(file));
    for (const auto& [key, value] : json.get_ref<const nlohmann::json::object_t&>())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

/// A report that cannot be written is lost, as one would be without a network.
void Append(std::string_view kind, const std::string& name, const Backend::Parameters& parameters) {
    nlohmann::ordered_json line{{"time", Clock::UnixSeconds()}, {"kind", kind}, {"name", name}};
    for (const auto& [key, value] : parameters)
        std::visit([&](const auto& each) { line["values"][key] = each; }, value);

    const fs::path file = Paths::DataFolder() / "analytics.jsonl";
    std::error_code error;
    // Before the first report there is no file: the size query then sets the error and the rename
    // is skipped.
    if (const auto size = fs::file_size(file, error); !error && size >= Backend::ReportFileBytes) {
        fs::rename(file, Paths::DataFolder() / "analytics.old.jsonl", error);
        // When the full file cannot be moved aside, the report is dropped rather than let the file
        // grow further.
        if (error)
            return;
    }
    // Invalid UTF-8 in a value is replaced, since the strict default would throw out of the
    // logging call.
    std::ofstream(file, std::ios::app) << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

/// A well-spread 32-bit draw from a number, computed unsigned so that it wraps.
std::uint32_t Mix(std::uint64_t number) {
    std::uint64_t z = number + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
}

} // namespace

std::string AdventureSeason(std::int64_t unixSeconds) {
    constexpr std::int64_t start = 1704067200;
    const std::int64_t since = unixSeconds - start;
    // Rounds down before the start too, where plain division would round towards zero: one second
    // before it, since is -1 and the cycle is -(0 / 1209600) - 1 = -1, not 0.
    const std::int64_t cycle =
        since >= 0 ? since / AdventureSeasonSeconds : -((-since - 1) / AdventureSeasonSeconds) - 1;
    const auto number = static_cast<std::uint64_t>(cycle);
    const auto pick = [number](std::uint64_t salt) {
        // Each cycle owns eight inputs, 0 for the seed and 1 to 5 for the templates, so
        // neighbouring cycles share none: cycle 2 draws from 16 to 21.
        return 1 + static_cast<int>(Mix(number * 8 + salt) % AdventureTemplates);
    };
    return nlohmann::ordered_json{{"endTime", start + (cycle + 1) * AdventureSeasonSeconds},
                                  {"heroTemplate", pick(1)},
                                  {"chestTemplate", pick(2)},
                                  {"shopTemplate", pick(3)},
                                  {"battleTemplate", pick(4)},
                                  {"shrineTemplate", pick(5)},
                                  {"eventId", std::to_string(cycle)},
                                  {"randomSeed", Mix(number * 8)}}
        .dump();
}

std::shared_ptr<const BackendReply> Backend::CheckDependencies() {
    return std::make_shared<BackendReply>(Status::Success);
}

std::shared_ptr<const BackendReply> Backend::FetchRemoteConfig() {
    auto reply = std::make_shared<BackendReply>(Status::Success);
    // A failure replaces the whole reply, so shipped values already read are dropped when the
    // local file does not parse.
    try {
        ReadValues(Paths::ShippedData() / "Online/remote_config.json", reply->values);
        if (const fs::path local = Paths::ConfigFolder() / "remote_config.json"; fs::exists(local))
            ReadValues(local, reply->values);
        reply->values.try_emplace("adventure_config", AdventureSeason(Clock::UnixSeconds()));
    } catch (const std::exception& error) {
        *reply = {Status::Error, error.what()};
    }
    return reply;
}

void Backend::LogEvent(const std::string& name, const Parameters& parameters) {
    Append("event", name, parameters);
}

void Backend::SetUserProperty(const std::string& name, const std::string& value) {
    Append("property", name, {{"value", value}});
}

std::string Backend::InstallId() {
    return CurrentDevice().UniqueId();
}

void Backend::LogAttribution(const std::string& name, const Parameters& values) {
    Append("attribution", name, values);
}

void Backend::LogAdRevenue(const Parameters& values) {
    Append("attribution", "ad_revenue", values);
}

Backend& CurrentBackend() {
    if (!current)
        current = std::make_unique<Backend>();
    return *current;
}

// After a null, the next CurrentBackend call builds the default again. References taken earlier
// end with the old backend.
void ReplaceBackend(std::unique_ptr<Backend> backend) {
    current = std::move(backend);
}

} // namespace platform
