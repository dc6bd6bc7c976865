// The benchmark: plays scenes of the real game without a window and prints what they cost, as "name value" rows.
// `./dev bench` runs each scene a few times on one core and prints the medians.
#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/roster_events.h"
#include "battle/core/statistic_service.h"
#include "battle/core/units/unit_events.h"
#include "battle/core/units/unit_observer.h"
#include "battle/core/units/unit_queries.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/stage_map.h"
#include "battle/story/story_base.h"
#include "battle/story/story_service.h"
#include "core/data/paths.h"
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "core/player/data_player.h"
#include "core/player/data_player_type.h"
#include "core/scenes/scene_constant.h"
#include "driver/battlefield.h"
#include "driver/bot.h"
#include "driver/game.h"
#include "driver/player.h"
#include "engine/base/random.h"
#include "engine/data/assets.h"
#include "engine/data/json.h"
#include "engine/draw/renderer.h"
#include "engine/path/paths.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "meta/adventure/adventure_config.h"
#include "meta/adventure/adventure_mode.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/blessing_curse_service.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/adventure/relics.h"
#include "meta/adventure/shrine_service.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/cards/card_service.h"
#include "meta/gacha/views/gacha_screens.h"
#include "meta/items/item_service.h"
#include "meta/perks/perk_service.h"
#include "platform/large_pages.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "ui/windows/modal_key.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <tuple>

#include <boost/describe/class.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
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

/// One logic frame of those that a night scene times, apart so that a profiler can count only these:
/// `valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*TimedFrame*' duskhold_bench night_300`.
[[gnu::noinline]] void TimedFrame() {
    test::Game::Step();
}

/// The Divine weapon, artifact, mount and hero whose perks fire the most: an aura on the hero's target, meteors that
/// leave zones, swarms of mosquitoes that fly every frame, and waves of his own clones, armed as he is.
constexpr int DivinePerkItems[] = {1009, 2012, 3011, 4013};

void WearDivinePerks() {
    for (const int itemId : DivinePerkItems) {
        const ItemType type = ItemService::ItemTypeEnum(itemId);
        if (const auto worn = ItemService::GetEquipped(type))
            ItemService::UnEquip(static_cast<int>(type), worn->inventoryId);
        ItemService::Equip(static_cast<int>(type), ItemService::AddNewItem(itemId, 0, Rarity::Divine).inventoryId);
    }
}

/// Five cards in the five slots, each raised to its highest star with fragments paid as a chest pays them: the ring
/// that heals the nearest unit every second, the commander who strengthens the troops at nightfall, the hero who
/// comes back sooner and stronger, and the castle and towers that reach farther and strike more often, which give
/// the battle the most to do.
void EquipTopCards() {
    CardService::CheckOpenSlots();
    // What the bot put on is taken off first; the slots change under a walk of them, so the walk is of a copy.
    const engine::OrderedMap<int, int> worn = CardService::GetCardEquipDictionary();
    for (const auto& [index, cardId] : worn)
        CardService::UnEquip(index, cardId);
    for (const CardId id : {CardId::FineCraftsmanship, CardId::HighCommander, CardId::DivineIntervention,
                            CardId::FortifiedCastle, CardId::ArcaneTowers}) {
        const int cardId = static_cast<int>(id);
        float fragments = 1;
        for (int star = 1; !CardService::IsMax(star, cardId); ++star)
            fragments += static_cast<float>(CardService::GetNumberFragmentToUpgrade(cardId, star));
        RewardsService::RecieveManyRewards({{ResourceType::Card, cardId, fragments}},
                                           {.source = "bench", .showPopup = false});
        while (CardService::UpgradeCard(cardId)) {
        }
        const std::optional<CardResource> card = CardService::GetCard(cardId);
        if (!card || !CardService::IsMax(card->star, cardId))
            throw std::runtime_error(fmt::format("card {} does not reach its highest star", cardId));
        if (!CardService::Equip(CardService::GetIndex(), cardId))
            throw std::runtime_error(fmt::format("card {} finds no open slot", cardId));
    }
    DataPlayer::GetModule<PlayerCard>().Save();
}

/// The systems of the game that a night carries beside the troops and the defences.
struct Loadout {
    /// Divine perks on all four items.
    bool perks = true;
    /// Five equipped cards at their highest star, and the poison zone of the area stories.
    bool cardsAndStory = true;
    /// An adventure battle of the last rows of the season, with its blessings and curses, every shrine of the rows
    /// below it and the hero's clone of the relics called whenever the last one is gone.
    bool adventure = false;
};

