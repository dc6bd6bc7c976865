#include "platform/cloud_storage.h"

#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "platform/shared_library.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

namespace platform {
namespace {

using Status = CloudReply::Status;
using Bytes = std::vector<std::uint8_t>;

constexpr long connectMilliseconds = 10'000;
/// The longest that closing the game waits for what is still queued, whatever one request may take.
constexpr std::chrono::seconds closingWait{5};
/// The most of a folder's listing that is read, when uploads look for what they left behind.
constexpr std::size_t maxListingBytes = 1'048'576;

std::unique_ptr<CloudStorage> current;
std::atomic<int> inFlight = 0;

/// The transfer library, opened at the first request.
struct Curl {
    SharedLibrary library{"libcurl.so.4"};
    DUSKHOLD_LIBRARY_FUNCTION(curl_global_init);
    DUSKHOLD_LIBRARY_FUNCTION(curl_easy_init);
    DUSKHOLD_LIBRARY_FUNCTION(curl_easy_cleanup);
    DUSKHOLD_LIBRARY_FUNCTION(curl_easy_setopt);
    DUSKHOLD_LIBRARY_FUNCTION(curl_easy_perform);
    DUSKHOLD_LIBRARY_FUNCTION(curl_easy_strerror);
    DUSKHOLD_LIBRARY_FUNCTION(curl_easy_getinfo);
    DUSKHOLD_LIBRARY_FUNCTION(curl_easy_escape);
    DUSKHOLD_LIBRARY_FUNCTION(curl_free);
    DUSKHOLD_LIBRARY_FUNCTION(curl_slist_append);
    DUSKHOLD_LIBRARY_FUNCTION(curl_slist_free_all);
    DUSKHOLD_LIBRARY_FUNCTION(curl_url);
    DUSKHOLD_LIBRARY_FUNCTION(curl_url_cleanup);
    DUSKHOLD_LIBRARY_FUNCTION(curl_url_set);
    DUSKHOLD_LIBRARY_FUNCTION(curl_url_get);

    bool Usable() const { return library.Error().empty(); }

