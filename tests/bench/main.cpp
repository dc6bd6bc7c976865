// The benchmark: plays scenes of the real game without a window and prints what they cost, as "name value" rows.
// `./dev bench` runs each scene a few times on one core and prints the medians.
#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/units/unit_event_name.h"
#include "battle/core/units/unit_observer.h"
#include "battle/enemies/enemy_service.h"
#include "core/data/paths.h"
#include "core/data/res_loader.h"
#include "core/events/event_name.h"
#include "core/events/events.h"
#include "core/player/data_player.h"
#include "driver/battlefield.h"
#include "driver/bot.h"
#include "driver/game.h"
#include "engine/base/random.h"
#include "engine/data/assets.h"
#include "engine/data/json.h"
#include "engine/draw/renderer.h"
#include "engine/path/paths.h"
#include "engine/scene/time.h"
#include "meta/campaign/world_map_collection.h"
#include "platform/paths.h"
#include "platform/preferences.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace {

using namespace duskhold;
using Clock = std::chrono::steady_clock;

/// This thread's processor time, which a neighbour that takes the core away does not add to.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A field of /proc/self/status, in MiB.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field) && line[field.size()] == ':')
            return std::stod(line.substr(field.size() + 1)) / 1024;
    throw std::runtime_error(fmt::format("/proc/self/status has no {}", field));
}

void Row(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    std::fflush(stdout);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The stage whose path grid has the most cells.
int LargestMapStage() {
    int best = 0;
    std::int64_t bestCells = -1;
    for (const std::string& path : engine::Assets::List("GamePlay/Maps/map_astar")) {
        int stage = 0;
        if (std::sscanf(path.c_str(), "GamePlay/Maps/map_astar/map_%d_astar", &stage) != 1)
            continue;
        const auto json = engine::Assets::ReadJson(path);
        const auto* width = json->Find("width")->If<std::int64_t>();
        const auto* height = json->Find("height")->If<std::int64_t>();
        if (width && height && *width * *height > bestCells) {
            bestCells = *width * *height;
            best = stage;
        }
    }
    if (!best)
        throw std::runtime_error("no map has a path grid");
    return best;
}

void BuildCastle() {
    if (const UnitPtr castle = BattleManager::MainBuilding(); castle->Level() == 0) {
        castle->Observer().Emit(UnitEventName::BuildingEvent::Upgrade);
        castle->Observer().Emit(UnitEventName::BuildingEvent::UpdateView);
        test::Game::Wait(0.1f);
    }
}

void Rescan() {
    test::Game::BootToHome();
    const int stage = LargestMapStage();
    test::Battlefield::Start(stage);
    std::vector<double> times;
    for (int run = 0; run < 50; ++run) {
        const auto start = Clock::now();
        engine::Paths::Rescan();
        times.push_back(MillisecondsSince(start));
    }
    Row("rescan_ms", Median(times));
}

/// Late in the game: the campaign won up to a stage of the last world, and every record saved in one frame.
void Save() {
    test::Game::BootToHome();
    test::Bot::Outfit(test::Bot::Gear::Earned, 212001);
    test::Game::Wait(1);
    std::vector<double> times;
    for (int run = 0; run < 30; ++run) {
        const auto start = Clock::now();
        for (DataPlayerBase* module : DataPlayer::GetRegisteredModules())
            module->Save();
        if (!platform::Preferences::Commit())
            throw std::runtime_error(platform::Preferences::WriteError());
        times.push_back(MillisecondsSince(start));
    }
    Row("save_ms", Median(times));
}

/// A stage of the second world, played by the bot from its first day to its result.
void Headless() {
    test::Game::BootToHome();
    test::Bot::Outfit(test::Bot::Gear::Earned, 203004);
    test::Battlefield::Start(203004);
    const auto start = Clock::now();
    const test::Bot::Outcome outcome = test::Bot::Play(test::Bot::Style::Playing);
    const double real = MillisecondsSince(start) / 1000;
    Row("headless_speedup", outcome.seconds / real);
    Row("peak_rss_mb", StatusMegabytes("VmHWM"));
}

/// Enemies of every plain kind, in turn.
const std::vector<int> EnemyKinds{11000, 11001, 11002, 11003, 11004, 11006, 11007, 11008, 11009, 11010,
                                  12001, 12002, 12003, 12004, 12005, 13001, 13002, 13003, 13004};
const std::vector<int> TroopKinds{21001, 21002, 21003, 21004, 21005, 22001, 22002, 22003, 22004, 22005};

/// Fifty battles, each a day and a night of a fight with one enemy of every kind.
void Growth() {
    test::Game::BootToHome();
    double fifth = 0;
    for (int battle = 1; battle <= 50; ++battle) {
        test::Battlefield::Start(101002);
        BuildCastle();
        BattleBus().Emit(EventName::GamePlay::FinishDay);
        if (!test::Game::StepUntil(BattleManager::IsNight))
            throw std::runtime_error("the night does not come");
        test::Battlefield::BringEnemies(EnemyKinds);
        test::Game::Wait(5);
        test::Battlefield::BringEnemies({});
        test::Game::Wait(1);
        if (battle == 5)
            fifth = StatusMegabytes("VmRSS");
    }
    const double fiftieth = StatusMegabytes("VmRSS");
    fmt::print(stderr, "growth: {:.1f} MiB after battle 5, {:.1f} MiB after battle 50, {} frames\n", fifth, fiftieth,
               engine::Time::Frame());
    Row("growth_50_battles_mb", fiftieth - fifth);
}

/// Draws the scene as it stands, a few hundred times, into the window that needs no display.
void Draw() {
    std::vector<double> calls, times;
    for (int frame = 0; frame < 40; ++frame) {
        engine::Renderer::Present();
        if (frame < 10) // the atlas fills as things are first drawn
            continue;
        const engine::Renderer::Stats stats = engine::Renderer::LastFrame();
        calls.push_back(stats.drawCalls);
        times.push_back(stats.cpuMilliseconds);
    }
    Row("draw_calls", Median(calls));
    Row("draw_cpu_ms", Median(times));
}

/// From the start of the process to the first frame that shows the splash.
void FirstPicture() {
    test::Game::Boot();
    test::Game::Until("screen_splash");
    engine::Renderer::Present();
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the name, which may hold spaces; the start is the 22nd field, in ticks since boot.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22; ++number)
        fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
    Row("first_picture_ms", static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6 - started);
}

