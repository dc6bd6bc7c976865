// Services keep their state in statics, so every test case runs in a forked process with a scratch folder of its
// own. Only failures are printed. A filter that selects a single case runs it in this process, for the debugger.
#include "engine/data/assets.h"
#include "platform/paths.h"
#include "support/scratch.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Fifteen minutes for a case, after which `alarm` ends its process and it counts as failed.
constexpr unsigned timeLimitSeconds = 900;
constexpr double worthMentioningSeconds = 3;

// Set by `RunCase`. Each forked case changes only its own copy.
fs::path scratchFolder;

// Patterns are separated by colons, as in "Clock.*:Window.*". An empty list matches nothing, so a
// filter with no unwanted part excludes no case.
bool MatchesAny(const std::string& patterns, const std::string& name) {
    std::istringstream list(patterns);
    for (std::string pattern; std::getline(list, pattern, ':');)
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            return true;
    return false;
}

// Splits the filter at its first minus: "Window.*-Window.Escape*" wants the first pattern without
// the second. A filter that begins with the minus wants everything else.
std::vector<std::string> SelectedCases() {
    const std::string filter = GTEST_FLAG_GET(filter);
    const size_t minus = filter.find('-');
    const std::string wanted = minus == 0 ? "*" : filter.substr(0, minus);
    const std::string unwanted = minus == std::string::npos ? "" : filter.substr(minus + 1);

    std::vector<std::string> cases;
    const auto& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const auto& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name());
            if (MatchesAny(wanted, name) && !MatchesAny(unwanted, name))
                cases.push_back(std::move(name));
        }
    }
    return cases;
}

// Runs one case in the calling process. The environment and the asset root are set before the case
// starts, so that the services find the scratch folder and need neither display nor sound card.
int RunCase(const std::string& name, const fs::path& folder) {
    scratchFolder = folder;
    fs::create_directories(folder);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Assets::SetRoot(platform::Paths::ShippedData());
    GTEST_FLAG_SET(filter, name);
    return RUN_ALL_TESTS();
}

size_t JobCount() {
    const char* jobs = std::getenv("DUSKHOLD_JOBS");
    // At least one, since `atoi` gives 0 for text that is no number and `hardware_concurrency` may
    // give 0 when it does not know.
    return std::max(1, jobs ? std::atoi(jobs) : static_cast<int>(std::thread::hardware_concurrency()));
}

// A case's index names its log and its folder under `root`, so cases running side by side share
// neither.
int RunForked(const std::vector<std::string>& cases, const fs::path& root) {
    struct Running {
        size_t index;
        Clock::time_point start;
    };
    const auto outputOf = [&](size_t index) { return root / fmt::format("{}.log", index); };
    std::map<pid_t, Running> running;
    std::vector<std::string> failed;

    // Starts cases while there is room, then waits for one to end. Three cases with two jobs go:
    // start, start, wait, start, wait, wait.
    for (size_t next = 0; next < cases.size() || !running.empty();) {
        if (next < cases.size() && running.size() < JobCount()) {
            // The child would inherit unflushed text and print it a second time.
            std::fflush(stdout);
            const pid_t child = fork();
            if (child < 0) {
                std::perror("fork");
                return 1;
            }
            if (child == 0) {
                const int output = open(outputOf(next).c_str(), O_WRONLY | O_CREAT, 0600);
                dup2(output, STDOUT_FILENO);
                dup2(output, STDERR_FILENO);
                alarm(timeLimitSeconds);
                // The child must end here, or it would go on with the loop and start cases itself.
                // `std::exit` also flushes its output to the log.
                std::exit(RunCase(cases[next], root / std::to_string(next)));
            }
            running[child] = {next++, Clock::now()};
            continue;
        }

        int status = 0;
        // `wait` returns whichever child ends first and fills in `status`; `extract` then takes
        // that child off the map.
        const auto [index, start] = running.extract(wait(&status)).mapped();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Not zero for a failed test and for a death by signal alike; the signal's name is printed
        // after the log.
        if (status != 0) {
            std::ostringstream output;
            output << std::ifstream(outputOf(index)).rdbuf();
            fmt::print("{}{}\n", output.str(), WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
            failed.push_back(cases[index]);
        } else if (seconds > worthMentioningSeconds) {
            fmt::print("{} took {:.1f} s\n", cases[index], seconds);
        }
    }

    for (const auto& name : failed)
        fmt::print("FAILED {}\n", name);
    fmt::print("{} of {} tests passed\n", cases.size() - failed.size(), cases.size());
    return failed.empty() ? 0 : 1;
}

} // namespace

const std::filesystem::path& test::ScratchFolder() {
    return scratchFolder;
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Listing runs no case, so it needs no folder or fork.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const auto cases = SelectedCases();
    if (cases.empty()) {
        fmt::print("No test matches {}\n", GTEST_FLAG_GET(filter));
        return 1;
    }

    std::string root = fs::temp_directory_path() / "duskhold-tests-XXXXXX";
    if (!mkdtemp(root.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    // A single case gets the root itself as its scratch folder.
    const int result = cases.size() == 1 ? RunCase(cases.front(), root) : RunForked(cases, root);
    // With an error code the removal does not throw, so a file that cannot be deleted leaves the
    // result as it is.
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return result;
}
