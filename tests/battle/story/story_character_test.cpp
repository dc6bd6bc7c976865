// The story character in a real battle: when it stands, what riding into it does, when it talks, and that the first
// stage has none.

#include "battle/flow/world/battle_camera.h"
#include "battle/story/on_map/npc_collision.h"
#include "battle/story/story_service.h"
#include "battle/story/story_templates.h"
#include "core/events/events.h"
#include "engine/anim/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene.h"
#include "meta/campaign/world_map_service.h"
#include "support/battle_test.h"
#include "ui/windows/modal_key.h"

namespace test {
namespace {

using namespace duskhold;

class StoryCharacter : public BattleTest {
protected:
    /// Starts the stage with its character sure to come.
    static void StartWithStories(int stageId = PlainStage) {
        Game::Boot();
        Game::SkipTutorials();
        // A chance of 1 takes luck out of the test. It is set before the stage starts, so that it
        // already holds when the stage decides on its character.
        Game::SetStoryChance(1);
        Battlefield::Start(stageId);
    }

    static std::vector<engine::Ref<NpcCollision>> Characters() {
        // Characters that are hidden at night or were not chosen are inactive; without this flag
        // the search would miss them and the counts would mean nothing.
        return engine::Scene::FindAll<NpcCollision>(engine::Search::IncludeInactive);
    }

    static int Standing() {
        int standing = 0;
        for (const auto& character : Characters())
            standing += character->Owner().IsActive() ? 1 : 0;
        return standing;
    }

    // Gives the first active character, or an empty reference when none stands, so callers assert
    // on the result before using it.
    static engine::Ref<NpcCollision> Chosen() {
        for (const auto& character : Characters())
            if (character->Owner().IsActive())
                return character;
        return {};
    }

    // Places the hero directly instead of riding, then runs two steps so that the game can react
    // to the new position before the test goes on.
    static void MoveHeroTo(engine::Vec2 place) {
        BattleManager::MainHero()->UnitTransform().SetPosition(place);
        Game::Step(2);
    }
};

TEST_F(StoryCharacter, OneStandsByDayHidesAtNightAndComesBackAtDawnWhileItsOfferIsOpen) {
    StartWithStories();
    const auto characters = Characters();
    // With a single place, finding one character standing would not show that one was chosen among
    // several.
    ASSERT_GE(characters.size(), 2u) << "the map has story places";
    EXPECT_EQ(Standing(), 1);
    const engine::Ref<NpcCollision> chosen = Chosen();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Index(), StoryService::CurrentIndex());
    EXPECT_TRUE(chosen->Owner().GetInChildren<engine::Animator>()) << "it stands in its land's look";
    EXPECT_FALSE(chosen->Owner().Children().front()->ActiveSelf()) << "the marker is for the map's layout only";
    // Checks the hidden characters as well: the id of index 0 is the lower bound for all of them.
    for (const auto& character : characters)
        EXPECT_GE(character->Owner().Get<Unit>()->uniqueId, StoryService::CharacterUniqueId(0));

    BeginNight();
    EXPECT_EQ(Standing(), 0);
    WinNight();
    Game::Step(2);
    EXPECT_EQ(Standing(), 1);
    // The same character returns at dawn; the night does not lead to a new choice.
    EXPECT_EQ(Chosen(), chosen);
}

TEST_F(StoryCharacter, RidingIntoItPausesTheGameAndOpensThePickScreenOncePerVisit) {
    StartWithStories();
    const engine::Ref<NpcCollision> chosen = Chosen();
    ASSERT_TRUE(chosen);
    // A reference to the running count, not a copy, so each later check reads the current number.
    const int& opened = CountOf(StoryEvent::PickStoryFromNpc);
    Battlefield::RideInto("story_character", 20);
    Game::Until(ModalKey::PickStory);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(engine::Time::Scale(), 0) << "the game stands still behind the screen";
    const engine::Ref<Unit>* payload = BattleBus().Last(StoryEvent::PickStoryFromNpc);
    // Both are checked: the pointer is null if the event was never sent, and the reference it
    // points to may itself be empty.
    ASSERT_TRUE(payload && *payload);
    EXPECT_EQ(payload->Get(), chosen->Owner().Get<Unit>().Get());

    // Leaves the screen without picking, so the offer stays open for the second visit.
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::PickStory); });
    EXPECT_GT(engine::Time::Scale(), 0);
    Game::Wait(1);
    EXPECT_EQ(opened, 1) << "the hero who stays does not open it again";

    // Two separate moves, each with its own steps, so the game notices the hero leaving before he
    // comes back. Without the first he would never have left, and the screen would stay closed.
    MoveHeroTo(chosen->Owner().Position() + engine::Vec2{4, 0});
    MoveHeroTo(chosen->Owner().Position());
    Game::Until(ModalKey::PickStory);
    EXPECT_EQ(opened, 2) << "one who leaves and comes back does";
    EXPECT_TRUE(StoryService::IsActive(chosen->Owner().Get<Unit>()->uniqueId)) << "nothing is taken by looking";
}

