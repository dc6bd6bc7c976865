#include "driver/layout_check.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/views.h"
#include "support/game_test.h"
#include "ui/windows/ui_loader.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LayoutCheck : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        page = Scene::Create("tidy_page").Add<Canvas>(duskhold::CanvasOrder::Notices + 1);
    }

    static std::vector<std::string> Faults() { return Layout::Faults({.within = {"tidy_page"}}); }

    Button& AddButton(std::string name, Vec2 at) {
        return page->AddChild<Button>(std::move(name)).Size(100, 60).At(Anchor::TopLeft, at);
    }

    static Label& AddText(Widget& parent, std::string name, float size) {
        return parent.AddChild<Label>(std::move(name), "Wave 1/5", TextStyle{.size = size});
    }

    Ref<Widget> page;
};

TEST_F(LayoutCheck, ControlsThatMeetAreFaultsAndWhatIsInsideOneIsItsOwn) {
    AddText(AddButton("go", {100, 100}), "caption", 18);
    AddText(AddButton("stop", {300, 100}), "caption", 18);
    EXPECT_THAT(Faults(), IsEmpty());

    AddButton("pause", {180, 150});
    EXPECT_THAT(Faults(), ElementsAre("tidy_page/go and tidy_page/pause overlap by 20 x 10 px"));
    // Touching, or sharing a pixel or two, goes unnoticed.
    Game::FindAll("tidy_page/pause").at(0)->Get<Button>()->At(Anchor::TopLeft, {198, 158});
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(LayoutCheck, ATextHangingOutOfAButtonIsTheButtons) {
    // A caption across the foot of "cards", half of it below, where "research" stands.
    Label& caption = AddText(AddButton("cards", {100, 100}), "caption", 18);
    caption.At(Anchor::Bottom, {0, 16});
    AddButton("research", {100, 164});
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr("tidy_page/cards and tidy_page/research overlap by")));
    // Inside its button's face the caption keeps clear of the neighbour, as the face does.
    caption.At(Anchor::Bottom);
    EXPECT_THAT(Faults(), IsEmpty());
    // Hanging out again but lower, the caption is cut by the screen's edge as its button would be.
    caption.At(Anchor::Bottom, {0, 16});
    Game::FindAll("tidy_page/research").at(0)->Get<Button>()->At(Anchor::TopLeft, {100, 400});
    Game::FindAll("tidy_page/cards").at(0)->Get<Button>()->At(Anchor::BottomLeft, {100, -8});
    EXPECT_THAT(Faults(), ElementsAre("tidy_page/cards is cut by the screen's edge"));
}

TEST_F(LayoutCheck, ATextIsMeasuredAsItIsDrawn) {
    Widget& holder = page->AddChild("holder").AsColumn().At(Anchor::Centre);
    AddText(holder, "big", 18);
    AddText(holder, "small", 16);
    // Shrunk to fit its box, and scaled down by its object.
    Label& squeezed = AddText(holder, "squeezed", 30).Width(40);
    TextStyle style = squeezed.Style();
    style.minSize = 10;
    squeezed.SetStyle(style);
    AddText(holder, "scaled", 24).Owner().SetLocalScale(0.5f);
    // Large enough, but wider than the box it is given; scaled, it is measured on the screen.
    const float wide = Text("Wave 1/5", TextStyle{.size = 24}).Measure().x;
    AddText(holder, "spilling", 24).Width(wide - 20);
    AddText(holder, "spilling_scaled", 36).Width(wide * 1.5f - 30).Owner().SetLocalScale(2 / 3.f);
    // Chinese breaks between any two characters, so a text too long for its box runs out of its foot, not its sides.
    AddText(holder, "stacked", 24).SetText("一位行商在路边摆起了摊").Wrap().Size(100, 30);

    const auto faults = Faults();
    ASSERT_EQ(faults.size(), 8u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0], "the text \"Wave 1/5\" of holder/small is drawn at 16.0 px");
    EXPECT_THAT(faults[1], HasSubstr("holder/squeezed is drawn at 1"));
    EXPECT_THAT(faults[2], HasSubstr("holder/squeezed runs"));
    EXPECT_EQ(faults[3], "the text \"Wave 1/5\" of holder/scaled is drawn at 12.0 px");
    EXPECT_EQ(faults[4], "the text \"Wave 1/5\" of holder/spilling runs 20 px past its box");
    EXPECT_EQ(faults[5], "the text \"Wave 1/5\" of holder/spilling_scaled runs 20 px past its box");
    EXPECT_EQ(faults[6],
              "the text \"一位行商在路边摆起了摊\" of holder/stacked runs 60 px over the top and bottom of its box");
    // Running out of its box, it is drawn over the line above it.
    EXPECT_THAT(faults[7], HasSubstr("holder/stacked lies over the text \"Wave 1/5\" of holder/spilling_scaled by"));
}

