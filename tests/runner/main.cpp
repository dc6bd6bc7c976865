// The play-test runner: boots the real game without a window and plays a script against it.
#include "driver/game.h"
#include "driver/layout_check.h"
#include "driver/player.h"
#include "driver/script.h"
#include "engine/base/log.h"
#include "platform/clock.h"
#include "platform/paths.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

// What the command line asked for. `Play` completes it, and `RestartAt` turns it back into a
// command line, so an option that must outlast a restart has to be added there too.
struct Run {
    std::string script;
    // Empty until `Play` makes a temporary folder, unless one was given.
    std::string dataFolder;
    // Kept as text so that a restart can pass it on; `Play` parses it into `boot.size`.
    std::string size = "1280x720";
    test::BootOptions boot;
    bool verbose = false;
    // Whether `main` deletes the data folder at the end. It is handed on at a restart, so that the
    // last process does it.
    bool temporaryData = false;
    // 1 stands for a fresh start; only then does the script's time of day set the clock.
    int firstLine = 1;
    bool tidy = false;
};

std::string CommandList() {
    std::string list =
        "Commands (a NAME is an object, a window's key or a scene; a/b is a b under a; b:2 is the second b):\n";
    for (const test::Command& command : test::Commands()) {
        // A command without arguments still gets the blank after its name. A usage of 27
        // characters leaves one space before the help in column 28; one of 28 would touch it.
        const std::string usage = fmt::format("{} {}", command.name, command.arguments);
        // A long usage takes a line of its own, its help under it in the column.
        if (usage.size() < 28)
            list += fmt::format("  {:28}{}\n", usage, command.help);
        else
            list += fmt::format("  {}\n  {:28}{}\n", usage, "", command.help);
    }
    return list;
}

std::string TemporaryFolder() {
    // `mkdtemp` writes the name it chose over the six X's, so the string has to be one that can be
    // changed.
    std::string folder = std::filesystem::temp_directory_path() / "duskhold-play-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return folder;
}

/// Replaces this process with one that goes on from `line`. The language is left to what the game has saved.
[[noreturn]] void RestartAt(int line, const Run& run) {
    // The seed goes up by one at each restart, so the next process does not draw the same random
    // numbers again: seed 7 is 9 after two. The clock goes on from the game's present time, and
    // the count of untidy shots is carried over.
    std::vector<std::string> words{"duskhold_playtest",
                                   run.script,
                                   "--data-dir=" + run.dataFolder,
                                   "--size=" + run.size,
                                   fmt::format("--seed={}", run.boot.seed + 1),
                                   fmt::format("--clock={}", platform::Clock::UnixSeconds()),
                                   fmt::format("--first-line={}", line),
                                   fmt::format("--temporary-data={}", run.temporaryData),
                                   fmt::format("--verbose={}", run.verbose),
                                   fmt::format("--tidy={}", run.tidy),
                                   fmt::format("--untidy-shots={}", test::Layout::UntidyShots())};
    // These point into `words`, which must not change from here on. `execv` finds the end of the
    // list by the null pointer.
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    // Text still in the buffer would vanish with the process image.
    std::fflush(stdout);
    // Runs this same executable again and returns only if that fails; the exception then reaches
    // `main`, which still cleans up.
    execv("/proc/self/exe", pointers.data());
    throw std::runtime_error("cannot start a new process");
}

// Sets up the folder, the log and the clock before the boot, then plays the script to its end, to
// a restart or to a failure.
void Play(Run& run) {
    // Both numbers must be read: "1024" alone gives one and is refused.
    if (std::sscanf(run.size.c_str(), "%dx%d", &run.boot.size.width, &run.boot.size.height) != 2)
        throw std::runtime_error("a size is written as 1024x768");
    if (run.dataFolder.empty()) {
        run.dataFolder = TemporaryFolder();
        run.temporaryData = true;
    }
    std::ostringstream text;
    text << std::ifstream(run.script).rdbuf();

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetVerbose(run.verbose);
    platform::Paths::UseDataFolder(run.dataFolder);
    // A script that needs a time of day, such as one that must not run over midnight, starts the game at it.
    if (run.firstLine == 1)
        if (const auto start = test::StartingTimeOfDay(text.str(), run.boot.clock))
            std::tie(run.boot.clock, run.firstLine) = *start;
    test::Layout::CheckShots(run.tidy);
    test::Game::Boot(run.boot);
    try {
        // A script that restarts the game leaves by throwing `Restart`, with the line to go on
        // from.
        test::RunScript(text.str(), run.script, run.firstLine);
    } catch (const test::Restart& restart) {
        // The game is shut down first, as the next process has only the disk and its arguments to
        // go on from.
        test::Game::ShutDown();
        test::Game::EndProcess();
        RestartAt(restart.nextLine, run);
    } catch (const test::PlayError& error) {
        // Adds what the player sees to the message, while the game is still up to be looked at.
        throw test::PlayError(fmt::format("{}\n{}", error.what(), test::Player::Look()));
    }
    test::Game::ShutDown();
    // Checked only after the whole script, so that one untidy shot does not hide the later ones.
    if (const int untidy = test::Layout::UntidyShots())
        throw test::PlayError(fmt::format("{} {} untidy", untidy, untidy == 1 ? "shot is" : "shots are"));
}

} // namespace

int main(int argc, char** argv) {
    Run run;
    CLI::App commandLine("Plays a script against the real game, without a window.", "./dev playtest");
    commandLine.footer(CommandList());
    commandLine.add_option("script", run.script, "A command a line")->required()->check(CLI::ExistingFile);
    commandLine.add_option("--seed", run.boot.seed, "The same seed plays the same game");
    commandLine.add_option("--data-dir", run.dataFolder, "Play on this progress and keep it; otherwise start afresh");
    commandLine.add_option("--language", run.boot.language, "A culture, such as th or zh-CN");
    commandLine.add_option("--size", run.size, "The window, such as 1024x768");
    commandLine.add_option("--clock", run.boot.clock, "The wall clock at the start, in Unix seconds");
    commandLine.add_flag("--verbose", run.verbose, "Print the game's log");
    commandLine.add_flag("--tidy", run.tidy,
                         "Look over the layout at every shot as the tidy command does, and fail at the end if a shot "
                         "was untidy");
    // An empty group hides an option from the help. The hidden ones are for `RestartAt` to pass
    // on.
    commandLine.add_option("--first-line", run.firstLine)->group("");
    int untidyShots = 0;
    commandLine.add_option("--untidy-shots", untidyShots)->group("");
    commandLine.add_flag("--temporary-data", run.temporaryData)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    // Goes on from the count before a restart: two untidy shots then and one now fail the run as
    // three.
    test::Layout::SetUntidyShots(untidyShots);
    int result = 0;
    try {
        Play(run);
    } catch (const std::exception& error) {
        // Keeps the script's output ahead of the error when both streams go to the same place.
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", error.what());
        result = 1;
    }
    // Also reached after a failure. A process that restarted never gets here, so the folder
    // survives for its successor.
    if (run.temporaryData)
        std::filesystem::remove_all(run.dataFolder);
    return result;
}
