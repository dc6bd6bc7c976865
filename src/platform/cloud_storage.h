/// The player's own storage for the cloud save: a folder on a WebDAV server, as personal cloud servers and many storage
/// boxes offer, reached over HTTPS with the server's certificate checked. Plain HTTP goes only to this computer's own
/// loopback address.
///
/// Requests are carried out one after the other, off the frame loop, in the order they were made, so that an older
/// upload never lands after a newer one. Each answers a reply to poll once a frame. The game waits, when it ends, for
/// what is still queued, up to five seconds or the time-out where that is shorter: a hung server never holds it open.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Where the files are, and who may reach them. The password is never written anywhere by this layer.
struct CloudAccount {
    /// The address of the folder that the server gives the user, such as "https://example.org/dav/files/alice/".
    std::string server;
    std::string user;
    std::string password;
};

struct CloudReply {
    enum class Status {
        Pending,
        Success,
        /// The file is not there: the one answer that says nothing else went wrong.
        NotFound,
        /// The server does not take the user name and password.
        Refused,
        /// The server's certificate is not one this computer trusts.
        Untrusted,
        /// No answer: the address does not resolve, nothing listens there, or the network is down.
        Unreachable,
        /// The server took longer than the time-out allows.
        TimedOut,
        /// The server answered with an error of its own.
        ServerError,
        /// The server has no room left for the file.
        Full,
        /// Anything else, such as a file larger than allowed.
        Failed,
        /// Nothing was uploaded: the file is no longer the one the upload was to replace, as when another computer
        /// wrote it since this one last saw it. Of a move: nothing moved, for a file has the new name already.
        Changed,
    };

    Status Poll() const { return status.load(std::memory_order_acquire); }

    /// Once it is no longer pending: the file's bytes of a download, or what went wrong, without any secret.
    std::vector<std::uint8_t> bytes;
    std::string detail;
    /// The file's version as the server tells it (its entity tag, or else its time of change): as a download found
    /// it, as an upload left it, or as an upload that was `Changed` found it. Empty for no file; none where the server
    /// did not say.
    std::optional<std::string> version;

    /// Only the transfer sets it.
    void Finish(Status result) { status.store(result, std::memory_order_release); }

private:
    std::atomic<Status> status = Status::Pending;
};

class CloudStorage {
public:
    /// A path is a list of folder names and the file's name, each sent escaped.
    using Path = std::vector<std::string>;

    virtual ~CloudStorage() = default;

    /// Whether the server takes the account: it must answer for its folder.
    virtual std::shared_ptr<const CloudReply> CheckAccount(const CloudAccount& account);
    /// A file larger than `maxBytes` is a failure. The file's version is looked at before its bytes are read, so that a
    /// file written meanwhile is never taken for the version before it.
    virtual std::shared_ptr<const CloudReply> Download(const CloudAccount& account, Path path, std::size_t maxBytes);
    /// Replaces the file whole or not at all: the bytes go to a file of their own beside it, which then takes its
    /// place. Missing folders are made. Once it has succeeded, what this computer's earlier uploads of the file left
    /// beside it (a server may finish writing after the game gave up) is deleted.
    ///
    /// With an `expected` version (empty for no file), the file is replaced only while it is still that version, or
    /// the one that this computer's own uploads made of it since: else nothing is replaced and the reply is
    /// `Changed`. Just before the file is replaced its version is looked at afresh, and where there is to be no file
    /// the replacing goes as a move that never overwrites, which every server honours. None replaces whatever is there.
    virtual std::shared_ptr<const CloudReply> Upload(const CloudAccount& account, Path path,
                                                     std::vector<std::uint8_t> bytes,
                                                     std::optional<std::string> expected = std::nullopt);
    /// Gives a file another name, never over a file that is there already: that is `Changed`, and both stay.
    virtual std::shared_ptr<const CloudReply> Move(const CloudAccount& account, Path from, Path to);
};

/// Why the game would not speak to a server at this address, as a key of the "common" texts, or empty when it would:
/// an https address, or http to a loopback address, with no user or password in it.
std::string RefusedServer(std::string_view server);
/// The host of an address, such as "example.org"; empty when it has none.
std::string ServerHost(std::string_view server);

/// Whether a request is queued or under way, so that a test on a virtual clock can keep pace with the server.
bool CloudStorageBusy();

/// When closing the game stops waiting for uploads still under way: a few seconds after the first wait of the closing
/// began, or sooner where the time-out is shorter, so that a hung server never holds the game open.
std::chrono::steady_clock::time_point ClosingDeadline();

CloudStorage& CurrentCloudStorage();
void ReplaceCloudStorage(std::unique_ptr<CloudStorage> storage);

} // namespace platform
