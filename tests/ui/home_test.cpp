/*
 * Boots the game to its home screen and checks the layout by the rectangles the widgets take up on
 * the screen, and the locks by tapping buttons and looking for what appears. The Home tests swap
 * the real screen for a crowded one, registered as a template of its own, while the other fixtures
 * look at the real home. Apart from HomeRows, each suite runs once for every window size in
 * Shapes. Changes are announced on the app bus and need a step or a short wait before they are
 * checked. Setting HOME_SHOTS to a folder also saves pictures there.
 */
#include "battle/flow/views/screen_pre_battle.h"
#include "core/data/res_loader.h"
#include "core/events/events.h"
#include "engine/draw/screen.h"
#include "meta/shop/limited_packs.h"
#include "support/game_test.h"
#include "ui/home/screen_main_menu.h"
#include "ui/links.h"
#include "ui/widgets/feature_lock.h"

namespace duskhold {
namespace {

using namespace engine;
using namespace test;

constexpr char CrowdedHome[] = "screen_crowded_home";

/// A home screen with as many buttons as the features to come may want.
HomeLayout Crowded() {
    HomeLayout layout{
        .backdropPath = "Graphics/Backdrops/home_meadow",
        .moneyBars = {MoneyType::Stamina, MoneyType::Gold, MoneyType::Gem},
        .panels = {{HomeSlot::Hero, [](Widget& slot) { AddPedestal(slot); }}, {HomeSlot::Battle, AddPreBattleButton}}};
    // The captions are those of the features, as long as they come.
    const std::pair<HomeSlot, std::vector<const char*>> rows[] = {
        {HomeSlot::FeatureBar, {"itemequipment", "cardequipment", "buildingresearch", "shop"}},
        {HomeSlot::Left, {"freereward", "luckywheel", "idlereward", "treasury", "locked", "rewards"}},
        {HomeSlot::Right, {"adventuremode", "treasury", "settings", "shop"}},
        {HomeSlot::TopRight, {""}},
    };
    // The name takes the number of buttons added so far, counted across the rows: crowd_0 is the
    // itemequipment button, crowd_4 the freereward one and crowd_14 the one without a caption. All
    // of them lead to the Setting modal and hang on the Shop feature, so any one can stand for the
    // rest in a lock test.
    for (const auto& [slot, captions] : rows)
        for (const char* caption : captions)
            layout.buttons.push_back({slot, "crowd_" + std::to_string(layout.buttons.size()), Theme::Glyph("star"),
                                      caption, ModalKey::Setting, FeatureType::Shop});
    // Leads to a screen that is not registered here; the slot test expects such a button to be
    // left out.
    layout.buttons.push_back({HomeSlot::Right, "never_built", Theme::Glyph("star"), "", "screen_not_yet"});
    return layout;
}

// The walk starts at the parent, so an object does not count as under itself.
bool IsUnder(const Object& object, const Object& ancestor) {
    for (Ref<Object> parent = object.Parent(); parent; parent = parent->Parent())
        if (parent.Get() == &ancestor)
            return true;
    return false;
}

class Home : public GameTest, public testing::WithParamInterface<platform::Window::Size> {
protected:
    void SetUp() override {
        Game::BootToHome({.size = GetParam()});
        // The template has to be registered under the path of its key before ShowScreen asks for
        // that key.
        Templates::Register(UILoader::PathOfKey(CrowdedHome),
                            [](Object& root) { root.Add<ScreenMainMenu>(Crowded()); });
        UILoader::ShowScreen(CrowdedHome);
        Game::Until(CrowdedHome);
        Player::WaitUntilReady();
    }

