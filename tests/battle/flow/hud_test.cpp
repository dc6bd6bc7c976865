/*
 * Runs real battles and checks where the markers, arrows, labels and health bars of the battle
 * screen end up. Tests choose screen points, turn them into world places through the main camera,
 * let a few frames pass and read the drawn positions back in screen points. StartLastNight
 * prepares a stage at a given window size for the two suites that repeat each test at three
 * shapes. The other tests start their battle themselves. Level edits are made before the boot, and
 * measuring waits for at least one frame after a change, so that the game has had a turn to lay
 * things out.
 */
#include "battle/buildings/on_map/build_slot.h"
#include "battle/buildings/on_map/silver_tag.h"
#include "battle/flow/hud/indicators.h"
#include "driver/layout_check.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprites.h"
#include "engine/scene/scene.h"
#include "engine/ui/views.h"
#include "meta/campaign/world_map_service.h"
#include "support/battle_test.h"

namespace test {
namespace {

using namespace duskhold;
using engine::Rect;

/// The battle screen as a player sees it at 1280 x 720, with the markers and the stick's base as parts of it.
const Layout::Options Hud{.parts = {"enemy_indicator", "joystick_bg"}};

class BattleHud : public BattleTest {
protected:
    /// Starts a stage at that size, with its last wave in place of the first.
    static void StartLastNight(int stageId, platform::Window::Size size) {
        // The last wave is copied out before the list is replaced, because the assignment destroys
        // the entry that back() refers to. Its waveNumber becomes 0 to suit its new place: a stage
        // of five waves is left with one, numbered 0. The stage must have at least one wave, as
        // back() on an empty list is undefined.
        EditLevel(stageId, [](WorldMapConfig& level) {
            SpawnDataConfig last = level.dataRounds.back();
            last.waveNumber = 0;
            level.dataRounds = {last};
        });
        Game::Boot({.size = size});
        Game::SkipTutorials();
        Battlefield::Start(stageId);
        Game::Wait(0.5f);
    }

    // Returns an empty list when no marker is up, so callers assert the size before they rely on
    // the contents.
    static std::vector<engine::Ref<engine::Widget>> Markers() {
        std::vector<engine::Ref<engine::Widget>> shown;
        for (const auto& object : Game::FindAll("enemy_indicator"))
            shown.push_back(object->Get<engine::Widget>());
        return shown;
    }