/// A night with `enemies` living enemies, 60 troops and up to 30 towers and walls around the castle, all fighting.
/// The fallen are replaced between frames, and the castle is healed, so that the night never ends.
void Night(int enemies, std::string_view prefix) {
    const int stage = LargestMapStage();
    // The stage's own waves give way to one enemy that keeps the night open, so that the count is the scene's.
    WorldMapCollection table{.dataGroups = DataManager::WorldMaps().dataGroups};
    for (WorldMapConfig& level : table.dataGroups)
        if (level.stageId == stage)
            level.dataRounds = {
                {.enemies = {{.enemyId = 11001, .enemyLevel = 1, .spawnNumber = 1, .indicatorTime = 3600}}}};
    ResLoader::Replace(PathUtils::worldMapConfig, std::move(table));
    test::Game::BootToHome();
    test::Bot::Outfit(test::Bot::Gear::Maxed, stage);
    test::Battlefield::Start(stage);
    BuildCastle();
    int defences = 0;
    for (const BuildingPtr& building : BuildingService::AllBuildings()) {
        const int family = building->UnitId() / 1000;
        if (defences < 30 && building->Level() == 0 && (family == 34 || family == 35)) {
            building->Observer().Emit(UnitEventName::BuildingEvent::Upgrade);
            building->Observer().Emit(UnitEventName::BuildingEvent::UpdateView);
            ++defences;
        }
    }
    test::Game::Wait(0.5f);
    BattleBus().Emit(EventName::GamePlay::FinishDay);
    if (!test::Game::StepUntil(BattleManager::IsNight))
        throw std::runtime_error("the night does not come");

    const engine::Vec2 castle = BattleManager::MainBuilding()->Position();
    engine::Generator chance(7);
    const auto around = [&](float from, float to) {
        const float angle = chance.Range(0.f, 6.2831853f), distance = chance.Range(from, to);
        return engine::Paths::NearestWalkable(castle + engine::Vec2{std::cos(angle), std::sin(angle)} * distance);
    };
    int spawned = 0;
    const auto topUp = [&] {
        for (int troop = static_cast<int>(BattleManager::AllyList().size()); troop < 60; ++troop)
            BattleManager::SpawnAlly(TroopKinds[troop % TroopKinds.size()], around(2, 5));
        for (int enemy = static_cast<int>(BattleManager::EnemyList().size()); enemy < enemies; ++enemy) {
            const CharacterPtr spawn =
                EnemyService::SpawnEnemy(EnemyKinds[spawned++ % EnemyKinds.size()], 1, around(5, 14));
            if (spawn)
                EmitBattleUnit(EventName::GamePlay::EnemySpawn, spawn);
        }
        // Summoners bring minions of their own; the newest beyond the count fall at once.
        const std::vector<CharacterPtr> living = BattleManager::EnemyList();
        for (std::size_t surplus = living.size(); surplus > static_cast<std::size_t>(enemies); --surplus)
            living[surplus - 1]->HealthChange(-std::numeric_limits<float>::max());
        BattleManager::MainBuilding()->ResetHealth();
    };
    topUp();
    for (int frame = 0; frame < 240; ++frame) { // let them meet
        test::Game::Step();
        topUp();
    }
    std::vector<double> times;
    for (int frame = 0; frame < 1200; ++frame) {
        const double start = ThreadMilliseconds();
        test::Game::Step();
        times.push_back(ThreadMilliseconds() - start);
        topUp();
    }
    double sum = 0;
    for (const double time : times)
        sum += time;
    std::ranges::sort(times);
    Row(fmt::format("{}_mean_ms", prefix), sum / static_cast<double>(times.size()));
    if (enemies == 300)
        Row(fmt::format("{}_p99_ms", prefix), times[times.size() * 99 / 100]);
    if (enemies == 300)
        Draw();
    fmt::print(stderr, "{}: {} enemies on the last frame, {} troops, {} defences built\n", prefix,
               BattleManager::EnemyList().size(), BattleManager::AllyList().size(), defences);
}

const std::map<std::string, std::function<void()>, std::less<>> Scenes{
    {"first_picture", FirstPicture},
    {"rescan", Rescan},
    {"save", Save},
    {"headless", Headless},
    {"growth", Growth},
    {"night_300", [] { Night(300, "night_300"); }},
    {"night_1000", [] { Night(1000, "night_1000"); }},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !Scenes.contains(argv[1])) {
        fmt::print(stderr, "Usage: duskhold_bench SCENE\nScenes:");
        for (const auto& [name, scene] : Scenes)
            fmt::print(stderr, " {}", name);
        fmt::print(stderr, "\n");
        return 2;
    }
    std::string folder = std::filesystem::temp_directory_path() / "duskhold-bench-XXXXXX";
    if (!mkdtemp(folder.data()))
        return 1;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::Paths::UseDataFolder(folder);
    engine::Assets::SetRoot(platform::Paths::ShippedData());
    int result = 0;
    try {
        Scenes.find(argv[1])->second();
        test::Game::ShutDown();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        result = 1;
    }
    std::filesystem::remove_all(folder);
    return result;
}
