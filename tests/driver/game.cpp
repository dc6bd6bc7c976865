#include "driver/game.h"

#include "app/start_up.h"
#include "core/data/res_loader.h"
#include "core/player/setting_service.h"
#include "core/text/localization.h"
#include "driver/player.h"
#include "driver/webdav_server.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "meta/adventure/adventure_config.h"
#include "meta/campaign/world_map_collection.h"
#include "platform/clock.h"
#include "platform/cloud_storage.h"
#include "platform/preferences.h"
#include "platform/secret_store.h"
#include "platform/settings.h"
#include "tutorial/player_tutorial.h"
#include "tutorial/tutorial_container.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/ranges.h>

namespace test::Game {
namespace {

using engine::Object;
using engine::Ref;

void ThrowFaults() {
    if (const auto faults = engine::Log::TakeFaults(); !faults.empty())
        throw PlayError(fmt::format("the game logged a fault: {}", fmt::join(faults, "; ")));
}

int FramesIn(float seconds) {
    return engine::RoundToInt(seconds * engine::Time::FramesPerSecond);
}

void ChooseLanguage(std::string_view culture) {
    std::vector<std::string_view> cultures;
    for (const int language : duskhold::Locale::SupportLanguages())
        if (cultures.emplace_back(duskhold::Locale::GetCultureInfoByLanguage(language)) == culture)
            return duskhold::SettingService::SetLanguage(language);
    throw PlayError(fmt::format("the languages are {}", fmt::join(cultures, ", ")));
}

void Collect(const Object& parent, std::string_view path, std::vector<Ref<Object>>& found) {
    const size_t slash = path.find('/');
    for (Object* child : parent.Children()) {
        if (!child->IsActive())
            continue;
        const bool matches = child->GetName() == path.substr(0, slash);
        if (matches && slash == std::string_view::npos)
            found.emplace_back(child);
        Collect(*child, matches && slash != std::string_view::npos ? path.substr(slash + 1) : path, found);
    }
}

void CollectNames(const Object& parent, std::string_view prefix, std::set<std::string>& names) {
    for (Object* child : parent.Children())
        if (child->IsActive()) {
            if (child->GetName().starts_with(prefix))
                names.insert(child->GetName());
            CollectNames(*child, prefix, names);
        }
}

} // namespace

namespace {

/// A play-test never reaches the desktop's store of secrets. Without DUSKHOLD_TEST_SECRETS it keeps nothing, as a
/// computer without a desktop; with it, the secrets lie in that file, for play-tests that restart.
class FileSecrets final : public platform::SecretStore {
public:
    explicit FileSecrets(std::filesystem::path file) : file(std::move(file)) {}

    bool Keep(const std::string& server, const std::string& user, const std::string& secret) override {
        if (file.empty())
            return false;
        std::ofstream(file) << server << '\n' << user << '\n' << secret << '\n';
        return true;
    }
    std::optional<std::string> Find(const std::string& server, const std::string& user) override {
        std::ifstream stream(file);
        std::string keptServer, keptUser, secret;
        if (std::getline(stream, keptServer) && std::getline(stream, keptUser) && std::getline(stream, secret) &&
            keptServer == server && keptUser == user)
            return secret;
        return std::nullopt;
    }
    void Forget(const std::string&, const std::string&) override {
        std::error_code error;
        std::filesystem::remove(file, error);
    }

private:
    std::filesystem::path file;
};

} // namespace

void Boot(const BootOptions& options) {
    const char* secrets = std::getenv("DUSKHOLD_TEST_SECRETS");
    platform::ReplaceSecretStore(std::make_unique<FileSecrets>(secrets ? secrets : ""));
    platform::Clock::UseVirtual(options.clock);
    platform::Window::UseOffscreen(options.size);
    engine::SeedRandom(options.seed);
    duskhold::StartGame();
    SetStoryChance(options.storyChance);
    if (!options.language.empty())
        ChooseLanguage(options.language);
    ThrowFaults();
}

void SetStoryChance(float chance) {
    using namespace duskhold;
    // As the tables are read, or at once where they have been: the game reads them after its first picture.
    ResLoader::Adjust<WorldMapCollection>([chance](WorldMapCollection& table) {
        for (WorldMapConfig& level : table.dataGroups)
            level.rateShowNpc = chance;
    });
    // The adventure's battles have levels of their own.
    ResLoader::Adjust<AdventureModeCollection>([chance](AdventureModeCollection& table) {
        for (AdventureConfig& level : table.dataGroups)
            level.rateShowNpc = chance;
    });
}

void BootToHome(const BootOptions& options) {
    Boot(options);
    SkipTutorials();
    Until("screen_main_menu");
    Player::WaitUntilReady();
}

void SkipTutorials() {
    auto& record = duskhold::DataPlayer::GetModule<duskhold::PlayerTutorial>();
    record.PassAll();
    record.Save();
    duskhold::TutorialContainer::SetCompleteAllTut();
}

void ShutDown() {
    const bool saved = engine::Application::ShutDown();
    ThrowFaults();
    if (!saved)
        throw PlayError("the progress could not be saved");
}

void EndProcess() {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(platform::CurrentSettings().cloudTimeOut);
    while (platform::CloudStorageBusy() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    StopRunServers();
}

void Step(int frames) {
    for (int frame = 0; frame < frames && !engine::Application::IsQuitting(); ++frame) {
        // While the cloud storage is at work, the virtual clock keeps to real time, as the server does.
        if (platform::CloudStorageBusy())
            std::this_thread::sleep_for(std::chrono::microseconds(8333));
        engine::Application::Step();
        // Frames here run far faster than a player's, so the store's writer is let catch up after each, as it does
        // within a frame's time in play; what a test reads of the disk and of the save banner is then the same
        // every run.
        platform::Preferences::WaitForDisk();
        ThrowFaults();
    }
}

void Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool StepUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        Step();
    }
    return true;
}

std::vector<Ref<Object>> FindAll(std::string_view name) {
    const size_t colon = name.rfind(':');
    std::vector<Ref<Object>> found;
    Collect(engine::Scene::Root(), name.substr(0, colon), found);
    if (colon == std::string_view::npos)
        return found;
    const size_t index = std::stoul(std::string(name.substr(colon + 1))) - 1;
    return index < found.size() ? std::vector{found[index]} : std::vector<Ref<Object>>();
}

bool IsPresent(std::string_view name) {
    return !FindAll(name).empty();
}

std::set<std::string> NamesPresent(std::string_view prefix) {
    std::set<std::string> names;
    CollectNames(engine::Scene::Root(), prefix, names);
    return names;
}

void Until(std::string_view name, float seconds) {
    if (!StepUntil([&] { return IsPresent(name); }, seconds))
        throw PlayError(fmt::format("{} did not appear within {} s", name, seconds));
}

} // namespace test::Game
