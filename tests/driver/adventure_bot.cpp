#include "driver/adventure_bot.h"

#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "core/economy/money_service.h"
#include "core/scenes/scene_constant.h"
#include "core/time/time_service.h"
#include "core/time/time_utils.h"
#include "driver/battlefield.h"
#include "driver/bot.h"
#include "driver/game.h"
#include "driver/player.h"
#include "engine/scene/scene.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/blessing_curse_service.h"
#include "meta/adventure/relic_config.h"
#include "meta/adventure/shrine_service.h"
#include "meta/campaign/mode_service.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <fmt/format.h>

#include <sstream>

namespace test::AdventureBot {

using namespace duskhold;
using Slot = AdventureSlotTypes;

namespace {

/// Which place of a row the bot takes where it has a choice.
enum class Path {
    /// The leftmost place it may take.
    Left,
    /// The rightmost.
    Right,
    /// The normal battle with the fewest curses over blessings, as a careful player picks.
    Safe,
    /// The hard battle, or the one with the most blessings and curses, and a shrine's great gift when the gems pay.
    Bold,
};

std::optional<Path> PathNamed(std::string_view name) {
    if (name == "left")
        return Path::Left;
    if (name == "right")
        return Path::Right;
    if (name == "safe")
        return Path::Safe;
    if (name == "bold")
        return Path::Bold;
    return std::nullopt;
}

/// The screens did not answer as a player expects: a window that does not come or go, a battle without a result.
struct Stuck {
    std::string why;
};

/// Hours after midnight at which the bot comes back on a new day.
constexpr std::int64_t MorningHours = 8;
/// Visits at most: a two-week season with a visit a day, the gates' returns and the season's last visit fit well.
constexpr int MostVisits = 60;
/// Nodes that one visit plays at most, so that a row which never passes cannot hold the bot for ever.
constexpr int MostNodesAVisit = 80;

/// What the season has brought so far. It outlasts a restart in the environment, which the new process inherits.
struct Tally {
    std::string season;
    int visits = 0;
    int done = 0;
    int won = 0;
    int lost = 0;
    int stuck = 0;
    int deadEnds = 0;
    int relicsBought = 0;
    int relicsUsed = 0;
    /// Stories taken from the character in the battles.
    int stories = 0;
    int gemsOnEntries = 0;
    /// The highest row the player has stood on.
    int reached = 2;
    /// The row of the last defeat, and the places of it that were lost, a bit each.
    int lostRow = 0;
    int lostPlaces = 0;
    /// The day of the season on which the summit was passed; 0 while it has not been.
    int summitDay = 0;
    /// The season's countdown ended on the climb's screen, and the next season opened at the foot.
    bool ended = false;
    /// The bot has stopped: the season ended, or something stuck.
    bool over = false;
};

constexpr char tallyKey[] = "DUSKHOLD_ADVENTURE_TALLY";

Tally LoadTally() {
    Tally tally;
    if (const char* kept = std::getenv(tallyKey)) {
        std::istringstream in(kept);
        in >> tally.season >> tally.visits >> tally.done >> tally.won >> tally.lost >> tally.stuck >> tally.deadEnds >>
            tally.relicsBought >> tally.relicsUsed >> tally.gemsOnEntries >> tally.summitDay >> tally.ended >>
            tally.over >> tally.lostRow >> tally.lostPlaces >> tally.reached >> tally.stories;
    }
    return tally;
}

void KeepTally(const Tally& tally) {
    const std::string kept = fmt::format(
        "{} {} {} {} {} {} {} {} {} {} {} {:d} {:d} {} {} {} {}", tally.season, tally.visits, tally.done, tally.won,
        tally.lost, tally.stuck, tally.deadEnds, tally.relicsBought, tally.relicsUsed, tally.gemsOnEntries,
        tally.summitDay, tally.ended, tally.over, tally.lostRow, tally.lostPlaces, tally.reached, tally.stories);
    setenv(tallyKey, kept.c_str(), 1);
}

std::string SeasonId() {
    const auto& season = AdventureService::GetEventData();
    return season ? season->eventId : std::string("none");
}

/// The game's own time, which runs on with the frames, local and at GMT+0.
std::int64_t Now() {
    return TimeService::GetCurrentTime();
}

void Await(std::string_view name, float seconds = 15) {
    if (!Game::StepUntil([&] { return Game::IsPresent(name); }, seconds))
        throw Stuck{fmt::format("{} did not come", name)};
}

void AwaitGone(std::string_view name, float seconds = 15) {
    if (!Game::StepUntil([&] { return !Game::IsPresent(name); }, seconds))
        throw Stuck{fmt::format("{} did not go", name)};
}

std::string TopWindow() {
    const engine::Ref<engine::ModalContainer> modals = UILoader::Modals();
    return modals && modals->Current() ? modals->Current()->Owner().GetName() : std::string();
}

/// Watches a video to its end and collects, as the interlude that stands in for the advertisement asks.
void WatchVideo() {
    Await("screen_ad_interlude");
    Game::Wait(5.5f);
    Player::Tap("screen_ad_interlude/collect_btn");
    AwaitGone("screen_ad_interlude");
}

/// Closes the reward window that a claim opened.
void CloseRewards() {
    Await(ModalKey::ShowRewardCard);
    Player::WaitUntilReady();
    Player::Back();
    AwaitGone(ModalKey::ShowRewardCard);
}

/// The climb with nothing over it, from wherever the player is: the home screen's button, after closing what the
/// start-up or a battle left open.
void OpenMap() {
    for (int tries = 0; tries < 16; ++tries) {
        Player::WaitUntilReady();
        if (TopWindow() == ModalKey::ScreenAdventureMode)
            return;
        if (Game::IsPresent(ModalKey::ScreenAdventureMode) || !Game::IsPresent("screen_main_menu") ||
            !TopWindow().empty() || !AdventureService::CanEnterAdventure()) {
            Player::Back();
            Game::Wait(1);
            continue;
        }
        Player::Tap("adventure_btn");
        Game::StepUntil([] { return Game::IsPresent(ModalKey::ScreenAdventureMode); }, 5);
    }
    throw Stuck{fmt::format("the climb does not open from home, under {}", TopWindow())};
}

const AdventureProgressModel& Row(int row) {
    return DataManager::AdventureProgress().GetNodeConfig(row);
}

std::string SlotName(int row, int slot) {
    return fmt::format("slot_{}_{}", row, slot);
}

struct Draw {
    int blessings = 0;
    int curses = 0;
};

Draw DrawOf(int row, int slot) {
    Draw draw;
    for (const BlessingCurseAdventureConfig& buff : AdventureService::GetAdventureBlessing(row, slot))
        ++(buff.IsCurse() ? draw.curses : draw.blessings);
    return draw;
}

/// The place the bot takes on the current row; none where no place may be taken, a dead end. After a defeat on the
/// row it tries the easiest battle that it has not lost there yet, as a player would, and once it has lost them all it
/// starts over.
std::optional<AdventureSlotDetail> Choose(Path path, int row, int& lostPlaces) {
    std::vector<AdventureSlotDetail> open;
    for (const AdventureSlotDetail& detail : Row(row).details)
        if (detail.slotType != Slot::Null && detail.slotType != Slot::Normal &&
            AdventureService::IsSelectable(row, detail.slot))
            open.push_back(detail);
    if (open.empty())
        return std::nullopt;
    std::vector<AdventureSlotDetail> untried = open;
    std::erase_if(untried, [&](const AdventureSlotDetail& detail) { return (lostPlaces >> detail.slot) & 1; });
    if (untried.empty()) {
        untried = open;
        lostPlaces = 0;
    }
    const Path rule = lostPlaces ? Path::Safe : path;
    const auto risk = [&](const AdventureSlotDetail& detail) {
        const Draw draw = DrawOf(row, detail.slot);
        return std::pair{detail.Difficulty(), draw.curses - draw.blessings};
    };
    switch (rule) {
    case Path::Left: return untried.front();
    case Path::Right: return untried.back();
    case Path::Safe: return *std::ranges::min_element(untried, {}, risk);
    case Path::Bold:
        return *std::ranges::max_element(untried, {}, [&](const AdventureSlotDetail& detail) {
            const Draw draw = DrawOf(row, detail.slot);
            return std::pair{detail.Difficulty(), draw.blessings + draw.curses};
        });
    }
    return untried.front();
}

/// Opens the place's window, or acts at once for a place that has none, by a tap on the map.
void TapPlace(int row, int slot) {
    const std::string name = SlotName(row, slot);
    if (!Game::StepUntil([&] { return Game::IsPresent(name); }, 3))
        throw Stuck{fmt::format("{} is not on the map", name)};
    Player::WaitUntilReady();
    Player::Tap(name);
}

int HeldRelics() {
    int held = 0;
    for (const RelicConfig& relic : RelicAdventureService::GetAllRelicConfig())
        held += AdventureService::GetRelicNumber(relic.id);
    return held;
}

/// Before a hard battle or a second try, with no relic in hand, the dearest relic that the gems pay for, on the relic
/// window of the climb.
int BuyRelic() {
    std::vector<RelicConfig> relics = RelicAdventureService::GetAllRelicConfig();
    std::ranges::stable_sort(relics, std::greater{}, &RelicConfig::gemPrice);
    const auto affordable = std::ranges::find_if(
        relics, [](const RelicConfig& relic) { return relic.gemPrice <= MoneyService::Balance(MoneyType::Gem); });
    if (affordable == relics.end())
        return 0;
    Player::Tap("relics_btn");
    Await(ModalKey::ScreenAdventureRelicInfo);
    Player::WaitUntilReady();
    const int before = AdventureService::GetRelicNumber(affordable->id);
    Player::Tap(fmt::format("relic_item_{}/buy_btn", affordable->id));
    const bool bought = Game::StepUntil([&] { return AdventureService::GetRelicNumber(affordable->id) > before; }, 3);
    Player::Back();
    AwaitGone(ModalKey::ScreenAdventureRelicInfo);
    return bought ? 1 : 0;
}

/// At a night's fall: on the last night, or while the castle is below half, once the enemies are out, one of each
/// relic held, from the relic bar. Answers how many were used.
int UseRelics(int night) {
    const bool last = night >= ModeService::GetMaxWave();
    const UnitPtr& castle = BattleManager::MainBuilding();
    const bool pressed = castle && castle->HealthFraction() < 0.5f;
    if ((!last && !pressed) || HeldRelics() == 0)
        return 0;
    if (Battlefield::Defend(12) || !BattleManager::IsNight())
        return 0;
    int used = 0;
    for (const RelicConfig& relic : RelicAdventureService::GetAllRelicConfig()) {
        const int held = AdventureService::GetRelicNumber(relic.id);
        if (held == 0)
            continue;
        const std::string button = fmt::format("relic_btn_{}", relic.id);
        if (!Game::IsPresent(button) && Game::IsPresent("relic_bar/open_btn"))
            Player::Tap("relic_bar/open_btn");
        if (!Game::StepUntil([&] { return Game::IsPresent(button); }, 2))
            throw Stuck{fmt::format("{} is not on the relic bar", button)};
        Player::Tap(button);
        if (Game::StepUntil([&] { return AdventureService::GetRelicNumber(relic.id) < held; }, 1))
            ++used;
        else
            throw Stuck{fmt::format("the relic {} was not used", relic.id)};
    }
    return used;
}

/// The day of the season, from 1.
int SeasonDay() {
    constexpr std::int64_t days = platform::AdventureSeasonSeconds / TimeUtils::SecondsPerDay;
    const std::int64_t left = AdventureService::GetSecondsLeft();
    return static_cast<int>(std::max<std::int64_t>(1, days - (left - 1) / TimeUtils::SecondsPerDay));
}

/// Whether the season's last day has come, on which the gems left are worth spending on entries.
bool LastDay() {
    return AdventureService::GetSecondsLeft() < TimeUtils::SecondsPerDay;
}

struct NodeResult {
    /// "won", "lost", "taken", "passed", "waits" (a gate still runs, or no ticket is left), or "dead end".
    std::string result;
    std::string detail;
};

NodeResult PlayBattle(int row, const AdventureSlotDetail& place, bool lostHere, Tally& tally) {
    const Draw draw = DrawOf(row, place.slot);
    const CostRequire cost = AdventureService::GetBattleRequire();
    const bool onGems = cost.costNumber > 0 && cost.costId == static_cast<int>(MoneyType::Gem);
    if (onGems && (!LastDay() || MoneyService::Balance(MoneyType::Gem) < cost.costNumber))
        return {"waits", "no ticket"};
    int bought = 0;
    if ((place.Difficulty() > 1 || lostHere) && HeldRelics() == 0 && !onGems)
        bought = BuyRelic();
    tally.relicsBought += bought;
    TapPlace(row, place.slot);
    Await(ModalKey::ScreenAdventureNodeBattle);
    Player::WaitUntilReady();
    if (!Game::IsPresent("play_btn"))
        return {"dead end", "the battle's window offers no play button"};
    const int tickets = AdventureService::GetTicket();
    Player::Tap("play_btn");
    if (!Game::StepUntil(
            [] {
                return engine::Scene::ActiveName() == SceneConstant::Adventure && !Game::IsPresent("screen_loading");
            },
            30))
        throw Stuck{"the battle does not load"};
    if (onGems)
        tally.gemsOnEntries += engine::Truncate(cost.costNumber);
    Player::WaitUntilReady();
    int used = 0;
    const Bot::Outcome outcome = Bot::Play(Bot::Style::Playing, [&](int night) { used += UseRelics(night); });
    tally.relicsUsed += used;
    tally.stories += outcome.stories;
    if (outcome.result == "stuck")
        throw Stuck{fmt::format("the battle of {} has no result", AdventureService::GetStageId())};
    const std::string screen = outcome.result == "won" ? ModalKey::Victory : ModalKey::Lose;
    Await(screen);
    Player::WaitUntilReady();
    Player::Tap(screen + "/home_btn");
    OpenMap();
    return {outcome.result,
            fmt::format("stage {} hard {} blessings {} curses {} nights {} castle {:.0f}% time {:.0f}s tickets {} "
                        "relics bought {} used {} stories {}",
                        AdventureService::GetStageId(), place.Difficulty() > 1 ? "yes" : "no", draw.blessings,
                        draw.curses, outcome.nights, outcome.castleHealth * 100, outcome.seconds, tickets, bought, used,
                        outcome.stories)};
}

NodeResult TakeShrine(int row, const AdventureSlotDetail& place, Path path) {
    TapPlace(row, place.slot);
    Await(ModalKey::ScreenAdventureNodeShrine);
    Player::WaitUntilReady();
    const ShrineBuffConfig* great = AdventureService::GetShrineBuffConfig(place.ValueAt(1));
    const bool big = path == Path::Bold && great && great->shrineType == ShrineType::Gem &&
                     static_cast<float>(great->gemPrice) <= MoneyService::Balance(MoneyType::Gem);
    const ShrineBuffConfig* taken = big ? great : AdventureService::GetShrineBuffConfig(place.ValueAt(0));
    Player::Tap(big ? "big_shrine/take_btn" : "small_shrine/take_btn");
    if (!big && taken && taken->shrineType == ShrineType::Ads)
        WatchVideo();
    AwaitGone(ModalKey::ScreenAdventureNodeShrine);
    return {"taken", fmt::format("{} gift {}", big ? "great" : "small", taken ? taken->id : 0)};
}

NodeResult TakeChest(int row, const AdventureSlotDetail& place) {
    TapPlace(row, place.slot);
    Await(ModalKey::ScreenAdventureNodeChest);
    Player::WaitUntilReady();
    const int relics = HeldRelics();
    Player::Tap("claim_btn");
    CloseRewards();
    AwaitGone(ModalKey::ScreenAdventureNodeChest);
    return {"taken", fmt::format("relics {}", HeldRelics() - relics)};
}

NodeResult TakeHero(int row, const AdventureSlotDetail& place) {
    TapPlace(row, place.slot);
    CloseRewards();
    return {"taken", ""};
}

/// Takes every ware of the shop that a video pays for, then moves on.
NodeResult VisitShop(int row, const AdventureSlotDetail& place) {
    TapPlace(row, place.slot);
    Await(ModalKey::ScreenAdventureNodeShop);
    Player::WaitUntilReady();
    const int relics = HeldRelics();
    int videos = 0;
    for (int pack = 0; pack < 8 && Game::IsPresent(ModalKey::ScreenAdventureNodeShop); ++pack) {
        const std::string button = fmt::format("pack_{}/ads_btn", pack);
        if (!Game::IsPresent(button))
            continue;
        Player::Tap(button);
        if (!Game::StepUntil([] { return Game::IsPresent("screen_ad_interlude"); }, 2))
            continue; // Sold out or spent for the day: the button refuses.
        WatchVideo();
        CloseRewards();
        ++videos;
    }
    if (Game::IsPresent(ModalKey::ScreenAdventureNodeShop)) {
        Player::WaitUntilReady();
        Player::Tap("skip_btn");
    }
    AwaitGone(ModalKey::ScreenAdventureNodeShop);
    return {"passed", fmt::format("videos {} relics {}", videos, HeldRelics() - relics)};
}

/// Opens the gate and takes what the videos allow off its time; a gate that still runs waits for its end.
NodeResult OpenGate(int row, const AdventureSlotDetail& place) {
    TapPlace(row, place.slot);
    if (Game::StepUntil([&] { return AdventureService::GetHighestNode() > row; }, 1))
        return {"passed", "its time had run"};
    Await(ModalKey::ScreenAdventureNodeGate);
    Player::WaitUntilReady();
    if (Game::IsPresent("open_gate_btn"))
        Player::Tap("open_gate_btn");
    int videos = 0;
    // A video that takes the rest of the time off lets the gate's window pass the row a moment later.
    while (!Game::StepUntil([&] { return AdventureService::GetHighestNode() > row; }, 1) &&
           AdventureService::CanSpeedUpAds() && Game::IsPresent(ModalKey::ScreenAdventureNodeGate)) {
        Player::WaitUntilReady();
        Player::Tap("speed_up_ads_btn");
        WatchVideo();
        ++videos;
    }
    if (LastDay() && AdventureService::GetHighestNode() == row &&
        AdventureService::GetGateSkipPrice() <= MoneyService::Balance(MoneyType::Gem)) {
        Player::WaitUntilReady();
        Player::Tap("speed_up_gem_btn");
    }
    if (Game::StepUntil([&] { return AdventureService::GetHighestNode() > row; }, 2)) {
        AwaitGone(ModalKey::ScreenAdventureNodeGate);
        return {"passed", fmt::format("videos {}", videos)};
    }
    Player::Back();
    AwaitGone(ModalKey::ScreenAdventureNodeGate);
    return {"waits", fmt::format("videos {}, {} s left", videos, AdventureService::GetGateSecondsLeft())};
}

NodeResult PlayNode(Path path, int row, const AdventureSlotDetail& place, bool lostHere, Tally& tally) {
    switch (place.slotType) {
    case Slot::Battle: return PlayBattle(row, place, lostHere, tally);
    case Slot::Shrine: return TakeShrine(row, place, path);
    case Slot::Chest: return TakeChest(row, place);
    case Slot::Hero: return TakeHero(row, place);
    case Slot::Shop: return VisitShop(row, place);
    case Slot::Gate: return OpenGate(row, place);
    default: return {"dead end", "a place without a kind"};
    }
}

std::string KindName(Slot kind) {
    std::string name(engine::EnumName(kind));
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

/// Plays nodes from the row the player stands on until the map is finished, `nodes` have been played, or the bot has
/// to wait for a ticket or a gate. Answers whether it has to wait.
bool Climb(Path path, int nodes, Tally& tally) {
    tally.reached = std::max(tally.reached, AdventureService::GetProgressNode());
    for (int played = 0; played < nodes && !AdventureService::IsMapFinished(); ++played) {
        OpenMap();
        const int row = AdventureService::GetHighestNode();
        if (tally.lostRow != row)
            tally.lostRow = row, tally.lostPlaces = 0;
        const std::optional<AdventureSlotDetail> place = Choose(path, row, tally.lostPlaces);
        if (!place) {
            ++tally.deadEnds;
            fmt::print("row {} dead end: no place of the row may be taken day {}\n", row, SeasonDay());
            tally.over = true;
            return false;
        }
        const int gems = engine::Truncate(MoneyService::Balance(MoneyType::Gem));
        NodeResult node = PlayNode(path, row, *place, tally.lostPlaces != 0, tally);
        const bool passed = AdventureService::GetHighestNode() > row;
        if (node.result == "won" && !passed)
            node = {"dead end", "the victory did not pass the row; " + node.detail};
        else if ((node.result == "taken" || node.result == "passed") && !passed)
            node = {"dead end", "the row was not passed; " + node.detail};
        else if (node.result == "lost" && passed)
            node = {"stuck", "a defeat passed the row; " + node.detail};
        if (node.result != "waits")
            fmt::print("row {} slot {} {} {} {} gems {} day {}\n", row, place->slot, KindName(place->slotType),
                       node.result, node.detail, gems, SeasonDay());
        if (node.result == "waits") {
            fmt::print("row {} slot {} {} waits: {} day {}\n", row, place->slot, KindName(place->slotType), node.detail,
                       SeasonDay());
            return true;
        }
        ++tally.done;
        tally.won += node.result == "won" ? 1 : 0;
        tally.lost += node.result == "lost" ? 1 : 0;
        if (node.result == "lost")
            tally.lostPlaces |= 1 << place->slot;
        if (node.result == "dead end" || node.result == "stuck") {
            ++(node.result == "stuck" ? tally.stuck : tally.deadEnds);
            tally.over = true;
            return false;
        }
        tally.reached = std::max(tally.reached, AdventureService::GetProgressNode());
        if (AdventureService::IsMapFinished() && !tally.summitDay)
            tally.summitDay = SeasonDay();
    }
    return false;
}

void PrintSummary(const Tally& tally) {
    fmt::print("season {}: {} rows, {} nodes done, {} won, {} lost, {} stuck, {} dead ends, row {} reached, summit {}, "
               "{} visits, relics bought {} used {}, stories {}, gems on entries {}, season's end {}\n",
               tally.season, AdventureService::GetNodeCount(), tally.done, tally.won, tally.lost, tally.stuck,
               tally.deadEnds, tally.reached,
               tally.summitDay ? fmt::format("on day {}", tally.summitDay) : "not reached", tally.visits,
               tally.relicsBought, tally.relicsUsed, tally.stories, tally.gemsOnEntries,
               tally.ended ? "reached" : "not reached");
}

/// On the climb as its countdown ends: the screen closes by itself and the next season opens at the foot.
void SeeTheSeasonEnd(Tally& tally) {
    OpenMap();
    const std::int64_t left = AdventureService::GetSecondsLeft();
    if (!Game::StepUntil([] { return !Game::IsPresent(ModalKey::ScreenAdventureMode); }, static_cast<float>(left) + 30))
        throw Stuck{"the climb stays open after the season's end"};
    if (!Game::StepUntil([&] { return SeasonId() != tally.season && AdventureService::CanEnterAdventure(); }, 30))
        throw Stuck{"no next season opens"};
    OpenMap();
    if (AdventureService::GetHighestNode() != 2)
        throw Stuck{"the next season does not start at the foot"};
    tally.ended = true;
}

/// A move of the wall clock to that time and a new process: the player comes back then.
[[noreturn]] void ComeBackAt(std::int64_t time, Tally& tally) {
    KeepTally(tally);
    if (std::getenv("BOT_DEBUG"))
        fmt::print(stderr, "back at {} from {} (clock {}, gmt {}, season's end {})\n", time, Now(),
                   platform::Clock::UnixSeconds(), TimeService::GetCurrentTimeGmt0(),
                   AdventureService::GetEventData()->endTime);
    platform::Clock::Advance(static_cast<double>(std::max<std::int64_t>(time - platform::Clock::UnixSeconds(), 1)));
    throw Restart{.sameLine = true};
}

void PlaySeason(Path path) {
    Tally tally = LoadTally();
    if (tally.over)
        return;
    // Each visit is a new process, which the play-tests start with the story character kept away: the season is played
    // at the chance that the level table ships, as a player meets it.
    Bot::UseTheShippedStoryChance();
    Player::WaitUntilReady();
    ++tally.visits;
    try {
        // The season is read, and the time known, once the clocks and the remote configuration are in.
        if (!Game::StepUntil(
                [] {
                    return !TimeService::IsOffline() && AdventureService::GetEventData() &&
                           AdventureService::CanEnterAdventure();
                },
                20))
            throw Stuck{"the clock or the season does not come in"};
        if (tally.season.empty())
            tally.season = SeasonId();
        // The season ended while the player was away, which the last visit was to see on its screen.
        if (SeasonId() != tally.season)
            throw Stuck{fmt::format("the season {} ended unseen", tally.season)};
        const bool waits = Climb(path, MostNodesAVisit, tally);
        if (!tally.over) {
            const std::int64_t now = Now(), end = AdventureService::GetEventData()->endTime;
            const std::int64_t gmtNow = TimeService::GetCurrentTimeGmt0();
            // Where the season ends before the next morning, or the map is finished, the last visit sees it end.
            std::int64_t next = TimeUtils::NextMidNightTimeStamp(now) + MorningHours * 3600;
            if (waits && AdventureService::GetGateState() == AdventureGateState::Running)
                next = std::min(next, now + AdventureService::GetGateSecondsLeft() + 60);
            const std::int64_t seasonEnd = now + (end - gmtNow);
            if (AdventureService::IsMapFinished() || next >= seasonEnd - 120) {
                if (end - gmtNow > 120)
                    ComeBackAt(seasonEnd - 90, tally);
                SeeTheSeasonEnd(tally);
                tally.over = true;
            } else if (tally.visits >= MostVisits) {
                throw Stuck{fmt::format("{} visits and the season goes on", tally.visits)};
            } else {
                ComeBackAt(next, tally);
            }
        }
    } catch (const Stuck& stuck) {
        ++tally.stuck;
        tally.over = true;
        fmt::print("row {} stuck: {} day {}\n", AdventureService::GetHighestNode(), stuck.why, SeasonDay());
    } catch (const PlayError& fault) {
        ++tally.stuck;
        tally.over = true;
        fmt::print("row {} stuck: {} day {}\n", AdventureService::GetHighestNode(), fault.what(), SeasonDay());
    }
    KeepTally(tally);
    PrintSummary(tally);
}

} // namespace

void Command(const Arguments& arguments) {
    const std::optional<Path> path = PathNamed(arguments[0]);
    if (!path)
        throw PlayError("the path is left, right, safe or bold");
    if (!arguments.Has(1))
        return PlaySeason(*path);
    Tally tally;
    tally.season = SeasonId();
    tally.visits = 1;
    try {
        Climb(*path, engine::Truncate(arguments.Number(1)), tally);
    } catch (const Stuck& stuck) {
        throw PlayError(stuck.why);
    }
    if (tally.stuck || tally.deadEnds)
        throw PlayError("the climb has a dead end or is stuck");
}

} // namespace test::AdventureBot
