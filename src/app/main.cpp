#include "app/start_up.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/window.h"

#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

void Play() {
    // Whatever can stop the game is tried before a window appears.
    const bool fullScreen = platform::CurrentSettings().fullScreen;
    platform::Paths::ShippedData();
    platform::Preferences::Open();
    // The choice made in the game wins over the settings file.
    platform::Window::Open(platform::Preferences::GetInt(platform::Window::FullScreenKey, fullScreen ? 1 : 0) == 1);

    engine::SeedRandom(std::random_device()());
    duskhold::StartGame();
    engine::Application::Run();
    if (!engine::Application::ShutDown())
        throw std::runtime_error("The latest progress could not be saved: " + platform::Preferences::WriteError());
}

} // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    bool verbose = false;
    CLI::App commandLine("Duskhold: build by day, hold the castle by night.", "duskhold");
    commandLine.set_version_flag("--version", "Duskhold " DUSKHOLD_VERSION, "Print the version and exit");
    commandLine.add_option("--data-dir", dataFolder, "Keep progress and settings in this folder")->type_name("DIR");
    commandLine.add_flag("--verbose", verbose, "Print the game's log");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        engine::Log::SetVerbose(verbose);
        if (!dataFolder.empty())
            platform::Paths::UseDataFolder(dataFolder);
        Play();
    } catch (const std::exception& error) {
        fmt::print(stderr, "duskhold: {}\n", error.what());
        platform::Window::ShowFatalError(error.what());
        return 1;
    }
}
