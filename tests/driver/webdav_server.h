/// A real WebDAV server on the loopback interface, serving a folder of the test's own, for the cloud save to speak to.
/// It is started on a free port and stopped, by its own process id, when the object goes.
#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace test {

class WebDavServer {
public:
    static constexpr char User[] = "keeper";
    static constexpr char Password[] = "tower-bell-42";

    /// With a certificate and its key, it speaks HTTPS.
    explicit WebDavServer(std::filesystem::path folder, std::filesystem::path certificate = {},
                          std::filesystem::path key = {});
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

/// A port that nothing listens on just now.
int FreePort();
/// Whether something takes connections on the port, within a few seconds.
bool WaitForPort(int port);

} // namespace test