/// What the night carried, as it ends: a row whose loadout did not hold through it was measured without it. Each perk
/// has its Divine tier on the hero, each of the five cards is in a slot at its highest star, the poison zone's story is
/// active, and in the adventure the battle has blessings, curses and shrines and the relic was called.
void CheckLoadout(const Loadout& loadout, int relicsUsed) {
    std::vector<std::string> missing;
    if (loadout.perks)
        for (const int itemId : DivinePerkItems) {
            const auto worn = ItemService::GetEquipped(ItemService::ItemTypeEnum(itemId));
            if (!worn || worn->id != itemId || worn->rarity != Rarity::Divine)
                missing.push_back(fmt::format("the Divine {} is not worn", itemId));
            const PerkInGamePlayService::Managers* perks = PerkInGamePlayService::PerksOf(BattleManager::MainHero());
            const bool divine = perks && std::ranges::any_of(*perks, [&](const auto& manager) {
                                    return manager->itemId == itemId && manager->PerkList() &&
                                           std::ranges::any_of(*manager->PerkList(), [](const auto& tier) {
                                               return tier->rarity == Rarity::Divine;
                                           });
                                });
            if (!divine)
                missing.push_back(fmt::format("the hero has no Divine perk of {}", itemId));
        }
    if (loadout.cardsAndStory) {
        const engine::OrderedMap<int, int>& cards = CardService::GetCardEquipDictionary();
        if (cards.size() != 5)
            missing.push_back(fmt::format("{} cards are in the slots", cards.size()));
        for (const auto& [slot, cardId] : cards)
            if (const std::optional<CardResource> card = CardService::GetCard(cardId);
                !card || !CardService::IsMax(card->star, cardId))
                missing.push_back(fmt::format("card {} is below its highest star", cardId));
        if (std::ranges::none_of(StoryService::StoryList(),
                                 [](const auto& story) { return story->type == StoryType::Story67; }))
            missing.push_back("the poison zone's story is not active");
    }
    if (loadout.adventure) {
        const auto& buffs = BlessingCurseAdventureService::blessingCurseList();
        const auto curses = std::ranges::count_if(buffs, [](const auto& buff) { return buff->Config().IsCurse(); });
        if (curses == 0 || std::ssize(buffs) == curses)
            missing.push_back(fmt::format("{} blessings and {} curses", std::ssize(buffs) - curses, curses));
        if (ShrineAdventureModeService::shrineList().empty())
            missing.push_back("no shrine");
        if (relicsUsed == 0)
            missing.push_back("no relic was called");
    }
    if (!missing.empty())
        throw std::runtime_error(fmt::format("the night did not carry its loadout: {}", fmt::join(missing, "; ")));
}

/// The adventure's battle with two blessings and two curses whose stage has the largest map, and the shrines of the
/// rows below it.
struct AdventureClimb {
    int node = 0;
    int slot = 0;
    int stage = 0;
};

std::int64_t GridCells(int stage) {
    const auto json = engine::Assets::ReadJson(fmt::format("{}map_{}_astar", PathResourceUtils::pathMapAstar, stage));
    return *json->Find("width")->If<std::int64_t>() * *json->Find("height")->If<std::int64_t>();
}

AdventureClimb ChooseAdventureBattle() {
    AdventureClimb best;
    std::int64_t bestCells = -1;
    for (const AdventureProgressModel* row : AdventureService::GetAllNodeType(AdventureSlotTypes::Battle))
        for (const AdventureSlotDetail& slot : row->details) {
            if (slot.slotType != AdventureSlotTypes::Battle || slot.ValueAt(1) < 2 || slot.ValueAt(2) < 2)
                continue;
            const int stage = AdventureService::GetStageId(slot.FirstValue());
            if (const std::int64_t cells = GridCells(stage); cells >= bestCells) { // the last, with most shrines below
                bestCells = cells;
                best = {.node = row->order, .slot = slot.slot, .stage = stage};
            }
        }
    if (!best.stage)
        throw std::runtime_error("the season has no battle with two blessings and two curses");
    return best;
}

/// Moves the player to that row, the row stood on recording the slot `taken` (-1: the one selected).
void PassRowsTo(int node, int taken) {
    DataPlayer::GetModule<PlayerAdventureMode>().SetPassNode(node,
                                                             taken == -1 ? AdventureService::SlotSelected() : taken);
    AppBus().Emit(AdventureService::PassNode);
}

