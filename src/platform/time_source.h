/// Where the trusted time comes from: the "date" header of the web sites in the settings, or the device's own clock
/// when none is set.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class TimeSite { First, Second };

struct TimeAnswer {
    enum class Status { Success, ConnectionError, HttpError, BadDate };

    Status status = Status::Success;
    std::int64_t unixSeconds = 0;
    std::string error;
};

/// One question to a time site, asked off the frame loop and bounded by a time-out. Poll it once a frame:
///
///     platform::TimeRequest request(TimeSite::First);
///     while (!request.IsDone()) co_await ...;
class TimeRequest {
public:
    explicit TimeRequest(TimeSite site);
    ~TimeRequest();

    bool IsDone() const;

    /// Only once it is done.
    const TimeAnswer& Answer() const { return answer; }

private:
    struct Transfer;

    TimeAnswer answer;
    std::unique_ptr<Transfer> transfer;
};

/// Tests answer for the sites. An empty function brings the real source back.
void ReplaceTimeSource(std::function<TimeAnswer(TimeSite)> source);

/// Reads exactly the form "Mon, 01 Jan 2024 00:00:00 GMT".
std::optional<std::int64_t> ParseHttpDate(std::string_view text);

} // namespace platform
