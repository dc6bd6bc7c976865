// The values that the story tables give each kind, free and for a video: every number that a card shows is one that
// the row sets, in the form the kind reads it, and no amount of silver prints as the name of an item or a unit.

#include <cmath>
#include <regex>
#include <set>

#include "battle/allies/troops/special_troops.h"
#include "battle/core/units/spawner.h"
#include "battle/story/story_base.h"
#include "core/text/localization.h"
#include "engine/scene/scene.h"
#include "meta/items/item_config.h"
#include "meta/items/item_service.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace duskhold;
using enum StoryType;

/// The place of each value in a row's text.
constexpr char Letters[] = "abcde";

// Lays the five stats out in order so that a number can choose one: place 0 is a and place 4 is e.
// The place has to lie in that range, as the array is not checked. Rules arrive here by letter,
// 'c' - 'a' = 2, and texts by the digit in their braces.
float ValueOf(const StorySubSubConfig& row, int place) {
    const float values[] = {row.aStat, row.bStat, row.cStat, row.dStat, row.eStat};
    return values[place];
}

// Cuts the fraction off and compares: 2.5 becomes 2 and fails, 3 stays 3 and passes. The value has
// to fit into an int.
bool IsWhole(float value) {
    return value == static_cast<float>(static_cast<int>(value));
}

// Ids are stored as floats like any other stat, so a value with a fraction is turned away before
// its cut-off id is looked up. An ally's id also needs a template, without which there would be
// nothing to spawn.
bool IsTroopKind(float value) {
    const int id = static_cast<int>(value);
    return IsWhole(value) && U::IsUnitType(id, UnitType::Ally) && engine::Templates::Exists(Spawner::UnitTemplate(id));
}

bool IsItemOf(float value, ItemType type) {
    const int id = static_cast<int>(value);
    // Between 1000 and 9999 only, a value prints as the item's name.
    return IsWhole(value) && id > 1000 && id < 9999 && ItemService::ItemTypeEnum(id) == type &&
           ItemService::GetItemConfig(id);
}

/// What a kind's values must be. A rule names the letter it reads.
struct Rule {
    // A small letter from a to e; the test subtracts 'a' from it to get the place of the value.
    char letter;
    std::function<bool(float)> holds;
    // Completes the failure message after "should be".
    std::string says;
};

// The upper limit keeps an amount from being printed as the name of an item: 1000 still prints as
// a number.
Rule Silver(char letter) {
    return {letter, [](float value) { return value > 0 && value <= 1000; }, "silver from 1 to 1000"};
}
// 1 and 2 pass, 0 and 2.5 do not.
Rule Count(char letter) {
    return {letter, [](float value) { return value >= 1 && IsWhole(value) && value <= 1000; }, "a whole count"};
}
// The sign carries the direction: a discount or a lowered stat is stored below 0, so a row with
// its minus forgotten fails here.
Rule Negative(char letter = 'a') {
    return {letter, [](float value) { return value < 0; }, "below 0"};
}
Rule Positive(char letter = 'a') {
    return {letter, [](float value) { return value > 0; }, "above 0"};
}
// Both ends are left out: 0.25 passes, while a quarter written as 25 fails, and so does a full 1.
Rule Share(char letter = 'a') {
    return {letter, [](float value) { return value > 0 && value < 1; }, "between 0 and 1"};
}
Rule Troop(char letter) {
    return {letter, IsTroopKind, "a kind of troop"};
}
Rule Item(char letter, ItemType type) {
    // The type is captured by value, because the rule is kept in a static table long after this
    // call has returned.
    return {letter, [type](float value) { return IsItemOf(value, type); }, "an item"};
}

