// The designers' small tools: the frame capture with its rebuilt alpha, and the projectile's arc.
#include "battle/editor/dev_tools.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "support/game_test.h"
#include "support/scratch.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using engine::Vec2;

class Scratch {
public:
    Scratch() { std::filesystem::create_directories(root); }
    // The error code keeps a failed removal from throwing, which in a destructor would end the
    // whole test run.
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // The case's own, as cases run side by side.
    const std::filesystem::path root = test::ScratchFolder() / "capture_test";
};

// The picture holds two grey halves side by side, the left for the scene over black and the right
// for the scene over white. With an odd width the right half gets the extra column.
engine::Screenshot Screen(int width, int height, std::uint8_t left, std::uint8_t right) {
    engine::Screenshot screen{width, height, {}};
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const std::uint8_t value = column < width / 2 ? left : right;
            screen.pixels.insert(screen.pixels.end(), {value, value, value, 255});
        }
    return screen;
}

TEST(FrameCapture, TakesTheFirstFreeFolderAndNamesFramesByTheEngineFrame) {
    const Scratch scratch;
    const std::string base = (scratch.root / "shots").string();
    for (const char* taken : {"", "1", "2"})
        std::filesystem::create_directories(base + taken);
    // The plain name and the numbers 1 and 2 are taken, so 3 is the first free one, and choosing
    // it also creates it.
    EXPECT_EQ(ScreenshotSequenceCapture::ChooseFolder(base), base + "3");
    EXPECT_TRUE(std::filesystem::is_directory(base + "3"));
    // The number is padded to four digits, and a longer one is kept whole.
    EXPECT_EQ(ScreenshotSequenceCapture::FileName("out", 42), "out/0042 shot.png");
    EXPECT_EQ(ScreenshotSequenceCapture::FileName("out", 123456), "out/123456 shot.png");
}

TEST(FrameCapture, RebuildsTheAlphaFromTheSceneOverBlackAndOverWhite) {
    struct Case {
        std::uint8_t left, right, colour, alpha;
    };
    // 64 and 191 are a quarter and three quarters of 255, to the nearest step.
    for (const Case& each : {Case{64, 191, 128, 128}, Case{0, 255, 0, 0}, Case{200, 200, 200, 255}}) {
        const auto frame = ScreenshotSequenceCapture::RebuildAlpha(Screen(641, 2, each.left, each.right));
        ASSERT_EQ(frame.width, 320) << "the last column is left out";
        ASSERT_EQ(frame.height, 2);
        EXPECT_NEAR(frame.pixels[0], each.colour, 1) << int(each.left) << " over " << int(each.right);
        EXPECT_NEAR(frame.pixels[3], each.alpha, 1) << int(each.left) << " over " << int(each.right);
    }
}

using FrameCaptureInGame = GameTest;

TEST_F(FrameCaptureInGame, WritesNumberedFramesUntilItHasEnough) {
    const Scratch scratch;
    Game::BootToHome();
    auto& capture = engine::Scene::Create("capture").Add<ScreenshotSequenceCapture>((scratch.root / "frames").string());
    capture.frameRate = 120;
    capture.framesToCapture = 3;
    // Six frames are more than the three pictures need, so a capture that failed to stop would
    // leave extra files.
    Game::Step(6);
    std::vector<std::string> files;
    // The folder is read from realFolder, since the one used may carry a number after the name
    // that was passed in.
    for (const auto& entry : std::filesystem::directory_iterator(capture.realFolder))
        files.push_back(entry.path().filename().string());
    std::ranges::sort(files);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_THAT(files, testing::Each(testing::MatchesRegex("[0-9]{4,} shot\\.png")));
    EXPECT_EQ(capture.frame, 3);
}

TEST_F(FrameCaptureInGame, TakesAsManyPicturesASecondAsItsFrameRate) {
    const Scratch scratch;
    Game::BootToHome();
    auto& capture = engine::Scene::Create("capture").Add<ScreenshotSequenceCapture>((scratch.root / "frames").string());
    // The limit is set far above what is expected, so the rate alone decides the count: 25 / 5 =
    // 5.
    capture.framesToCapture = 100;
    Game::Step(engine::Time::FramesPerSecond / 5);
    EXPECT_EQ(capture.frame, 5) << "a fifth of a second of the game at the default 25 a second";
}

TEST(BulletArc, RisesByAFifthOfItsLengthAndTakesItsTimeAtItsSpeed) {
    const Vec2 control = BulletTest::ControlPoint({0, 0}, {10, 0});
    // The control point lies above the middle of the line by 10 / 5 = 2. The curve reaches half of
    // that height, so its middle is at 1.
    EXPECT_EQ(control, (Vec2{5, 2}));
    const Vec2 middle = BulletTest::CalculatorPos({0, 0}, control, {10, 0}, 0.5f);
    EXPECT_FLOAT_EQ(middle.x, 5);
    EXPECT_FLOAT_EQ(middle.y, 1);
    EXPECT_EQ(BulletTest::ControlPoint({3, 3}, {3, 3}), (Vec2{3, 3})) << "no direction between one point and itself";
}

using BulletArcInGame = GameTest;

TEST_F(BulletArcInGame, TheQKeyFliesItFromStartTowardsTheTargetWithAFixedHeading) {
    Game::BootToHome();
    engine::Object& start = engine::Scene::Create("start");
    engine::Object& target = engine::Scene::Create("target");
    target.SetPosition({10, 0});
    engine::Object& bullet = engine::Scene::Create("bullet");
    auto& test = bullet.Add<BulletTest>(engine::Ref<engine::Object>(&start), engine::Ref<engine::Object>(&target));
    Game::Step();
    EXPECT_EQ(test.totalTime, 0) << "it waits for its key";
    // Press and release are both fed before a single step, so a quick tap within one frame has to
    // be enough.
    engine::Input::Feed(platform::LetterEvent{'q', true});
    engine::Input::Feed(platform::LetterEvent{'q', false});
    Game::Step();
    // The distance of 10 at a speed of 5 gives 2 seconds.
    EXPECT_FLOAT_EQ(test.totalTime, 2);
    Game::Wait(1);
    EXPECT_NEAR(bullet.Position().x, 5, 0.2f);
    EXPECT_NEAR(bullet.Position().y, 1, 0.1f);
    // The heading is that of the line from the control point (5, 2) to the target (10, 0): the
    // angle of (5, -2) is about -21.8 degrees. At the middle of the curve the path itself runs
    // level, so this shows that the bullet is not turned along it.
    EXPECT_NEAR(bullet.LocalRotation(), -21.8f, 0.1f);
    Game::Wait(1.5f);
    // The flight is over after 2 seconds, and the bullet is not set onto the target at the end, so
    // it stops slightly short of 10.
    EXPECT_LT(bullet.Position().x, 10) << "it ends where the last frame left it";
    EXPECT_GT(bullet.Position().x, 9.8f);
}

} // namespace
} // namespace test
