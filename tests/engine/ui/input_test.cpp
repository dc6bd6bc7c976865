/*
 * Feeds touches, keys, wheel turns and typed text to a stage of widgets and checks which widget
 * takes them and what it does. Buttons append their marks to a string in the fixture, and reading
 * it empties it, so a check covers the input since the last one. Input holds switch presses and
 * typing off while they live. Tests that ask a widget for its rectangle step a frame first, so
 * that it has been laid out.
 */
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "stage.h"

namespace engine {
namespace {

class WidgetInput : public WidgetStage {
protected:
    // The click handler keeps a pointer to the fixture, which therefore has to outlive the button.
    Button& AddButton(Widget& parent, char mark) {
        return parent.AddChild<Button>("button").Size(100).OnClick([this, mark] { heard += mark; });
    }
    std::string Heard() { return std::exchange(heard, {}); }
    static void Key(platform::Key key, bool down) {
        Input::Feed(platform::KeyEvent{key, down});
        Step();
    }

    std::string heard;
};

TEST_F(WidgetInput, TheTopMostTakesThePress) {
    Scene::Create("camera").Add<Camera>();
    Scene::Create("chest").Add<TapTarget>(Rect::Around({}, {1, 1}), [this] { heard += 'w'; });
    Canvas& above = Scene::Create("above").Add<Canvas>(5);
    Button& top = AddButton(above, 't');
    Button& under = AddButton(canvas, 'u');
    Widget& cover = canvas.AddChild("cover").Cover().BlockPresses();

    std::optional<InputHold> hold;
    // The changes add up from step to step. A button that is not interactable still swallows the
    // press, so the second step hears nothing rather than u. The chest in the world gets the press
    // last, when no widget is left to take it.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "t"},
        {[&] { top.SetInteractable(false); }, ""},
        {[&] { above.IgnorePresses(); }, ""},
        {[&] { cover.Hide(); }, "u"},
        {[&] { hold.emplace(); }, ""},
        {[&] { hold.reset(), under.Owner().SetLocalScale(0); }, "w"},
    };
    for (int step = 0; const auto& [change, expected] : steps) {
        change();
        Tap(Middle);
        EXPECT_EQ(Heard(), expected) << "step " << step++;
    }
}

TEST_F(WidgetInput, APressThatIsInterruptedNeverClicksButAlwaysReleases) {
    Button& button = AddButton(canvas, 'c');
    button.released.Add([this] { heard += 'r'; });
    // Hidden until the last interruption shows it. Nothing hides it again, so that case must stay
    // at the end of the list.
    Widget& cover = canvas.AddChild("cover").Cover().BlockPresses().Hidden();
    const std::function<void()> interruptions[] = {
        [] { Touch(Phase::Up, {0, 0}); },
        [] { Touch(Phase::Cancel, Middle); },
        [] { const InputHold briefly; },
        [&] { button.Hide(), Step(), button.Show(); },
        [&] { cover.Show(); },
    };
    for (const auto& interrupt : interruptions) {
        Touch(Phase::Down, Middle);
        interrupt();
        // Over the button, where an unbroken press would click. An interruption that has already
        // released it must not do so twice, hence a single r.
        Touch(Phase::Up, Middle);
        EXPECT_EQ(Heard(), "r");
    }
}

/// Holds input for a while, as a tutorial step does, and fails at the end if asked to.
Task<> HoldInput(int frames, bool fails) {
    // A local of the coroutine, so it goes whichever way the coroutine ends: by return, by a
    // throw, or by being destroyed while it waits.
    const InputHold noInput;
    co_await WaitFrames(frames);
    if (fails)
        throw std::runtime_error("on purpose");
}

TEST_F(WidgetInput, InputComesBackWhenTheLastHoldEndsHoweverItsRoutineEnds) {
    AddButton(canvas, 'b');
    const auto tapped = [this] { return Tap(Middle), Heard() == "b"; };

    struct Ending {
        const char* how;
        bool fails;
        std::function<void(Object& owner, const Routine&)> end;
    };
    // The hold lasts 500 frames, so 600 steps outlast it and a single one does not. The throwing
    // case takes its expected fault out of the log.
    const Ending endings[] = {
        {"runs out", false, [](Object&, const Routine&) { Step(600); }},
        {"throws", true, [](Object&, const Routine&) { Step(600), Log::TakeFaults(); }},
        {"is stopped", false, [](Object&, const Routine& routine) { routine.Stop(), Step(); }},
        {"loses its owner", false, [](Object& owner, const Routine&) { owner.Destroy(), Step(); }},
    };
    for (const auto& [how, fails, end] : endings) {
        Object& owner = Scene::Create("owner");
        // Qualified because testing::Test has a member named Run, which would be found first in
        // here.
        const Routine routine = engine::Run(&owner, HoldInput(500, fails));
        Step();
        EXPECT_FALSE(tapped()) << how;
        end(owner, routine);
        EXPECT_TRUE(tapped()) << "input stays off after a routine that " << how;
    }

    // Of two holders that overlap, the first to end leaves input off for the other.
    std::optional<InputHold> first(std::in_place);
    // Runs up to its wait at once, so the second hold exists before the first is dropped in the
    // next line.
    RunInApp(HoldInput(3, false));
    first.reset();
    EXPECT_FALSE(tapped());
    EXPECT_FALSE(Input::TakerAt(Middle));
    Step(5);
    EXPECT_TRUE(tapped());
}

TEST_F(WidgetInput, FingersWorkSideBySideButNotOnOneButton) {
    Joystick& stick = canvas.AddChild<Joystick>("stick", "", "").Cover();
    stick.Background().Size(200);
    AddButton(canvas, 'c').At(Anchor::TopLeft);

    // The background is 200 wide, so 50 off the middle is half of its radius of 100. Finger 2
    // takes the button and finger 3 finds it taken, which leaves one click for two lifts.
    Touch(Phase::Down, Middle + Vec2{50, 0}, 1);
    Touch(Phase::Down, {50, 50}, 2);
    Touch(Phase::Down, {60, 60}, 3);
    Touch(Phase::Up, {50, 50}, 2);
    Touch(Phase::Up, {60, 60}, 3);
    EXPECT_EQ(Heard(), "c");
    EXPECT_EQ(stick.Direction(), (Vec2{0.5f, 0}));
    // Screen y grows downwards and the stick's y upwards. The finger is 300 away, beyond the
    // radius, so the direction is cut to length 1.
    Touch(Phase::Move, Middle - Vec2{0, 300}, 1);
    EXPECT_EQ(stick.Direction(), (Vec2{0, 1}));
    // So small an offset counts as no direction, though the finger is still down.
    Touch(Phase::Move, Middle + Vec2{5, 0}, 1);
    EXPECT_EQ(stick.Direction(), Vec2{});
}

TEST_F(WidgetInput, KeysHoldTheStickAndLettingGoIsARelease) {
    struct Stick : Joystick {
        Stick() : Joystick("", "") {}
        void OnPointerUp(const Pointer& pointer) override {
            Joystick::OnPointerUp(pointer), releases += !pointer.cancelled;
        }
        int releases = 0;
    };
    auto& stick = canvas.AddChild<Stick>("stick");
    stick.Cover().Background().Size(200);

    Key(platform::Key::Left, true);
    Key(platform::Key::Up, true);
    EXPECT_NEAR(stick.Direction().x, -0.707f, 0.01f);
    EXPECT_NEAR(stick.Direction().y, 0.707f, 0.01f);
    // The other key still holds the stick, so the release comes with the last key.
    Key(platform::Key::Left, false);
    EXPECT_EQ(stick.releases, 0);
    Key(platform::Key::Up, false);
    EXPECT_EQ(stick.releases, 1);
    EXPECT_EQ(stick.Direction(), Vec2{});

    canvas.AddChild("cover").Cover().BlockPresses();
    Key(platform::Key::Right, true);
    EXPECT_FALSE(stick.IsHeld());
}

TEST_F(WidgetInput, AScrollViewTakesOverADragGlidesAndSpringsBack) {
    // Ten buttons of 100 in a view of 300 leave 700 to scroll. Middle is 150 down the view, on
    // button 1, and 200 further down lies button 3, which is clipped.
    ScrollView& list = canvas.AddChild<ScrollView>("list").Size(200, 300);
    for (int i = 0; i < 10; ++i)
        AddButton(list, static_cast<char>('0' + i));
    Tap(Middle);
    Tap(Middle + Vec2{0, 200});
    EXPECT_EQ(Heard(), "1") << "what is clipped takes no press";

    // Steps a frame after each move, so the list sees a steady speed that it can carry on with
    // after the lift.
    const auto drag = [](float perFrame) {
        Vec2 finger = Middle;
        Touch(Phase::Down, finger);
        for (int frame = 0; frame < 10; ++frame, Step())
            Touch(Phase::Move, finger += {0, perFrame});
        Touch(Phase::Up, finger);
    };
    drag(-13);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(list.Offset().y, 130);
    Step(300);
    EXPECT_GT(list.Offset().y, 300);

    // The wheel stops at the end, 1000 - 300 = 700, while a drag may pull beyond it and springs
    // back afterwards.
    Input::Feed(platform::WheelEvent{Middle.x, Middle.y, -50});
    EXPECT_EQ(list.Offset().y, 700);
    drag(-13);
    EXPECT_GT(list.Offset().y, 700);
    Step(120);
    EXPECT_EQ(list.Offset().y, 700);

    // The target lies before the start and is brought to 0. Half a second is 60 steps, and one
    // more gets past it.
    list.GlideTo({0, -50}, 0.5f);
    Step(61);
    EXPECT_EQ(list.Offset().y, 0);
}

TEST_F(WidgetInput, ARecyclingListKeepsOnlyTheLinesInView) {
    for (const Scrolls direction : {Scrolls::Down, Scrolls::Across}) {
        int made = 0;
        // Lines of 100 with two items each, so a view of 300 shows three lines, items 0 to 5.
        RecycleList& list = canvas.AddChild<RecycleList>("list", direction, 100.f, 2).Size(300);
        // The first function makes a cell and the second fills it for an index. Naming the cell
        // after its index lets the test look up by name which items are in view.
        list.SetCells([&](Widget& holder) -> Widget& { return ++made, holder.AddChild("cell").Size(80); },
                      [](Widget& cell, int index) { cell.Named("item " + std::to_string(index)); });
        const auto shows = [](int index) { return static_cast<bool>(Scene::Find("item " + std::to_string(index))); };

        list.SetCount(1001);
        EXPECT_TRUE(shows(0) && shows(5) && !shows(6));
        list.JumpTo(500);
        EXPECT_EQ(Along(Scene::Find("item 500")->Get<Widget>()->ScreenPosition() - Middle,
                        direction == Scrolls::Down ? Axis::Y : Axis::X),
                  0);
        list.SetNormalizedPosition({1, 1});
        Step();
        EXPECT_TRUE(shows(1000) && !shows(1001) && !shows(500));
        // The view stood at the far end, which is gone now, so the list must come back to the
        // items that remain.
        list.SetCount(3);
        EXPECT_TRUE(shows(0) && shows(2) && !shows(3) && !shows(1000));
        // Scrolled part way, the view touches at most four lines, which makes eight cells enough
        // for 1001 items.
        EXPECT_LE(made, 8);
        // The next direction uses the same item names, and a search by name could find the old
        // cells.
        canvas.RemoveChildren();
    }
}

TEST_F(WidgetInput, ExclusiveTogglesKeepOneOn) {
    Toggle& first = canvas.AddChild<Toggle>("first", "", "", true).Exclusive();
    Toggle& second =
        canvas.AddChild<Toggle>("second").Exclusive().OnChange([this](bool on) { heard += on ? '+' : '-'; });
    // The first click switches this one on and the other off. The second changes nothing, as a
    // click cannot switch off the one that is on.
    second.Click();
    second.Click();
    EXPECT_FALSE(first.IsOn());
    first.Click();
    EXPECT_EQ(Heard(), "+-");
}

} // namespace
} // namespace engine

