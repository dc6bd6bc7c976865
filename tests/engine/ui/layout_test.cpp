/*
 * Builds small widget trees on the stage's 1280 x 720 canvas and compares their screen rectangles
 * with sums worked out by hand. A setter changes a widget, and the next question about its place
 * or size must already give the new answer, mostly with no frame stepped in between. Frames are
 * stepped after an object is destroyed, and where a test wants time to pass without a new layout.
 * Later tests cover what moves a widget from outside its own layout: the window's shape, its
 * object's transform, scrolling, and a pinned world object.
 */
#include "engine/draw/camera.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/views.h"
#include "platform/window.h"
#include "stage.h"

namespace engine {
namespace {

using WidgetLayout = WidgetStage;

TEST_F(WidgetLayout, ARowFitsItsContentAndSharesWhatIsSpare) {
    // The row's own width is 250: padding 10, gaps 20, fixed 100, and 120 for the fillers. A
    // weight of 1 needs its least 30, so a weight of 3 gets 90.
    Widget& row = canvas.AddChild("row").At(Anchor::TopLeft).AsRow(10).Padding(5);
    Widget& fixed = row.AddChild("fixed").Size(100, 40);
    Widget& one = row.AddChild("one").FillX().MinSize(30, 20);
    Widget& three = row.AddChild("three").FillX(3).FillY();
    Widget& badge = row.AddChild("badge").At(Anchor::TopRight, {4, -4}).Size(500);
    EXPECT_EQ(row.ScreenRect(), (Rect{0, 0, 250, 50})) << "a floating child takes no room";

    // 530 less padding, gaps and the fixed child leaves 400, shared 1 to 3 as 100 and 300. Without
    // FillY, "one" keeps its height of 20 and is centred at y 15.
    row.Width(530);
    EXPECT_EQ(one.ScreenRect(), (Rect{115, 15, 100, 20}));
    EXPECT_EQ(three.ScreenRect(), (Rect{225, 5, 300, 40}));
    EXPECT_EQ(badge.ScreenRect().Max().x, 534);

    // Only 50 is spare, so a quarter would be 12.5. "one" holds its least 30 and "three" gets the
    // remaining 20, not its 37.5.
    row.Width(180);
    EXPECT_EQ(one.LaidOutSize().x, 30) << "its least length is more than its share";
    EXPECT_EQ(three.LaidOutSize().x, 20);

    // A hidden child gives up both its room and its gap, so the next one starts at the padding.
    fixed.Hide();
    EXPECT_EQ(one.ScreenRect().x, 5);
    // Order among siblings is also order in the row: in front means last, so "three" now comes
    // first.
    one.Owner().BringToFront();
    EXPECT_EQ(three.ScreenRect().x, 5);
    three.Owner().Destroy();
    Step();
    EXPECT_EQ(one.ScreenRect(), (Rect{5, 5, 170, 20}));
}

TEST_F(WidgetLayout, AGridWrapsToItsWidth) {
    // No column count is given, so the width decides: three cells and two gaps take 320 of 330,
    // and the fifth cell is second in the second line.
    Widget& grid = canvas.AddChild("grid").At(Anchor::TopLeft).AsGrid(0, 10).Width(330).Align(Anchor::TopLeft);
    Ref<Widget> last;
    for (int i = 0; i < 5; ++i)
        last = grid.AddChild("cell").Size(100, 50);
    EXPECT_EQ(last->ScreenRect(), (Rect{110, 60, 100, 50}));
    EXPECT_EQ(grid.LaidOutSize().y, 110);

    // The line is centred within the columns, not the grid's width: (320 - 210) / 2 moves it by
    // 55, from 110 to 165.
    grid.CentreLastLine();
    EXPECT_EQ(last->ScreenRect(), (Rect{165, 60, 100, 50})) << "the last two stand a half column in";
    EXPECT_EQ(grid.Owner().Children()[0]->Get<Widget>()->ScreenRect().x, 0);

    // Two columns share 330 less one gap, 160 each. The fifth cell is alone in the third line, at
    // (330 - 160) / 2 = 85.
    grid.AsGrid(2, 10);
    last->FillX();
    EXPECT_EQ(last->ScreenRect(), (Rect{85, 120, 160, 50}));
    grid.CentreLastLine(false);
    EXPECT_EQ(last->ScreenRect(), (Rect{0, 120, 160, 50}));

    // With columns set, a grid whose only line is short keeps its columns, and the line moves to their middle.
    Widget& fixed = canvas.AddChild("fixed").At(Anchor::TopLeft).AsGrid(4, 10).Width(430).Align(Anchor::TopLeft);
    const Ref<Widget> first = fixed.AddChild("cell").Size(100, 50);
    const Ref<Widget> second = fixed.AddChild("cell").Size(100, 50);
    // Two cells take 210 of the four columns' 430, so the line starts at 110.
    fixed.CentreLastLine();
    EXPECT_EQ(first->ScreenRect().x, 110);
    EXPECT_EQ(second->ScreenRect().x, 220);
    fixed.CentreLastLine(false);
    EXPECT_EQ(first->ScreenRect().x, 0);
}

TEST_F(WidgetLayout, TextWrapsOrShrinksAndSaysWhenItCannot) {
    const std::string words = "The night is long and the wall is low";
    Widget& column = canvas.AddChild("column").AsColumn().Width(200);
    Label& wrapped = column.AddChild<Label>("wrapped", words, TextStyle{.wrap = true});
    Label& shrunk = column.AddChild<Label>("shrunk", "The night is long", TextStyle{.size = 30, .minSize = 18});
    EXPECT_GE(wrapped.LaidOutSize().y, 90);
    EXPECT_EQ(shrunk.LaidOutSize().x, 200);
    EXPECT_FALSE(wrapped.Overflows() || shrunk.Overflows());

    EXPECT_FLOAT_EQ(wrapped.WidthOverflow() + shrunk.WidthOverflow(), 0);

    // The longer text does not fit even at size 18. The label keeps the column's width and reports
    // the excess instead of widening.
    EXPECT_TRUE(shrunk.SetText(words).Overflows());
    EXPECT_EQ(shrunk.LaidOutSize().x, 200);
    // At its least size the long line still runs past the sides: by as much as it is wider than the column.
    const float wide = Text(words, TextStyle{.size = 18}).Measure().x;
    EXPECT_NEAR(shrunk.WidthOverflow(), wide - 200, 1);
}

TEST_F(WidgetLayout, AListGrowsUntilItsWindowFillsTheScreen) {
    Widget& window = canvas.AddChild("window").AsColumn().Width(400);
    window.AddChild("header").Size(100);
    ScrollView& list = window.AddChild<ScrollView>("list");
    Widget& content = list.AddChild("content").Size(300);
    EXPECT_EQ(window.LaidOutSize().y, 400);
    EXPECT_EQ(list.Range(), Vec2{});

    // The window stops at the canvas's height of 720. The header keeps its 100, the list gets 620,
    // and 1000 - 620 = 380 is left to scroll.
    content.Height(1000);
    EXPECT_EQ(window.LaidOutSize().y, 720);
    EXPECT_EQ(list.Range(), (Vec2{0, 380}));
    EXPECT_EQ(content.ScreenRect().y, 100);
}

TEST_F(WidgetLayout, FollowsTheWindowsShape) {
    Widget& corner = canvas.AddChild("corner").At(Anchor::BottomRight).Size(60).BlockPresses();
    // The canvas keeps 1280 x 720 as its least size and lengthens one side to match the window:
    // 1280 x 960 here, 1680 x 720 for the wide window below.
    platform::Window::UseOffscreen({1024, 768});
    EXPECT_EQ(corner.ScreenRect(), (Rect{1220, 900, 60, 60}));
    platform::Window::UseOffscreen({2520, 1080});
    EXPECT_EQ(corner.ScreenRect(), (Rect{1620, 660, 60, 60}));
}

TEST_F(WidgetLayout, TheObjectsOwnPlaceAppliesAboutTheCentreAndCostsNoLayout) {
    // Counts how often layout asks for its content's size, so that a needless layout shows as a
    // number.
    struct Counting : Widget {
        Extent MeasureContent(Axis) override { return ++measured, Extent{100, 100}; }
        int measured = 0;
    };
    Widget& parent = canvas.AddChild("parent");
    auto& child = parent.AddChild<Counting>("child");
    EXPECT_EQ(child.ScreenRect(), Rect::Around(Middle, {100, 100}));

    // The first placement had to measure; from here on, any count is a layout that the transforms
    // caused.
    child.measured = 0;
    // The parent's scale applies to the child's offset as well as its size: 10 becomes 20, and 100
    // becomes 200.
    parent.Owner().SetLocalScale(2);
    child.Owner().SetLocalPosition({10, 0});
    Step(3);
    EXPECT_EQ(child.ScreenRect(), Rect::Around(Middle + Vec2{20, 0}, {200, 200}));
    child.SetScreenPosition({100, 200});
    EXPECT_EQ(child.ScreenPosition(), (Vec2{100, 200}));
    EXPECT_EQ(child.measured, 0);

    // A widget that is hidden from the start must still answer with its full size and place.
    Widget& hidden = canvas.AddChild("hidden").Hidden().Size(150);
    hidden.SetScreenPosition({300, 300});
    EXPECT_EQ(hidden.ScreenRect(), Rect::Around({300, 300}, {150, 150}));
}

// A widget's place on the screen is kept from one question to the next, so each thing that moves it must be seen.
TEST_F(WidgetLayout, AKeptScreenPlaceFollowsWhateverMovesIt) {
    Widget& outer = canvas.AddChild("outer").At(Anchor::TopLeft).Size(400);
    Widget& inner = outer.AddChild("inner").At(Anchor::TopLeft).Size(200);
    Widget& leaf = inner.AddChild("leaf").At(Anchor::TopLeft).Size(50);
    EXPECT_EQ(leaf.ScreenRect(), (Rect{0, 0, 50, 50}));
    // Two moves in turn, with a question after each, catch a kept place that is renewed only once.
    for (const float x : {10.f, 30.f}) {
        outer.Owner().SetLocalPosition({x, 20});
        EXPECT_EQ(leaf.ScreenRect(), (Rect{x, 20, 50, 50})) << "an ancestor's own place";
    }
    // The inner widget's left edge is now 400 - 200 from the outer's, which stands at x 30.
    inner.At(Anchor::TopRight);
    EXPECT_EQ(leaf.ScreenRect(), (Rect{230, 20, 50, 50})) << "a layout";
    Widget& corner = canvas.AddChild("corner").At(Anchor::BottomLeft).Size(100);
    // Keeping the local place lets the leaf take the new parent's top left corner, instead of
    // staying where it was on the screen.
    leaf.Owner().SetParent(corner.Owner(), Keep::LocalPlace);
    EXPECT_EQ(leaf.ScreenRect(), (Rect{0, 620, 50, 50})) << "another parent";

    ScrollView& list = canvas.AddChild<ScrollView>("list").At(Anchor::TopRight).Size(100);
    Widget& row = list.AddChild("row").Size(100, 300);
    const Rect unscrolled = row.ScreenRect();
    list.SetOffset({0, 50});
    EXPECT_EQ(row.ScreenRect().y, unscrolled.y - 50) << "a scroll";

    Scene::Create("camera").Add<Camera>();
    Object& tower = Scene::Create("tower");
    Widget& sign = canvas.AddChild("sign").PinTo(tower).Size(40);
    EXPECT_EQ(sign.ScreenPosition(), Middle);
    // One world unit is 40 canvas units under this camera, so 2 gives 80.
    tower.SetPosition({2, 0});
    EXPECT_EQ(sign.ScreenPosition(), (Middle + Vec2{80, 0})) << "the world object of a pin";
}

TEST_F(WidgetLayout, APinnedWidgetFollowsItsObjectAndGoesWithIt) {
    Scene::Create("camera").Add<Camera>();
    Object& tower = Scene::Create("tower");
    Widget& sign = canvas.AddChild("sign").PinTo(tower, {0, 1}).Pivot(Anchor::Bottom).Size(40).BlockPresses();
    tower.SetPosition({2, 0});
    // The pin's offset of one world unit raises the point by 40, and the bottom pivot puts the
    // centre half the sign's height, 20, above that.
    const Vec2 expected = Middle + Vec2{80, -60};
    EXPECT_EQ(sign.ScreenPosition(), expected);
    EXPECT_TRUE(Input::WidgetAt(expected));

    tower.Destroy();
    Step();
    // The canvas's middle is asked too, so that the sign has not merely lost its pin and fallen
    // back there.
    EXPECT_FALSE(Input::WidgetAt(expected) || Input::WidgetAt(Middle));
}

} // namespace
} // namespace engine