/// Moves the player up the season's map to that row, as a climb that passed the rows between would.
void StandOnRow(int node) {
    PassRowsTo(node, AdventureService::GetFirstSlot(AdventureService::GetHighestNode()));
}

/// Climbs to the battle the way a player does: each shrine row on the way bought big with gems, then the battle
/// started from its slot, paid with a ticket.
void ClimbToAdventureBattle(const AdventureClimb& climb) {
    for (const AdventureProgressModel* row : AdventureService::GetAllNodeType(AdventureSlotTypes::Shrine)) {
        if (row->order >= climb.node)
            continue;
        StandOnRow(row->order);
        for (const AdventureSlotDetail& slot : row->details)
            if (slot.slotType == AdventureSlotTypes::Shrine) {
                MoneyService::AddOne(MoneyType::Gem, 100);
                if (!AdventureService::ChooseShrine(row->order, slot.slot, true))
                    throw std::runtime_error(fmt::format("the shrine of row {} cannot be bought", row->order));
            }
    }
    // The row before is passed by a slot that the road leads on from to the battle.
    StandOnRow(climb.node - 1);
    int before = -1;
    for (const AdventureSlotDetail& slot : DataManager::AdventureProgress().GetNodeConfig(climb.node - 1).details)
        if (before < 0 && AdventureService::AreLinked(climb.node, slot.slot, climb.slot))
            before = slot.slot;
    PassRowsTo(climb.node, before);
    RewardsService::RecieveManyRewards({{ResourceType::Relic, static_cast<int>(RelicType::KingClone), 20}},
                                       {.source = "bench", .showPopup = false});
    AdventureService::SelectSlot(climb.node, climb.slot);
    if (!AdventureModeService::StartBattle())
        throw std::runtime_error(fmt::format("the adventure's battle of row {} slot {} (stage {}) does not start: open "
                                             "{}, selectable {}, tickets {}",
                                             climb.node, climb.slot, climb.stage, AdventureService::CanEnterAdventure(),
                                             AdventureService::IsSelectable(climb.node, climb.slot),
                                             AdventureService::GetTicket()));
    if (!test::Game::StepUntil([] {
            return engine::Scene::ActiveName() == SceneConstant::Adventure && !test::Game::IsPresent("screen_loading");
        }))
        throw std::runtime_error("the adventure's battle does not load");
    test::Player::WaitUntilReady();
}

/// Late in the game: the campaign won up to a stage of the last world, five cards at their highest star, shrines and
/// relics of the adventure owned, and every module of the game saved and committed in one frame. Every key of the
/// store but the three that never had one has its module, so that none is left out of the count.
void Save() {
    test::Game::BootToHome();
    test::Bot::Outfit(test::Bot::Gear::Earned, 212001);
    EquipTopCards();
    for (const AdventureProgressModel* row : AdventureService::GetAllNodeType(AdventureSlotTypes::Shrine)) {
        StandOnRow(row->order);
        for (const AdventureSlotDetail& slot : row->details)
            if (slot.slotType == AdventureSlotTypes::Shrine && AdventureService::IsSelectable(row->order, slot.slot)) {
                // Given, not bought: the big shrine owned and its row passed.
                AdventureService::AddShrine(slot.ValueAt(1), false, false);
                AdventureService::CompleteNode(row->order, slot.slot);
            }
    }
    RewardsService::RecieveManyRewards({{ResourceType::Relic, static_cast<int>(RelicType::KingClone), 5}},
                                       {.source = "bench", .showPopup = false});
    test::Game::Wait(1);
    // Three keys of the store were never given a module, and stay out of it.
    constexpr DataPlayerType unused[] = {DataPlayerType::PlayerGachaHero, DataPlayerType::PlayerGachaArtifact,
                                         DataPlayerType::PlayerGachaMount};
    std::vector<std::string> missing;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<DataPlayerType>>([&](auto key) {
        if (!DataPlayer::GetModule(key.value) && std::ranges::find(unused, key.value) == std::end(unused))
            missing.emplace_back(key.name);
    });
    if (!missing.empty())
        throw std::runtime_error(fmt::format("no module saves {}", fmt::join(missing, ", ")));
    const std::vector<DataPlayerBase*> modules = DataPlayer::GetRegisteredModules();
    std::vector<double> times, synced;
    std::size_t bytes = 0;
    for (int run = 0; run < 30; ++run) {
        // A change, as a game has between two saves, so that each commit has something to write.
        MoneyService::AddOne(MoneyType::Gold, 1);
        const auto start = Clock::now();
        for (DataPlayerBase* module : modules)
            module->Save();
        // What the frame pays: the records and the hand-over to the store's writer. The sync follows behind it.
        if (!platform::Preferences::CommitInBackground())
            throw std::runtime_error(platform::Preferences::WriteError());
        times.push_back(MillisecondsSince(start));
        if (!platform::Preferences::WaitForDisk())
            throw std::runtime_error(platform::Preferences::WriteError());
        synced.push_back(MillisecondsSince(start));
    }
    for (const DataPlayerBase* module : modules)
        bytes += module->GetDataJson().size();
    fmt::print(stderr, "save: {} modules, {} bytes of records\n", modules.size(), bytes);
    Row("save_ms", Median(times));
    Row("save_synced_ms", Median(synced));
}

