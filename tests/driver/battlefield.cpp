#include "driver/battlefield.h"

#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_queries.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/hud/variable_joystick.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "battle/story/story_service.h"
#include "core/scenes/scene_constant.h"
#include "driver/player.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/path/paths.h"
#include "engine/path/route.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"
#include "engine/ui/controls.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/world_map_service.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/ui_loader.h"

#include <fmt/format.h>

#include <queue>

namespace test::Battlefield {

using namespace duskhold;
using namespace engine;

namespace {

using Phase = platform::PointerEvent::Phase;

Vec2 HeroPosition() {
    if (!BattleManager::MainHero())
        throw PlayError("there is no hero");
    return BattleManager::MainHero()->Position();
}

/// A finger on the stick, for as long as this lives.
class Thumb {
public:
    Thumb() {
        Player::Touch(Phase::Down, at);
        if (!VariableJoystick::Current() || !VariableJoystick::Current()->IsHeld())
            throw PlayError("the stick cannot be reached");
    }
    Thumb(const Thumb&) = delete;
    ~Thumb() { Player::Touch(Phase::Up, at); }

    /// Answers whether the hero is as near as he can get, or within `near`.
    bool SteerTo(Vec2 goal, float near) {
        const Vec2 hero = HeroPosition();
        // The searches get their share of a frame only while somebody else is walking.
        Routes::BeginFrame();
        const auto leg = Routes::NextLeg(hero, goal, MaskOf(GameLayers::Ally));
        const bool arrived =
            Distance(hero, goal) < near || (leg && leg->kind == Leg::Last && Distance(hero, leg->end) < near);
        // Paths are planned for slimmer walkers, so a waypoint at a corner can be out of his reach.
        Note(hero, arrived);
        const float swerve = static_cast<float>(framesInPlace / 30) * 70;
        Push(arrived || !leg
                 ? Vec2{}
                 : ((swerve > 0 ? goal : leg->end) - hero).Normalized().Rotated(std::max(0.f, swerve - 70)));
        return arrived;
    }

    /// Straight at the point, with no search. Answers whether he is within `near`.
    bool SteerStraight(Vec2 goal, float near) {
        const Vec2 hero = HeroPosition();
        const bool arrived = Distance(hero, goal) < near;
        Note(hero, arrived);
        Push(arrived ? Vec2{} : (goal - hero).Normalized());
        return arrived;
    }

    void Restart() { framesInPlace = framesNearAnchor = 0; }

    /// He has stayed within a unit of one spot for two seconds, whichever way he was steered.
    bool IsStuck() const { return framesNearAnchor > 240; }

    void Push(Vec2 direction) {
        const Ref<VariableJoystick> stick = VariableJoystick::Current();
        at = stick->Background().ScreenPosition() + Vec2{direction.x, -direction.y} * stick->Radius();
        Player::Touch(Phase::Move, at);
    }

private:
    void Note(Vec2 hero, bool arrived) {
        if (arrived || Distance(hero, lastPlace) > 0.3f) {
            lastPlace = hero;
            framesInPlace = 0;
        }
        ++framesInPlace;
        if (arrived || Distance(hero, anchor) > 1) {
            anchor = hero;
            framesNearAnchor = 0;
        }
        ++framesNearAnchor;
    }

    Vec2 at = Screen::Size() * Vec2{0.25f, 0.7f};
    Vec2 lastPlace;
    int framesInPlace = 0;
    Vec2 anchor;
    int framesNearAnchor = 0;
};

/// The path grid is made for slimmer walkers than a hero on horseback, so it can lead him into a gap between a
/// building and the trees that his body does not pass. Where that happens the driver finds a way of its own, on a
/// finer lattice of spots where the whole body stands clear, as a player would steer round the other side.
class ClearWay {
public:
    /// The way may lead round anywhere on the map, as the way out from behind a wall of his own often does.
    ClearWay(Vec2 from, Vec2 goal) {
        const Terrain* terrain = Terrain::Current();
        if (terrain == nullptr)
            return;
        // The lattice goes through the spot he stands on, which he is known to fit.
        const Rect box = terrain->Bounds();
        corner = from - Vec2{static_cast<float>(CeilToInt((from.x - box.x) / Spacing)),
                             static_cast<float>(CeilToInt((from.y - box.y) / Spacing))} *
                            Spacing;
        columns = CeilToInt((box.Max().x - corner.x) / Spacing) + 1;
        rows = CeilToInt((box.Max().y - corner.y) / Spacing) + 1;
        free.assign(static_cast<std::size_t>(columns) * rows, Unknown);
        const int start = IndexOf(from), end = IndexOf(goal);
        if (start < 0 || end < 0)
            return;
        shore = terrain->Outline();
        Search(start, end);
    }