TEST_F(LayoutCheck, AWordBrokenWithoutAHyphenIsAFault) {
    // A card's name in a cell narrower than the name, with room for two lines.
    const float narrow = Text("Waffenübu", TextStyle{.size = 18}).Measure().x;
    Label& name = AddText(*page, "name", 18).SetText("Waffenübung").Wrap().Size(narrow, 60);
    name.At(Anchor::TopLeft, {100, 100});
    EXPECT_THAT(Faults(), ElementsAre("the text \"Waffenübung\" of tidy_page/name is broken inside a word without a "
                                      "hyphen"));
    name.SetText("Waffen\u00adübung");
    EXPECT_THAT(Faults(), IsEmpty());
    // Between words a line breaks freely.
    name.SetText("Waffen übung");
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(LayoutCheck, APartCutByTheScreensEdgeIsAFaultButWhatAListHidesIsNot) {
    AddButton("cut", {-30, 300});
    auto& list = page->AddChild<ScrollView>("list").Size(200, 100).At(Anchor::TopLeft, {600, 100});
    Widget& column = list.AddChild("column").AsColumn();
    for (int i = 0; i < 4; ++i)
        column.AddChild<Button>("row").Size(200, 60);
    // Below the list, where its last rows would lie unclipped.
    AddButton("below", {600, 220});
    EXPECT_THAT(Faults(), ElementsAre("tidy_page/cut is cut by the screen's edge"));
}

TEST_F(LayoutCheck, NamedPartsTakeInTheirPictures) {
    Widget& marker = page->AddChild("marker").At(Anchor::TopLeft, {100, 400});
    marker.AddChild<Image>("disc").Size(72);
    AddButton("night", {150, 420});
    EXPECT_THAT(Faults(), IsEmpty());
    EXPECT_THAT(Layout::Faults({.parts = {"tidy_page/marker"}, .within = {"tidy_page"}}),
                ElementsAre("tidy_page/marker and tidy_page/night overlap by 22 x 52 px"));
}

TEST_F(LayoutCheck, ATurnedPartCoversItsOwnRectangleAndNotItsUprightBox) {
    // Two slots of a wheel, turned halfway to upright: their upright boxes meet, the slots lie side by side apart.
    Button& one = AddButton("slot_0", {250, 290});
    Button& other = AddButton("slot_1", {280, 260});
    for (Button* slot : {&one, &other})
        slot->Size(100, 20).Owner().SetLocalRotation(45);
    EXPECT_THAT(Faults(), IsEmpty());
    other.At(Anchor::TopLeft, {260, 280});
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr("tidy_page/slot_0 and tidy_page/slot_1 overlap by")));
}

/// A picture that keeps its shape, a disc that reaches the sides of its box.
Image& AddPicture(Widget& parent, std::string name, float side) {
    return parent.AddChild<Image>(std::move(name), "Graphics/Theme/disc").Size(side);
}

