/*
 * Forks a child that boots the game, runs the callback and sends its text back through a pipe; the
 * saves stay on disk for the next visit. The parent reads to the end before it waits, as a long
 * answer could fill the pipe and block the child.
 */
#include "support/visits.h"

#include "driver/game.h"
#include "platform/paths.h"
#include "support/scratch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace test {

std::string Visit(std::int64_t clock, const std::function<std::string()>& visit) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string answer;
        try {
            setenv("TZ", "UTC", 1);
            tzset();
            platform::Paths::UseDataFolder(ScratchFolder() / "data");
            Game::Boot({.clock = clock});
            answer = visit();
            Game::ShutDown();
        } catch (const std::exception& error) {
            answer = std::string("error: ") + error.what();
        }
        [[maybe_unused]] const auto written = write(pipeEnds[1], answer.data(), answer.size());
        // Skips the exit handlers inherited from the parent.
        _exit(0);
    }
    // While the parent held this end open, its read would never come to an end.
    close(pipeEnds[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t read; (read = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(read));
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return answer;
}

} // namespace test