    static const Curl& Get() {
        static const Curl curl;
        return curl;
    }
};

/// The parts of an address that decide whether the game may use it.
struct Address {
    std::string scheme;
    std::string host;
    bool hasUser = false;
};

std::optional<Address> Parse(std::string_view text) {
    const Curl& api = Curl::Get();
    if (!api.Usable())
        return std::nullopt;
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(api.curl_url_(), api.curl_url_cleanup_);
    const std::string copy(text);
    if (!url || api.curl_url_set_(url.get(), CURLUPART_URL, copy.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto part = [&](CURLUPart which) -> std::optional<std::string> {
        char* value = nullptr;
        if (api.curl_url_get_(url.get(), which, &value, 0) != CURLUE_OK)
            return std::nullopt;
        std::string result(value);
        api.curl_free_(value);
        return result;
    };
    const auto scheme = part(CURLUPART_SCHEME);
    const auto host = part(CURLUPART_HOST);
    if (!scheme || !host)
        return std::nullopt;
    return Address{*scheme, *host, part(CURLUPART_USER).has_value() || part(CURLUPART_PASSWORD).has_value()};
}

bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]")
        return true;
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

/// Whether a connection is about to go to this computer itself, whatever name led to the address.
bool IsLoopback(const sockaddr* address) {
    if (address->sa_family == AF_INET)
        return (ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 24) == 127;
    if (address->sa_family == AF_INET6) {
        const in6_addr& six = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return IN6_IS_ADDR_LOOPBACK(&six) || (IN6_IS_ADDR_V4MAPPED(&six) && six.s6_addr[12] == 127);
    }
    return false;
}

/// Plain HTTP opens a socket only to a loopback address: a name such as "localhost" that a host table sends elsewhere
/// gets no connection, and so never the password.
curl_socket_t OpenLoopbackOnly(void*, curlsocktype, curl_sockaddr* address) {
    if (!IsLoopback(&address->addr))
        return CURL_SOCKET_BAD;
    return socket(address->family, address->socktype, address->protocol);
}

std::string WithSlash(std::string text) {
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

/// The requests of a run, one at a time in the order made. At the end of the run what is queued still goes out,
/// within the time-out; a transfer still running then is broken off.
class Queue {
public:
    using Work = std::function<void(std::stop_token)>;

    static Queue& Get() {
        // The libraries and the settings first, so that they outlive the thread. The libraries set themselves up on
        // this thread: what a thread that ends sets up, they would keep after it.
        Crypto::Start();
        if (const Curl& api = Curl::Get(); api.Usable())
            api.curl_global_init_(CURL_GLOBAL_DEFAULT);
        static Queue queue;
        return queue;
    }

    void Add(Work work) {
        const std::lock_guard lock(mutex);
        ++inFlight;
        works.push_back(std::move(work));
        if (!thread.joinable())
            thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
        wake.notify_one();
    }

    ~Queue() {
        std::unique_lock lock(mutex);
        idle.wait_until(lock, ClosingDeadline(), [this] { return works.empty() && !busy; });
        lock.unlock();
        thread.request_stop();
        wake.notify_one();
    }

private:
    void Serve(std::stop_token stop) {
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            wake.wait(lock, stop, [this] { return !works.empty(); });
            if (works.empty())
                continue;
            Work work = std::move(works.front());
            works.pop_front();
            busy = true;
            lock.unlock();
            work(stop);
            --inFlight;
            lock.lock();
            busy = false;
            idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable_any idle;
    std::deque<Work> works;
    bool busy = false;
    std::jthread thread;
};

struct Answer {
    long code = 0;
    /// Empty when the exchange took place, whatever the server answered.
    std::string error;
    /// Why the exchange did not take place, where the transfer library could say.
    CURLcode transfer = CURLE_OK;

    bool Answered(std::initializer_list<long> codes) const {
        return error.empty() && std::find(codes.begin(), codes.end(), code) != codes.end();
    }
};

/// One exchange with the server.
class Exchange {
public:
    Exchange(const CloudAccount& account, std::stop_token stop) : api(Curl::Get()), account(account), stop(stop) {}

    /// The address of a path under the account's folder, each name escaped.
    std::string Url(const CloudStorage::Path& path, std::size_t count) const {
        std::string url = WithSlash(account.server);
        for (std::size_t i = 0; i < count && i < path.size(); ++i) {
            char* escaped = api.curl_easy_escape_(nullptr, path[i].data(), static_cast<int>(path[i].size()));
            url += escaped ? escaped : "";
            api.curl_free_(escaped);
            if (i + 1 < count)
                url += '/';
        }
        return url;
    }

    Answer Send(const std::string& method, const std::string& url, std::vector<std::string> headers = {},
                const Bytes* body = nullptr, Bytes* received = nullptr, std::size_t maxBytes = 0) {
        if (!api.Usable())
            return {.error = api.library.Error()};
        if (const std::string refused = RefusedServer(account.server); !refused.empty())
            return {.error = "the game does not speak to that address"};
        const std::unique_ptr<CURL, void (*)(CURL*)> owner(api.curl_easy_init_(), api.curl_easy_cleanup_);
        CURL* curl = owner.get();
        if (!curl)
            return {.error = "cannot start a transfer"};
        // A body goes at once: waiting for the server's leave first costs a second where a server does not give it.
        if (body)
            headers.push_back("Expect:");
        curl_slist* list = nullptr;
        for (const std::string& header : headers)
            list = api.curl_slist_append_(list, header.c_str());
        const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerOwner(list, api.curl_slist_free_all_);

        Sink sink{received, maxBytes, api, curl};
        Source source{body, 0};
        const long seconds = CurrentSettings().cloudTimeOut;
        const bool secure = url.starts_with("https:");
        api.curl_easy_setopt_(curl, CURLOPT_URL, url.c_str());
        api.curl_easy_setopt_(curl, CURLOPT_PROTOCOLS_STR, secure ? "https" : "http");
        api.curl_easy_setopt_(curl, CURLOPT_FOLLOWLOCATION, 0L);
        api.curl_easy_setopt_(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        api.curl_easy_setopt_(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!secure) {
            api.curl_easy_setopt_(curl, CURLOPT_NOPROXY, "*");
            api.curl_easy_setopt_(curl, CURLOPT_OPENSOCKETFUNCTION, OpenLoopbackOnly);
        }
        api.curl_easy_setopt_(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMilliseconds);
        api.curl_easy_setopt_(curl, CURLOPT_TIMEOUT_MS, seconds * 1000);
        api.curl_easy_setopt_(curl, CURLOPT_NOSIGNAL, 1L);
        api.curl_easy_setopt_(curl, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        api.curl_easy_setopt_(curl, CURLOPT_USERNAME, account.user.c_str());
        api.curl_easy_setopt_(curl, CURLOPT_PASSWORD, account.password.c_str());
        api.curl_easy_setopt_(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
        api.curl_easy_setopt_(curl, CURLOPT_HTTPHEADER, list);
        api.curl_easy_setopt_(curl, CURLOPT_WRITEFUNCTION, Sink::Take);
        api.curl_easy_setopt_(curl, CURLOPT_WRITEDATA, &sink);
        api.curl_easy_setopt_(curl, CURLOPT_NOPROGRESS, 0L);
        api.curl_easy_setopt_(curl, CURLOPT_XFERINFOFUNCTION, AbortIfStopped);
        api.curl_easy_setopt_(curl, CURLOPT_XFERINFODATA, &stop);
        if (body) {
            api.curl_easy_setopt_(curl, CURLOPT_UPLOAD, 1L);
            api.curl_easy_setopt_(curl, CURLOPT_READFUNCTION, Source::Give);
            api.curl_easy_setopt_(curl, CURLOPT_READDATA, &source);
            api.curl_easy_setopt_(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(body->size()));
        } else if (method == "HEAD") {
            api.curl_easy_setopt_(curl, CURLOPT_NOBODY, 1L);
        }

        const CURLcode result = api.curl_easy_perform_(curl);
        if (sink.tooLarge)
            return {.error = fmt::format("the file is larger than {} bytes", maxBytes)};
        if (result != CURLE_OK)
            return {.error = api.curl_easy_strerror_(result), .transfer = result};
        Answer answer;
        api.curl_easy_getinfo_(curl, CURLINFO_RESPONSE_CODE, &answer.code);
        return answer;
    }

private:
    /// Keeps the body of a successful answer only: a server's page about an error is neither a file nor too large.
    struct Sink {
        Bytes* bytes;
        std::size_t maxBytes;
        const Curl& api;
        CURL* curl;
        bool tooLarge = false;

        static size_t Take(char* data, size_t size, size_t count, void* self) {
            auto& sink = *static_cast<Sink*>(self);
            long code = 0;
            sink.api.curl_easy_getinfo_(sink.curl, CURLINFO_RESPONSE_CODE, &code);
            if (!sink.bytes || code < 200 || code > 299)
                return size * count;
            if (sink.bytes->size() + size * count > sink.maxBytes) {
                sink.tooLarge = true;
                return 0;
            }
            sink.bytes->insert(sink.bytes->end(), data, data + size * count);
            return size * count;
        }
    };

    struct Source {
        const Bytes* bytes;
        std::size_t sent;

        static size_t Give(char* buffer, size_t size, size_t count, void* self) {
            auto& source = *static_cast<Source*>(self);
            const std::size_t length = std::min(size * count, source.bytes->size() - source.sent);
            std::copy_n(source.bytes->data() + source.sent, length, buffer);
            source.sent += length;
            return length;
        }
    };

    static int AbortIfStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<std::stop_token*>(stop)->stop_requested();
    }

    const Curl& api;
    const CloudAccount& account;
    std::stop_token stop;
};

/// What a transfer that did not take place says of the server.
Status StatusOf(CURLcode transfer) {
    switch (transfer) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS: return Status::Untrusted;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT: return Status::Unreachable;
    case CURLE_OPERATION_TIMEDOUT: return Status::TimedOut;
    default: return Status::Failed;
    }
}

/// Puts the outcome of an answer other than the hoped-for one into the reply.
void Fail(CloudReply& reply, const Answer& answer, std::string_view what) {
    if (!answer.error.empty()) {
        reply.detail = fmt::format("{}: {}", what, answer.error);
        reply.Finish(StatusOf(answer.transfer));
    } else if (answer.code == 401 || answer.code == 403) {
        reply.detail = fmt::format("{}: the server refused the user name or the password", what);
        reply.Finish(Status::Refused);
    } else if (answer.code == 507) {
        reply.detail = fmt::format("{}: the server has no room left", what);
        reply.Finish(Status::Full);
    } else {
        reply.detail = fmt::format("{}: the server answered {}", what, answer.code);
        reply.Finish(answer.code >= 500 && answer.code < 600 ? Status::ServerError : Status::Failed);
    }
}

/// The start of the names that this computer gives the files an upload of `name` goes to, before each takes the
/// file's place: a dot, the name, a dot, a tag of this computer, and a dash. The tag says nothing of the computer's id.
std::string TemporaryPrefix(const std::string& name) {
    const std::string id = CurrentDevice().UniqueId();
    const auto digest = Crypto::Md5({reinterpret_cast<const std::uint8_t*>(id.data()), id.size()});
    std::string tag;
    for (std::size_t i = 0; digest && i < 6; ++i)
        tag += fmt::format("{:02x}", (*digest)[i]);
    return fmt::format(".{}.{}-", name, tag);
}

constexpr std::string_view temporarySuffix = ".part";
constexpr std::size_t randomDigits = 16;

std::string TemporaryName(const std::string& prefix) {
    static std::mt19937_64 numbers{std::random_device()()};
    return fmt::format("{}{:016x}{}", prefix, numbers(), temporarySuffix);
}

/// Whether a name in the folder is one of this computer's uploads of the file that never took its place, as when the
/// server went on writing after the game had given up.
bool IsLeftover(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + randomDigits + temporarySuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(temporarySuffix))
        return false;
    const std::string_view digits = name.substr(prefix.size(), randomDigits);
    return std::ranges::all_of(digits, [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); });
}

/// The text of a path part that an address holds escaped; `%` not followed by two hexadecimal digits stays as it is.
std::string Unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr == text.data() + i + 3) {
            plain += static_cast<char>(value);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

/// The last names of the entries that a folder's listing holds: the text of each `href` element, of any prefix, taken
/// to its last path part.
std::vector<std::string> NamesListed(std::string_view listing) {
    std::vector<std::string> names;
    for (std::size_t open = listing.find('<'); open != std::string_view::npos; open = listing.find('<', open + 1)) {
        const std::size_t close = listing.find('>', open);
        if (close == std::string_view::npos)
            break;
        std::string_view tag = listing.substr(open + 1, close - open - 1);
        tag = tag.substr(tag.find(':') == std::string_view::npos ? 0 : tag.find(':') + 1);
        if (tag != "href")
            continue;
        std::string_view address = listing.substr(close + 1, listing.find('<', close) - close - 1);
        while (address.ends_with('/'))
            address.remove_suffix(1);
        names.push_back(Unescaped(address.substr(address.rfind('/') + 1)));
    }
    return names;
}

/// The text of the first element of that name in a server's answer, of any prefix; none where there is no such element.
std::optional<std::string> ElementText(std::string_view answer, std::string_view name) {
    for (std::size_t open = answer.find('<'); open != std::string_view::npos; open = answer.find('<', open + 1)) {
        const std::size_t close = answer.find('>', open);
        if (close == std::string_view::npos)
            break;
        std::string_view tag = answer.substr(open + 1, close - open - 1);
        tag = tag.substr(0, tag.find_first_of(" \t\r\n/"));
        tag = tag.substr(tag.find(':') == std::string_view::npos ? 0 : tag.find(':') + 1);
        if (tag != name || answer[close - 1] == '/')
            continue;
        const std::size_t end = answer.find('<', close);
        if (end == std::string_view::npos)
            break;
        return std::string(answer.substr(close + 1, end - close - 1));
    }
    return std::nullopt;
}

/// The file's version as the server tells it now: its entity tag, or else its time of change; empty where there is
/// no file, and none where the server names neither. A look that fails is in `failed`.
std::optional<std::string> LookAtVersion(Exchange& exchange, const CloudStorage::Path& path, Answer& failed) {
    static const Bytes query = [] {
        const std::string_view text = R"(<?xml version="1.0" encoding="utf-8"?><propfind xmlns="DAV:"><prop>)"
                                      R"(<getetag/><getlastmodified/></prop></propfind>)";
        return Bytes(text.begin(), text.end());
    }();
    Bytes answer;
    failed = exchange.Send("PROPFIND", exchange.Url(path, path.size()), {"Depth: 0", "Content-Type: application/xml"},
                           &query, &answer, maxListingBytes);
    if (failed.Answered({404}))
        return std::string();
    if (!failed.Answered({207}))
        return std::nullopt;
    failed = {};
    const std::string_view text(reinterpret_cast<const char*>(answer.data()), answer.size());
    for (const std::string_view name : {"getetag", "getlastmodified"})
        if (const std::optional<std::string> value = ElementText(text, name); value && !value->empty())
            return fmt::format("{}:{}", name, *value);
    return std::nullopt;
}

/// What this computer's last conditional upload of each file made of it: the version it was sent to replace, and the
/// version it left. Uploads queued one after the other all expect the version seen before the first, and each finds
/// the one its forerunner left. Touched on the queue's thread only.
struct OwnVersions {
    std::string replaced;
    std::string left;
};
std::map<std::string, OwnVersions> ownVersions;

/// Deletes this computer's leftovers beside the file. What cannot be listed or deleted now waits for the next upload.
void SweepLeftovers(Exchange& exchange, const CloudStorage::Path& path, const std::string& prefix) {
    static const Bytes query = [] {
        const std::string_view text =
            R"(<?xml version="1.0" encoding="utf-8"?><propfind xmlns="DAV:"><prop><resourcetype/></prop></propfind>)";
        return Bytes(text.begin(), text.end());
    }();
    Bytes listing;
    const std::string folder = exchange.Url(path, path.size() - 1) + "/";
    const Answer listed = exchange.Send("PROPFIND", folder, {"Depth: 1", "Content-Type: application/xml"}, &query,
                                        &listing, maxListingBytes);
    if (!listed.Answered({207}))
        return;
    CloudStorage::Path leftover = path;
    for (const std::string& name : NamesListed({reinterpret_cast<const char*>(listing.data()), listing.size()})) {
        if (!IsLeftover(name, prefix))
            continue;
        leftover.back() = name;
        exchange.Send("DELETE", exchange.Url(leftover, leftover.size()));
    }
}

void CarryOutUpload(CloudReply& reply, Exchange& exchange, CloudStorage::Path path, const Bytes& bytes,
                    const std::string& prefix, const std::optional<std::string>& expected) {
    CloudStorage::Path temporary = path;
    temporary.back() = TemporaryName(prefix);
    const std::string part = exchange.Url(temporary, temporary.size());

    // Servers answer a file in a missing folder each in its own way (404, 409, even 500), so any refusal has the
    // folders made, and the file sent again. Each folder on the way is made in turn; one that is there already
    // answers 405, or on some servers 201.
    Answer put = exchange.Send("PUT", part, {}, &bytes);
    if (put.error.empty() && !put.Answered({200, 201, 204})) {
        for (std::size_t depth = 1; depth < path.size(); ++depth) {
            const Answer made = exchange.Send("MKCOL", exchange.Url(path, depth) + "/");
            if (!made.Answered({201, 405})) {
                Fail(reply, made, "making a folder");
                return;
            }
        }
        put = exchange.Send("PUT", part, {}, &bytes);
    }
    if (!put.Answered({200, 201, 204})) {
        exchange.Send("DELETE", part);
        Fail(reply, put, "upload");
        return;
    }
    const std::string url = exchange.Url(path, path.size());
    // The condition is looked at after the bytes are there, as close to the replacing as the server lets it be.
    std::string replaced;
    if (expected) {
        Answer failed;
        const std::optional<std::string> now = LookAtVersion(exchange, path, failed);
        if (!now && (!failed.error.empty() || failed.code != 0)) {
            exchange.Send("DELETE", part);
            Fail(reply, failed, "upload");
            return;
        }
        const auto own = ownVersions.find(url);
        const bool ours =
            now && own != ownVersions.end() && own->second.replaced == *expected && own->second.left == *now;
        if (now != expected && !ours) {
            exchange.Send("DELETE", part);
            reply.version = now;
            reply.detail = "upload: the file on the server is no longer the one this computer last saw";
            reply.Finish(Status::Changed);
            return;
        }
        replaced = ours ? own->second.replaced : *expected;
    }
    // Where there is to be no file, the move never overwrites: a file that came meanwhile stays.
    const bool noFile = expected && expected->empty();
    const Answer moved = exchange.Send("MOVE", part, {"Destination: " + url, noFile ? "Overwrite: F" : "Overwrite: T"});
    if (!moved.Answered({201, 204})) {
        exchange.Send("DELETE", part);
        if (noFile && moved.Answered({412})) {
            reply.detail = "upload: a file came on the server meanwhile";
            reply.Finish(Status::Changed);
        } else
            Fail(reply, moved, "upload");
        return;
    }
    Answer failed;
    reply.version = LookAtVersion(exchange, path, failed);
    if (expected && reply.version)
        ownVersions[url] = {replaced, *reply.version};
    else
        ownVersions.erase(url);
    SweepLeftovers(exchange, path, prefix);
    reply.Finish(Status::Success);
}

std::shared_ptr<const CloudReply> Queued(CloudAccount account, std::function<void(CloudReply&, Exchange&)> carryOut) {
    auto reply = std::make_shared<CloudReply>();
    Queue::Get().Add([reply, account = std::move(account), carryOut = std::move(carryOut)](std::stop_token stop) {
        Exchange exchange(account, stop);
        carryOut(*reply, exchange);
    });
    return reply;
}

} // namespace

std::shared_ptr<const CloudReply> CloudStorage::CheckAccount(const CloudAccount& account) {
    return Queued(account, [](CloudReply& reply, Exchange& exchange) {
        const Answer answer = exchange.Send("PROPFIND", exchange.Url({}, 0), {"Depth: 0"});
        if (answer.Answered({207, 200}))
            reply.Finish(Status::Success);
        else
            Fail(reply, answer, "sign-in");
    });
}

std::shared_ptr<const CloudReply> CloudStorage::Download(const CloudAccount& account, Path path, std::size_t maxBytes) {
    return Queued(account, [path = std::move(path), maxBytes](CloudReply& reply, Exchange& exchange) {
        Answer looked;
        reply.version = LookAtVersion(exchange, path, looked);
        if (!reply.version && (!looked.error.empty() || looked.code != 0)) {
            Fail(reply, looked, "download");
            return;
        }
        const Answer answer =
            exchange.Send("GET", exchange.Url(path, path.size()), {}, nullptr, &reply.bytes, maxBytes);
        if (answer.Answered({200})) {
            reply.Finish(Status::Success);
            return;
        }
        reply.bytes.clear();
        if (answer.Answered({404})) {
            reply.detail = "download: there is no such file on the server";
            reply.Finish(Status::NotFound);
        } else
            Fail(reply, answer, "download");
    });
}

std::shared_ptr<const CloudReply> CloudStorage::Upload(const CloudAccount& account, Path path, Bytes bytes,
                                                       std::optional<std::string> expected) {
    if (path.empty()) {
        auto reply = std::make_shared<CloudReply>();
        reply->detail = "upload: no file named";
        reply->Finish(Status::Failed);
        return reply;
    }
    std::string prefix = TemporaryPrefix(path.back());
    return Queued(account, [path = std::move(path), bytes = std::move(bytes), prefix = std::move(prefix),
                            expected = std::move(expected)](CloudReply& reply, Exchange& exchange) {
        CarryOutUpload(reply, exchange, path, bytes, prefix, expected);
    });
}

std::shared_ptr<const CloudReply> CloudStorage::Move(const CloudAccount& account, Path from, Path to) {
    if (from.empty() || to.empty()) {
        auto reply = std::make_shared<CloudReply>();
        reply->detail = "move: no file named";
        reply->Finish(Status::Failed);
        return reply;
    }
    return Queued(account, [from = std::move(from), to = std::move(to)](CloudReply& reply, Exchange& exchange) {
        const Answer moved = exchange.Send("MOVE", exchange.Url(from, from.size()),
                                           {"Destination: " + exchange.Url(to, to.size()), "Overwrite: F"});
        if (moved.Answered({201, 204}))
            reply.Finish(Status::Success);
        else if (moved.Answered({404}))
            reply.Finish(Status::NotFound);
        else if (moved.Answered({412})) {
            reply.detail = "move: a file has that name already";
            reply.Finish(Status::Changed);
        } else
            Fail(reply, moved, "move");
    });
}

std::string RefusedServer(std::string_view server) {
    const std::optional<Address> address = Parse(server);
    if (!address || address->host.empty())
        return "cloud_bad_address";
    if (address->hasUser)
        return "cloud_address_has_user";
    if (address->scheme == "https" || (address->scheme == "http" && IsLoopback(address->host)))
        return {};
    return "cloud_address_not_https";
}

bool CloudStorageBusy() {
    return inFlight > 0;
}

std::chrono::steady_clock::time_point ClosingDeadline() {
    static const auto deadline =
        std::chrono::steady_clock::now() +
        std::min<std::chrono::seconds>(std::chrono::seconds(CurrentSettings().cloudTimeOut), closingWait);
    return deadline;
}

std::string ServerHost(std::string_view server) {
    const std::optional<Address> address = Parse(server);
    return address ? address->host : std::string();
}

CloudStorage& CurrentCloudStorage() {
    if (!current)
        current = std::make_unique<CloudStorage>();
    return *current;
}

void ReplaceCloudStorage(std::unique_ptr<CloudStorage> storage) {
    current = std::move(storage);
}

} // namespace platform
