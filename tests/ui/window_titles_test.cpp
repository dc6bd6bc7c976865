// Every window's title, in every language, is read on its ribbon at 18 px or more at 1280 x 720; and names in narrow
// cells break only between words or at a soft hyphen.
#include "core/base/feature_type.h"
#include "core/text/localization.h"
#include "engine/base/enum.h"
#include "engine/data/assets.h"
#include "engine/data/json.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "support/game_test.h"
#include "ui/theme/theme.h"
#include "ui/windows/ui_loader.h"

#include <regex>
#include <set>

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using namespace engine;
using namespace test;

/// The texts of a table that some window of a width shows as its title.
struct Titles {
    const char* table;
    const char* keys;
    float width;
};

using Theme::WindowWidth::Large;
using Theme::WindowWidth::Medium;
using Theme::WindowWidth::Small;

const Titles Shown[] = {
    {"common", "no_network_title|force_update_title|title_quit_game|confirm", Small},
    {"unit", R"(unit_\d+)", Small},
    // Cards are named in the items' table.
    {"item", R"(item_name_\d+)", Small},
    {"common", "rewards|fusion|refund", Medium},
    {"ads", "title", Medium},
    {"world_map", R"(worlds|world_\d+)", Medium},
    {"building_research", "name_.*", Medium},
    {"mail", "mailbox|.*_title", Medium},
    {"battle", "victory|defeat", Medium},
    {"common", "treasury|settings|language", Large},
    {"quest", "quests", Large},
    {"battle", "sources", Large},
};

std::vector<std::string> KeysOf(const std::string& table) {
    std::vector<std::string> keys;
    const Json json = Assets::ReadJson("Localization/en/" + table).value();
    if (const auto* members = json.If<Json::Members>())
        for (const auto& [key, value] : *members)
            keys.push_back(key);
    return keys;
}

/// The languages that the game ships, by their folders, named as the game names them: simplified Chinese's folder
/// is "zhcn", and the culture "zh-CN" picks its line breaks and its characters' shapes.
std::set<std::string> Cultures() {
    std::set<std::string> cultures;
    for (const std::string& path : Assets::List("Localization")) {
        const std::size_t start = sizeof "Localization";
        const std::string folder = path.substr(start, path.find('/', start) - start);
        cultures.insert(folder == "zhcn" ? "zh-CN" : folder);
    }
    return cultures;
}

/// Places are filled with figures as long as the game's own.
std::string Filled(std::string text) {
    return std::regex_replace(text, std::regex(R"(\{[0-9]+\})"), "88");
}

class WindowTitles : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        canvas = Scene::Create("titles").Add<Canvas>(CanvasOrder::Screens + 1);
    }

    /// What is wrong with a title on a window of that width.
    std::optional<std::string> Fault(const std::string& text, float width) {
        canvas->RemoveChildren();
        Theme::WindowFrame& window = Theme::Window(*canvas, text, width);
        Label& title = *window.title;
        const float size = title.DrawnSize();
        const Rect ribbon = title.ParentWidget()->ScreenRect();
        const Rect box = title.ScreenRect();
        if (size < 18 - 0.05f || title.Overflows())
            return fmt::format("\"{}\" is drawn at {:.1f} px{}", text, size, title.Overflows() ? " and spills" : "");
        if (box.y < ribbon.y || box.Max().y > ribbon.Max().y || box.x < ribbon.x || box.Max().x > ribbon.Max().x)
            return fmt::format("\"{}\" stands out of its ribbon", text);
        return std::nullopt;
    }

    Ref<Canvas> canvas;
};

TEST_F(WindowTitles, ALongTitleTakesTwoLinesOfItsRibbonRatherThanSpill) {
    const std::string title = "Die Wächter der Dämmerung haben deine Ausrüstung umgeschmiedet";
    EXPECT_EQ(Fault(title, Small), std::nullopt);
    EXPECT_TRUE(Fault(title + " " + title + " " + title, Small)) << "three lines' worth does not fit at 18 px";
}

TEST_F(WindowTitles, FitTheirRibbonsAtAReadableSizeInEveryLanguage) {
    std::vector<std::pair<std::string, float>> titles;
    for (const Titles& each : Shown) {
        const std::regex pattern(each.keys);
        for (const std::string& key : KeysOf(each.table))
            if (std::regex_match(key, pattern))
                titles.emplace_back(fmt::format("{}/{}", each.table, key), each.width);
    }
    for (const auto& feature : Enumerators<FeatureType>) {
        std::string key(feature.name);
        std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (Localization::Has("common", key))
            titles.emplace_back("common/" + key, Small);
    }
    std::vector<std::string> places = KeysOf("world_map");
    std::erase_if(places,
                  [](const std::string& key) { return !std::regex_match(key, std::regex(R"(world_\d+_map_\d+)")); });
    ASSERT_GT(titles.size(), 100);
    ASSERT_FALSE(places.empty());
    ASSERT_EQ(Cultures().size(), 11);

    std::vector<std::string> faults;
    for (const std::string& culture : Cultures()) {
        Localization::SetCulture(culture);
        for (const auto& [path, width] : titles) {
            const std::size_t slash = path.find('/');
            const std::string text = Filled(Localization::Get(path.substr(0, slash), path.substr(slash + 1)));
            if (const auto fault = Fault(text, width))
                faults.push_back(fmt::format("{} {}: {}", culture, path, *fault));
        }
        // The briefing's title names the map and its place.
        for (const std::string& place : places) {
            const std::string briefing =
                fmt::format("{} 12 - {}", Localization::Get("world_map", "map"), Localization::Get("world_map", place));
            if (const auto fault = Fault(briefing, Large))
                faults.push_back(fmt::format("{} briefing of {}: {}", culture, place, *fault));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

/// Names shown as captions in cells: the texts of a table and the narrowest cell that shows them.
const Titles Named[] = {
    // A card's face in a slot; cards are named in the items' table.
    {"item", R"(item_name_50\d{3})", 112},
    // A gift of the free rewards.
    {"money", R"(money_\d+)", 148},
};

TEST_F(WindowTitles, NamesInNarrowCellsBreakOnlyWhereTheirLanguageAllowsInEveryLanguage) {
    std::vector<std::pair<std::string, float>> names;
    for (const Titles& each : Named)
        for (const std::string& key : KeysOf(each.table))
            if (std::regex_match(key, std::regex(each.keys)))
                names.emplace_back(fmt::format("{}/{}", each.table, key), each.width);
    ASSERT_GT(names.size(), 50);

    std::vector<std::string> faults;
    for (const std::string& culture : Cultures()) {
        Localization::SetCulture(culture);
        for (const auto& [path, width] : names) {
            const std::size_t slash = path.find('/');
            canvas->RemoveChildren();
            const std::string text = Localization::Get(path.substr(0, slash), path.substr(slash + 1));
            Label& name = Theme::Caption(*canvas, text).Size(width, 50);
            if (name.SplitsWord())
                faults.push_back(fmt::format("{} {}: {}", culture, path,
                                             fmt::join(engine::Text(text, name.Style()).LinesIn({width, 50}), " | ")));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

} // namespace
} // namespace duskhold