TEST_F(StoryCharacter, ItTalksOnlyWhileTheHeroIsOnScreenAndAtMostEveryTenSeconds) {
    StartWithStories();
    const engine::Ref<NpcCollision> chosen = Chosen();
    ASSERT_TRUE(chosen);
    // The character's own lines, not the hero's.
    const auto bubbles = [&] {
        std::size_t own = 0;
        for (const auto& dialog : Game::FindAll("chatting_dialog"))
            for (engine::Ref<engine::Object> above = dialog->Parent(); above; above = above->Parent())
                own += above.Get() == &chosen->Owner() ? 1 : 0;
        return own;
    };
    // Beside the character, not on it: riding into it would open the pick screen and stop the time
    // the test waits for.
    MoveHeroTo(chosen->Owner().Position() + engine::Vec2{3, 0});
    // The limit of 12 leaves room for one full pause of ten seconds between lines.
    ASSERT_TRUE(Game::StepUntil([&] { return bubbles() == 1; }, 12));
    Game::Wait(NpcCollision::ChatSeconds + 0.5f);
    EXPECT_EQ(bubbles(), 0u) << "a line stays six seconds";

    // With the camera held where it is, the hero rides to a corner of the map out of its sight, and the character
    // keeps quiet.
    const engine::Ref<CameraStory> camera = engine::Scene::Find<CameraStory>();
    ASSERT_TRUE(camera);
    // Were the camera free to follow the hero, no corner would take him out of its sight.
    camera->isZoom = true;
    const auto outOfSight = [] {
        const engine::Vec2 point = engine::Camera::Main()->WorldToScreen(BattleManager::MainHero()->Position());
        const engine::Vec2 screen = engine::Screen::Size();
        return point.x < 0 || point.x > screen.x || point.y < 0 || point.y > screen.y;
    };
    std::optional<engine::Vec2> away;
    // Which corner is out of sight depends on where the camera was held, so they are tried in turn
    // until one serves.
    for (const engine::Vec2 corner : {engine::Vec2{20, 12}, {-20, 12}, {20, -12}, {-20, -12}}) {
        MoveHeroTo(corner);
        if (outOfSight()) {
            // Reads back where the hero really is, since that is the position the check was made
            // for, and not necessarily the corner asked for.
            away = BattleManager::MainHero()->Position();
            break;
        }
    }
    ASSERT_TRUE(away) << "some corner of the map is out of the camera's sight";
    // Covers two whole intervals, 40 rounds of half a second at ten seconds each, so a line that
    // ignored the hero's absence would have come due. The steps inside MoveHeroTo are not counted
    // in `waited`.
    for (float waited = 0; waited < 2 * NpcCollision::ChatInterval; waited += 0.5f) {
        // Left alone he would ride back.
        MoveHeroTo(*away);
        Game::Wait(0.5f);
        ASSERT_EQ(bubbles(), 0u);
    }
    // The hero is not moved; freeing the camera brings him back into view. The pause has long run
    // out, so a limit of 2 is enough.
    camera->isZoom = false;
    EXPECT_TRUE(Game::StepUntil([&] { return bubbles() == 1; }, 2)) << "and speaks as soon as the hero is back";
}

TEST_F(StoryCharacter, TheFirstStageHasNone) {
    // The chance is 1 here as well, so the absence is due to the stage and not to the draw.
    StartWithStories(FirstStage);
    EXPECT_EQ(Standing(), 0);
    EXPECT_FALSE(StoryService::CurrentStoryPrepare());
}

} // namespace
} // namespace test
