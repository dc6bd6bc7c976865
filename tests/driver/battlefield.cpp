#include "driver/battlefield.h"

#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/units/unit_queries.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/hud/variable_joystick.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/event_name.h"
#include "core/scenes/scene_constant.h"
#include "driver/player.h"
#include "engine/draw/screen.h"
#include "engine/path/paths.h"
#include "engine/path/route.h"
#include "engine/ui/controls.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/world_map_service.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/ui_loader.h"

#include <fmt/format.h>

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
        if (arrived || Distance(hero, lastPlace) > 0.3f) {
            lastPlace = hero;
            framesInPlace = 0;
        }
        const float swerve = static_cast<float>(++framesInPlace / 30) * 70;
        Push(arrived || !leg
                 ? Vec2{}
                 : ((swerve > 0 ? goal : leg->end) - hero).Normalized().Rotated(std::max(0.f, swerve - 70)));
        return arrived;
    }

    void Push(Vec2 direction) {
        const Ref<VariableJoystick> stick = VariableJoystick::Current();
        at = stick->Background().ScreenPosition() + Vec2{direction.x, -direction.y} * stick->Radius();
        Player::Touch(Phase::Move, at);
    }

private:
    Vec2 at = Screen::Size() * Vec2{0.25f, 0.7f};
    Vec2 lastPlace;
    int framesInPlace = 0;
};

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

void WalkTo(Vec2 point) {
    Player::WaitUntilReady();
    {
        Thumb thumb;
        if (!Game::StepUntil([&] { return thumb.SteerTo(point, 0.2f); }))
            throw PlayError(fmt::format("the hero is stuck at ({:.1f}, {:.1f})", HeroPosition().x, HeroPosition().y));
        Game::Step(2);
    }
    Game::Step(2);
}

bool Defend(float seconds) {
    Player::WaitUntilReady();
    Thumb thumb;
    const Ref<Button> skill = Game::FindAll("button_action").at(0)->Get<Button>();
    const auto fight = [&] {
        const auto& enemies = BattleManager::EnemyList();
        const UnitPtr foe = U::GetClosest(BattleManager::MainBuilding()->Position(), {enemies.begin(), enemies.end()});
        const float reach = BattleManager::MainHero()->GetStat(RPGStatType::AttackRange);
        if (!foe)
            thumb.Push({});
        else if (thumb.SteerTo(foe->Position(), reach * 0.8f))
            skill->Click();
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
        EmitBattleUnit(EventName::GamePlay::EnemySpawn, enemy);
    }
    Game::Step();
}

} // namespace test::Battlefield
