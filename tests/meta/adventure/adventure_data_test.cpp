// The rules that the adventure's tables must keep, which the game relies on without checking: a node map that the
// player can climb to its end from any slot taken, and ids, rewards, levels and maps for every index it names. The
// shipped tables must break none, and each rule is shown to catch a table that breaks it.
#include "battle/flow/stage/stage_map.h"
#include "core/data/paths.h"
#include "core/data/res_loader.h"
#include "core/text/format.h"
#include "engine/data/assets.h"
#include "meta/adventure/adventure_battle.h"
#include "meta/adventure/adventure_config.h"
#include "meta/adventure/node_maps.h"
#include "meta/campaign/feature_service.h"
#include "platform/backend.h"

#include <gmock/gmock.h>
#include <set>

namespace test {
namespace {

using namespace duskhold;
using Kind = AdventureSlotTypes;

// All the tables that the rules read, held by value, so that a test can break one copy without
// touching the shipped data.
struct Tables {
    AdventureProgressCollection map;
    AdventureNodeTemplateCollection templates;
    GateTimeConfigCollection gates;
    AdventureRewardCollection chests, heroes;
    AdventureStageRewardCollection stageRewards;
    AdventureCommonConfig common;
    AdventureModeCollection levels;
    AdventurePowerStageCollection power;
};

// The order must follow the fields of Tables. The chest and hero rewards have the same type, so
// swapping those two would still compile.
Tables Shipped() {
    return {DataManager::AdventureProgress(),      DataManager::AdventureNodeTemplates(),
            DataManager::GateTimeConfigs(),        DataManager::AdventureChestRewards(),
            DataManager::AdventureHeroRewards(),   DataManager::AdventureStageRewards(),
            DataManager::AdventureCommonConfigs(), DataManager::AdventureModes(),
            DataManager::AdventurePowerStages()};
}

// These kinds may be taken from any slot of the row before, with no regard to adjacency.
bool AlwaysSelectable(Kind kind) {
    return kind == Kind::Gate || kind == Kind::Shop || kind == Kind::Shrine || kind == Kind::Hero;
}

// Battles and chests can be taken too, but are bound by adjacency. Any other kind is a plain place
// that cannot be chosen.
bool Selectable(Kind kind) {
    return AlwaysSelectable(kind) || kind == Kind::Battle || kind == Kind::Chest;
}

/// The game's adjacency test, for slot `slot` of a row `here` wide after slot `taken` of a row `before` wide.
bool Adjacent(int taken, int before, int slot, int here) {
    // Rows of different width stand half a slot apart, so one side is shifted before comparing.
    // From slot 1 of three to a row of two, slot 0 stays 0 and slot 1 counts as 2, both one away
    // from 1, so both are open. From slot 0, slot 1 also counts as 2, two away, and is closed. The
    // shift is a single slot, which suits widths that differ by one at most.
    const int s = slot + (before > here && slot >= taken ? 1 : 0);
    const int a = taken + (before < here && taken >= s ? 1 : 0);
    return std::abs(a - s) < 2;
}

/// The slots of the next row that may be chosen after `taken`.
std::vector<int> Successors(const AdventureProgressModel& row, int taken, const AdventureProgressModel& next) {
    // Row 2 is exempt from adjacency, so the first step may go to any selectable slot. The numbers
    // returned are those written in the slots. They serve as places only because NodeMapFaults
    // checks first that the two agree.
    std::vector<int> slots;
    for (const AdventureSlotDetail& slot : next.details)
        if (AlwaysSelectable(slot.slotType) ||
            (Selectable(slot.slotType) &&
             (next.order == 2 ||
              Adjacent(taken, static_cast<int>(row.details.size()), slot.slot, static_cast<int>(next.details.size())))))
            slots.push_back(slot.slot);
    return slots;
}

/// Each fault as a line that names its rule and its place.
std::vector<std::string> NodeMapFaults(const AdventureProgressCollection& map) {
    // Works in two passes: the first checks the shape of each row, the second climbs the map. The
    // climb relies on what the first pass has proved, so it runs only when that found no fault.
    std::vector<std::string> faults;
    const auto fault = [&](std::string text) { faults.push_back(std::move(text)); };
    const std::vector<AdventureProgressModel>& rows = map.dataGroups;
    if (rows.size() < 2)
        fault("the map has fewer than two rows");
    // Kept across all rows, since a chest index may be used only once in the whole map.
    std::set<int> chests;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const AdventureProgressModel& row = rows[index];
        // Orders count from 1 and places from 0, so row 1 stands at index 0.
        const int order = static_cast<int>(index) + 1;
        if (row.order != order)
            fault(Format("row {0}: order {1} out of order", order, row.order));
        // The region may stay the same or rise from row to row. The first row has none before it
        // to compare with.
        if (index > 0 && row.region < rows[index - 1].region)
            fault(Format("row {0}: its region falls", order));
        // The sizes are cast to int before subtracting, because an unsigned difference would wrap
        // round to a huge number when the row gets narrower.
        if (index > 0 &&
            std::abs(static_cast<int>(row.details.size()) - static_cast<int>(rows[index - 1].details.size())) > 1)
            fault(Format("row {0}: its width differs from the row before by more than one", order));
        if (row.details.empty())
            fault(Format("row {0}: no slots", order));
        // Gathers selectable kinds only, so plain places may stand beside battles or a gate
        // without breaking the rules on mixed rows.
        std::set<Kind> kinds;
        for (std::size_t place = 0; place < row.details.size(); ++place) {
            const AdventureSlotDetail& slot = row.details[place];
            if (slot.slot != static_cast<int>(place))
                fault(Format("row {0}: slot {1} stands at place {2}", order, slot.slot, place));
            if (Selectable(slot.slotType))
                kinds.insert(slot.slotType);
            const std::size_t values = slot.typeValues.size();
            if (slot.slotType == Kind::Battle && values != 3 && values != 4)
                fault(Format("row {0} slot {1}: a battle has 3 or 4 type values", order, place));
            // Both values are needed, as Faults looks each of them up as an index into the shrine
            // templates.
            if (slot.slotType == Kind::Shrine && values != 2)
                fault(Format("row {0} slot {1}: a shrine has 2 type values", order, place));
            if (Selectable(slot.slotType) && values == 0)
                fault(Format("row {0} slot {1}: no type value", order, place));
            if (std::ranges::any_of(slot.typeValues, [](int value) { return value < 0; }))
                fault(Format("row {0} slot {1}: a negative type value", order, place));
            // A 0 is refused before the insert is tried. For any other index the insert fails when
            // an earlier slot has claimed it, so the fault falls on the later slot.
            if (slot.slotType == Kind::Chest && (slot.FirstValue() == 0 || !chests.insert(slot.FirstValue()).second))
                fault(Format("row {0} slot {1}: chest index {2} is 0 or taken", order, place, slot.FirstValue()));
        }
        if (order == 1 && kinds.contains(Kind::Battle))
            fault("row 1: a battle on the start row");
        if (kinds.contains(Kind::Gate) && kinds.size() > 1)
            fault(Format("row {0}: a gate row offers something else", order));
        if (kinds.contains(Kind::Battle) && kinds.size() > 1)
            fault(Format("row {0}: battles mixed with other nodes", order));
    }
    // With fewer than two rows, rows[1] below would not exist, and misnumbered slots would send
    // the climb to the wrong places.
    if (!faults.empty())
        return faults;