/// A stage of the second world, played by the bot from its first day to its result.
std::uint64_t StateDigest();

void Headless() {
    test::Game::BootToHome();
    test::Bot::Outfit(test::Bot::Gear::Earned, 203004);
    test::Battlefield::Start(203004);
    const auto start = Clock::now();
    const test::Bot::Outcome outcome = test::Bot::Play(test::Bot::Style::Playing);
    const double real = MillisecondsSince(start) / 1000;
    // A change meant only to speed the game up shows here that the bot played the same game to the same end.
    fmt::print(stderr, "headless: {}, frame {}, state {:016x}\n", test::Bot::Row(203004, outcome),
               engine::Time::Frame(), StateDigest());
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
        BattleBus().Emit(Battle::FinishDay);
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

/// Draws the scene as it stands a dozen times, into the window that needs no display, and takes the median of the
/// last nine. Every frame after the first draws the same scene, and each costs a driver that draws in software on the
/// bench's one core about half a second.
void Draw() {
    std::vector<double> calls, times, driver;
    for (int frame = 0; frame < 12; ++frame) {
        engine::Renderer::Present();
        if (frame < 3) // the atlas fills as things are first drawn
            continue;
        const engine::Renderer::Stats stats = engine::Renderer::LastFrame();
        calls.push_back(stats.drawCalls);
        times.push_back(stats.cpuMilliseconds);
        driver.push_back(stats.driverMilliseconds);
    }
    Row("draw_calls", Median(calls));
    Row("draw_cpu_ms", Median(times));
    Row("draw_driver_ms", Median(driver));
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

/// The path grid of a stage as its file has it, which is how the battle will make its terrain.
struct StageGrid {
    engine::Vec2 origin;
    float cellSize = 0;
    int width = 0;
    int height = 0;
    /// The top row first; '.' and ' ' are open.
    std::vector<std::string> rows;

    /// Every cell under a building's diamond, `half` wide and half as high, is open.
    bool Fits(engine::Vec2 centre, float half) const {
        for (float dx = -half; dx <= half; dx += cellSize / 2)
            for (float dy = -half / 2; dy <= half / 2; dy += cellSize / 2)
                if (std::abs(dx) / half + std::abs(dy) / (half / 2) <= 1 && !Open(centre + engine::Vec2{dx, dy}))
                    return false;
        return true;
    }

    bool Open(engine::Vec2 point) const {
        const int column = static_cast<int>(std::floor((point.x - origin.x) / cellSize));
        const int fromBottom = static_cast<int>(std::floor((point.y - origin.y) / cellSize));
        if (fromBottom < 0 || fromBottom >= static_cast<int>(rows.size()))
            return false;
        const std::string& row = rows[rows.size() - 1 - fromBottom];
        return column >= 0 && column < static_cast<int>(row.size()) && (row[column] == '.' || row[column] == ' ');
    }
};
BOOST_DESCRIBE_STRUCT(StageGrid, (), (origin, cellSize, width, height, rows))

bool IsTower(int unitId) {
    return unitId / 1000 == BuildingId::Tower / 1000;
}

bool IsDefence(int unitId) {
    return IsTower(unitId) || unitId / 1000 == BuildingId::Gate / 1000;
}

/// The stage's own layout with towers and bastions on free ground around the castle, up to `towers` in all beside its
/// gates and walls. The castle opens the new plots as it opens its own.
MapTemplate FortifiedLayout(int stage, int towers) {
    MapTemplate map = engine::Assets::Load<MapTemplate>(fmt::format("{}map_{}", PathResourceUtils::pathMap, stage));
    const auto ground =
        engine::Assets::Load<StageGrid>(fmt::format("{}map_{}_astar", PathResourceUtils::pathMapAstar, stage));
    // Rows are added below, so the castle is named by its place rather than held by reference.
    const engine::Vec2 castle = map.dataList.front().pos.XY();
    const auto halfWidth = [](int unitId) {
        return unitId == BuildingId::Castle ? 3.f : unitId == BuildingId::Bastion || unitId / 1000 == 32 ? 2.f : 1.f;
    };
    std::vector<engine::Vec2> places;
    for (float x = -14; x <= 14; x += 0.5f)
        for (float y = -10; y <= 10; y += 0.5f)
            if (const float reach = std::hypot(x, y * 2); reach >= 7 && reach <= 22)
                places.push_back(castle + engine::Vec2{x, y});
    std::ranges::sort(
        places, {}, [&](engine::Vec2 place) { return std::tuple(engine::Distance(place, castle), place.x, place.y); });
    int count = static_cast<int>(
        std::ranges::count_if(map.dataList, [](const BuildingMapData& row) { return IsTower(row.unitId); }));
    for (const engine::Vec2 place : places) {
        if (count >= towers)
            break;
        // Every fifth new plot is a bastion, as a late map mixes them in.
        const int unitId = count % 5 == 4 ? BuildingId::Bastion : BuildingId::Tower;
        const float half = halfWidth(unitId);
        const bool apart = std::ranges::all_of(map.dataList, [&](const BuildingMapData& row) {
            const engine::Vec2 gap = place - row.pos.XY();
            // Diamonds meet where |dx| + 2|dy| reaches the sum of their half widths; a unit of ground stays between.
            return std::abs(gap.x) + 2 * std::abs(gap.y) >= half + halfWidth(row.unitId) + 1.5f;
        });
        const bool clearOfSpawns = std::ranges::all_of(
            map.spawnPoints, [&](const SpawnPointData& spawn) { return engine::Distance(place, spawn.pos) > 6; });
        if (!apart || !clearOfSpawns || !ground.Fits(place, half + 0.3f))
            continue;
        const int gId = static_cast<int>(map.dataList.size());
        map.dataList.push_back({.unitId = unitId, .gId = gId, .pos = {place.x, place.y, 0}});
        std::vector<BuildingLinkingData>& opens = map.dataList.front().linkingBuildings;
        if (opens.empty())
            opens.push_back({.level = 1});
        opens.front().gIdList.push_back(gId);
        ++count;
    }
    if (count < towers)
        throw std::runtime_error(fmt::format("stage {} has room for {} towers, not {}", stage, count, towers));
    return map;
}

/// A copy of the shipped data, linked file by file, in which the folders on the way to `own` are real, so that a file
/// written there stands in for the game's.
void LinkShippedData(const std::filesystem::path& from, const std::filesystem::path& to,
                     const std::filesystem::path& own) {
    std::filesystem::create_directories(to);
    const std::filesystem::path first = *own.begin();
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::filesystem::path name = entry.path().filename();
        if (name != first)
            std::filesystem::create_symlink(entry.path(), to / name);
        else if (entry.is_directory())
            LinkShippedData(entry.path(), to / name, own.lexically_relative(first));
    }
}

/// The enemies of the campaign's last night, each kind as often as the level's waves bring it, in a shuffled order.
std::vector<EnemyData> LateNightEnemies() {
    const WorldMapConfig* last = nullptr;
    for (const WorldMapConfig& level : DataManager::WorldMaps().dataGroups)
        if (WorldMapService::GetDifficulty(level.stageId) == Difficulty::Easy)
            last = &level;
    std::vector<EnemyData> enemies;
    for (const SpawnDataConfig& wave : last->dataRounds)
        for (const EnemyData& enemy : wave.enemies)
            enemies.insert(enemies.end(), std::max(enemy.spawnNumber, 1), enemy);
    engine::Generator(3).Shuffle(enemies);
    return enemies;
}

/// A digest of where every fighter stands and how much health it has left, so that a change meant only to speed the
/// night up can show that the night still ends in the same state.
std::uint64_t StateDigest() {
    std::uint64_t digest = 14695981039346656037ull;
    const auto mix = [&digest](std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte, value >>= 8)
            digest = (digest ^ (value & 0xff)) * 1099511628211ull;
    };
    const auto add = [&](const UnitBattleInterface& unit) {
        mix(static_cast<std::uint64_t>(unit.UnitId()));
        mix(static_cast<std::uint64_t>(unit.UniqueId()));
        mix(std::bit_cast<std::uint32_t>(unit.CurrentHealth()));
        mix(std::bit_cast<std::uint32_t>(unit.Position().x));
        mix(std::bit_cast<std::uint32_t>(unit.Position().y));
    };
    for (const CharacterPtr& enemy : BattleManager::EnemyList())
        add(*enemy);
    for (const CharacterPtr& ally : BattleManager::AllyList())
        add(*ally);
    for (const BuildingPtr& building : BuildingService::AllBuildings())
        add(*building);
    return digest;
}

