#include "driver/webdav_server.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace test {

namespace {

/// The server with a folder of its own, which goes with it.
struct RunFolder {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("duskhold-dav.{}", getpid());
    WebDavServer server{folder / "files"};

    ~RunFolder() {
        server.Stop();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

std::unique_ptr<RunFolder>& TheRunServer() {
    static std::unique_ptr<RunFolder> server;
    return server;
}

} // namespace

WebDavServer& RunServer() {
    if (!TheRunServer())
        TheRunServer() = std::make_unique<RunFolder>();
    return TheRunServer()->server;
}

void StopRunServers() {
    TheRunServer().reset();
}

int FreePort() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    close(listener);
    return ntohs(address.sin_port);
}

bool WaitForPort(int port) {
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

WebDavServer::WebDavServer(std::filesystem::path served, std::filesystem::path certificate, std::filesystem::path key)
    : folder(std::move(served)), secure(!certificate.empty()), port(FreePort()) {
    std::filesystem::create_directories(folder);
    const std::string address = fmt::format("127.0.0.1:{}", port);
    const std::string log = (folder.parent_path() / "webdav.log").string();
    std::vector<std::string> environment{"RCLONE_CONFIG=" + (folder.parent_path() / "rclone.conf").string()};
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    // The tests change files behind its back, so it keeps nothing of them in memory.
    std::vector<std::string> arguments{"rclone", "serve",  "webdav", "--dir-cache-time", "0s",     "--addr",
                                       address,  "--user", User,     "--pass",           Password, folder.string()};
    if (secure)
        arguments.insert(arguments.end() - 1, {"--cert", certificate.string(), "--key", key.string()});
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int spawned =
        posix_spawnp(&process, "rclone", &actions, nullptr, pointers(arguments).data(), pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0 || !WaitForPort(port))
        throw std::runtime_error("the WebDAV server did not start; is rclone installed? See " + log);
    setenv("no_proxy", "*", 1);
}

WebDavServer::~WebDavServer() {
    Stop();
}

void WebDavServer::Stop() {
    if (process > 0) {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }
    process = -1;
}

std::string WebDavServer::Url() const {
    return fmt::format("{}://127.0.0.1:{}/", secure ? "https" : "http", port);
}

} // namespace test
