// The story tables: the rows that lookups hand out, the texts of their values, and the rules a table must keep.

#include "battle/story/story_config.h"
#include "core/base/game_constant.h"
#include "core/data/res_loader.h"
#include "core/text/color_utils.h"
#include "core/text/localization.h"
#include "engine/data/assets.h"
#include "meta/items/item_service.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using enum PickStoryType;

// Stands for "no value given" in the tooltip calls, which then keep the row's own value. Zero
// could not serve, being a value that is shown.
constexpr float Unset = GameConstant::NULL_NUMBER;

std::string Green(const std::string& text) {
    return ColorUtils::GetStringWithColor(ColorUtils::Green, text);
}

// Sets only the first value and its unit. The other four keep their defaults, which the texts
// below show as 0.
StorySubSubConfig Row(PickStoryType pick, float a, std::string aType = {}) {
    StorySubSubConfig row;
    row.storyPick = pick;
    row.aStat = a;
    row.aType = std::move(aType);
    return row;
}

/// Silver now in version 1 (Common) and 2 (Epic), silver every day in version 1 (Rare); one class offers all three,
/// silver now twice, under indices 2 and 5.
class StoryTables : public testing::Test {
protected:
    void SetUp() override {
        StoryVersionCollection versions;
        // Each inner entry reads as version, rarity, rows. Silver now {2, 2, ...} is thus version
        // 2 with rarity 2, giving 300 for free and 600 for ads.
        versions.dataGroups = {
            {StoryType::SilverNow, {{1, 0, {Row(Free, 100), Row(Ads, 200)}}, {2, 2, {Row(Free, 300), Row(Ads, 600)}}}},
            {StoryType::SilverEveryDay, {{1, 1, {Row(Free, 10), Row(Ads, 20)}}}},
        };
        ResLoader::Replace(versions);
        // Each entry reads as type, index, weight, version. {SilverNow, 5, 6, 2} has index 5 and
        // weight 6 and leads to the rows of version 2, so its free row is the one with 300.
        group.classList = {{.classId = 7,
                            .storySubConfigs = {{StoryType::SilverNow, 2, 3, 1},
                                                {StoryType::SilverEveryDay, 3, 4, 1},
                                                {StoryType::SilverNow, 5, 6, 2}}}};
    }

    StoryConfigContainer group{.group = 1};
};

TEST_F(StoryTables, RowsComeAsCopiesThatKeepTheEntryTheyCameThrough) {
    // One free row per entry, in the order of the entries: 100, 10, 300.
    const std::vector<StorySubSubConfig> free = group.classList[0].GetFreeList();
    ASSERT_EQ(free.size(), 3u);
    const auto stamp = [](const StorySubSubConfig& row) {
        return std::tuple(row.GetStoryType(), row.Index(), row.Weight(), row.Version(), row.aStat);
    };
    EXPECT_EQ(stamp(free[0]), std::tuple(StoryType::SilverNow, 2, 3.f, 1, 100.f))
        << "a row reached again through another entry keeps what it had";
    EXPECT_EQ(stamp(free[1]), std::tuple(StoryType::SilverEveryDay, 3, 4.f, 1, 10.f));
    EXPECT_EQ(stamp(free[2]), std::tuple(StoryType::SilverNow, 5, 6.f, 2, 300.f));
    EXPECT_EQ(free[2].Rarity(), 2);

    // Looks up the same row directly in the table. Its copy in `free` has index 2, while the
    // original still has 0, because the entry's data is stamped on the copy only.
    const std::vector<StorySubSubConfig>* shipped =
        DataManager::StoryVersions().GetStorySubSubConfig(StoryType::SilverNow, 1);
    ASSERT_TRUE(shipped);
    EXPECT_EQ((*shipped)[0].Index(), 0) << "the table itself is never written to";
}

TEST_F(StoryTables, AdsRowsAreThoseOfAtLeastTheRarityAsked) {
    const auto kinds = [](const std::vector<StorySubSubConfig>& rows) {
        std::vector<std::pair<StoryType, float>> found;
        for (const StorySubSubConfig& row : rows)
            found.emplace_back(row.GetStoryType(), row.aStat);
        return found;
    };
    const StorySubContainer& only = group.classList[0];
    // The rarities are 0, 1 and 2 in entry order. Asking for 0 lets all three through, asking for
    // 1 drops the row with 200, and 3 is above every one of them.
    EXPECT_THAT(kinds(only.GetAdsList(0)),
                testing::ElementsAre(std::pair(StoryType::SilverNow, 200.f), std::pair(StoryType::SilverEveryDay, 20.f),
                                     std::pair(StoryType::SilverNow, 600.f)));
    EXPECT_THAT(kinds(only.GetAdsList(1)), testing::ElementsAre(std::pair(StoryType::SilverEveryDay, 20.f),
                                                                std::pair(StoryType::SilverNow, 600.f)));
    EXPECT_TRUE(only.GetAdsList(3).empty());

    // No rows exist for Story24 in version 9. Its rarity reads as 0, which would meet a minimum of
    // 0, yet the entry still adds nothing to either list.
    StorySubContainer missing{.storySubConfigs = {{StoryType::Story24, 1, 1, 9}, {StoryType::SilverNow, 2, 1, 1}}};
    EXPECT_EQ(missing.GetFreeList().size(), 1u) << "an entry without rows offers nothing";
    EXPECT_EQ(DataManager::StoryVersions().GetRarityStorySubSubConfig(StoryType::Story24, 9), 0);
    EXPECT_EQ(missing.GetAdsList(0).size(), 1u);
}