namespace engine {
namespace {

using Kind = platform::TextEvent::Kind;

void Typed(Kind kind, std::string text = {}) {
    Input::Feed(platform::TextEvent{kind, std::move(text)});
}

TEST_F(WidgetInput, TypingGoesToTheFieldThatWasPressedLast) {
    TextField& name = canvas.AddChild<TextField>("name", "", "Name", TextStyle{}).Size(300, 60).At({0.5f, 0.2f});
    TextField& secret =
        canvas.AddChild<TextField>("secret", "", "Password", TextStyle{}, true).Size(300, 60).At({0.5f, 0.6f});
    int submitted = 0, next = 0;
    secret.submitted.Add([&] { ++submitted; });
    secret.next.Add([&] { ++next; });
    Step();
    Typed(Kind::Insert, "lost");
    EXPECT_EQ(name.GetText(), "") << "no field has the keyboard yet";

    Tap(name.ScreenRect().Centre());
    Typed(Kind::Insert, "Brann ");
    // The two erases take the snowman, three bytes in UTF-8, and then the r.
    Typed(Kind::Insert, "Æsir☃");
    Typed(Kind::Erase);
    Typed(Kind::Erase);
    EXPECT_EQ(name.GetText(), "Brann Æsi") << "a character of several bytes goes at once";

    Tap(secret.ScreenRect().Centre());
    Typed(Kind::Insert, "城p");
    Typed(Kind::Submit);
    Typed(Kind::Next);
    EXPECT_EQ(secret.GetText(), "城p");
    EXPECT_EQ(name.GetText(), "Brann Æsi");
    EXPECT_EQ(std::pair(submitted, next), std::pair(1, 1));
    Step();
    EXPECT_EQ(secret.Owner().Find("text")->Get<Label>()->GetText(), "\u2022\u2022|") << "a dot a character";

    {
        const InputHold hold;
        Typed(Kind::Insert, "x");
    }
    // Two characters are already in, so this goes over the limit and is refused whole instead of
    // being cut to fit.
    Typed(Kind::Insert, std::string(TextField::MaxLength, 'y'));
    EXPECT_EQ(secret.GetText(), "城p") << "held input, and more than a field takes, are dropped";
    secret.Owner().SetActive(false);
    EXPECT_FALSE(TextField::Focused());
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// With extend the far end of the selection stays put while the caret moves.
void Edited(Kind kind, bool extend = false) {
    Input::Feed(platform::TextEvent{kind, {}, extend});
}

TEST_F(WidgetInput, EveryFieldEditsAroundItsCaretAndSelection) {
    TextField& field = canvas.AddChild<TextField>("path", "", "Path", TextStyle{}).Size(400, 60).At({0.5f, 0.3f});
    Step();
    Tap(field.ScreenRect().Centre());
    Typed(Kind::Insert, "maps/old.json");

    Typed(Kind::SelectAll);
    EXPECT_EQ(field.Selected(), "maps/old.json");
    Typed(Kind::Insert, "new");
    EXPECT_EQ(field.GetText(), "new") << "typing replaces the selection instead of adding to it";

    struct Case {
        std::vector<std::pair<Kind, bool>> keys;
        std::string after;
        std::string selected;
    };
    // Each case starts from "Æbc|" with the caret at the end; Æ takes two bytes.
    const Case cases[] = {
        {{{Kind::Home, false}, {Kind::EraseForward, false}}, "bc", ""},
        {{{Kind::Left, false}, {Kind::Left, false}, {Kind::Erase, false}}, "bc", ""},
        {{{Kind::Left, true}, {Kind::Left, true}}, "Æbc", "bc"},
        {{{Kind::Home, true}, {Kind::Erase, false}}, "", ""},
        {{{Kind::Home, false}, {Kind::End, true}, {Kind::EraseForward, false}}, "", ""},
        {{{Kind::Home, false}, {Kind::Right, true}, {Kind::Right, false}, {Kind::Right, false}, {Kind::Erase, false}},
         "Æc",
         ""},
        {{{Kind::Right, false}, {Kind::EraseForward, false}}, "Æbc", ""},
    };
    for (const Case& each : cases) {
        // Puts the caret at the end and drops the selection left by the previous case.
        field.SetText("Æbc");
        // In the case that ends in "Æc", Home and an extending Right select Æ, the next Right just
        // closes the selection at its end, the one after passes b, and Erase takes b.
        for (const auto& [kind, extend] : each.keys)
            Edited(kind, extend);
        EXPECT_EQ(field.GetText(), each.after) << "after " << each.keys.size() << " keys, ending in " << each.after;
        EXPECT_EQ(field.Selected(), each.selected);
    }

    field.SetText("abc");
    Edited(Kind::Home);
    Edited(Kind::Right);
    Typed(Kind::Insert, "X");
    EXPECT_EQ(field.GetText(), "aXbc") << "typing goes in at the caret";
    Step();
    EXPECT_EQ(field.Owner().Find("text")->Get<Label>()->GetText(), "aX|bc");
    Typed(Kind::SelectAll);
    Step();
    EXPECT_NE(field.Owner().Find("text")->Get<Label>()->GetText().find("<color="), std::string::npos)
        << "a selection is drawn apart from the rest";

    const Ref<Object> clear = field.Owner().Find("clear_btn");
    ASSERT_TRUE(clear && clear->IsActive());
    Tap(clear->Get<Widget>()->ScreenRect().Centre());
    EXPECT_EQ(field.GetText(), "");
    EXPECT_TRUE(field.HasFocus()) << "the cleared field keeps the keyboard";
    Step();
    EXPECT_FALSE(clear->IsActive()) << "an empty field has nothing to clear";

    // A text longer than the field shows its end, where the caret is, and stays inside the field.
    const std::string longPath = "designers/maps/of/the/long/winter/map_101001.json";
    field.SetText(longPath);
    Step(2);
    const Ref<Label> shown = field.Owner().Find("text")->Get<Label>();
    EXPECT_LT(shown->WidthOverflow(), 1.f);
    EXPECT_TRUE(shown->GetText().starts_with("\u2026")) << shown->GetText();
    EXPECT_TRUE(shown->GetText().ends_with("map_101001.json|")) << shown->GetText();
    Edited(Kind::Home);
    Step(2);
    EXPECT_TRUE(shown->GetText().starts_with("|designers")) << "and its start once the caret goes there";

    // This is 200 below the middle of a field 60 high, so well outside it. The text typed next has
    // no field to go to.
    Tap(field.ScreenRect().Centre() + Vec2{0, 200});
    EXPECT_FALSE(field.HasFocus()) << "a press elsewhere takes the keyboard back for the game";
    Typed(Kind::Insert, "lost");
    EXPECT_EQ(field.GetText(), longPath);
}

} // namespace
} // namespace engine
