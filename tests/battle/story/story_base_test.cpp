// The story base: what a story does from its start to the battle's end, in which order, and what it shows.

#include "battle/core/units/unit.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "battle/story/story_base.h"
#include "core/data/res_loader.h"
#include "core/events/events.h"
#include "core/sources/source.h"
#include "core/text/localization.h"
#include "engine/base/log.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using testing::ElementsAre;

/// Writes each of its steps into `steps`.
class TracedStory final : public StoryBase {
public:
    // The list is held by reference, so it has to outlive the story. The poison kind is the one
    // SetUp registers a template for; a story built without a kind gets no view.
    explicit TracedStory(std::vector<std::string>& steps) : StoryBase(StoryPrefabLogic::poison), steps(steps) {}

private:
    // The one hook that also calls the base. The tests on View() need the base's handling of the
    // land's template to run, while the other hooks only leave their trace.
    void OnGenPrefab(int mapTheme) override {
        steps.push_back("prefab" + std::to_string(mapTheme));
        StoryBase::OnGenPrefab(mapTheme);
    }
    void OnStartListening() override { steps.push_back("listen"); }
    void OnStopListening() override { steps.push_back("deaf"); }
    void OnInit() override { steps.push_back("init"); }
    void OnExecute() override { steps.push_back("execute"); }
    void OnRemove() override { steps.push_back("remove"); }
    void OnStartNight() override { steps.push_back("night"); }
    void OnStartDay() override { steps.push_back("day"); }
    void OnFinishNight() override { steps.push_back("dawn"); }
    void OnFinishDay() override { steps.push_back("dusk"); }

    std::vector<std::string>& steps;
};

