/*
 * Answers what time it is from a replacement function, the device's clock or the "date" header of
 * a web site. The first two answer within the constructor of `TimeRequest`; a site is asked on a
 * thread of its own, which fills `answer` and then raises `done` for the frame loop to poll. The
 * thread runs `Ask`, which opens libcurl at its first use, makes the transfer and hands the header
 * to `ParseHttpDate`. Failures come back as a status with a text, not as exceptions.
 */
#include "platform/time_source.h"

#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/shared_library.h"

#include <atomic>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

namespace platform {
namespace {

using Status = TimeAnswer::Status;

// Bounds the whole transfer, redirects included.
constexpr long timeOutMilliseconds = 5000;

std::function<TimeAnswer(TimeSite)> replacement;

// Only the headers matter. Claiming the full size keeps libcurl going, since any other count would
// end the transfer as a write error.
size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

// A result other than zero makes libcurl give up, so a request that is destroyed early need not
// wait for the time-out.
int AbortIfStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

/// The transfer library, opened at the first question.
struct Curl {
    // Must stay the first member: members are set up in the order of declaration, and the pointers
    // below are looked up through it.
    SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_easy_init) init = library.Find<decltype(curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_cleanup) cleanup = library.Find<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_setopt) setopt = library.Find<decltype(curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_perform) perform = library.Find<decltype(curl_easy_perform)>("curl_easy_perform");
    decltype(&curl_easy_strerror) strerror = library.Find<decltype(curl_easy_strerror)>("curl_easy_strerror");
    decltype(&curl_easy_getinfo) getinfo = library.Find<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_header) header = library.Find<decltype(curl_easy_header)>("curl_easy_header");

    static const Curl& Get() {
        // Two requests may get here at once on their own threads; a local static is still set up
        // only once.
        static const Curl curl;
        return curl;
    }
};

TimeAnswer Ask(const std::string& address, std::stop_token stop) {
    const Curl& api = Curl::Get();
    if (!api.library.Error().empty())
        return {.status = Status::ConnectionError, .error = api.library.Error()};
    const std::unique_ptr<CURL, void (*)(CURL*)> owner(api.init(), api.cleanup);
    CURL* curl = owner.get();
    if (!curl)
        return {.status = Status::ConnectionError, .error = "cannot start a transfer"};
    api.setopt(curl, CURLOPT_URL, address.c_str());
    api.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.setopt(curl, CURLOPT_MAXREDIRS, 5L);
    api.setopt(curl, CURLOPT_TIMEOUT_MS, timeOutMilliseconds);
    // Keeps libcurl from using signals for its time-outs, which would not do on a thread beside
    // the game's.
    api.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    // Without this the progress function, and with it the stop request, would never be looked at.
    api.setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api.setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortIfStopped);
    api.setopt(curl, CURLOPT_XFERINFODATA, &stop);
    if (const CURLcode result = api.perform(curl); result != CURLE_OK)
        return {.status = Status::ConnectionError, .error = api.strerror(result)};

    long code = 0;
    api.getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    if (code >= 400)
        return {.status = Status::HttpError, .error = fmt::format("HTTP status {}", code)};

    // Index 0 takes the first such header, and -1 the last answer of a chain of redirects, so the
    // date is that of the page finally reached.
    curl_header* date = nullptr;
    if (api.header(curl, "date", 0, CURLH_HEADER, -1, &date) == CURLHE_OK)
        if (const auto seconds = ParseHttpDate(date->value))
            return {.unixSeconds = *seconds};
    return {.status = Status::BadDate, .error = "no readable date header"};
}

} // namespace

// `done` comes before `thread` so that it is destroyed after it: the thread's destructor asks it
// to stop and joins it, and until then the thread may still write `done`.
struct TimeRequest::Transfer {
    std::atomic<bool> done = false;
    std::jthread thread;
};

TimeRequest::TimeRequest(TimeSite site) {
    const auto& sites = CurrentSettings().timeSites;
    // A replacement goes before everything else, even when sites are set.
    if (replacement) {
        answer = replacement(site);
    } else if (sites.empty()) {
        answer.unixSeconds = Clock::UnixSeconds();
    } else {
        transfer = std::make_unique<Transfer>();
        // The thread writes through `this`, which holds because a request can be neither copied
        // nor moved. With a single site in the settings, `front` and `back` are the same, so both
        // questions go to it.
        transfer->thread =
            std::jthread([this, &done = transfer->done,
                          address = site == TimeSite::First ? sites.front() : sites.back()](std::stop_token stop) {
                answer = Ask(address, stop);
                // Raised last: whoever sees it true also sees the finished answer.
                done = true;
            });
    }
}

// Stands here because `Transfer` is incomplete in the header. It stops and joins a running thread
// before `answer` goes, as `transfer` is the later member.
TimeRequest::~TimeRequest() = default;

bool TimeRequest::IsDone() const {
    // Without a transfer the constructor has already answered.
    return !transfer || transfer->done;
}

void ReplaceTimeSource(std::function<TimeAnswer(TimeSite)> source) {
    replacement = std::move(source);
}

std::optional<std::int64_t> ParseHttpDate(std::string_view text) {
    constexpr const char* format = "%a, %d %b %Y %H:%M:%S GMT";
    std::tm fields{};
    std::istringstream reader{std::string(text)};
    // The names of days and months are English whatever locale the game runs in.
    reader.imbue(std::locale::classic());
    if (!(reader >> std::get_time(&fields, format)))
        return std::nullopt;

    // Reading is lenient (30 February, a wrong weekday, trailing text), so the date must print back the same.
    const std::int64_t seconds = timegm(&fields);
    // `timegm` has put the fields in order by now: "Fri, 30 Feb 2024 00:00:00 GMT" prints as "Fri,
    // 01 Mar 2024 00:00:00 GMT", differs from the text and is refused.
    std::ostringstream writer;
    writer.imbue(std::locale::classic());
    writer << std::put_time(&fields, format);
    return writer.str() == text ? std::optional(seconds) : std::nullopt;
}

} // namespace platform