    // From the slots that can be taken on row 2, which are all, every one must lead on to the last row.
    std::set<int> reachable;
    // The 0 for the slot taken has no effect here, because row 2 is open from anywhere.
    for (const int slot : Successors(rows[0], 0, rows[1]))
        reachable.insert(slot);
    // Carries the set of slots that can be reached from row to row, so a slot no path leads to is
    // never blamed as a dead end.
    for (std::size_t index = 1; index < rows.size(); ++index) {
        // Once a row cannot be entered, the set stays empty and each later row reports the same
        // fault.
        if (reachable.empty())
            fault(Format("row {0}: nothing can be taken", index + 1));
        // The last row has nothing after it, so its slots need lead nowhere.
        if (index + 1 == rows.size())
            break;
        std::set<int> next;
        for (const int taken : reachable) {
            // Each reachable slot is judged alone: one dead end is a fault even if its neighbours
            // lead on. After "B . ." a lone chest in slot 2 is two away from slot 0, so that slot
            // is a dead end.
            const std::vector<int> onward = Successors(rows[index], taken, rows[index + 1]);
            if (onward.empty())
                fault(Format("row {0} slot {1}: a dead end", index + 1, taken));
            next.insert(onward.begin(), onward.end());
        }
        reachable = std::move(next);
    }
    return faults;
}

// Adds the rules of the other tables to those of the map. Faults in the map do not stop it, so one
// run lists as much as it can.
std::vector<std::string> Faults(const Tables& tables) {
    std::vector<std::string> faults = NodeMapFaults(tables.map);
    const auto fault = [&](std::string text) { faults.push_back(std::move(text)); };
    const int rows = static_cast<int>(tables.map.dataGroups.size());
    // The step must name a row after the first one and no later than the last.
    if (tables.common.diamondSkipStep < 2 || tables.common.diamondSkipStep > rows)
        fault("diamondSkipStep is not a row of the map");
    if (tables.common.maxTicket < 1 || tables.common.gemEnterDungeonPrice < 1)
        fault("the ticket ceiling and the gem price are at least 1");
    if (tables.power.dataGroups.size() != 2)
        fault("the power table has two rows");
    if (tables.gates.dataGroups.empty())
        fault("no gate times");
    for (const GateTimeConfig& gate : tables.gates.dataGroups) {
        if (gate.gateTime <= 0)
            fault(Format("gate {0}: its time is not above 0", gate.id));
        // The time is held in seconds, and 3600 make an hour: 1800 is refused for being half of
        // one, and 0 or less for taking nothing off.
        if (gate.timeSpeedUpPerAds <= 0 || gate.timeSpeedUpPerAds % 3600 != 0)
            fault(Format("gate {0}: a video takes off whole hours", gate.id));
        if (gate.gemSkipPrice <= 0)
            fault(Format("gate {0}: no price", gate.id));
    }

    // Every index of every kind turns into a real id in every template, which the tables know.
    std::map<Kind, std::set<int>> indexes;
    // Gathers the indexes that the map uses, by kind, so that each is looked up once below however
    // many slots share it.
    for (const AdventureProgressModel& row : tables.map.dataGroups)
        for (const AdventureSlotDetail& slot : row.details) {
            // A gate points straight into the gate table and not through a template, so its range
            // is checked here and it stays out of the sets.
            if (slot.slotType == Kind::Gate && slot.FirstValue() >= static_cast<int>(tables.gates.dataGroups.size()))
                fault(Format("row {0}: gate {1} is not in the gate table", row.order, slot.FirstValue()));
            // A shrine slot adds two indexes: its second value here and its first with the other
            // kinds below.
            if (slot.slotType == Kind::Shrine)
                indexes[Kind::Shrine].insert(slot.ValueAt(1));
            if (Selectable(slot.slotType) && slot.slotType != Kind::Gate)
                indexes[slot.slotType].insert(slot.FirstValue());
        }
    // A battle is fought in the land of its slot's theme: where that is not the map's own, the map is dressed in it.
    if (const auto battles =
            std::ranges::find(tables.templates.dataGroups, Kind::Battle, &AdventureNodeTemplateData::adventureSlotType);
        battles != tables.templates.dataGroups.end())
        for (const AdventureProgressModel& row : tables.map.dataGroups)
            for (const AdventureSlotDetail& slot : row.details) {
                if (slot.slotType != Kind::Battle)
                    continue;
                // An empty name means that the theme belongs to no land. The slot is reported and
                // left, as there is no land to look up a map for.
                const std::string land = AdventureBattle::LandOfTheme(slot.themeId);
                if (land.empty()) {
                    fault(Format("row {0} slot {1}: theme {2} is no land of the climb", row.order, slot.slot,
                                 slot.themeId));
                    continue;
                }
                // Any of the templates may be in use, so the stage that each one puts in this slot
                // is checked.
                for (const NodeTemplate& each : battles->nodeTemplates) {
                    // An index beyond the template is passed over here because the loop over the
                    // used indexes reports it below.
                    if (slot.FirstValue() >= static_cast<int>(each.templates.size()))
                        continue;
                    const int stage = each.templates[static_cast<std::size_t>(slot.FirstValue())].idTemplate;
                    const std::string own = StageMap::LandOf(stage);
                    // Only a stage with a known land that differs from the slot's needs a map in
                    // other dress. Stage 12 in the snow, for example, would need an asset whose
                    // name ends in "map_12_snow".
                    if (!own.empty() && own != land &&
                        !engine::Assets::Exists(Format("{0}map_{1}_{2}", PathResourceUtils::pathDecorMap, stage, land)))
                        fault(Format("row {0} slot {1}: stage {2} is not dressed in the {3}", row.order, slot.slot,
                                     stage, land));
                }
            }

    // A set, so a stage that several templates share is checked, and its map loaded, only once.
    std::set<int> stages;
    for (const auto& [kind, used] : indexes) {
        const auto data =
            std::ranges::find(tables.templates.dataGroups, kind, &AdventureNodeTemplateData::adventureSlotType);
        if (data == tables.templates.dataGroups.end()) {
            fault(Format("no templates for {0}", engine::EnumName(kind)));
            continue;
        }
        // Ids run from 1 to the backend's count of templates, and each must exist for every kind
        // that the map uses.
        for (int id = 1; id <= platform::AdventureTemplates; ++id)
            if (std::ranges::find(data->nodeTemplates, id, &NodeTemplate::id) == data->nodeTemplates.end())
                fault(Format("{0}: no template {1}, which a season may draw", engine::EnumName(kind), id));
        for (const NodeTemplate& each : data->nodeTemplates)
            for (const int index : used) {
                // One bad index does not end the search: the rest are still looked up, without
                // reading past this template's end.
                if (index >= static_cast<int>(each.templates.size())) {
                    fault(Format("{0} template {1}: no index {2}", engine::EnumName(kind), each.id, index));
                    continue;
                }
                // The index in the map becomes a real id only through the template, so one slot
                // can stand for a different id in each. Battle ids are put aside for the checks on
                // stages below, while chest and hero ids need rewards at once.
                const int real = each.templates[static_cast<std::size_t>(index)].idTemplate;
                if (kind == Kind::Battle)
                    stages.insert(real);
                if (kind == Kind::Chest && tables.chests.GetRewards(real).empty())
                    fault(Format("chest {0}: no rewards", real));
                if (kind == Kind::Hero && tables.heroes.GetRewards(real).empty())
                    fault(Format("hero {0}: no rewards", real));
            }
    }
    for (const int stage : stages) {
        if (tables.stageRewards.GetRewards(stage).empty())
            fault(Format("stage {0}: no reward row", stage));
        // A stage without a level or without a map is reported and left there, since the check on
        // spawn points needs both.
        const auto level = std::ranges::find(tables.levels.dataGroups, stage, &AdventureConfig::stageId);
        if (level == tables.levels.dataGroups.end()) {
            fault(Format("stage {0}: no level", stage));
            continue;
        }
        const std::string path = Format("{0}map_{1}", PathResourceUtils::pathMap, stage);
        if (!engine::Assets::Exists(path)) {
            fault(Format("stage {0}: no map", stage));
            continue;
        }
        // The ids of the spawn points on this stage's map. Each enemy of each wave must name one
        // of them.
        std::set<int> points;
        for (const SpawnPointData& point : engine::Assets::Load<MapTemplate>(path).spawnPoints)
            points.insert(point.id);
        for (const SpawnDataConfig& wave : level->dataRounds)
            for (const EnemyData& enemy : wave.enemies)
                if (!points.contains(enemy.spawnLocation))
                    fault(Format("stage {0}: spawn point {1} is not on its map", stage, enemy.spawnLocation));
    }
    return faults;
}

TEST(AdventureData, TheShippedTablesKeepEveryRule) {
    EXPECT_THAT(Faults(Shipped()), testing::IsEmpty());
    // A bare minimum on the length, as a short map could keep every other rule.
    EXPECT_GE(DataManager::AdventureProgress().dataGroups.size(), 20u) << "a season's climb";
}

TEST(AdventureData, TheAdventureOpensOnlyAfterAWinSoItsEnemiesHaveALevel) {
    // Set when the unlock is found at all. Without it the test would pass on tables that never
    // open the adventure, since the check in the loop would not run once.
    bool named = false;
    for (const UnlockFeatureData& stage : ResLoader::Load<UnlockFeatureConfig>().dataGroups)
        for (const auto& row : stage.datas)
            for (const auto& unlock : row.unlockRewards)
                if (unlock.featureType == FeatureType::AdventureMode) {
                    named = true;
                    EXPECT_EQ(row.condition, Condition::Win) << "a stage played is not yet won";
                }
    EXPECT_TRUE(named) << "a stage's win opens the adventure's button";
}

TEST(AdventureData, EachRuleCatchesAMapThatBreaksIt) {
    // Rows are given as text and built by NodeMap. A null fault marks a map that must come out
    // with no fault at all.
    struct Case {
        const char* rule;
        std::vector<std::string> rows;
        const char* fault;
    };
    // Each word in a row is one slot: B a battle, C a chest, G a gate and $ a shop, while "." and
    // "o" cannot be chosen. A number with a colon in front sets the region, so "2:" followed by
    // "1:" two rows on makes it fall.
    const std::vector<Case> cases = {
        {"a fine map", {". o .", "B B B", "C . C", "B B B", ". H ."}, nullptr},
        {"from slot 2, three to one", {". o .", "B B B", "B . .", ". H ."}, "row 2 slot 2: a dead end"},
        {"a row of plain places", {". o .", "B B B", "o o o", "B B B"}, "row 3: nothing can be taken"},
        {"a chest out of reach", {". o .", "B . .", "B . .", ". . C", "B B B"}, "row 3 slot 0: a dead end"},
        {"width jumps by two", {". o .", "B B B", "B", ". H ."}, "row 3: its width differs"},
        {"a battle on the start row", {". B .", "B B B", ". H ."}, "row 1: a battle"},
        {"a gate with a shop", {". o .", "B B B", "G $ .", "B B B"}, "row 3: a gate row offers"},
        {"battles beside a chest", {". o .", "B C B", "B B B"}, "row 2: battles mixed"},
        {"the region falls", {"2: . o .", "B B B", "1: B B B"}, "row 3: its region falls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // Only one of the faults has to match, since a broken map may report several. The row of
        // plain places also makes dead ends of the slots before it.
        const std::vector<std::string> faults = NodeMapFaults(NodeMap(c.rows));
        if (!c.fault)
            EXPECT_THAT(faults, testing::IsEmpty());
        else
            EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(c.fault)));
    }
}