class StoryBases : public testing::Test {
protected:
    void SetUp() override {
        StoryVersionCollection versions;
        StorySubSubConfig row;
        row.aStat = 50;
        // Version 3 with rarity 2 and a single row. The entry of the class below names version 3
        // too; with another version the lookup would find no row and at(0) would throw.
        versions.dataGroups = {{StoryType::SilverNow, {{3, 2, {row}}}}};
        ResLoader::Replace(versions);
        // The entry reads as type, index 4, weight 1, version 3. The picked row carries that index
        // along, which is why Config().Index() is 4 later on.
        StoryConfigContainer group{.group = 1,
                                   .classList = {{.classId = 1, .storySubConfigs = {{StoryType::SilverNow, 4, 1, 3}}}}};
        picked = group.classList[0].GetFreeList().at(0);

        // Only land 0 gets a template here, so a story started on land 3 has to fall back to it.
        engine::Templates::Register(StoryBase::LogicTemplatePath(StoryPrefabLogic::poison, 0),
                                    [](engine::Object& root) { root.Add<StoryBaseView>(); });
        anchor = engine::Scene::Create("character", [](engine::Object& character) {
                     character.SetPosition({6, -2});
                     character.Add<Unit>(60001);
                 }).Get<Unit>();
        // Tapped last, so that `log` holds only what the test body causes. The tap captures `this`
        // and must be taken off again in TearDown, or it would write into a destroyed fixture.
        engine::Log::SetTap([this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
        // InitData is not given a type, so it is set beforehand; the view, the icon and the name
        // are all checked against it.
        story.type = StoryType::SilverNow;
    }
    void TearDown() override { engine::Log::SetTap({}); }

    std::vector<std::string> steps;
    std::vector<std::string> log;
    StorySubSubConfig picked;
    engine::Ref<Unit> anchor;
    // Declared after `steps`, which it refers to: members are built in this order and destroyed in
    // reverse, so the list is there for the story's whole life.
    TracedStory story{steps};
};

TEST_F(StoryBases, AStoryStartsInOrderHearsEachDayAndNightOnceAndStopsWhole) {
    // The third argument is the land, as "prefab0" shows. All four steps have run by the time the
    // call returns, with no frame in between.
    story.InitData(picked, anchor, 0, 1, 1);
    EXPECT_THAT(steps, ElementsAre("prefab0", "listen", "init", "execute"));
    const auto* stories = SourceService::GetSourceListWithType(SourceType::Story);
    ASSERT_TRUE(stories);
    EXPECT_THAT(*stories, ElementsAre(&story));

    steps.clear();
    for (const auto event : {Battle::FinishDay, Battle::StartNight, Battle::FinishNight, Battle::StartDay})
        BattleBus().Emit(event);
    EXPECT_THAT(steps, ElementsAre("dusk", "night", "dawn", "day"));

    steps.clear();
    // The hook runs a second time, hence "listen", but the night is heard once. A doubled
    // subscription would give "listen", "night", "night".
    story.StartListener();
    BattleBus().Emit(Battle::StartNight);
    EXPECT_THAT(steps, ElementsAre("listen", "night")) << "listening again does not hear twice";

    steps.clear();
    story.Remove();
    for (const auto event : {Battle::FinishDay, Battle::StartNight, Battle::FinishNight, Battle::StartDay})
        BattleBus().Emit(event);
    // Listening ends before OnRemove runs, and none of the four events sent afterwards adds a
    // step.
    EXPECT_THAT(steps, ElementsAre("deaf", "remove"));
    EXPECT_TRUE(SourceService::GetSourceListWithType(SourceType::Story)->empty());
}

TEST_F(StoryBases, ALandWithoutItsOwnTemplateTakesThatOfTheFirstLand) {
    story.InitData(picked, anchor, 3, 1, 1);
    ASSERT_TRUE(story.View());
    EXPECT_EQ(story.View()->Owner().Position(), (engine::Vec2{6, -2})) << "it stands at the character";
    EXPECT_EQ(story.View()->unit, anchor);
    EXPECT_EQ(story.View()->storyType, StoryType::SilverNow);
    EXPECT_EQ(story.View()->config.aStat, 50);
    // The fallback is reported exactly once, by a line saying that story 1 has no prefab.
    EXPECT_EQ(
        std::ranges::count_if(
            log, [](const std::string& line) { return line.find("Story 1 không có prefab") != std::string::npos; }),
        1);

    engine::Templates::Register(StoryBase::LogicTemplatePath(StoryPrefabLogic::poison, 3), [](engine::Object& root) {
        root.Add<StoryBaseView>();
        root.SetName("own");
    });
    // A new story is needed, as the first one already has its view from land 0. The name "own" is
    // set only by the template of land 3, so it tells the two apart.
    TracedStory other(steps);
    other.InitData(picked, anchor, 3, 1, 1);
    EXPECT_EQ(other.View()->Owner().GetName(), "own");
}

TEST_F(StoryBases, AStoryWithoutATemplateRunsWithoutAView) {
    class Plain final : public StoryBase {};
    Plain plain;
    plain.InitData(picked, anchor, 0, 1, 1);
    EXPECT_FALSE(plain.View());
    // This differs from the missing land above, where a template is looked for and its absence is
    // logged.
    EXPECT_TRUE(log.empty()) << "a kind without a template looks for none";
}

TEST_F(StoryBases, AStoryShowsItsKindsIconNameRarityAndWhatItsCardSaid) {
    story.InitData(picked, anchor, 0, 1, 1);
    EXPECT_EQ(story.GetIconPath(), "Graphics/IconStory/sub_icon_1");
    EXPECT_EQ(story.GetLocalizeName(), Localization::Get("story", "story_1"));
    // The rarity comes from the table's version 3, not from the row or the class entry.
    EXPECT_EQ(story.GetRarity(), 2);
    EXPECT_EQ(story.GetLocalizeDes(), picked.GetLocalizeStory()) << "the list of sources shows the description";
    EXPECT_EQ(story.Config().Index(), 4);
}

} // namespace
} // namespace test