    // Gathers every button of the crowded home, then the named parts, which the search for buttons
    // may not bring in.
    std::vector<Ref<Widget>> Parts(std::initializer_list<std::string_view> names) const {
        std::vector<Ref<Widget>> parts;
        const Ref<Object> home = Scene::Find(CrowdedHome);
        for (const Ref<Button>& button : home->GetAllInChildren<Button>())
            parts.push_back(button);
        for (const std::string_view name : names)
            parts.push_back(home->Find(name)->Get<Widget>());
        return parts;
    }
};

TEST_P(Home, EverySlotKeepsItsButtonsApartAndOnTheScreen) {
    // Half a pixel of slack on each side, so that rounding at an edge does not count as leaving
    // the screen.
    const Rect screen = Rect::Between({}, Screen::Size()).Grown(0.5f);
    const std::vector<Ref<Widget>> parts = Parts({"pedestal", "top_right"});
    EXPECT_FALSE(Game::IsPresent("never_built"));
    // The fifteen crowd buttons and the two named parts alone make seventeen. A shorter list would
    // let the loops pass with little examined.
    ASSERT_GT(parts.size(), 15u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Rect rect = parts[i]->ScreenRect();
        const std::string name = parts[i]->Owner().GetName();
        EXPECT_GE(std::min(rect.width, rect.height), 56) << name;
        EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max()))
            << name << " at " << rect.x << "," << rect.y;
        // Starting at i + 1 compares each pair once. A part inside another is bound to overlap it,
        // so nested pairs are exempt whichever of the two is the outer one.
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const bool nested =
                IsUnder(parts[j]->Owner(), parts[i]->Owner()) || IsUnder(parts[i]->Owner(), parts[j]->Owner());
            EXPECT_TRUE(nested || !rect.Overlaps(parts[j]->ScreenRect()))
                << name << " and " << parts[j]->Owner().GetName();
        }
    }
    for (const Ref<Label>& label : Scene::Find(CrowdedHome)->GetAllInChildren<Label>())
        EXPECT_FALSE(label->Overflows()) << label->GetText();
    // The width in the file name keeps the pictures of the three window sizes apart.
    if (const char* folder = std::getenv("HOME_SHOTS"))
        Player::Shot(std::string(folder) + "/crowded_" + std::to_string(GetParam().width) + ".png");
}

TEST_P(Home, ALockedButtonSaysWhatOpensIt) {
    std::string condition = "Opens after stage 1-5.";
    // The hook holds condition by reference and reads it at each call, so changing the string
    // below changes the answer. An empty string means the feature is open.
    UiLinks::Campaign().unlockCondition = [&](FeatureType) { return condition; };
    // Makes the buttons ask for their condition again; the step after it lets the change show.
    AppBus().Emit(FeatureLock::UnlockFeature);
    Game::Step();
    EXPECT_TRUE(Game::IsPresent("crowd_0/lock"));
    Player::Tap("crowd_0");
    Game::Wait(0.5f);
    EXPECT_TRUE(Player::Sees(condition));
    // A tap on a locked button gives the reason in place of opening the modal.
    EXPECT_FALSE(Game::IsPresent(ModalKey::Setting));

    condition.clear();
    AppBus().Emit(FeatureLock::UnlockFeature);
    Game::Step();
    EXPECT_FALSE(Game::IsPresent("crowd_0/lock"));
    Player::Tap("crowd_0");
    Game::Until(ModalKey::Setting);
}

using HomeRows = GameTest;

// HomeRows is another name for GameTest, so this test has no window size as parameter and runs
// once, with the default boot.
TEST_F(HomeRows, AFeatureWaitsUnderItsPadlockForTheCampaign) {
    Game::BootToHome();
    // The adventure opens with the first map's last stage won.
    EXPECT_TRUE(Game::IsPresent("adventure_btn/lock"));
    if (const char* folder = std::getenv("HOME_SHOTS"))
        Player::Shot(std::string(folder) + "/home_to_come.png");
    Player::Tap("adventure_btn");
    Game::Wait(0.5f);
    EXPECT_FALSE(Game::IsPresent(ModalKey::ScreenAdventureMode));
    EXPECT_TRUE(Player::Sees("Opens after stage"));
}

/// The castle of every home backdrop stands at the middle of the width, with its spires, and is drawn in the picture.
class HomeBackdrop : public GameTest, public testing::WithParamInterface<platform::Window::Size> {};

