/*
 * Runs rclone as a WebDAV server in a child process for as long as the object lives. The
 * constructor picks a free port, starts the server on it and returns only once the port answers,
 * so a test can connect at once.
 */
#include "support/webdav_server.h"

#include <arpa/inet.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

namespace test {

int FreePort() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // Closed again so that the server can bind the port.
    close(listener);
    return ntohs(address.sin_port);
}

bool WaitForPort(int port) {
    // 200 tries with 25 ms between them give the server about five seconds.
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const bool open = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        if (open)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

WebDavServer::WebDavServer(std::filesystem::path served) : folder(std::move(served)), port(FreePort()) {
    std::filesystem::create_directories(folder);
    const std::string address = fmt::format("127.0.0.1:{}", port);
    // The config and the log lie beside the served folder, so they do not show up among the files
    // served.
    const std::string config = (folder.parent_path() / "rclone.conf").string();
    const std::string log = (folder.parent_path() / "webdav.log").string();
    process = fork();
    if (process == 0) {
        setenv("RCLONE_CONFIG", config.c_str(), 1);
        freopen(log.c_str(), "a", stdout);
        freopen(log.c_str(), "a", stderr);
        // The tests change files behind its back, so it keeps nothing of them in memory.
        execlp("rclone", "rclone", "serve", "webdav", "--dir-cache-time", "0s", "--addr", address.c_str(), "--user",
               User, "--pass", Password, folder.c_str(), nullptr);
        // Reached only if rclone could not be run. The parent learns of it when `WaitForPort`
        // gives up.
        _exit(127);
    }
    if (process < 0 || !WaitForPort(port))
        throw std::runtime_error("the WebDAV server did not start; is rclone installed? See " + log);
    setenv("no_proxy", "*", 1);
}

WebDavServer::~WebDavServer() {
    if (process > 0) {
        kill(process, SIGTERM);
        // Waits for the server to be gone, so that it neither lingers as a zombie nor touches the
        // folder later.
        waitpid(process, nullptr, 0);
    }
}

std::string WebDavServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", port);
}

} // namespace test