    /// The spots to ride through, the nearest first; empty when there is no clear way.
    std::vector<Vec2>& Spots() { return spots; }

private:
    static constexpr float Spacing = 0.25f;
    /// The hero's body and a little room to slide along.
    static constexpr float Clearance = 0.5f;
    static constexpr float BodyRoom = 0.36f;
    enum : std::uint8_t { Unknown, Free, Taken };

    int IndexOf(Vec2 point) const {
        const int column = RoundToInt((point.x - corner.x) / Spacing), row = RoundToInt((point.y - corner.y) / Spacing);
        return column < 0 || row < 0 || column >= columns || row >= rows ? -1 : row * columns + column;
    }
    Vec2 SpotOf(int index) const {
        return corner + Vec2{static_cast<float>(index % columns), static_cast<float>(index / columns)} * Spacing;
    }

    bool Fits(Vec2 spot, float radius) const {
        bool clear = !Terrain::Current()->IsBlocked(spot);
        for (const auto& [from, to] : shore)
            clear = clear && DistanceSquared(NearestOnSegment(from, to, spot), spot) >= radius * radius;
        for (const Collider* collider : Physics::OverlapCircle(spot, radius, MaskOf(GameLayers::Building)))
            clear = clear && !collider->IsSolid();
        return clear;
    }

    bool IsFree(int index) {
        if (free[index] == Unknown)
            free[index] = Fits(SpotOf(index), Clearance) ? Free : Taken;
        return free[index] == Free;
    }

    /// A* over the lattice. The ends themselves need not be clear: the hero stands where he stands, and a slot may
    /// lie close by a wall.
    void Search(int start, int end) {
        std::vector<float> cost(free.size(), std::numeric_limits<float>::max());
        std::vector<int> cameFrom(free.size(), -1);
        using Entry = std::pair<float, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        const Vec2 goal = SpotOf(end);
        cost[start] = 0;
        open.push({Distance(SpotOf(start), goal), start});
        while (!open.empty()) {
            const auto [estimate, index] = open.top();
            open.pop();
            if (index == end)
                break;
            const int column = index % columns, row = index / columns;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int x = column + dx, y = row + dy, next = y * columns + x;
                    if ((dx == 0 && dy == 0) || x < 0 || y < 0 || x >= columns || y >= rows)
                        continue;
                    // By the ends the body needs only its own room.
                    const bool nearEnd = Distance(SpotOf(next), goal) < Clearance * 2 ||
                                         Distance(SpotOf(next), SpotOf(start)) < Clearance;
                    if (nearEnd ? !Fits(SpotOf(next), BodyRoom) : !IsFree(next))
                        continue;
                    const float price = cost[index] + Spacing * (dx != 0 && dy != 0 ? 1.4142f : 1.f);
                    if (price < cost[next]) {
                        cost[next] = price;
                        cameFrom[next] = index;
                        open.push({price + Distance(SpotOf(next), goal), next});
                    }
                }
        }
        if (cameFrom[end] < 0)
            return;
        for (int index = end; index != start; index = cameFrom[index])
            spots.push_back(SpotOf(index));
        std::ranges::reverse(spots);
    }

    Vec2 corner;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> free;
    std::vector<Terrain::Segment> shore;
    std::vector<Vec2> spots;
};

/// One frame along a clear way. Answers whether he has come to its end; each spot before it is let go half a unit
/// early, so that he rides the lattice's steps as one line.
bool RideAlong(Thumb& thumb, std::vector<Vec2>& spots) {
    while (spots.size() > 1 && Distance(HeroPosition(), spots.front()) < 0.5f)
        spots.erase(spots.begin());
    return spots.empty() || (thumb.SteerStraight(spots.front(), spots.size() == 1 ? 0.2f : 0.5f) && spots.size() == 1);
}

bool NightIsOver() {
    return !NightAndDayManager::Existing()->IsStartNight() || UILoader::Modals()->Count() > 0;
}

} // namespace

