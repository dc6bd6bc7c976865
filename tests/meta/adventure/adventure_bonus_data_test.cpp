// The tables of the blessings, curses and shrines, and the draw of a battle slot's blessings and curses.
#include "core/data/res_loader.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "engine/base/random.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/blessing_curse_service.h"
#include "meta/adventure/node_maps.h"
#include "meta/adventure/shrine_service.h"
#include "platform/backend.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <set>

namespace duskhold {
namespace {

using enum BlessingCurseType;
using testing::ElementsAre;
using testing::IsEmpty;

/// +1 where a higher value helps the player, -1 where it harms: the sign of a blessing's value, and the opposite of a
/// curse's. Type 9 takes its value, so it is harmful when positive.
int Helps(BlessingCurseType type) {
    // The result is multiplied by the sign of a row's value. A BlessCurse5 row with -0.1 gives -1
    // * -1 = 1 and belongs with the blessings; with +0.1 it gives -1 and belongs with the curses.
    // A new type for which a higher value harms the player must be added to the cases, since the
    // default is +1.
    switch (type) {
    case BlessCurse2:
    case BlessCurse10: // a price
    case BlessCurse5:
    case BlessCurse6: // the enemies
    case BlessCurse9: return -1;
    default: return 1;
    }
}

/// The English text names its values as places, never with a sign or a "%" of their own: the text supplies both.
void ExpectWordedValues(const BonusValues& row, const std::string& text, const std::string& name) {
    for (std::size_t index = 0; index < 4; ++index) {
        const std::string place = "{" + std::to_string(index) + "}";
        // The kinds of the four values are separate fields, so the index is matched by hand: 0
        // reads aType, 1 bType, 2 cType and 3 dType, in step with row.Value(index).
        const bool percent = (index == 0   ? row.aType
                              : index == 1 ? row.bType
                              : index == 2 ? row.cType
                                           : row.dType) == "%";
        // Zero means that the row has no such value, so its place must be missing from the text,
        // or the player would read a bare 0.
        if (row.Value(index) == 0) {
            EXPECT_EQ(text.find(place), std::string::npos) << name << " names a value it does not have";
            continue;
        }
        const std::size_t at = text.find(place);
        ASSERT_NE(at, std::string::npos) << name << " does not show its value " << index;
        // A place at the very end of the text is fine here: compare accepts a position equal to
        // the length and sees an empty piece, which is not "%".
        EXPECT_EQ(text.compare(at + place.size(), 1, "%") == 0, percent) << name << ": a fraction ends in %";
        // Testing at == 0 first keeps text[at - 1] from reading before the start of the text.
        EXPECT_TRUE(at == 0 || (text[at - 1] != '-' && text[at - 1] != '+')) << name << ": the words say which way";
    }
}

TEST(AdventureBonusData, TheBlessingsAndCursesAreFourteenTypesWithTextsIconsAndSignsThatFitTheirPool) {
    const BlessingCurseAdventureCollection& table = DataManager::BlessingCurses();
    ASSERT_EQ(table.dataGroups.size(), 14u);
    std::set<BlessingCurseType> types;
    std::set<int> ids, blessGroups, curseGroups;
    for (const BlessingCurseAdventureConfig& row : table.dataGroups) {
        const std::string name = Format("blessing {0}", row.id);
        types.insert(row.type);
        ids.insert(row.id);
        (row.IsCurse() ? curseGroups : blessGroups).insert(row.sortType);
        EXPECT_TRUE(BlessingCurseFactory().Get(row.type)) << name << ": its type has no class";
        EXPECT_EQ(row.IconPath(), Format("Graphics/IconBlessCurse/{0}", static_cast<int>(row.type)));
        ASSERT_TRUE(Localization::Has("blessing", Format("blessing_name_{0}", row.id))) << name;
        ASSERT_TRUE(Localization::Has("blessing", Format("blessing_des_{0}", row.id))) << name;
        ExpectWordedValues(row, Localization::Get("blessing", Format("blessing_des_{0}", row.id)), name);
        // This must hold before the sign is taken, because the line after it would count a zero as
        // negative and blame the wrong pool.
        ASSERT_NE(row.a, 0) << name << ": every type acts by its first value";
        const int sign = row.a > 0 ? 1 : -1;
        EXPECT_EQ(sign * Helps(row.type), row.IsCurse() ? -1 : 1) << name << ": its sign works against its pool";
    }
    EXPECT_EQ(types.size(), 14u) << "each type once";
    EXPECT_EQ(ids.size(), 14u);
    EXPECT_GE(blessGroups.size(), 3u) << "a battle draws up to two of a pool, each of another group";
    // Curses are drawn after the blessings and skip their groups. Two blessings block at most two
    // groups, so with three groups of curses at least one stays open.
    EXPECT_GE(curseGroups.size(), 3u);
    // The two lists together must be as long as the table, so a row that reached neither list, or
    // both, would change the sum.
    EXPECT_EQ(table.buffs.size() + table.debuffs.size(), 14u);
}

TEST(AdventureBonusData, TheShrinesAreFourteenTypesAndEachSlotOffersASmallVideoOneAndABigGemOne) {
    const ShrineBuffCollection& table = DataManager::ShrineBuffs();
    ASSERT_EQ(table.dataGroups.size(), 14u);
    std::set<ShrineBuffType> types;
    for (const ShrineBuffConfig& row : table.dataGroups) {
        const std::string name = Format("shrine {0}", row.id);
        types.insert(row.shrineBuffType);
        EXPECT_TRUE(ShrineFactory().Get(row.shrineBuffType)) << name << ": its type has no class";
        // The addresses are compared, not the contents. If two rows shared an id, the lookup could
        // return just one of them and the check would fail for the other.
        EXPECT_EQ(table.GetShrineConfig(row.id), &row) << name << ": ids are unique";
        ASSERT_TRUE(Localization::Has("shrine", Format("shrine_{0}", row.id))) << name;
        ASSERT_TRUE(Localization::Has("shrine", Format("shrine_des_{0}", row.id))) << name;
        ExpectWordedValues(row, Localization::Get("shrine", Format("shrine_des_{0}", row.id)), name);
        for (std::size_t index = 0; index < 4; ++index)
            EXPECT_GE(row.Value(index), 0) << name << ": a shrine only helps";
        // Comparing the two conditions tests both directions: a gem shrine must have a price, and
        // a shrine of another type must have none.
        EXPECT_EQ(row.gemPrice > 0, row.shrineType == ShrineType::Gem) << name << ": a gem shrine has a price";
    }
    EXPECT_EQ(types.size(), 14u);

    const AdventureNodeTemplateCollection& templates = DataManager::AdventureNodeTemplates();
    for (int season = 1; season <= platform::AdventureTemplates; ++season)
        for (const AdventureProgressModel* row :
             DataManager::AdventureProgress().GetAllNodeType(AdventureSlotTypes::Shrine))
            for (const AdventureSlotDetail& slot : row->details) {
                // A row is listed when it holds a shrine, but its other slots may be of other
                // kinds, whose values are not shrine numbers.
                if (slot.slotType != AdventureSlotTypes::Shrine)
                    continue;
                const std::string name = Format("template {0} row {1}", season, row->order);
                // A slot does not hold the shrine's id itself. GetRealId turns the slot's value
                // into an id for the given template, so the same map offers different shrines by
                // season. Value 0 is the small shrine and value 1 the big one.
                const ShrineBuffConfig* small =
                    table.GetShrineConfig(templates.GetRealId(AdventureSlotTypes::Shrine, season, slot.ValueAt(0)));
                const ShrineBuffConfig* big =
                    table.GetShrineConfig(templates.GetRealId(AdventureSlotTypes::Shrine, season, slot.ValueAt(1)));
                ASSERT_TRUE(small && big) << name << ": a shrine without a row";
                EXPECT_NE(small->id, big->id) << name;
                EXPECT_EQ(small->shrineType, ShrineType::Ads) << name << ": the small shrine is for a video";
                EXPECT_EQ(big->shrineType, ShrineType::Gem) << name << ": the big one for gems";
            }
}

// Rows differ just in id, pool and group. They share type and value, so whatever a draw keeps
// apart is due to the group.
BlessingCurseAdventureConfig Row(int id, BlessCurseOption option, int sortType) {
    BlessingCurseAdventureConfig row;
    row.id = id;
    row.option = option;
    row.sortType = sortType;
    row.type = BlessCurse3;
    row.a = 0.1f;
    return row;
}

std::vector<int> Ids(const std::vector<BlessingCurseAdventureConfig>& rows) {
    std::vector<int> ids;
    for (const BlessingCurseAdventureConfig& row : rows)
        ids.push_back(row.id);
    return ids;
}

class BlessingDraw : public testing::Test {
protected:
    void SetUp() override { Season(7); }
    static void Season(std::int64_t seed) {
        // The season is set from the same kind of JSON text as the remote configuration gives, and
        // just the seed varies. The assertion stops a case from drawing with the seed of an
        // earlier season.
        ASSERT_TRUE(AdventureService::InitRemoteData(
            nlohmann::json{{"endTime", 2000000000}, {"eventId", "test"}, {"randomSeed", seed}}.dump()));
    }
    static void Pools(std::vector<BlessingCurseAdventureConfig> rows) {
        ResLoader::Replace(BlessingCurseAdventureCollection{std::move(rows)});
    }
};

TEST_F(BlessingDraw, TheSeedComesFromTheSeasonAndTheSlotWrappingAt32Bits) {
    // The seed is season * 1000 + node * 100 + slot * 10: 7 * 1000 + 3 * 100 + 1 * 10 = 7310.
    EXPECT_EQ(AdventureService::BlessingSeed(3, 1), 7310);
    Season(-2);
    EXPECT_EQ(AdventureService::BlessingSeed(3, 1), -2000 + 310);
    Season(4294967295); // the same 32 bits as -1
    EXPECT_EQ(AdventureService::BlessingSeed(3, 1), -1000 + 310);
    // 3000000 * 1000 is 3000000000, above the largest signed 32-bit number, 2147483647, so it
    // wraps to -1294967296. Node 0 and slot 0 add nothing, which leaves the wrap alone to be
    // tested.
    Season(3000000); // 3e9 wraps
    EXPECT_EQ(AdventureService::BlessingSeed(0, 0), static_cast<std::int32_t>(3000000000u));
}

TEST_F(BlessingDraw, ASlotDrawsItsRowsTheSameEveryTimeBlessingsFirstAndLeavesTheGamesRollsAlone) {
    // Rows 2 and 3 of this map are all battles. The second and third of a slot's values are how
    // many blessings and curses it asks for, so each slot here should show two and two.
    ResLoader::Replace([] {
        AdventureProgressCollection map = test::NodeMap({". o .", "B B B", "B B B"});
        for (AdventureProgressModel& row : map.dataGroups)
            for (AdventureSlotDetail& slot : row.details)
                if (slot.slotType == AdventureSlotTypes::Battle)
                    slot.typeValues = {0, 2, 2, 0};
        return map;
    }());
    engine::SeedRandom(99);
    // This is a copy of the generator's state, not a second name for it, so it stays put while the
    // slots are drawn.
    const engine::Generator rolls = engine::Random();
    std::set<std::vector<int>> draws;
    for (int node = 2; node <= 3; ++node)
        for (int slot = 0; slot < 3; ++slot) {
            AdventureService::SelectSlot(node, slot);
            const std::vector<BlessingCurseAdventureConfig> shown = AdventureService::GetCurrentAdventureBlessing();
            EXPECT_EQ(Ids(shown), Ids(AdventureService::GetCurrentAdventureBlessing()));
            ASSERT_EQ(shown.size(), 4u);
            EXPECT_FALSE(shown[0].IsCurse() || shown[1].IsCurse());
            EXPECT_TRUE(shown[2].IsCurse() && shown[3].IsCurse());
            // One set serves blessings and curses alike, so a curse that shares its group with a
            // blessing fails the check as well.
            std::set<int> groups;
            for (const BlessingCurseAdventureConfig& row : shown)
                EXPECT_TRUE(groups.insert(row.sortType).second) << "node " << node << " slot " << slot;
            draws.insert(Ids(shown));
        }
    EXPECT_GT(draws.size(), 1u) << "the slots draw differently";
    engine::Generator expected = rolls;
    // The saved copy and the live generator give the same next number just when nothing was drawn
    // from the live one in between.
    EXPECT_EQ(engine::Random().Next(), expected.Next()) << "looking at nodes moved the game's generator";
}

TEST_F(BlessingDraw, APickExcludesTheGroupsTakenAndMayComeUpShort) {
    using enum BlessCurseOption;
    // Both blessings are of group 1, and so is curse 3; curse 4 alone is of group 2. Any blessing
    // drawn therefore rules out the other blessing and curse 3.
    Pools({Row(1, Bless, 1), Row(2, Bless, 1), Row(3, Curse, 1), Row(4, Curse, 2)});
    using BlessingCurseAdventureService::GetRandomBuff;
    for (int seed = 0; seed < 50; ++seed) {
        const auto blessings = GetRandomBuff(Bless, 2, seed, {});
        ASSERT_EQ(blessings.size(), 1u) << "one group, so one blessing";
        const auto curses = GetRandomBuff(Curse, 2, seed, blessings);
        ASSERT_LE(curses.size(), 1u) << "one group is left";
        if (!curses.empty())
            EXPECT_EQ(curses[0].id, 4) << "a curse of the blessing's group is never drawn";
        EXPECT_THAT(Ids(GetRandomBuff(Curse, 1, seed, {})).size(), 1u);
        EXPECT_EQ(Ids(GetRandomBuff(Bless, 1, seed, {})), Ids(GetRandomBuff(Bless, 1, seed, {})));
    }
    EXPECT_THAT(GetRandomBuff(Bless, 0, 1, {}), IsEmpty());
    std::set<int> free;
    // Taking element 0 relies on a draw of one with nothing excluded giving a row, which the loop
    // above has checked for these same seeds. Fifty seeds are enough for both curses to turn up,
    // and the set sorts them.
    for (int seed = 0; seed < 50; ++seed)
        free.insert(GetRandomBuff(Curse, 1, seed, GetRandomBuff(Bless, 0, seed, {}))[0].id);
    EXPECT_THAT(free, ElementsAre(3, 4)) << "with no blessing drawn, no curse is excluded";
}

} // namespace
} // namespace duskhold
