/*
 * Reads the command line, settles which folder holds the progress, and then runs the game or the
 * map editor until the application ends. The data folder is chosen before Play, because Play opens
 * the preferences and the window. Errors thrown on the way, up to a failed save at the end, meet
 * in one handler that prints them, shows them to the player and returns 1.
 */
#include "app/start_up.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "platform/large_pages.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/window.h"

#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

/// The map editor's run, when one is asked for.
struct EditorRun {
    // Kept apart from the map's name because --editor may come without a value: asked is then true
    // and map empty, which opens a new map called map_new.
    bool asked = false;
    std::string map;
};

void Play(const EditorRun& editor) {
    // Whatever can stop the game is tried before a window appears.
    const bool fullScreen = platform::CurrentSettings().fullScreen;
    platform::Paths::ShippedData();
    // Must come before the window, whose mode is read from these preferences.
    platform::Preferences::Open();
    // The choice made in the game wins over the settings file.
    platform::Window::Open(platform::Preferences::GetInt(platform::Window::FullScreenKey, fullScreen ? 1 : 0) == 1);

    engine::SeedRandom(std::random_device()());
    if (!editor.asked)
        duskhold::StartGame();
    else if (const std::string problem = duskhold::StartEditor(editor.map); !problem.empty())
        throw std::runtime_error(problem);
    engine::Application::Run();
    if (!engine::Application::ShutDown())
        throw std::runtime_error("The latest progress could not be saved: " + platform::Preferences::WriteError());
}

} // namespace

int main(int argc, char** argv) {
    platform::LargePages::ForTheHeap(argv);
    std::string dataFolder;
    bool verbose = false;
    CLI::App commandLine("Duskhold: build by day, hold the castle by night.", "duskhold");
    commandLine.set_version_flag("--version", "Duskhold " DUSKHOLD_VERSION, "Print the version and exit");
    commandLine.add_option("--data-dir", dataFolder, "Keep progress and settings in this folder")->type_name("DIR");
    commandLine.add_flag("--verbose", verbose, "Print the game's log");
    EditorRun editor;
    commandLine
        .add_option("--editor", editor.map,
                    "Open the map editor on a shipped map (map_101001), a map file, or a new map of that name")
        ->type_name("[STAGE_MAP]")
        ->expected(0, 1);
    // The macro returns from main by itself on a bad option, --help or --version, so nothing below
    // it runs then.
    CLI11_PARSE(commandLine, argc, argv);
    editor.asked = commandLine.count("--editor") > 0;

    try {
        engine::Log::SetVerbose(verbose);
        // A folder named by the player wins even in an editor run; the editor's own subfolder is
        // used when none was given.
        if (!dataFolder.empty())
            platform::Paths::UseDataFolder(dataFolder);
        else if (editor.asked)
            // The play-test's results are recorded as a battle's are: they go to progress of the editor's own.
            platform::Paths::UseDataFolder(platform::Paths::DataFolder() / "map_editor");
        Play(editor);
    } catch (const std::exception& error) {
        fmt::print(stderr, "duskhold: {}\n", error.what());
        platform::Window::ShowFatalError(error.what());
        return 1;
    }
}