    // Callers take the first text with at(0), which throws if the object has no label beneath it.
    static std::vector<std::string> TextsOn(engine::Object& object) {
        std::vector<std::string> texts;
        for (const auto& label : object.GetAllInChildren<engine::Label>())
            texts.push_back(label->GetText());
        return texts;
    }
};

// Seven entries of five kinds share one spawn point and must give a single marker. Numbers are
// summed by kind and kept in order of first appearance: 11001 gives 2 + 3 = 5, 12001 gives 1 + 2 =
// 3, 11000 gives 4 and 11002 gives 1. 13001 comes fifth and gets no face.
TEST_F(BattleHud, OneSpawnPointsEntriesOfAKindAreOneFaceWithTheirNumbersAddedUp) {
    EditLevel(PlainStage, [](WorldMapConfig& level) {
        // Taken from the stage's own first entry while that still exists, so the new entries stand
        // at a location the stage already uses.
        const int from = level.dataRounds.at(0).enemies.at(0).spawnLocation;
        const auto entry = [&](int enemyId, int number) {
            // An indicatorTime of 3600 far outlasts the half second waited below, so no marker
            // runs out before it is read.
            return EnemyData{.enemyId = enemyId,
                             .enemyLevel = 1,
                             .spawnNumber = number,
                             .spawnLocation = from,
                             .indicatorTime = 3600};
        };
        level.dataRounds = {{.enemies = {entry(11001, 2), entry(12001, 1), entry(11001, 3), entry(11000, 4),
                                         entry(12001, 2), entry(11002, 1), entry(13001, 1)}}};
    });
    Game::Boot();
    Game::SkipTutorials();
    Battlefield::Start(PlainStage);
    Game::Wait(0.5f);
    ASSERT_EQ(Markers().size(), 1u);
    std::vector<std::string> numbers;
    for (const auto& face : Game::FindAll("enemy_indicator/kind"))
        numbers.push_back(TextsOn(*face).at(0));
    EXPECT_EQ(numbers, (std::vector<std::string>{"5", "3", "4", "1"}));
    // The fifth kind is counted, not shown.
    EXPECT_TRUE(Player::Sees("+1"));
}

class MarkersAtEachShape : public BattleHud, public testing::WithParamInterface<platform::Window::Size> {};

// Flags are set at four awkward places, then each marker on the screen is measured, the stage's
// own included. None may reach into the top bar, leave the screen, or cover a plot, the castle or
// the hero.
TEST_P(MarkersAtEachShape, StayBelowTheTopBarAndOffTheControlsThePlayersBuildingsAndTheHero) {
    StartLastNight(101001, GetParam());
    // Flags on the castle, under the stick and under the wave's pill, whatever the stage's own are.
    const auto camera = engine::Camera::Main();
    // Flags are given in world coordinates, so a widget's screen position has to go back through
    // the camera. A name that finds nothing throws at at(0).
    const auto under = [&](const char* name) {
        return camera->ScreenToWorld(Game::FindAll(name).at(0)->Get<engine::Widget>()->ScreenPosition());
    };
    const std::vector<EnemyData> wave = {{.enemyId = 11001, .spawnNumber = 3}, {.enemyId = 12001, .spawnNumber = 2}};
    const auto indicators = EnemyIndicatorManager::Instance();
    // And one on the hero, where the player looks most, ridden off into the field.
    const engine::Vec2 screen = engine::Screen::Size();
    // The hero is moved before his position is read, so the flag and the later checks both use the
    // new place. At 1280 x 720 that is the screen point (896, 432).
    BattleManager::MainHero()->UnitTransform().SetPosition(camera->ScreenToWorld({screen.x * 0.7f, screen.y * 0.6f}));
    const engine::Vec2 hero = BattleManager::MainHero()->Position();
    for (const engine::Vec2 flag :
         {BattleManager::MainBuilding()->Position(), under("joystick_bg"), under("titles/wave"), hero})
        indicators->AddIndicator(flag).SetData(90, wave);
    Game::Step(2);
    const auto markers = Markers();
    // The stage may show markers of its own as well, so four is the least and not the exact
    // number.
    ASSERT_GE(markers.size(), 4u);

    // Screen y grows downwards, so the largest Max().y of the three widgets is the line that
    // markers must stay below.
    float topBar = 0;
    for (const char* name : {"silver", "titles", "game_controls"})
        topBar = std::max(topBar, Game::FindAll(name).at(0)->Get<engine::Widget>()->ScreenRect().Max().y);
    // The castle comes first, then every build slot in the scene, each as a single screen point.
    std::vector<engine::Vec2> buildings{camera->WorldToScreen(BattleManager::MainBuilding()->Position())};
    for (const auto& slot : engine::Scene::FindAll<BuildSlot>())
        buildings.push_back(camera->WorldToScreen(slot->Owner().Position()));

    const Rect whole = Rect::Between({}, screen);
    for (const auto& marker : markers) {
        const Rect rect = marker->ScreenRect();
        EXPECT_GE(rect.y, topBar);
        // The far corner is drawn in by one point, so a marker flush with the right or bottom edge
        // still counts as inside. On a screen 1280 wide, a Max().x of 1280 is tested as 1279.
        EXPECT_TRUE(whole.Contains(rect.Min()) && whole.Contains(rect.Max() - engine::Vec2{1, 1}));
        for (const engine::Vec2 building : buildings)
            EXPECT_FALSE(rect.Contains(building))
                << "a marker stands on a plot or a building at " << building.x << ", " << building.y;
        // His feet, his body and his head.
        for (const float up : {0.f, 0.4f, 0.8f})
            EXPECT_FALSE(rect.Contains(camera->WorldToScreen(hero + engine::Vec2{0, up}))) << "a marker on the hero";
    }
    // The checks above look at single points of buildings and hero. This one looks at the layout
    // as a whole, with the markers and the stick's base named as parts.
    Layout::ExpectTidy(Hud);
}

// The shapes differ in proportion as well as size: about 1.78, 1.33 and 2.37 times as wide as
// high.
INSTANTIATE_TEST_SUITE_P(Shapes, MarkersAtEachShape,
                         testing::Values(platform::Window::Size{1280, 720}, platform::Window::Size{1024, 768},
                                         platform::Window::Size{2560, 1080}));

/// The bottom of the top bar, in screen points.
float TopBarFoot() {
    // Takes the lowest of the three bottom edges: with edges at 60, 80 and 70 it returns 80.
    float foot = 0;
    for (const char* name : {"silver", "titles", "game_controls"})
        foot = std::max(foot, Game::FindAll(name).at(0)->Get<engine::Widget>()->ScreenRect().Max().y);
    return foot;
}

// Uses the first object found by that name, and at(0) throws when there is none.
engine::Vec2 ScreenPointOf(const char* name) {
    return Game::FindAll(name).at(0)->Get<engine::Widget>()->ScreenPosition();
}

class HudAtEachShape : public BattleHud, public testing::WithParamInterface<platform::Window::Size> {};

// Both arrows aim at places hidden by the top bar. Each must be drawn wholly below the bar, with
// its beacon switched off, since a beacon would stand on the hidden place itself.
TEST_P(HudAtEachShape, AnArrowToAPlaceUnderTheTopBarStandsBelowItClearOfThePricesAndAimsThere) {
    StartLastNight(101003, GetParam());
    const auto camera = engine::Camera::Main();
    // Where the castle lies at dawn once the hero has ridden off: under the silver counter, or under the wave's pill.
    std::vector<engine::Ref<ObjectIndicator>> arrows;
    // Only the first element spells out std::pair. The type of the list is deduced from it, and
    // the second pair of braces is converted to the same type.
    for (const auto& [name, under] :
         {std::pair{"arrow_to_silver", "silver/coin"}, {"arrow_to_titles", "titles/wave"}}) {
        // The name given to the child is the one listed among the parts in the layout check at the
        // end, so the two must stay the same.
        auto& arrow = EnemyIndicatorManager::Instance()->AddChild<ObjectIndicator>(name);
        arrow.SetData(camera->ScreenToWorld(ScreenPointOf(under)));
        arrows.push_back(arrow);
    }
    Game::Step(2);
    for (const auto& arrow : arrows) {
        // Covers() is in screen points, so its y is the arrow's upper edge and can be compared
        // with the foot of the bar.
        EXPECT_GE(arrow->Covers().y, TopBarFoot()) << arrow->Owner().GetName();
        EXPECT_FALSE(arrow->Owner().Find("beacon")->ActiveSelf()) << "a beacon under the top bar";
    }
    // Named as parts, the arrows may lie over no control and no price.
    Layout::ExpectTidy({.parts = {"arrow_to_silver", "arrow_to_titles", "enemy_indicator", "joystick_bg"}});
}

// Six places are paired with whether an arrow is due. The first three lie in plain view within 12
// points of an edge or of the bar, which shows that being close does not count as being away.
TEST_P(HudAtEachShape, AThingThatMarksItselfHasAnArrowOnlyWhileItIsOffTheScreenOrUnderTheTopBarOrAControl) {
    StartLastNight(101003, GetParam());
    const auto camera = engine::Camera::Main();
    const engine::Vec2 screen = engine::Screen::Size();
    // Halfway between the bar and the bottom of the screen, so the places at the left and right
    // edges are clear of the bar. With the bar's foot at 80 and a height of 720 it is 400.
    const float middle = (TopBarFoot() + screen.y) / 2;
    // In plain view though close to an edge, under the silver counter, under the stick, and off the screen.
    const std::pair<engine::Vec2, bool> places[] = {
        {{12, middle}, false},
        {{screen.x - 12, middle}, false},
        {{screen.x / 2, TopBarFoot() + 12}, false},
        {ScreenPointOf("silver/coin"), true},
        {ScreenPointOf("joystick_bg"), true},
        {{-200, middle}, true},
    };
    std::vector<engine::Ref<ObjectIndicator>> arrows;
    for (const auto& [place, away] : places) {
        // All six arrows share one name. They are told apart by their index in the list, which
        // follows the order of places.
        auto& arrow = EnemyIndicatorManager::Instance()->AddChild<ObjectIndicator>("traveller_arrow").OnlyWhileAway();
        arrow.SetData(camera->ScreenToWorld(place));
        arrows.push_back(arrow);
    }
    Game::Step(2);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const auto& [place, away] = places[i];
        // An arrow that is not shown covers a rectangle without width. The place at (12, middle)
        // must give a width of 0, the one at (-200, middle) a width above 0.
        EXPECT_EQ(arrows[i]->Covers().width > 0, away) << "for a place at " << place.x << ", " << place.y;
        if (away)
            EXPECT_GE(arrows[i]->Covers().y, TopBarFoot());
    }
}

// One label is moved from place to place in a single battle. It must slide clear of whatever
// covers it, no further than needed, return once its cover is gone, and stay put when its place is
// off the screen.
TEST_P(HudAtEachShape, ALabelOverTheMapSlidesOutFromUnderTheTopBarTheControlsAndTheEdge) {
    StartLastNight(101003, GetParam());
    const auto camera = engine::Camera::Main();
    engine::Ref<SilverTag> tag;
    // Tags with an empty amount are passed over, as they have no text to lay out. Without a break
    // the last match is kept, and the assertion below stops the test when there was none.
    for (const auto& each : engine::Scene::FindAll<SilverTag>())
        if (!each->Amount().empty())
            tag = each;
    ASSERT_TRUE(tag);
    const engine::Vec2 screen = engine::Screen::Size();
    struct Case {
        const char* where;
        engine::Vec2 at;
    };
    const Case cases[] = {
        {"under the wave's pill", ScreenPointOf("titles/wave")},
        {"under the silver counter", ScreenPointOf("silver/coin")},
        {"half over the top edge", {screen.x * 0.3f, 4}},
        {"half over the left edge", {4, screen.y * 0.5f}},
        {"under the stick", ScreenPointOf("joystick_bg")},
        {"under the skill button", ScreenPointOf("button_action")},
    };
    for (const Case& each : cases) {
        // The owner is put at the wanted place, and its child "face" is what gets drawn. The
        // distance between the two is how far the label has slid.
        tag->Owner().SetPosition(camera->ScreenToWorld(each.at));
        Game::Step(2);
        const engine::Vec2 drawn = camera->WorldToScreen(tag->Owner().Find("face")->Position());
        EXPECT_GE(drawn.y, TopBarFoot()) << each.where;
        // It slides only as far as it must.
        EXPECT_LT(Distance(drawn, each.at), screen.y * 0.4f) << each.where;
        // Comparing the list with an empty one makes a failure print the faults themselves, next
        // to the name of the case.
        EXPECT_EQ(Layout::Faults(Hud), std::vector<std::string>{}) << each.where;
    }
    // Under the skill button it moves back as soon as the button goes, and away again when it comes back.
    const engine::Vec2 underButton = ScreenPointOf("button_action");
    tag->Owner().SetPosition(camera->ScreenToWorld(underButton));
    Game::Step(2);
    const engine::Vec2 beside = camera->WorldToScreen(tag->Owner().Find("face")->Position());
    // Without this the next check could pass for a label that had never moved away from the
    // button.
    ASSERT_GT(Distance(beside, underButton), 1.f);
    const auto button = Game::FindAll("button_action").at(0)->Get<engine::Widget>();
    button->Show(false);
    // One frame is enough here, both for going back and for moving away again: the label must
    // react at once to a control that is hidden or shown.
    Game::Step();
    EXPECT_LT(Distance(camera->WorldToScreen(tag->Owner().Find("face")->Position()), underButton), 1.f);
    button->Show();
    Game::Step();
    EXPECT_LT(Distance(camera->WorldToScreen(tag->Owner().Find("face")->Position()), beside), 1.f);
    // A label whose place is wholly off the screen stays there.
    const engine::Vec2 away = camera->ScreenToWorld({screen.x * 0.5f, -200});
    tag->Owner().SetPosition(away);
    Game::Step(2);
    // Measured in world units, unlike the checks above, so 0.01 means that the face has not left
    // its owner's place.
    EXPECT_LT(Distance(tag->Owner().Find("face")->Position(), away), 0.01f);
}

// Each language gets a boot, a battle and a shutdown of its own, so no text laid out for one
// language is left when the next is measured.
TEST_P(HudAtEachShape, ThePriceSwitchLeavesTheWaveItsRoomInEveryLanguage) {
    for (const char* culture : {"en", "de", "es", "fr", "id", "ja", "ko", "ru", "th", "vi", "zh-CN"}) {
        SCOPED_TRACE(culture);
        Game::BootToHome({.size = GetParam(), .language = culture});
        // Past the third map, where the switch comes.
        WorldMapService::AddStageInfo(103001, StageStatus::Passed);
        Battlefield::Start(101003);
        Game::Wait(0.5f);
        // Without the button on the screen, the layout check below would pass without having
        // tested the room it takes.
        ASSERT_TRUE(Game::IsPresent("button_show_upgrade"));
        Layout::ExpectTidy({.parts = Hud.parts, .worldTexts = false});
        Game::ShutDown();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudAtEachShape,
                         testing::Values(platform::Window::Size{1280, 720}, platform::Window::Size{1024, 768},
                                         platform::Window::Size{2560, 1080}));

// Two labels put almost on top of each other must move apart and then keep still. A third that
// does not move proves that the layout check reports an overlap when there is one.
TEST_F(BattleHud, TwoLabelsOverTheMapStandApartAndTheCheckSeesThemOverlap) {
    StartBattle(101003);
    std::vector<engine::Ref<SilverTag>> tags;
    for (const auto& each : engine::Scene::FindAll<SilverTag>())
        if (!each->Amount().empty() && each->Owner().IsActive())
            tags.push_back(each);
    ASSERT_FALSE(tags.empty());
    // A house's income beside the price of a plot, as near as a crowded town puts them.
    auto& income = engine::Scene::Create("income").Add<SilverTag>(SilverTag::Kind::Income);
    income.Set("+1", false);
    income.Owner().SetPosition(tags[0]->Owner().Position() + engine::Vec2{0.3f, 0.2f});
    // Only the first tag is kept, so index 0 is the price and index 1 the income from here on.
    tags.resize(1);
    tags.push_back(income);
    const auto camera = engine::Camera::Main();
    const auto faceOf = [&](const SilverTag& tag) {
        return camera->WorldToScreen(tag.Owner().Find("face")->Position());
    };
    Game::Step(2);
    EXPECT_EQ(Layout::Faults(Hud), std::vector<std::string>{});
    const engine::Vec2 apart = faceOf(*tags[1]) - faceOf(*tags[0]);
    // Distance along one axis is enough: an offset of (45, 5) passes by its width, while (30, 20)
    // fails on both.
    EXPECT_TRUE(std::abs(apart.x) >= 40 || std::abs(apart.y) >= 28) << apart.x << ", " << apart.y;
    // Two labels that make way for each other in turn would change their offset from frame to
    // frame. After five more frames it may differ by less than half a point.
    Game::Step(5);
    EXPECT_LT(Distance(faceOf(*tags[1]) - faceOf(*tags[0]), apart), 0.5f) << "they settle instead of taking turns";

    // A label that stays where it is put shows the check what an overlap looks like.
    engine::Object& stray = engine::Scene::Create("amount");
    stray.Add<engine::WorldText>("+88", engine::TextStyle{.size = 21});
    // Placed where the first tag's face is drawn, not where its owner stands, so the two texts
    // really cover each other.
    stray.SetPosition(camera->ScreenToWorld(faceOf(*tags[0])));
    Game::Step();
    const std::vector<std::string> faults = Layout::Faults(Hud);
    // One and the same fault must name the text in quotes and call it an overlap. Other faults may
    // stand beside it.
    EXPECT_TRUE(std::ranges::any_of(faults, [](const std::string& fault) {
        return fault.find("\"+88\"") != std::string::npos && fault.find("overlap") != std::string::npos;
    })) << testing::PrintToString(faults);
}

TEST_F(BattleHud, OnlyTheHurtCarryABarAndItReadsInACrowd) {
    StartBattle(PlainStage, {QuietWave()});
    BeginNight();
    const CharacterPtr troop =
        BattleManager::SpawnAlly(21001, BattleManager::MainHero()->Position() + engine::Vec2{3, 0});
    Game::Step();
    // The bar is inactive while the troop is unhurt, so a search of active objects alone would
    // miss it.
    const auto bar = troop->GetUnit().Owner().GetInChildren<engine::Bar>(engine::Search::IncludeInactive);
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->Owner().IsActive());

    troop->HealthChange(-troop->MaxHealth() / 2);
    Game::Step();
    EXPECT_TRUE(bar->Owner().IsActive());
    // The length of the projected x axis is the number of screen points to one world unit. At 60
    // points a unit, a bar 0.8 units wide just reaches the 48 asked for below.
    const float perUnit = engine::Camera::Main()->Projection().xAxis.Length();
    EXPECT_GE(bar->size.x * perUnit, 48);
    EXPECT_GE(bar->size.y * perUnit, 10);

    // Heals by the full maximum although only half was lost, so the troop is surely at full health
    // and the bar must go.
    troop->HealthChange(troop->MaxHealth());
    Game::Step();
    EXPECT_FALSE(bar->Owner().IsActive());
}

// The same check runs at three moments of one battle, with a second's wait after each change so
// that what the change brings up is on the screen when it is measured.
TEST_F(BattleHud, TheScreenIsTidyThroughADayANightAndADawn) {
    StartBattle(101003);
    Layout::ExpectTidy(Hud);
    BeginNight();
    Game::Wait(1);
    Layout::ExpectTidy(Hud);
    WinNight();
    Game::Wait(1);
    Layout::ExpectTidy(Hud);
}

} // namespace
} // namespace test
