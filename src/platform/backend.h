/// The game's backend: remote configuration, analytics and attribution.
///
/// As it stands it is local, and nothing leaves the machine. The configuration is `remote_config.json` of the
/// configuration folder over the one that ships with the game, and every report is a line of `analytics.jsonl` in the
/// data folder. Tests override what they want to watch or to break.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// The answer to a request, to be polled once a frame.
struct BackendReply {
    enum class Status { Pending, Success, Error, Throttled, Cancelled };

    Status status = Status::Pending;
    /// What went wrong, or until when requests are throttled.
    std::string detail;
    std::map<std::string, std::string> values;
};

class Backend {
public:
    using Value = std::variant<std::string, std::int64_t, double>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    /// When the reports' file has reached this size it takes the place of `analytics.old.jsonl`.
    static constexpr std::uintmax_t ReportFileBytes = 1 << 20;

    virtual ~Backend() = default;

    virtual std::shared_ptr<const BackendReply> CheckDependencies();
    virtual std::shared_ptr<const BackendReply> FetchRemoteConfig();

    virtual void LogEvent(const std::string& name, const Parameters& parameters);
    virtual void SetUserProperty(const std::string& name, const std::string& value);

    virtual void StartAttribution(const std::string& /*developerKey*/) {}
    virtual std::string InstallId();
    virtual void LogAttribution(const std::string& name, const Parameters& values);
    virtual void LogAdRevenue(const Parameters& values);
};

/// The adventure's season where no configuration sets "adventure_config": cycles of two weeks from Monday
/// 2024-01-01 00:00 UTC. The cycle's number is the event id and its end the season's end; the seed and the five
/// template ids, each from 1 to `AdventureTemplates`, are drawn from the number. The JSON text of the record.
inline constexpr int AdventureTemplates = 3;
inline constexpr std::int64_t AdventureSeasonSeconds = 14 * 86400;
std::string AdventureSeason(std::int64_t unixSeconds);

Backend& CurrentBackend();
void ReplaceBackend(std::unique_ptr<Backend> backend);

} // namespace platform