/// A late night on the largest map, fought through the game's own battle loop: `enemies` living enemies of the kinds
/// and levels of the campaign's last stage (walkers, archers, flyers, summoners, siege towers and golems), 60 troops of
/// every barracks kind and the hero, against the castle, 30 towers and bastions, and the map's gates and walls. The
/// stage's layout gains tower and bastion plots on free ground around the castle, in a copy of the shipped data, since
/// no stage has room for 30; they are built as the map's own plots are. The fallen are replaced between frames, and the
/// castle and the defences are healed, so that the night never ends and every tower keeps fighting.
/// The hero and the player's save carry what the `loadout` names, through the game's own services; in the adventure
/// the night is that of the chosen battle's stage, which has the largest map of those battles.
void Night(int enemies, std::string_view prefix, Loadout loadout = {}) {
    test::Game::BootToHome();
    const AdventureClimb climb = loadout.adventure ? ChooseAdventureBattle() : AdventureClimb{};
    const int stage = loadout.adventure ? climb.stage : LargestMapStage();
    const std::string layout = fmt::format("{}map_{}", PathResourceUtils::pathMap, stage);
    const std::filesystem::path data = platform::Paths::DataFolder() / "shipped";
    LinkShippedData(platform::Paths::ShippedData(), data, layout + ".json");
    std::ofstream(data / (layout + ".json")) << engine::ToJson(FortifiedLayout(stage, 30)).Dump(2);
    const std::vector<EnemyData> roster = LateNightEnemies();
    // The stage's own waves give way to one enemy that keeps the night open, so that the count is the scene's.
    const std::vector<SpawnDataConfig> keepOpen{
        {.enemies = {{.enemyId = 11001, .enemyLevel = 1, .spawnNumber = 1, .indicatorTime = 3600}}}};
    if (loadout.adventure) {
        AdventureModeCollection table = DataManager::AdventureModes();
        for (AdventureConfig& level : table.dataGroups)
            if (level.stageId == stage)
                level.dataRounds = keepOpen;
        ResLoader::Replace(std::move(table));
    } else {
        WorldMapCollection table{.dataGroups = DataManager::WorldMaps().dataGroups};
        for (WorldMapConfig& level : table.dataGroups)
            if (level.stageId == stage)
                level.dataRounds = keepOpen;
        ResLoader::Replace(std::move(table));
    }
    engine::Assets::SetRoot(data.string()); // the game has set the shipped folder as it booted
    test::Bot::Outfit(test::Bot::Gear::Maxed, LargestMapStage());
    if (loadout.perks)
        WearDivinePerks();
    if (loadout.cardsAndStory)
        EquipTopCards();
    if (loadout.adventure)
        ClimbToAdventureBattle(climb);
    else
        test::Battlefield::Start(stage);
    BuildCastle();
    // A player builds the towers and the gates; the pieces of a gate's wall rise with it.
    for (const BuildingPtr& building : BuildingService::AllBuildings())
        if (building->Level() == 0 && (IsTower(building->UnitId()) || building->UnitId() == BuildingId::Gate)) {
            building->Observer().Emit(UnitEventName::BuildingEvent::Upgrade);
            building->Observer().Emit(UnitEventName::BuildingEvent::UpdateView);
        }
    test::Game::Wait(0.5f);
    if (loadout.cardsAndStory) {
        // The poison zone, which slows and burns whoever walks into it, at each of the map's hazard places.
        const int theme = ModeService::GetCurrentWorldMapConfig().Theme();
        if (!engine::Templates::Exists(StoryBase::LogicTemplatePath(StoryPrefabLogic::poison, theme)) ||
            !test::Battlefield::TakeStory(StoryType::Story67))
            throw std::runtime_error(fmt::format("land {} lays no poison zone", theme));
    }
    BattleBus().Emit(Battle::FinishDay);
    if (!test::Game::StepUntil(BattleManager::IsNight))
        throw std::runtime_error("the night does not come");
    // What the enemies strike: a tower's own record, and for a gate or a piece of wall the segment that holds the
    // wall's health by night, since the wall's buildings leave the fight at nightfall.
    std::vector<UnitPtr> defences;
    for (const BuildingPtr& building : BuildingService::AllBuildings())
        if (IsDefence(building->UnitId()) && building->Level() > 0) {
            const engine::Ref<engine::Object> collision = building->GetUnit().Owner().Find("collision");
            if (UnitPtr struck = collision ? U::GetTargetToAttack(*collision) : nullptr)
                defences.push_back(std::move(struck));
            else
                throw std::runtime_error(fmt::format("building {} cannot be struck", building->UnitId()));
        }

    const engine::Vec2 castle = BattleManager::MainBuilding()->Position();
    engine::Generator chance(7);
    const auto around = [&](float from, float to) {
        const float angle = chance.Range(0.f, 6.2831853f), distance = chance.Range(from, to);
        return engine::Paths::NearestWalkable(castle + engine::Vec2{std::cos(angle), std::sin(angle)} * distance);
    };
    int spawned = 0, relicsUsed = 0;
    const auto topUp = [&] {
        for (int troop = static_cast<int>(BattleManager::AllyList().size()); troop < 60; ++troop)
            BattleManager::SpawnAlly(TroopKinds[troop % TroopKinds.size()], around(2, 5));
        for (int enemy = static_cast<int>(BattleManager::EnemyList().size()); enemy < enemies; ++enemy) {
            const EnemyData& kind = roster[spawned++ % roster.size()];
            const CharacterPtr spawn = EnemyService::SpawnEnemy(kind.enemyId, kind.enemyLevel, around(5, 14));
            if (spawn)
                BattleBus().Emit(Battle::EnemySpawn, UnitPtr(spawn));
        }
        // Summoners bring minions of their own; the newest beyond the count fall at once.
        const std::vector<CharacterPtr> living = BattleManager::EnemyList();
        for (std::size_t surplus = living.size(); surplus > static_cast<std::size_t>(enemies); --surplus)
            living[surplus - 1]->HealthChange(-std::numeric_limits<float>::max());
        BattleManager::MainBuilding()->ResetHealth();
        for (const UnitPtr& defence : defences)
            defence->ResetHealth();
        // The relic bar's press, as soon as the last clone is gone.
        if (loadout.adventure && RelicAdventureService::activeRelics().empty()) {
            if (!RelicAdventureService::UseOne(static_cast<int>(RelicType::KingClone)))
                throw std::runtime_error("the hero's clone cannot be called");
            ++relicsUsed;
        }
    };
    // Any building may fall: a defence to one frame's blows, a barracks or a house as in a game.
    int falls = 0;
    engine::Lifetime counting;
    BattleBus().Listen(Battle::BuildingDie, &counting, [&] { ++falls; });
    topUp();
    for (int frame = 0; frame < 240; ++frame) { // let them meet
        test::Game::Step();
        topUp();
    }
    std::vector<double> times;
    for (int frame = 0; frame < 1200; ++frame) {
        const double start = ThreadMilliseconds();
        TimedFrame();
        times.push_back(ThreadMilliseconds() - start);
        topUp();
    }
    double sum = 0;
    for (const double time : times)
        sum += time;
    std::ranges::sort(times);
    Row(fmt::format("{}_mean_ms", prefix), sum / static_cast<double>(times.size()));
    if (enemies == 300 && loadout.cardsAndStory)
        Row(fmt::format("{}_p99_ms", prefix), times[times.size() * 99 / 100]);
    if (enemies == 300 && loadout.cardsAndStory && !loadout.adventure)
        Draw();
    const auto sources = [](const auto& list) { return list.size(); };
    fmt::print(stderr,
               "{}: stage {}, {} enemies on the last frame, {} troops, {} of {} defences standing, {} buildings fell, "
               "{} cards, {} stories, {} blessings and curses, {} shrines, {} clones called, state {:016x}\n",
               prefix, stage, BattleManager::EnemyList().size(), BattleManager::AllyList().size(),
               std::ranges::count_if(defences, [](const UnitPtr& defence) { return !defence->IsDie(); }),
               defences.size(), falls, CardService::GetCardEquipDictionary().size(), sources(StoryService::StoryList()),
               sources(BlessingCurseAdventureService::blessingCurseList()),
               sources(ShrineAdventureModeService::shrineList()), relicsUsed, StateDigest());
    if (loadout.perks)
        for (const DealDamageStatistic& row : StatisticInGameService::GetDealDamageStatisticList())
            if (row.id.starts_with("hero_perk_"))
                fmt::print(stderr, "{}: {} dealt {:.0f}\n", prefix, row.id, row.dealDamage);
    CheckLoadout(loadout, relicsUsed);
}

