/*
 * Runs a real WebDAV server as a child process on the loopback interface, and a proxy that can
 * hold back, refuse or relay what is sent to such a server. A `WebDavServer` picks a free port,
 * prepares the arguments and files of the chosen program, spawns it, and is ready for use once its
 * port takes connections. A `FaultyProxy` has one thread that accepts and one more for each
 * connection, which reads a request and then answers it itself or passes it on. Tests steer those
 * threads through atomic fields, and stop tokens end them.
 */
#include "driver/webdav_server.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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
    // Declared before `server`, which is built from it. The server's log and settings go into the
    // parent of the folder it serves, so serving "files" keeps them in here too, and the process
    // id keeps runs at the same time apart.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("duskhold-dav.{}", getpid());
    WebDavServer server{folder / "files"};

    // The members outlive this body, so the server has to be stopped by hand before its files are
    // removed, or it could still write among them. The error code keeps a failed removal from
    // throwing out of a destructor.
    ~RunFolder() {
        server.Stop();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

// A static of the function is made on first use and destroyed when the process exits normally,
// which stops the child as well. Null means that no server runs at present.
std::unique_ptr<RunFolder>& TheRunServer() {
    static std::unique_ptr<RunFolder> server;
    return server;
}

} // namespace

// Starts a new server if there is none, also after `StopRunServers`, which leaves references
// returned earlier dangling.
WebDavServer& RunServer() {
    if (!TheRunServer())
        TheRunServer() = std::make_unique<RunFolder>();
    return TheRunServer()->server;
}

void StopRunServers() {
    TheRunServer().reset();
}

// Binding to port 0 lets the kernel choose, and `getsockname` tells which port it chose. The
// socket is closed again so that the server can bind the same port.
int FreePort() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    close(listener);
    return ntohs(address.sin_port);
}

// Tries 200 times, 25 ms apart, so it gives up after about five seconds. Each attempt takes a new
// socket, because the state of one whose `connect` failed is unspecified.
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

namespace {

/// The settings of a lighttpd of the test's own: no privileges, a free port, the folder, and the one user.
std::filesystem::path WriteLighttpdSettings(const std::filesystem::path& folder, int port) {
    // These files lie beside the served folder, so they do not show up among the served ones. The
    // port in their names keeps servers with the same parent folder apart.
    const std::filesystem::path beside = folder.parent_path();
    const std::filesystem::path users = beside / fmt::format("lighttpd-{}.users", port);
    // The stream is a temporary, so the file is written and closed by the end of the statement,
    // before lighttpd starts and reads it.
    std::ofstream(users) << WebDavServer::User << ':' << WebDavServer::Password << '\n';
    const std::filesystem::path settings = beside / fmt::format("lighttpd-{}.conf", port);
    // The placeholders are numbered because {2}, the parent folder, is used twice. A literal brace
    // added to this text would have to be doubled for fmt.
    std::ofstream(settings) << fmt::format(
        R"(server.modules = ("mod_webdav", "mod_auth", "mod_authn_file")
server.document-root = "{0}"
server.bind = "127.0.0.1"
server.port = {1}
server.errorlog = "{2}/webdav.log"
server.upload-dirs = ("{2}")
webdav.activate = "enable"
webdav.is-readonly = "disable"
auth.backend = "plain"
auth.backend.plain.userfile = "{3}"
auth.require = ("/" => ("method" => "basic", "realm" => "duskhold", "require" => "valid-user"))
)",
        folder.string(), port, beside.string(), users.string());
    return settings;
}

} // namespace

