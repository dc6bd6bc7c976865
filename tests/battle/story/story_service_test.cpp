// The story service: whether a character comes, what its offer holds, the rerolls and their prices, the pick and the
// battle's end.

#include <set>

#include "battle/core/units/unit.h"
#include "battle/story/story_service.h"
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/player/data_player.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/campaign/world_map_service.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using enum PickStoryType;
using enum StoryType;
using testing::ElementsAre;

// Checks the story service on bare services, without starting a battle, against small tables that
// each test puts in place. The fixture opens one stage, makes its chance 1 and records each
// character that the service announces. Every row carries a value that names its entry and, by its
// sign, whether it is free or for a video, so an offer can be compared as a short list of numbers.
// Where luck decides, the draw is repeated over fixed seeds, which keeps the results the same from
// run to run.
constexpr int Stage = 101002;
constexpr int Theme = 2;

// The other values keep their defaults. The first stat is the mark by which the tests recognise
// the row in an offer.
StorySubSubConfig Row(PickStoryType pick, float a) {
    StorySubSubConfig row;
    row.storyPick = pick;
    row.aStat = a;
    return row;
}

// The rarity ends up on the entry's version and not on the entry itself, and the version number
// comes from the entry's place in the list.
struct Entry {
    StoryType kind;
    int index;
    float weight;
    int rarity;
};

class StoryOffers : public testing::Test {
protected:
    void SetUp() override {
        ModeService::SetModeGamePlay(ModeType::Campaign);
        WorldMapService::AddStageInfo(Stage, StageStatus::Open);
        WorldMapService::SetStagePlaying(Stage);
        // Comes after the stage is set as playing and makes a character certain; tests about luck
        // lower the chance themselves.
        SetChance(1);
        BattleBus().Listen(StoryService::ShowCharacter, &listening, [this](int index) { shown.push_back(index); });
    }

    /// One class of one group for the land; each entry is its own version, whose rarity it names, with a free and an
    /// ads row whose values tell them apart.
    static void SetClass(const std::vector<Entry>& entries) {
        StoryVersionCollection versions;
        StorySubContainer only{.classId = 7};
        for (const Entry& entry : entries) {
            // Versions count from 1, so no value is 0 and the sign can tell the rows apart: the
            // third entry gets version 3, a free row of 3 and an ads row of -3.
            const int version = static_cast<int>(only.storySubConfigs.size()) + 1;
            const float a = static_cast<float>(version);
            // One group for each entry, even when a kind comes twice: silver now as first and
            // third entry gives two groups of that kind, with versions 1 and 3.
            versions.dataGroups.push_back({entry.kind, {{version, entry.rarity, {Row(Free, a), Row(Ads, -a)}}}});
            only.storySubConfigs.push_back({entry.kind, entry.index, entry.weight, version});
        }
        ResLoader::Replace(versions);
        StoryCollection table;
        table.dataGroups = {{Theme, {{.group = 3, .classList = {only}}}}};
        ResLoader::Replace(table);
    }

    static void SetChance(float chance, int stage = Stage) {
        // Starts from the levels now in place and changes one stage's row, so the rest of the
        // campaign stays. The land is set along with the chance, because the test tables hold
        // stories for that one land.
        WorldMapCollection table{.dataGroups = DataManager::WorldMaps().dataGroups};
        for (WorldMapConfig& level : table.dataGroups)
            if (level.stageId == stage) {
                level.rateShowNpc = chance;
                level.theme = Theme;
            }
        ResLoader::Replace(std::move(table));
    }

    /// The kinds of the offer's options, with their values: free rows positive, ads rows negative.
    static std::vector<float> Values(const std::optional<StoryPrepare>& offer) {
        std::vector<float> values;
        // The offer has to hold a value here; a test that expects none checks the optional itself.
        for (const StorySubSubConfig& row : offer->storyList)
            values.push_back(row.aStat);
        return values;
    }

    // The ids run 100, 101, 102 in the order of adding, so that each character can be asked about
    // by its own. The id is set before the service receives the unit. The position in the
    // service's list is the index that the show event carries.
    engine::Ref<Unit> AddCharacter() {
        const engine::Ref<Unit> unit =
            engine::Scene::Create("character", [](engine::Object& root) { root.Add<Unit>(60001); }).Get<Unit>();
        unit->uniqueId = 100 + static_cast<int>(StoryService::NpcList().size());
        StoryService::AddNpc(unit);
        return unit;
    }

    /// The characters that the set-up shows.
    std::vector<int> Shown() {
        // Emptied first, so the result holds the events of this one set-up. It relies on the
        // listener being called before the set-up returns.
        shown.clear();
        StoryService::SetupStoryPrepare();
        return shown;
    }

    std::vector<int> shown;
    // The listener holds a pointer to this fixture and writes into the list above. Declared after
    // that list, this member is destroyed before it.
    engine::Lifetime listening;
};

