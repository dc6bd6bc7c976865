// The scenery of a map, put up by its spawners.
#include "battle/flow/stage/map_decor.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using engine::Vec2;
using testing::HasSubstr;

constexpr char Boulder[] = "Graphics/Lands/meadow/boulder";

using MapDecor = GameTest;

// The shape has three pieces but only two turns. Nothing is up after the first frame, all three
// are after four more, and the third piece keeps a rotation of 0.
TEST_F(MapDecor, ASpawnerPutsUpItsPiecesWithinFourFramesAndTurnsThoseWithATurn) {
    Game::BootToHome();
    const SceneryShape shape{.templates = {Boulder, Boulder, Boulder},
                             .positions = {{1, 2}, {3, 4}, {5, 6}},
                             .scales = {{1, 1}, {2, 0.5f}, {0.5f, 0.5f}},
                             .eulers = {{0, 0, 30}, {0, 0, -45}}};
    auto& spawner = engine::Scene::Create("decor").Add<RandomObjectInSpriteShape>(shape);
    Game::Step();
    EXPECT_THAT(spawner.Transforms(), testing::IsEmpty()) << "spread over the next frames";
    Game::Step(4);
    const auto& pieces = spawner.Transforms();
    ASSERT_EQ(pieces.size(), 3u);
    // Pieces must come in the order of the shape's lists, since each is compared with the entry at
    // its own index.
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        EXPECT_EQ(pieces[index]->LocalPosition(), shape.positions[index]) << index;
        EXPECT_EQ(pieces[index]->LocalScale(), shape.scales[index]) << index;
    }
    EXPECT_EQ(pieces[0]->LocalRotation(), 30);
    EXPECT_EQ(pieces[1]->LocalRotation(), -45);
    EXPECT_EQ(pieces[2]->LocalRotation(), 0);
}

// One spawner has a gap in the middle of its pictures, the other has one picture for two
// positions. The first skips the gap, the second puts up nothing.
TEST_F(MapDecor, AMissingPictureIsLoggedAndSkippedAndTooFewPicturesPutUpNothing) {
    Game::BootToHome();
    std::vector<std::string> errors;
    // The tap holds a reference to the local list, so it is taken off below before the list goes
    // out of scope.
    engine::Log::SetTap([&](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Error)
            errors.emplace_back(line);
    });
    engine::Object& decor = engine::Scene::Create("decor");
    auto& gap = decor.AddChild("rocks").Add<RandomObjectInSpriteShape>(SceneryShape{
        .templates = {Boulder, "Graphics/Lands/meadow/no_such_rock", Boulder}, .positions = {{0, 0}, {1, 0}, {2, 0}}});
    auto& tooFew = decor.AddChild("trees").Add<RandomObjectInSpriteShape>(
        SceneryShape{.templates = {Boulder}, .positions = {{0, 0}, {1, 0}}});
    Game::Step(5);
    engine::Log::SetTap({});
    ASSERT_EQ(gap.Transforms().size(), 2u);
    // The second piece stands at the third position: a skipped picture leaves its place empty and
    // the later ones do not move up.
    EXPECT_EQ(gap.Transforms()[1]->LocalPosition(), (Vec2{2, 0}));
    EXPECT_THAT(tooFew.Transforms(), testing::IsEmpty());
    // Exactly one error is expected, so the spawner with too few pictures must stay silent.
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("Object: rocks")));
    EXPECT_THAT(errors.front(), testing::StartsWith("Map "));
}

} // namespace
} // namespace test