TEST(AdventureData, EachRuleCatchesATableThatBreaksIt) {
    // Each edit breaks the shipped tables in one way, and part of the message it must cause is
    // given beside it.
    struct Case {
        const char* rule;
        std::function<void(Tables&)> edit;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"slot numbers", [](Tables& t) { t.map.dataGroups[1].details[1].slot = 2; }, "row 2: slot 2 stands at place 1"},
        {"order", [](Tables& t) { t.map.dataGroups[3].order = 9; }, "row 4: order 9"},
        {"battle values", [](Tables& t) { t.map.dataGroups[1].details[0].typeValues = {0, 1}; }, "3 or 4 type values"},
        {"a chest 0",
         [](Tables& t) {
             // Every chest is changed, so the case does not depend on where the shipped map puts
             // them.
             for (auto& row : t.map.dataGroups)
                 for (auto& slot : row.details)
                     if (slot.slotType == Kind::Chest)
                         slot.typeValues = {0};
         },
         "chest index 0"},
        {"a chest index twice",
         [](Tables& t) {
             // The first chest may claim index 1, and the second one then finds it taken.
             for (auto& row : t.map.dataGroups)
                 for (auto& slot : row.details)
                     if (slot.slotType == Kind::Chest)
                         slot.typeValues = {1};
         },
         "chest index 1 is 0 or taken"},
        {"shrine values",
         [](Tables& t) {
             // A third value is one too many, just as one alone would be too few.
             for (auto& row : t.map.dataGroups)
                 for (auto& slot : row.details)
                     if (slot.slotType == Kind::Shrine)
                         slot.typeValues.push_back(0);
         },
         "a shrine has 2 type values"},
        {"the power rows", [](Tables& t) { t.power.dataGroups.pop_back(); }, "two rows"},
        {"a gate of no time", [](Tables& t) { t.gates.dataGroups[0].gateTime = 0; }, "not above 0"},
        {"minutes off a gate", [](Tables& t) { t.gates.dataGroups[0].timeSpeedUpPerAds = 1800; }, "whole hours"},
        {"the skip step", [](Tables& t) { t.common.diamondSkipStep = 999; }, "diamondSkipStep"},
        {"a stage without rewards", [](Tables& t) { t.stageRewards.dataGroups.front().rewards.clear(); },
         "no reward row"},
        {"a chest without rewards",
         [](Tables& t) {
             for (auto& chest : t.chests.dataGroups)
                 chest.rewards.clear();
         },
         "no rewards"},
        {"a short template",
         [](Tables& t) {
             // Cutting the last template down to its index 0 leaves every higher battle index of
             // the map without an entry there.
             for (auto& kind : t.templates.dataGroups)
                 if (kind.adventureSlotType == Kind::Battle)
                     kind.nodeTemplates.back().templates.resize(1);
         },
         "no index"},
        {"a template a season may draw",
         [](Tables& t) {
             // Only the first kind of the table loses its template 2, which shows that each kind
             // is checked for the full range of ids.
             std::erase_if(t.templates.dataGroups[0].nodeTemplates, [](auto& each) { return each.id == 2; });
         },
         "no template 2"},
        {"a battle in a land its map was not dressed in",
         [](Tables& t) {
             // Theme 3 is the snow. Changing row 2 alone is enough, as its battles include a stage
             // from another land that has no map dressed for it.
             for (auto& row : t.map.dataGroups)
                 for (auto& slot : row.details)
                     if (row.order == 2 && slot.slotType == Kind::Battle)
                         slot.themeId = 3;
         },
         "is not dressed in the snow"},
        {"a battle of no land", [](Tables& t) { t.map.dataGroups[1].details[0].themeId = 7; }, "theme 7 is no land"},
        {"a level on a stranger's road",
         [](Tables& t) { t.levels.dataGroups.front().dataRounds[0].enemies[0].spawnLocation = 77; }, "spawn point 77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A fresh copy for each case, so one edit cannot cause the fault that the next is meant to
        // show.
        Tables tables = Shipped();
        tables.stageRewards.Convert();
        c.edit(tables);
        // The map and the stage rewards are converted again after the edit, before Faults reads
        // them. The other tables are read just as the edit left them.
        tables.map.Convert();
        tables.stageRewards.Convert();
        EXPECT_THAT(Faults(tables), testing::Contains(testing::HasSubstr(c.fault)));
    }
}

TEST(AdventureData, ALevelWithoutWavesOrOutOfOrderIsRefusedAsItIsRead) {
    // A collection of one shipped level, copied so that it can be broken without touching the
    // shipped data.
    AdventureModeCollection levels{{DataManager::AdventureModes().dataGroups.front()}};
    // The first wave may not carry the number 1, so this level counts as out of order.
    levels.dataGroups[0].dataRounds[0].waveNumber = 1;
    EXPECT_THROW(levels.Convert(), engine::DataError);
    // With its waves gone the level has no wrong number left, so this refusal comes from the lack
    // of waves. The last check does the same for a table without any level.
    levels.dataGroups[0].dataRounds.clear();
    EXPECT_THROW(levels.Convert(), engine::DataError);
    EXPECT_THROW(AdventureModeCollection{}.Convert(), engine::DataError);
}

} // namespace
} // namespace test
