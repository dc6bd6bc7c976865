/*
 * Presses two kinds of cheat entry and compares the strings their callbacks record. The fixture
 * boots to home and hangs a column on a fresh canvas above the screens; the tests add their
 * widgets to that column. Since the callbacks append to locals by reference, the final strings and
 * lists pin the order of the calls as well as their values.
 */
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "meta/cheat/cheat_service.h"
#include "meta/cheat/views/cheat_view.h"
#include "support/game_test.h"
#include "ui/windows/ui_loader.h"

namespace test {
namespace {

using namespace duskhold;

class CheatViews : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        auto& canvas = engine::Scene::Create("page").Add<engine::Canvas>(CanvasOrder::Screens + 1);
        page = canvas.AddChild("column").AsColumn();
    }

    engine::Ref<engine::Widget> page;
};

TEST_F(CheatViews, AnEntryHandsOnItsFieldsThenItsPickThenRunsItsAction) {
    auto& view = page->AddChild<CheatView>("entry");
    std::string told;
    view.SetInputFields({"id", "level"}, [&told](const std::vector<std::string>& texts) {
        for (const std::string& text : texts)
            told += "[" + text + "]";
    });
    view.SetButton([&told] { told += " done"; });
    view.Field(0)->SetText("7");
    // Two names were given, so fields 0 and 1 are in use. The third field still accepts text, but
    // its owner is inactive and its text must not reach the callback.
    view.Field(1)->SetText("x");
    view.Field(2)->SetText("unused");
    EXPECT_FALSE(view.Field(2)->Owner().IsActive());
    view.Press();
    EXPECT_EQ(told, "[7][x] done");

    // A drop-down entry with nothing picked hands on the first name.
    auto& picker = page->AddChild<CheatView>("picker");
    std::string picked;
    picker.SetDropdown([&picked](const std::string& text, const std::string& name) { picked = text + ":" + name; },
                       {"Lock", "Open", "Passed"}, "Stage Id");
    picker.DropdownField()->SetText("101002");
    picker.Press();
    EXPECT_EQ(picked, "101002:Lock");
    picker.Dropdown()->Select(2);
    picker.Press();
    EXPECT_EQ(picked, "101002:Passed");
    // The list has indices 0 to 2. Index 5 is dropped and the earlier pick of 2 stays, rather than
    // falling back to the first name.
    picker.Dropdown()->Select(5);
    picker.Press();
    EXPECT_EQ(picked, "101002:Passed") << "a pick beyond the list is refused";
}

TEST_F(CheatViews, ThePickerOfTheToolScenesActsOnlyOnAPickInItsList) {
    auto& view = page->AddChild<CheatDropdownView>("tool");
    std::vector<std::string> heard;
    view.SetDropdown([&heard](const std::string& text, const std::string& name) { heard.push_back(text + ":" + name); },
                     {"slash", "burst"}, [&heard](int index) { heard.push_back("pick " + std::to_string(index)); },
                     [&heard](const std::string& text) { heard.push_back("typed " + text); });
    // With names present, typing reports nothing. The first click hands on index 0 without a pick
    // being reported, while selecting index 1 is reported at once, before the next click.
    view.Field()->SetText("3");
    view.ClickBtn();
    view.Dropdown()->Select(1);
    view.ClickBtn();
    EXPECT_EQ(heard, (std::vector<std::string>{"3:slash", "pick 1", "3:burst"}));

    // Without names the button hands on the typed text alone.
    auto& plain = page->AddChild<CheatDropdownView>("plain");
    std::string typed;
    plain.SetDropdown({}, {}, {}, [&typed](const std::string& text) { typed = text; });
    plain.Field()->SetText("11001");
    plain.ClickBtn();
    EXPECT_EQ(typed, "11001");
}

} // namespace
} // namespace test