/// A premium ten-draw of equipment, pressed in the shop, and its whole reveal without a further press. Every frame
/// from the press to the summary is timed as the player's display would have it: its logic, the draw itself in the
/// first, and its drawing up to the driver, in our own processor time. The frames that first put a chest, a burst or
/// an icon into the atlas are among them. The reveal lasts some three thousand frames, and a driver that draws in
/// software takes about a quarter of a second over each on the bench's one core, so it is handed one frame of each
/// second of the reveal to draw; the others are made as far as the hand-over and dropped there.
void GachaReveal() {
    constexpr int drawnEvery = 120;
    test::Game::BootToHome();
    MoneyService::AddOne(MoneyType::Gem, 1000);
    UILoader::ShowModal(ModalKey::Shop);
    test::Game::Until(ModalKey::Shop);
    // The shop is not what is measured: it is on the screen, drawn and settled before the press.
    for (int frame = 0; frame < 30; ++frame) {
        test::Game::Step();
        engine::Renderer::Present();
    }
    test::Player::WaitUntilReady();
    const engine::Vec2 button = test::Player::Reach("gacha_10_weapon/draws/gem10_btn");
    test::Player::Touch(platform::PointerEvent::Phase::Down, button);
    test::Game::Step();
    engine::Renderer::Present();
    const double gems = MoneyService::Balance(MoneyType::Gem);
    std::vector<double> frames, logic, drawing, driver;
    const auto summary = [] { return ScreenGacha::Instance() && ScreenGacha::Instance()->IsShowingRewards(); };
    for (int frame = 0; frame < 120 * 60 && !summary(); ++frame) {
        const double start = ThreadMilliseconds();
        // The finger lets go as the frame begins, as the window hands the game its events, and the draw is made.
        if (frame == 0)
            test::Player::Touch(platform::PointerEvent::Phase::Up, button);
        test::Game::Step();
        logic.push_back(ThreadMilliseconds() - start);
        if (frame % drawnEvery == 0) {
            engine::Renderer::Present();
            driver.push_back(engine::Renderer::LastFrame().driverMilliseconds);
        } else {
            engine::Renderer::Rehearse();
        }
        drawing.push_back(engine::Renderer::LastFrame().cpuMilliseconds);
        frames.push_back(logic.back() + drawing.back());
        if (frame == 0 && MoneyService::Balance(MoneyType::Gem) >= gems)
            throw std::runtime_error("the ten-draw did not take place");
    }
    if (!summary())
        throw std::runtime_error("the reveal did not reach its summary");
    const auto mean = [](const std::vector<double>& values) {
        double sum = 0;
        for (const double value : values)
            sum += value;
        return sum / static_cast<double>(values.size());
    };
    Row("gacha_reveal_frame_ms", mean(frames));
    std::vector<double> sorted = frames;
    std::ranges::sort(sorted);
    fmt::print(stderr,
               "gacha_reveal: {} frames, {:.3f} ms of logic and {:.3f} ms of drawing a frame; the slowest 1 % from "
               "{:.3f} ms, the slowest {:.3f} ms (frame {}); {:.3f} ms a frame in the driver, which drew {}\n",
               frames.size(), mean(logic), mean(drawing), sorted[sorted.size() * 99 / 100], sorted.back(),
               std::ranges::max_element(frames) - frames.begin(), mean(driver), driver.size());
}

const std::map<std::string, std::function<void()>, std::less<>> Scenes{
    {"first_picture", FirstPicture},
    {"rescan", Rescan},
    {"save", Save},
    {"headless", Headless},
    {"growth", Growth},
    {"night_300", [] { Night(300, "night_300"); }},
    {"night_300_perks", [] { Night(300, "night_300_perks", {.cardsAndStory = false}); }},
    {"night_1000", [] { Night(1000, "night_1000"); }},
    {"night_300_adventure", [] { Night(300, "night_300_adventure", {.adventure = true}); }},
    {"gacha_reveal", GachaReveal},
};

} // namespace

int main(int argc, char** argv) {
    // As the game does.
    platform::LargePages::ForTheHeap(argv);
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