const std::map<StoryType, std::vector<Rule>>& Rules() {
    // Built on the first call and kept, so the reference handed out stays good for the whole run.
    // A kind without an entry is not an error: its rows still go through the checks of the text.
    static const std::map<StoryType, std::vector<Rule>> rules = [] {
        std::map<StoryType, std::vector<Rule>> made = {
            {SilverNow, {Silver('a')}},
            {SilverEveryDay, {Silver('a')}},
            {ExtraSilverEnemy, {{'a', [](float a) { return a > 1; }, "a multiple above 1"}}},
            {DoubleSilverHouse, {{'a', [](float a) { return a > 1; }, "a multiple above 1"}}},
            {DoubleSilverFarm, {{'a', [](float a) { return a > 1; }, "a multiple above 1"}}},
            {RandomHouseUpgrade, {Count('a')}},
            {BuildRandomTower, {Count('a'), Count('b')}},
            {UpgradeRandomTower, {Count('a')}},
            {Story12, {Count('a')}},
            {Story14, {Count('a')}},
            {Story19, {Silver('a'), Count('b')}},
            {Story20, {Silver('a'), Count('b')}},
            {Story21, {Item('a', ItemType::Weapon), Item('c', ItemType::Mount), Item('d', ItemType::Hero), Count('e')}},
            {Story22, {Troop('a'), Troop('b'), Positive('c')}},
            {Story23, {Count('a'), Troop('b'), Troop('c')}},
            {Story24, {Count('a')}},
            {Story25, {Count('a')}},
            {Story27, {Silver('b')}},
            {Story59, {Share()}},
            {Story63, {Negative()}},
            {Story64, {Positive()}},
            {Story65, {Share()}},
            {Story67, {Negative(), Share('b')}},
        };
        // The discounts, and the stats that the story lowers: the hero's wait to return, the barracks' training time,
        // the enemies' strength and pace.
        for (const StoryType kind : {Story11, Story13, Story15, Story16, Story17, ReduceBarrack, ReduceAchery, Story34,
                                     Story38, Story44, Story49, Story55, Story56, Story57, Story58})
            made[kind] = {Negative()};
        // These loops assign and do not add, so a kind that also stood in the list above would
        // lose its rules there. Each kind belongs in one place.
        for (const StoryType kind : {Story30, Story31, Story32, Story33, Story35, Story36, Story37, Story39,
                                     Story40, Story41, Story42, Story43, Story45, Story46, Story47, Story48,
                                     Story50, Story51, Story52, Story53, Story54, Story60, Story61, Story62})
            made[kind] = {Positive()};
        return made;
    }();
    return rules;
}

/// The places {0} to {4} that a text shows.
std::set<int> Shown(const std::string& text) {
    std::set<int> places;
    // Matches a single digit in braces. "{0} for {2} days, {0} in all" gives the places 0 and 2,
    // each once.
    const std::regex place(R"(\{(\d)\})");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), place); match != std::sregex_iterator(); ++match)
        places.insert((*match)[1].str()[0] - '0');
    return places;
}

class ShippedStoryValues : public GameTest {};

TEST_F(ShippedStoryValues, SuitWhatEachKindReadsAndShows) {
    Game::Boot();
    // Gathers the kinds that have at least one row. Without the comparison after the loops an
    // empty table would pass, since there would be nothing to check.
    std::set<StoryType> rowed;
    for (const StoryVersionConfig& kind : DataManager::StoryVersions().dataGroups)
        for (const StorySubVersionConfig& version : kind.storyConfigs)
            for (const StorySubSubConfig& row : version.storyConfigs) {
                const int number = static_cast<int>(kind.storyType);
                SCOPED_TRACE(testing::Message() << "story " << number << " version " << version.version);
                // Stands in the innermost loop, so a version with an empty list of rows does not
                // count.
                rowed.insert(kind.storyType);
                if (const auto rules = Rules().find(kind.storyType); rules != Rules().end())
                    for (const Rule& rule : rules->second)
                        EXPECT_TRUE(rule.holds(ValueOf(row, rule.letter - 'a')))
                            << rule.letter << " should be " << rule.says;
                // These three show items or troops by their ids, which lie above 1000 and are
                // meant to print as names, so the limit below does not apply to them.
                const bool showsIds =
                    kind.storyType == Story21 || kind.storyType == Story22 || kind.storyType == Story23;
                // A row is held against the text of its own sort: a free row against the free
                // text, an ads row against the ads text, which may show other places.
                const std::string pick = row.storyPick == PickStoryType::Free ? "free" : "ads";
                const std::string text = Localization::Get("story", "story_des_" + pick + "_" + std::to_string(number));
                for (const int place : Shown(text)) {
                    // A text with {1} reads the row's second stat. If the row leaves it at 0, the
                    // card would show a 0 to the player.
                    const float value = ValueOf(row, place);
                    EXPECT_NE(value, 0) << "the text shows " << Letters[place] << ", which the row leaves at 0";
                    if (!showsIds)
                        EXPECT_LE(std::abs(value), 1000) << Letters[place] << " would print as a name";
                }
            }
    // Starts from the kinds that the factory knows, so a kind with code behind it but no row in
    // the tables is reported by its number.
    for (const StoryType kind : StoryFactory::Kinds())
        EXPECT_TRUE(rowed.contains(kind)) << "story " << static_cast<int>(kind) << " has no rows";
}

} // namespace
} // namespace test