TEST_F(LayoutCheck, NoTextLiesOverAnotherTextOrAnIconThoughAllAreOfOnePart) {
    // A camp's button, its icon standing on its foot, and a caption that hangs out of the foot over the icon.
    Button& camp = AddButton("camp", {300, 300});
    AddPicture(camp, "icon", 40).At(Anchor::Bottom);
    Label& caption = AddText(camp, "caption", 18);
    caption.At(Anchor::Bottom, {0, 12});
    EXPECT_THAT(Faults(),
                ElementsAre(HasSubstr("the text \"Wave 1/5\" of camp/caption lies over the picture camp/icon by")));
    // Hung lower, it hangs out over nothing.
    caption.At(Anchor::Bottom, {0, 20});
    EXPECT_THAT(Faults(), IsEmpty());
    // Wholly inside its button, it is written on the button, over the icon as a count is.
    caption.At(Anchor::Bottom);
    EXPECT_THAT(Faults(), IsEmpty());

    // A tag drawn across the caption hides it, though both are written on the button.
    Label& tag = AddText(camp, "tag", 18);
    tag.At(Anchor::Bottom, {0, -8});
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr("the text \"Wave 1/5\" of camp/tag lies over the text \"Wave 1/5\" of "
                                                "camp/caption by")));
    tag.Hide();
    // A dot drawn over a count that stands above the button hides it.
    AddText(camp, "count", 18).At(Anchor::TopRight, {0, -32});
    AddPicture(camp, "dot", 20).At(Anchor::TopRight, {0, -30});
    EXPECT_THAT(Faults(),
                ElementsAre(HasSubstr("the picture camp/dot lies over the text \"Wave 1/5\" of camp/count by")));
}

TEST_F(LayoutCheck, WhatADrawnGroundCoversIsHiddenUnderIt) {
    AddPicture(*page, "cloud", 200).At(Anchor::TopLeft, {600, 100});
    // On a sign in front of the cloud, the text hides nothing.
    AddText(AddButton("sign", {620, 120}), "name", 18);
    // Nor does a count on a bar, written on the bar's track.
    auto& bar = page->AddChild<Slider>("bar", "Graphics/Theme/bar_back", "Graphics/Theme/bar_fill_gold");
    bar.Size(120, 32).At(Anchor::TopLeft, {620, 180});
    AddText(bar, "count", 18);
    EXPECT_THAT(Faults(), IsEmpty());
    // With no ground of its own, it is drawn over the cloud.
    AddText(*page, "loose", 18).At(Anchor::TopLeft, {640, 240});
    EXPECT_THAT(Faults(), ElementsAre(HasSubstr("the text \"Wave 1/5\" of tidy_page/loose lies over the picture "
                                                "tidy_page/cloud by")));
}

TEST_F(LayoutCheck, AShotPassesOverWhatItToleratesByNameAndOnlyOnce) {
    AddButton("pick_33001", {100, 100});
    AddButton("status", {150, 130});
    const Layout::Options options{.within = {"tidy_page"}};
    Layout::SetUntidyShots(0);
    Layout::CheckShots(true);
    // A name that another only begins with is not its name.
    Layout::Tolerate("pick_3", "a shorter name");
    Layout::CheckShot("overlap.png", options);
    EXPECT_EQ(Layout::UntidyShots(), 1);
    Layout::Tolerate("pick_33001", "the map's ids are drawn over it");
    Layout::CheckShot("overlap.png", options);
    EXPECT_EQ(Layout::UntidyShots(), 1);
    Layout::CheckShot("overlap.png", options);
    EXPECT_EQ(Layout::UntidyShots(), 2) << "a tolerance ends with its shot";
    Layout::CheckShots(false);
    Layout::CheckShot("overlap.png", options);
    EXPECT_EQ(Layout::UntidyShots(), 2) << "without the checks a shot is only a picture";
    Layout::SetUntidyShots(0);
    // The tidy command heeds a tolerance as a shot does.
    Layout::Tolerate("pick_33001", "the map's ids are drawn over it");
    EXPECT_NO_THROW(Layout::ExpectTidy(options));
    EXPECT_THROW(Layout::ExpectTidy(options), PlayError);
}

} // namespace
} // namespace test