// Returns once the server takes connections, and throws when it cannot be spawned or its port
// stays closed. Whether it speaks HTTPS is decided by the certificate alone.
WebDavServer::WebDavServer(std::filesystem::path served, std::filesystem::path certificate, std::filesystem::path key,
                           Make make)
    : folder(std::move(served)), secure(!certificate.empty()), port(FreePort()) {
    std::filesystem::create_directories(folder);
    const std::string address = fmt::format("127.0.0.1:{}", port);
    const std::string log = (folder.parent_path() / "webdav.log").string();
    // Points rclone at a configuration path of the test's own instead of the user's. The rest of
    // the environment is passed on, as a spawned process gets just what is in this list.
    std::vector<std::string> environment{"RCLONE_CONFIG=" + (folder.parent_path() / "rclone.conf").string()};
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    std::vector<std::string> arguments;
    if (make == Make::Rclone) {
        // The tests change files behind its back, so it keeps nothing of them in memory.
        arguments = {"rclone", "serve",  "webdav", "--dir-cache-time", "0s",     "--addr",
                     address,  "--user", User,     "--pass",           Password, folder.string()};
        // The folder is a positional argument and stays last, so the options go in just before it.
        if (secure)
            arguments.insert(arguments.end() - 1, {"--cert", certificate.string(), "--key", key.string()});
    } else {
        // /usr/sbin is often not in an ordinary user's PATH, so it is looked at first. With -D
        // lighttpd stays in the foreground, so the process id from the spawn remains the server's
        // own and `Stop` can use it.
        const bool system = std::filesystem::exists("/usr/sbin/lighttpd");
        arguments = {system ? "/usr/sbin/lighttpd" : "lighttpd", "-D", "-f",
                     WriteLighttpdSettings(folder, port).string()};
    }
    // Makes the null-terminated list that `argv` and `envp` have to be. It points into the strings
    // of `texts`, which must stay unchanged while it is in use; the lists themselves live until
    // the spawn call has returned.
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: standard error becomes a copy of what standard output is at that moment,
    // so the log must be opened first. Appending keeps what an earlier server wrote to the same
    // log.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int spawned = posix_spawnp(&process, arguments.front().c_str(), &actions, nullptr, pointers(arguments).data(),
                                     pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // The spawn returns an error number, and when it is not 0 the wait for the port is skipped.
    if (spawned != 0 || !WaitForPort(port))
        throw std::runtime_error(
            fmt::format("the WebDAV server did not start; is {} installed? See {}", arguments.front(), log));
    // Keeps clients in this process that heed `no_proxy` from sending loopback requests through a
    // proxy set in the environment.
    setenv("no_proxy", "*", 1);
}

WebDavServer::~WebDavServer() {
    Stop();
}

// May be called repeatedly, as the destructor calls it again after an explicit stop. The check
// matters because `kill` with -1 would signal every process it is allowed to. Waiting reaps the
// child, so the server is gone when this returns.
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

namespace {

/// Waits up to `milliseconds` for the socket to have something to read, or to be closed.
bool Readable(int socket, int milliseconds) {
    // `poll` reports a hangup or an error without being asked, so a closed socket counts as
    // readable and the next read finds the end. A timeout gives 0 and a failure -1, and both
    // answer false.
    pollfd wait{.fd = socket, .events = POLLIN};
    return poll(&wait, 1, milliseconds) > 0;
}

// `send` may take just a part, so the rest is offered again until nothing is left. MSG_NOSIGNAL
// turns a closed peer into a failed call, where SIGPIPE would by default end the whole test
// process.
bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// Reads what there is; false once the other side has closed.
bool ReadSome(int socket, std::string& into) {
    char buffer[16384];
    const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0)
        return false;
    into.append(buffer, static_cast<std::size_t>(got));
    return true;
}

/// The whole of a request: its head, and as much of its body as its length says.
bool WholeRequest(const std::string& bytes) {
    const std::size_t end = bytes.find("\r\n\r\n");
    if (end == std::string::npos)
        return false;
    std::string head = bytes.substr(0, end);
    std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // Field names may be in any case, hence the lowered copy. The search includes the line break
    // before the name, so it matches at the start of a line, and 17 is the length of the text
    // searched for. With the head ending at 50 and a length of 5, the request is whole at 59
    // bytes; without the field, at 54.
    const std::size_t field = head.find("\r\ncontent-length:");
    const std::size_t length = field == std::string::npos ? 0 : std::stoul(head.substr(field + 17));
    return bytes.size() >= end + 4 + length;
}

// The caller has to close the socket it gets; on failure it is closed here and the answer is -1.
int ConnectTo(int port) {
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(server);
        return -1;
    }
    return server;
}

} // namespace