TEST_F(StoryOffers, AnOfferHoldsTwoFreeKindsAndThenAnAdsRowOfTheirRarity) {
    SetClass({{SilverNow, 1, 1, 1}, {SilverEveryDay, 2, 1000, 2}, {SilverNow, 3, 1, 3}, {ExtraSilverEnemy, 4, 1, 2}});
    // Silver now has two entries, of which one is drawn evenly; its first entry in the class decides its place.
    std::set<std::vector<float>> seen;
    // Collects the different offers of 40 seeds. More than one of them has to turn up, which an
    // offer that ignored the generator would fail.
    for (int seed = 1; seed <= 40; ++seed) {
        engine::SeedRandom(seed);
        seen.insert(Values(StoryService::GetStoryPrepare(0)));
    }
    for (const std::vector<float>& values : seen) {
        ASSERT_EQ(values.size(), 3u);
        EXPECT_NE(values[0], values[1]) << "never the same kind twice";
        EXPECT_LT(values[2], 0) << "the ads option comes last";
    }
    EXPECT_GT(seen.size(), 1u);

    SetClass({{SilverNow, 1, 1, 1}, {SilverEveryDay, 2, 1, 2}});
    // Free rarities 1 and 2: only the ads row of rarity 2 may follow.
    const std::optional<StoryPrepare> offer = StoryService::GetStoryPrepare(0);
    // With two kinds both are taken, in the order of the class. The highest free rarity is 2, so
    // the ads row -1 of rarity 1 is out and -2 is the one left.
    EXPECT_THAT(Values(offer), ElementsAre(1, 2, -2));
    EXPECT_EQ(offer->theme, Theme);
    EXPECT_EQ(offer->group, 3);
    EXPECT_EQ(offer->classId, 7);
}

TEST_F(StoryOffers, OfThreeKindsOrMoreTwoAreDrawnByTheWholePartOfTheirWeights) {
    // The whole part of 0.5 is 0, so there is no weight to draw by and the first two kinds of the
    // class are taken whatever the seed. All rarities are 0, and the ads option comes from the
    // first entry.
    SetClass({{SilverNow, 1, 0.5f, 0}, {SilverEveryDay, 2, 0.5f, 0}, {ExtraSilverEnemy, 3, 0.5f, 0}});
    for (int seed = 1; seed <= 20; ++seed) {
        engine::SeedRandom(seed);
        EXPECT_THAT(Values(StoryService::GetStoryPrepare(0)), ElementsAre(1, 2, -1)) << "weights below 1 count nothing";
    }
    // The third kind holds 100000 of 100003 parts, so another kind comes first about 3 times in
    // 100000 draws. Once drawn it is out, and the second option has to be one of the light kinds.
    SetClass({{SilverNow, 1, 1, 0}, {SilverEveryDay, 2, 1, 0}, {ExtraSilverEnemy, 3, 100000, 0}, {Story24, 4, 1, 0}});
    for (int seed = 1; seed <= 20; ++seed) {
        engine::SeedRandom(seed);
        const std::vector<float> values = Values(StoryService::GetStoryPrepare(0));
        ASSERT_EQ(values.size(), 3u);
        EXPECT_EQ(values[0], 3) << "the heavy kind is drawn first";
        EXPECT_NE(values[1], 3);
    }
}

TEST_F(StoryOffers, WithoutAnAdsRowOfTheRarityTheOfferHasOnlyItsFreeOptions) {
    SetClass({{SilverNow, 1, 1, 1}, {SilverEveryDay, 2, 1, 2}});
    StoryVersionCollection versions = DataManager::StoryVersions();
    // Takes the ads row, the last of the two, from the second entry's version. No ads row of
    // rarity 2 is left, and the one of rarity 1 does not step in for it, so the offer ends after
    // its two free options.
    versions.dataGroups[1].storyConfigs[0].storyConfigs.pop_back();
    ResLoader::Replace(versions);
    EXPECT_THAT(Values(StoryService::GetStoryPrepare(0)), ElementsAre(1, 2));

    // No table at all gives an empty optional, not an offer with an empty list.
    ResLoader::Replace(StoryCollection{});
    EXPECT_FALSE(StoryService::GetStoryPrepare(0)) << "a land without stories offers nothing";
}

