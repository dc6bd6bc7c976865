/// A real WebDAV server on the loopback interface, serving a folder of the test's own, for the cloud save to speak to.
/// It is started on a free port and stopped, by its own process id, when the object goes. Two makes serve, which
/// answer some requests each in its own way.
#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace test {

class WebDavServer {
public:
    static constexpr char User[] = "keeper";
    static constexpr char Password[] = "tower-bell-42";

    enum class Make {
        /// `rclone serve webdav`
        Rclone,
        /// lighttpd with its WebDAV module, set up in a file beside the folder
        Lighttpd,
    };

    /// With a certificate and its key, it speaks HTTPS (rclone only).
    explicit WebDavServer(std::filesystem::path folder, std::filesystem::path certificate = {},
                          std::filesystem::path key = {}, Make make = Make::Rclone);
    WebDavServer(Make make, std::filesystem::path folder) : WebDavServer(std::move(folder), {}, {}, make) {}
    ~WebDavServer();
    WebDavServer(const WebDavServer&) = delete;
    WebDavServer& operator=(const WebDavServer&) = delete;

    /// Stops it now, by its process id.
    void Stop();

    /// "http://127.0.0.1:PORT/", or https.
    std::string Url() const;
    int Port() const { return port; }
    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
    bool secure = false;
    int port = 0;
    pid_t process = -1;
};

/// The server of the run's own that the play-test command `cloud-sign-in` starts on first use; it stops with the
/// process or at `StopRunServers`.
WebDavServer& RunServer();
void StopRunServers();

/// Stands between the game and a server on the loopback interface, to break it as a slow or a failing server would.
class FaultyProxy {
public:
    explicit FaultyProxy(int serverPort);
    ~FaultyProxy();
    FaultyProxy(const FaultyProxy&) = delete;
    FaultyProxy& operator=(const FaultyProxy&) = delete;

    /// "http://127.0.0.1:PORT/"
    std::string Url() const;

    /// Seconds for which each PUT is held back, whole, before it goes on to the server, whether or not the game still
    /// waits for it: as a server that finishes writing after the game gave up.
    std::atomic<double> putDelay = 0;
    /// While set, every request is answered with this status, and nothing reaches the server; where `answers` is not
    /// negative, only that many requests more.
    std::atomic<int> answer = 0;
    std::atomic<int> answers = -1;

private:
    void Accept(std::stop_token stop);
    void Serve(int client, std::stop_token stop);

    int serverPort;
    int port = 0;
    int listener = -1;
    std::mutex mutex;
    std::vector<std::jthread> connections;
    std::jthread acceptor;
};

/// A port that nothing listens on just now.
int FreePort();
/// Whether something takes connections on the port, within a few seconds.
bool WaitForPort(int port);

} // namespace test
