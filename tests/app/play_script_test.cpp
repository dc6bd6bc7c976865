#include "core/events/events.h"
#include "core/text/localization.h"
#include "driver/script.h"
#include "engine/draw/sprites.h"
#include "engine/scene/scene.h"
#include "meta/campaign/research/building_research_service.h"
#include "meta/cards/card_config.h"
#include "meta/cards/card_service.h"
#include "meta/items/item_service.h"
#include "support/game_test.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace test {
namespace {

using PlayScript = GameTest;

auto FailsWith(const char* words) {
    return testing::ThrowsMessage<PlayError>(testing::HasSubstr(words));
}

engine::Task<> ThrowLater() {
    co_await engine::WaitFrames();
    throw std::runtime_error("mishap");
}

// A runner that lets these through would pass every play-test.
TEST_F(PlayScript, FailsWithTheLineOfWhatGoesWrong) {
    Game::BootToHome();
    RunScript("back # to the quit question\nready\nwait 1");
    const std::pair<const char*, const char*> failures[] = {
        {"# comment\n\nleap", "script:3: error: leap"},
        {"until", "write it as: until NAME [SECONDS]"},
        {"wait soon", "soon is not a number"},
        {"until unicorn 1", "did not appear"},
        {"expect screen_main_menu/yes_btn", "it is not there"},
        {"absent screen_confirm/yes_btn", "it is there"},
        {"text unicorn", "no visible text"},
        {"tap screen_main_menu", "goes to screen_init/Modal_Container/screen_confirm"},
        {"pref PlayFirstTime 2", "it is 1"},
        {"has-quit", "goes on"},
    };
    for (const auto& [script, complaint] : failures)
        EXPECT_THAT([&] { RunScript(script); }, FailsWith(complaint)) << script;

    const std::pair<std::function<void()>, const char*> faults[] = {
        {[] { engine::RunInApp(ThrowLater()); }, "mishap"},
        {[] {
             constexpr engine::Event<> Ring = "Ring";
             duskhold::AppBus().Listen(Ring, engine::Scene::Owner(),
                                       [] { throw std::runtime_error("a deaf listener"); });
             duskhold::AppBus().Emit(Ring);
         },
         "a deaf listener"},
        {[] { duskhold::Localization::Get("Nowhere", "nothing"); }, "there is no text #Nowhere-nothing"},
        {[] { engine::Scene::Create("sign").Add<engine::Sprite>("Graphics/nowhere"); }, "Graphics/nowhere"},
    };
    for (const auto& [fault, complaint] : faults) {
        fault();
        EXPECT_THAT([] { RunScript("wait 1"); }, FailsWith(complaint)) << complaint;
    }
}

// The campaign's figures are played with this gear; a level bought twice or past the last would flatter them, and a
// maxed gear short of the top would understate what the game allows.
// A script that must not run over midnight starts at a time of day: on to the next one, GMT, and not a day on when
// the clock is there already.
TEST(PlayScriptClock, MovesOnToTheNextTimeOfDay) {
    constexpr std::int64_t WednesdayNoon = 1750248000;
    const std::pair<std::string_view, std::optional<std::int64_t>> cases[] = {
        {"12:00", WednesdayNoon},
        {"12:01", WednesdayNoon + 60},
        {"11:59", WednesdayNoon + 86400 - 60},
        {"0:00", WednesdayNoon + 12 * 3600},
        {"23:59", WednesdayNoon + 12 * 3600 - 60},
        {"24:00", std::nullopt},
        {"12:60", std::nullopt},
        {"12:5", std::nullopt},
        {"noon", std::nullopt},
        {"3600", std::nullopt},
    };
    for (const auto& [words, due] : cases)
        EXPECT_EQ(NextTimeOfDay(WednesdayNoon, words), due) << words;
    // Only as the first command, before anything else is played.
    EXPECT_EQ(StartingTimeOfDay("# a comment\n\nclock 13:30\nskip-tutorials", WednesdayNoon),
              std::optional(std::pair<std::int64_t, int>{WednesdayNoon + 5400, 4}));
    EXPECT_EQ(StartingTimeOfDay("skip-tutorials\nclock 13:30", WednesdayNoon), std::nullopt);
    EXPECT_EQ(StartingTimeOfDay("clock 3600\nskip-tutorials", WednesdayNoon), std::nullopt);
}

TEST_F(PlayScript, GearPaysForEachResearchOnceAndStopsAtTheLastLevel) {
    namespace Research = duskhold::BuildingResearchService;
    Game::BootToHome();
    int levels = 0, paid = 0;
    const engine::Lifetime listening;
    duskhold::AppBus().Listen(Research::UpgradeSuccess, &listening, [&] { ++levels; });
    duskhold::AppBus().Listen(Research::ResearchSuccess, &listening, [&] { ++paid; });
    RunScript("gear earned 212001");
    EXPECT_GT(paid, 10);
    EXPECT_EQ(levels, paid);

    RunScript("gear maxed 212001");
    const auto& nodes = Research::GetBuildingResearchConfigs();
    for (const auto& node : nodes)
        EXPECT_EQ(Research::GetNodeUpgradeCount(node.row, node.column),
                  Research::GetNodeCountUpgradeMax(node.row, node.column))
            << Research::NodeKey(node.row, node.column);
    // And every card at its highest star, and of each kind a Divine piece at its highest level worn.
    for (const int id : duskhold::DataManager::Cards().GetListId()) {
        const std::optional<duskhold::CardResource> card = duskhold::CardService::GetCard(id);
        EXPECT_TRUE(card && duskhold::CardService::IsMax(card->star, id)) << "card " << id;
    }
    EXPECT_EQ(duskhold::ItemService::GetAllItemEquips().size(), 4u);
    for (const duskhold::ItemResource& worn : duskhold::ItemService::GetAllItemEquips())
        EXPECT_TRUE(worn.rarity == duskhold::Rarity::Divine && duskhold::ItemService::IsLevelMax(worn.inventoryId))
            << "item " << worn.id;

    const auto& node = nodes.front();
    Research::OnResearchSuccess(node.row, node.column);
    const int most = Research::GetNodeCountUpgradeMax(node.row, node.column);
    const std::string over = fmt::format("node {} at {}/{}", Research::NodeKey(node.row, node.column), most + 1, most);
    EXPECT_THAT([] { RunScript("gear starter 101001"); }, FailsWith(over.c_str()));
}

} // namespace
} // namespace test