TEST_F(StoryOffers, ACharacterComesAsTheLevelsChanceSaysAndNeverOnTheFirstStage) {
    SetClass({{SilverNow, 1, 1, 0}});
    for (int each = 0; each < 3; ++each)
        AddCharacter();
    // Hides the fixture's list of the same name: this set gathers the indices over all the seeds,
    // while the fixture's holds one set-up.
    std::set<int> shown;
    for (int seed = 1; seed <= 30; ++seed) {
        engine::SeedRandom(seed);
        const std::vector<int> once = Shown();
        ASSERT_EQ(once.size(), 1u) << "exactly one character is shown";
        shown.insert(once[0]);
        EXPECT_EQ(StoryService::CurrentIndex(), once[0]);
        ASSERT_TRUE(StoryService::CurrentStoryPrepare());
        EXPECT_EQ(StoryService::CurrentStoryPrepare()->npcIndex, once[0]);
    }
    EXPECT_EQ(shown, (std::set{0, 1, 2})) << "drawn evenly among the characters";

    SetChance(0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(StoryService::NpcList()[0]->Owner().ActiveSelf()) << "without a story, every character hides";

    // 400 tries at 0.3 give 120 on average with a deviation of about 9, so a margin of 30 is more
    // than three deviations wide.
    SetChance(0.3f);
    int comes = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        engine::SeedRandom(seed);
        comes += static_cast<int>(Shown().size());
    }
    EXPECT_NEAR(comes, 120, 30);

    // The first stage gets a chance of 1 as well, so that an empty result comes from the rule
    // about that stage and not from its table.
    SetChance(1, FirstStage);
    WorldMapService::SetStagePlaying(FirstStage);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(StoryOffers, AVideoRerollComesFirstThenTwoForGemsAndAPickRenewsThem) {
    SetClass({{SilverNow, 1, 1, 0}, {SilverEveryDay, 2, 1, 0}, {ExtraSilverEnemy, 3, 1, 0}});
    const engine::Ref<Unit> character = AddCharacter();
    // Makes the current offer, which the rerolls and the pick below work on.
    Shown();
    // Enough for two rerolls at 10 gems each: 25 - 10 - 10 = 5. A refused reroll has to leave the
    // balance alone.
    MoneyService::SetOne(MoneyType::Gem, 25);
    EXPECT_TRUE(StoryService::CanRollWithAds());
    EXPECT_FALSE(StoryService::CanRollWithGems());
    EXPECT_FALSE(StoryService::RollWithGems()) << "not while the video reroll is left";
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 25);

    StoryService::Roll();
    EXPECT_EQ(std::pair(StoryService::AdsRoll(), StoryService::GemRoll()), std::pair(0, 2));
    EXPECT_FALSE(StoryService::CanRollWithAds());
    EXPECT_TRUE(StoryService::RollWithGems());
    EXPECT_TRUE(StoryService::RollWithGems());
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 5);
    EXPECT_FALSE(StoryService::CanRollWithGems());
    EXPECT_FALSE(StoryService::RollWithGems());
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 5);

    // Renews the rerolls and spends the video one again, so that the price is all that stands in
    // the way: 9 gems against 10. The refusal must not use up one of the two gem rerolls.
    StoryService::UpdateRoll();
    StoryService::Roll();
    MoneyService::SetOne(MoneyType::Gem, 9);
    EXPECT_FALSE(StoryService::RollWithGems()) << "nine gems are not enough";
    EXPECT_EQ(StoryService::GemRoll(), 2);

    const StoryPrepare offer = *StoryService::CurrentStoryPrepare();
    StoryService::PickStory(offer, offer.storyList[0], character->uniqueId, character);
    // Before the pick the counts were 0 and 2, so the video reroll back at 1 is what shows the
    // renewal.
    EXPECT_EQ(std::pair(StoryService::AdsRoll(), StoryService::GemRoll()), std::pair(1, 2));
}

TEST_F(StoryOffers, ACharacterGivesOneStoryAndTheBattlesEndForgetsIt) {
    SetClass({{SilverNow, 1, 1, 0}});
    const engine::Ref<Unit> character = AddCharacter();
    Shown();
    const StoryPrepare offer = *StoryService::CurrentStoryPrepare();
    EXPECT_TRUE(StoryService::IsActive(character->uniqueId));
    StoryService::AddStory(offer, offer.storyList[0], character->uniqueId, character);
    EXPECT_FALSE(StoryService::IsActive(character->uniqueId));
    // The size after the first pick is kept, so that the second one is judged by whether the list
    // changed.
    const std::size_t taken = StoryService::StoryList().size();
    EXPECT_EQ(StoryService::AddStory(offer, offer.storyList[0], character->uniqueId, character), nullptr)
        << "a second pick from the same character";
    EXPECT_EQ(StoryService::StoryList().size(), taken);

    StoryService::Remove();
    // The character's id counts as unused again, so a pick of this battle does not block the same
    // id in the next one.
    EXPECT_TRUE(StoryService::IsActive(character->uniqueId));
    EXPECT_TRUE(StoryService::StoryList().empty());
    EXPECT_TRUE(StoryService::NpcList().empty());
    EXPECT_FALSE(StoryService::CurrentStoryPrepare());
}

} // namespace
} // namespace test