void Start(int stageId) {
    if (!Game::StepUntil([] { return UILoader::Modals() && !Game::IsPresent("screen_splash"); }))
        throw PlayError("the game does not start");
    Player::WaitUntilReady();
    if (WorldMapService::GetStageStatus(stageId) == StageStatus::Lock)
        WorldMapService::AddStageInfo(stageId, StageStatus::Open);
    UILoader::ShowLoading(false);
    const Transition closed = UILoader::RemoveAll();
    Game::StepUntil([&] { return closed.IsOver(); });

    ModeService::SetModeGamePlay(ModeType::Campaign);
    WorldMapService::SetStagePlaying(stageId);
    RunInApp(SceneLoadAsync::Load(SceneConstant::BattleHome));
    if (!Game::StepUntil([] { return !Game::IsPresent("screen_loading"); }))
        throw PlayError("the loading screen stays");
    Player::WaitUntilReady();
}

void Walk(std::string_view name) {
    Game::Until(name, 2);
    WalkTo(Game::FindAll(name).front()->Position());
}

void RideInto(std::string_view name, float seconds) {
    Game::Until(name, 2);
    const Vec2 goal = Game::FindAll(name).front()->Position();
    Player::WaitUntilReady();
    Thumb thumb;
    if (!Game::StepUntil([&] { return thumb.SteerStraight(goal, 0.05f), UILoader::Modals()->Count() > 0; }, seconds))
        throw PlayError(
            fmt::format("no window opened; the hero is at ({:.1f}, {:.1f})", HeroPosition().x, HeroPosition().y));
}

void WalkTo(Vec2 point) {
    Player::WaitUntilReady();
    {
        Thumb thumb;
        if (!Game::StepUntil([&] { return thumb.SteerTo(point, 0.2f) || thumb.IsStuck(); }))
            throw PlayError(fmt::format("the hero is stuck at ({:.1f}, {:.1f})", HeroPosition().x, HeroPosition().y));
        if (thumb.IsStuck()) {
            std::vector<Vec2> spots = ClearWay(HeroPosition(), point).Spots();
            thumb.Restart();
            const bool ok = !spots.empty() &&
                            Game::StepUntil([&] { return RideAlong(thumb, spots) || thumb.IsStuck(); }) &&
                            !thumb.IsStuck();
            if (!ok)
                throw PlayError(
                    fmt::format("the hero is stuck at ({:.1f}, {:.1f})", HeroPosition().x, HeroPosition().y));
        }
        Game::Step(2);
    }
    Game::Step(2);
}

/// A second finger on the skill button, which the thumb on the stick leaves free: each cast is a press that is let
/// go a frame later, where a player's finger would come down, so that a button that is covered or off takes none.
class CastingFinger {
public:
    CastingFinger() : at(Player::Reach("button_action")) {}
    CastingFinger(const CastingFinger&) = delete;
    ~CastingFinger() { Lift(); }

    void Cast() {
        if (!down)
            Player::Touch(Phase::Down, at, Finger);
        down = true;
    }
    /// Ends a press of the frame before.
    void Lift() {
        if (down)
            Player::Touch(Phase::Up, at, Finger);
        down = false;
    }

private:
    static constexpr int Finger = 2;
    Vec2 at;
    bool down = false;
};

/// The enemies that the screen shows: a player can see or tap nothing beyond the camera's view.
UnitList EnemiesInView() {
    UnitList seen;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return seen;
    const Rect view = camera->View();
    for (const CharacterPtr& enemy : BattleManager::EnemyList())
        if (view.Contains(enemy->Position()))
            seen.push_back(enemy);
    return seen;
}