TEST_P(HomeBackdrop, NothingAtTheSidesIsDrawnOverTheCastle) {
    Game::BootToHome({.size = GetParam()});
    const Vec2 screen = Screen::Size();
    // The middle 28 percent of the width is kept free: at 1280 wide that is from 460.8 to 819.2,
    // so a part reaching from 400 to 470 fails.
    const float castleLeft = 0.36f * screen.x, castleRight = 0.64f * screen.x;
    int drawn = 0;
    for (const char* side : {"left_buttons", "right_buttons"})
        for (const Ref<Widget>& part : Scene::Find(side)->GetAllInChildren<Widget>()) {
            // Only active parts with a text or a picture count, as a bare container may reach over
            // the castle without drawing anything.
            if (!part->Owner().IsActive() || (!part->Owner().Get<Label>() && !part->Owner().Get<Image>()))
                continue;
            const Rect rect = part->ScreenRect();
            ++drawn;
            EXPECT_TRUE(rect.Max().x <= castleLeft || rect.Min().x >= castleRight)
                << part->Owner().GetName() << " from " << rect.Min().x << " to " << rect.Max().x;
        }
    // Guards against a pass with hardly any parts examined.
    EXPECT_GT(drawn, 20);
}

/// The real home with a limited offer on show.
class HomeOffer : public GameTest, public testing::WithParamInterface<platform::Window::Size> {};

TEST_P(HomeOffer, TheLimitedOfferIsNamedAndItsTimeLeftHangsUnderTheName) {
    // The language is fixed because the caption and the time left are compared as English text.
    Game::BootToHome({.size = GetParam(), .language = "en"});
    // The only offer lasts 3 * 3600 = 10800 seconds, so shortly after its start the clock reads 2h
    // 59m.
    ResLoader::Replace(ConditionOfferCollection{{{OfferType::LimitedOffer, ConditionType::PassedStageX, 0, 3 * 3600}}});
    // Clears the stored state of each timed pack before the start is forced, so that the offer
    // begins afresh.
    for (const LimitedKind& kind : LimitedPacks::Timed)
        LimitedPacks::Module(kind)->dataBase = {};
    AppBus().Emit(LimitedPacks::ForceStartLimitedPack);
    Game::Wait(0.5f);
    ASSERT_TRUE(Game::IsPresent("limited_pack_btn/time_left"));

    const Ref<Object> button = Scene::Find("limited_pack_btn");
    ASSERT_TRUE(button->Find("caption")) << "the button has no name";
    const Ref<Label> caption = button->Find("caption")->Get<Label>();
    const Ref<Widget> timeLeft = button->Find("time_left")->Get<Widget>();
    EXPECT_EQ(caption->GetText(), "Offer");
    EXPECT_FALSE(caption->Overflows());
    const Rect name = caption->ScreenRect(), time = timeLeft->ScreenRect();
    // y grows downwards, so the time has to begin at or below the bottom edge of the name.
    EXPECT_GE(time.y, name.Max().y) << "the time left lies over the name";
    EXPECT_TRUE(Player::Sees("2h 59m")) << "the time left is not shown";
    const Rect screen = Rect::Between({}, Screen::Size()).Grown(0.5f);
    EXPECT_TRUE(screen.Contains(time.Min()) && screen.Contains(time.Max()));
    // Nothing of another button of the side lies over the time left or the name.
    for (const Ref<Widget>& part : Scene::Find("right_buttons")->GetAllInChildren<Widget>()) {
        // Leaves out the offer's button, what lies inside it and the containers around it, since
        // these overlap its texts by nature, and also whatever is inactive or draws neither text
        // nor picture.
        if (!part->Owner().IsActive() || IsUnder(part->Owner(), *button) || &part->Owner() == button.Get() ||
            IsUnder(*button, part->Owner()) || (!part->Owner().Get<Label>() && !part->Owner().Get<Image>()))
            continue;
        EXPECT_FALSE(part->ScreenRect().Overlaps(time)) << part->Owner().GetName();
        EXPECT_FALSE(part->ScreenRect().Overlaps(name)) << part->Owner().GetName();
    }
    if (const char* folder = std::getenv("HOME_SHOTS"))
        Player::Shot(std::string(folder) + "/offer_" + std::to_string(GetParam().width) + ".png");
}

// A common wide window, a nearly square one at 4:3 and a very wide one at about 2.37:1.
const auto Shapes = testing::Values(platform::Window::Size{1280, 720}, platform::Window::Size{1024, 768},
                                    platform::Window::Size{2560, 1080});

// GoogleTest takes only letters, digits and underscores in these names, hence 1280x720 with a
// plain x.
std::string ShapeName(const testing::TestParamInfo<platform::Window::Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeBackdrop, Shapes, ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, Home, Shapes, ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, HomeOffer, Shapes, ShapeName);

} // namespace
} // namespace duskhold