// The thread starts last, when the listener and the port are set, since `Accept` uses the listener
// at once.
FaultyProxy::FaultyProxy(int serverPort) : serverPort(serverPort) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 16) != 0)
        throw std::runtime_error("the proxy cannot listen");
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    acceptor = std::jthread([this](std::stop_token stop) { Accept(stop); });
}

// The acceptor is joined first, so no connection can be added afterwards. All connections are
// asked to stop before `clear` joins them, so they wind down together and not one after another.
// Joining under the lock cannot deadlock, because `Serve` does not take the mutex.
FaultyProxy::~FaultyProxy() {
    acceptor.request_stop();
    acceptor.join();
    const std::lock_guard lock(mutex);
    for (std::jthread& connection : connections)
        connection.request_stop();
    connections.clear();
    close(listener);
}

std::string FaultyProxy::Url() const {
    return fmt::format("http://127.0.0.1:{}/", port);
}

// Waits in slices of 50 ms, so that a request to stop is noticed soon. Finished connections stay
// in the list until the proxy is destroyed.
void FaultyProxy::Accept(std::stop_token stop) {
    while (!stop.stop_requested()) {
        if (!Readable(listener, 50))
            continue;
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0)
            continue;
        const std::lock_guard lock(mutex);
        connections.emplace_back([this, client](std::stop_token own) { Serve(client, own); });
    }
}

// Owns the client's socket and closes it on each way out. A request that is still incomplete after
// ten seconds, or whose sender has closed, goes through the same steps as a whole one.
void FaultyProxy::Serve(int client, std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    std::string request;
    const auto patience = Clock::now() + std::chrono::seconds(10);
    bool open = true;
    while (open && !WholeRequest(request) && !stop.stop_requested() && Clock::now() < patience)
        if (Readable(client, 50))
            open = ReadSome(client, request);
    // Takes one from `answers` if it is positive, in a way that two connections cannot take the
    // same one. `left` keeps the value from before: with 2 set, three requests see 2, 1 and 0, and
    // the third passes through. At -1 nothing is counted and no request passes while a status is
    // set. The count also falls while `answer` is 0.
    int left = answers;
    while (left > 0 && !answers.compare_exchange_weak(left, left - 1)) {
    }
    if (const int status = answer; status != 0 && left != 0) {
        SendAll(client, fmt::format("HTTP/1.1 {} Fault\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status));
        close(client);
        return;
    }
    // The request is already held here, so the delay runs its course even if the client has gone.
    // Short sleeps let a stop cut it off.
    if (request.starts_with("PUT ") && putDelay > 0) {
        const auto until = Clock::now() + std::chrono::duration<double>(putDelay.load());
        while (Clock::now() < until && !stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const int server = ConnectTo(serverPort);
    if (server < 0 || !SendAll(server, request)) {
        close(client);
        if (server >= 0)
            close(server);
        return;
    }
    // Both ways, until either side is done. The server's answer is read whole even where the game has gone, so that
    // it has finished its work when this ends.
    std::string answered;
    for (bool clientOpen = open; !stop.stop_requested();) {
        // `poll` skips a negative descriptor and reports nothing for it, so a client that has gone
        // drops out while the server is still read.
        pollfd both[2] = {{.fd = server, .events = POLLIN}, {.fd = clientOpen ? client : -1, .events = POLLIN}};
        if (poll(both, 2, 50) <= 0)
            continue;
        if (both[0].revents) {
            std::string bytes;
            if (!ReadSome(server, bytes))
                break;
            answered += bytes;
            if (clientOpen && !SendAll(client, bytes))
                clientOpen = false;
            // Without a client, the end of the answer's head is enough to leave. Until then the
            // loop goes on, as the server may still be at work on the request.
            if (!clientOpen && answered.find("\r\n\r\n") != std::string::npos)
                break;
        }
        if (clientOpen && both[1].revents) {
            std::string bytes;
            // Whatever the client sends after its first request goes straight to the server,
            // without another look at `answer` or `putDelay`.
            clientOpen = ReadSome(client, bytes) && SendAll(server, bytes);
            if (!clientOpen && answered.find("\r\n\r\n") != std::string::npos)
                break;
        }
    }
    close(server);
    close(client);
}

} // namespace test