bool Defend(float seconds) {
    Player::WaitUntilReady();
    Thumb thumb;
    CastingFinger skill;
    // A clear way round what the path grid lets through and the hero's body does not, and the place it leads to.
    std::vector<Vec2> detour;
    Vec2 detourEnd;
    const auto fight = [&] {
        skill.Lift();
        // Of the enemies on the screen, the nearest to the castle; with none there, the one a player finds by looking
        // round the map. Waiting at the castle for the others instead left the nights to run on while one stood off,
        // and riding round where they come from left the castle to a push from another side.
        const Vec2 castle = BattleManager::MainBuilding()->Position();
        const UnitList seen = EnemiesInView();
        const auto& enemies = BattleManager::EnemyList();
        const UnitPtr foe =
            seen.empty() ? U::GetClosest(castle, {enemies.begin(), enemies.end()}) : U::GetClosest(castle, seen);
        const float reach = BattleManager::MainHero()->GetStat(RPGStatType::AttackRange);
        if (!foe) {
            thumb.Push({});
        } else if (Distance(HeroPosition(), foe->Position()) < reach * 0.8f) {
            detour.clear();
            thumb.SteerTo(foe->Position(), reach * 0.8f);
            skill.Cast();
        } else if (!detour.empty() && Distance(foe->Position(), detourEnd) < 3) {
            if (RideAlong(thumb, detour) || thumb.IsStuck())
                detour.clear();
        } else if (detour.clear(); thumb.SteerTo(foe->Position(), reach * 0.8f)) {
            skill.Cast();
        } else if (thumb.IsStuck()) {
            detourEnd = foe->Position();
            detour = ClearWay(HeroPosition(), detourEnd).Spots();
            thumb.Restart();
        }
        return NightIsOver();
    };
    return Game::StepUntil(fight, seconds);
}

void BringEnemies(const std::vector<int>& enemyIds) {
    if (!BattleManager::IsNight())
        throw PlayError("enemies come only at night");
    if (enemyIds.empty()) {
        for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
            enemy->HealthChange(-std::numeric_limits<float>::max());
        return;
    }
    const Vec2 hero = HeroPosition();
    for (std::size_t i = 0; i < enemyIds.size(); ++i) {
        const float column = static_cast<float>(i / 2), row = i % 2 == 0 ? 1.5f : -1.5f;
        const Vec2 place = Paths::NearestWalkable(hero + Vec2{4 + 2.5f * column, row + column * 0.3f});
        const CharacterPtr enemy = EnemyService::SpawnEnemy(enemyIds[i], 1, place);
        if (!enemy)
            throw PlayError(fmt::format("there is no enemy {}", enemyIds[i]));
        BattleBus().Emit(Battle::EnemySpawn, UnitPtr(enemy));
    }
    Game::Step();
}

std::optional<duskhold::StorySubSubConfig> StoryRow(duskhold::StoryType kind, duskhold::PickStoryType pick, int theme) {
    using namespace duskhold;
    const StoryConfig* land = DataManager::Stories().GetStoryConfig(theme);
    for (const StoryConfigContainer& group : land ? land->storyConfigs : std::vector<StoryConfigContainer>{})
        for (const StorySubContainer& each : group.classList)
            for (const StorySubSubConfig& row : pick == PickStoryType::Free ? each.GetFreeList() : each.GetAdsList(0))
                if (row.GetStoryType() == kind)
                    return row;
    return std::nullopt;
}

duskhold::StoryBase* TakeStory(duskhold::StoryType kind, duskhold::PickStoryType pick) {
    using namespace duskhold;
    const int theme = ModeService::GetCurrentWorldMapConfig().Theme();
    const std::optional<StorySubSubConfig> row = StoryRow(kind, pick, theme);
    if (!row)
        return nullptr;
    const engine::Ref<engine::Object> places = engine::Scene::Find("point_story_characters");
    const engine::Vec2 at = places && !places->Children().empty() ? places->Children().front()->Position()
                                                                  : BattleManager::MainHero()->Position();
    const engine::Ref<Unit> anchor = engine::Scene::Create("storyteller", [at](engine::Object& character) {
                                         character.SetPosition(at);
                                         character.Add<Unit>(61001);
                                     }).Get<Unit>();
    // A storyteller of its own each time, so that a script may take several stories in one battle.
    anchor->uniqueId = BattleManager::NewUniqueId();
    return StoryService::AddStory({.theme = theme}, *row, anchor->uniqueId, anchor);
}

} // namespace test::Battlefield