TEST_F(StoryTables, ValuesShowAsNumbersOrAsTheNamesOfWhatTheyName) {
    // A percentage is multiplied by 100 and the sign is dropped: 0.25 gives 25 and -0.1 gives 10.
    // An id that names a unit or an item shows that name. The last three stay numbers, so being
    // large does not make a value a name; 1000 lies right beside the item 1001.
    const struct {
        float value;
        std::string unit;
        std::string shown;
    } cases[] = {
        {0.25f, "%", "25"},
        {-3, "", "3"},
        {-0.1f, "%", "10"},
        {24001, "", Localization::Get("unit", "unit_24001")},
        {1001, "", ItemService::GetNameLocalize(1001)},
        {1000, "", "1000"},
        {9999, "", "9999"},
        {70000, "", "70000"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(StorySubSubConfig::GetValueLocalize(each.value, each.unit), Green(each.shown)) << each.value;
}

TEST_F(StoryTables, TheTooltipPutsGivenValuesInPlaceOfTheRows) {
    // The second free row is silver every day with 10 as its first value. It is a copy, so the
    // changes below do not reach the table.
    StorySubSubConfig row = group.classList[0].GetFreeList()[1];
    row.bStat = 4;
    // With nothing given, the tooltip must read exactly like the plain description.
    EXPECT_EQ(row.GetLocalizeStoryInTooltip(StoryType::SilverEveryDay, Unset, Unset, Unset, Unset, Unset),
              row.GetLocalizeStory());
    const std::string pattern = Localization::Get("story", "story_des_free_2");
    EXPECT_EQ(row.GetLocalizeStory(), Format(pattern, Green("10"), Green("4"), Green("0"), Green("0"), Green("0")));
    // Only the second value is given, so 1 takes the place of the row's 4 while the first stays
    // 10.
    EXPECT_EQ(row.GetLocalizeStoryInTooltip(StoryType::SilverEveryDay, Unset, 1, Unset, Unset, Unset),
              Format(pattern, Green("10"), Green("1"), Green("0"), Green("0"), Green("0")));
    // The way of picking selects the text: the same row and values now go into the pattern for
    // ads.
    row.storyPick = Ads;
    EXPECT_EQ(row.GetLocalizeStory(),
              FormatList(Localization::Get("story", "story_des_ads_2"),
                         std::vector<FormatArgument>{Green("10"), Green("4"), Green("0"), Green("0"), Green("0")}));
}

TEST_F(StoryTables, AClassIsDrawnByWeightAndTheTableRefusesWhatCannotBeReached) {
    group.classList.push_back({.classId = 8, .classWeight = 1});
    // Against a weight of 1 the other class would come up about once in a million draws, so a
    // single draw is enough to show that weight counts.
    group.classList[0].classWeight = 1000000;
    EXPECT_EQ(group.GetRandomClass()->classId, 7);

    // Builds a fresh valid table for each call, applies one edit and converts it. Only a DataError
    // counts as a refusal; any other exception leaves the lambda and fails the test.
    const auto refused = [](auto edit) {
        StoryCollection table;
        table.dataGroups = {{0, {{1, 1, {{.classId = 1, .storySubConfigs = {{StoryType::SilverNow, 1, 1, 1}}}}}}}};
        edit(table.dataGroups[0]);
        try {
            table.Convert();
        } catch (const engine::DataError&) {
            return true;
        }
        return false;
    };
    // The unedited table must pass, otherwise the refusals below would prove nothing about their
    // edits.
    EXPECT_FALSE(refused([](StoryConfig&) {}));
    // A theme without groups is refused, and so is a group without classes, since a draw would
    // have nothing to give.
    EXPECT_TRUE(refused([](StoryConfig& theme) { theme.storyConfigs.clear(); }));
    EXPECT_TRUE(refused([](StoryConfig& theme) { theme.storyConfigs[0].classList.clear(); }));
    EXPECT_FALSE(refused([](StoryConfig& theme) { theme.storyConfigs[0].groupWeight = 0.5f; }))
        << "a weight below 1 only counts for nothing";
    EXPECT_TRUE(refused([](StoryConfig& theme) {
        // The new entry is of another type but repeats index 1, which the class's first entry
        // already has.
        theme.storyConfigs[0].classList[0].storySubConfigs.push_back({StoryType::SilverEveryDay, 1, 1, 1});
    }));
}

TEST(StoryPools, AnUnknownIdGivesTheFirstEntry) {
    StoryPoolCollection pools{.dataGroups = {{1, {1, 2}}, {4, {7}}}};
    EXPECT_EQ(pools.GetPoolList(4)->storyList, std::vector{7});
    // Id 9 is not in the table, so the entry with id 1 comes back. Only an empty table gives null,
    // so a caller has to check for that case alone.
    EXPECT_EQ(pools.GetPoolList(9)->id, 1);
    EXPECT_EQ(StoryPoolCollection{}.GetPoolList(1), nullptr);
}

} // namespace
} // namespace test
