/// The adventure's tables: the node map, the templates that turn a slot's small indices into real ids, the gates, the
/// rewards of chests, heroes and battles, the common values, and the adventure's own battle levels with their power.
///
/// Every lookup falls back rather than fails, as the comment of each says; `AdventureDataRules` lists what the shipped
/// tables must keep so that the fall-backs never come into play.
#pragma once

#include <map>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base/enums.h"
#include "core/data/single_row.h"
#include "core/economy/resource.h"
#include "meta/campaign/level_config.h"

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(AdventureSlotTypes, Null, Battle, Gate, Shop, Shrine, Chest, Normal, Hero)

/// One place on a row of the node map. Its kind says what `typeValues` hold:
///
/// | kind | [0] | [1] | [2] | [3] |
/// |---|---|---|---|---|
/// | `Battle` | battle index | blessings drawn | curses drawn | difficulty - 1 (hard is 1) |
/// | `Gate` | row of the gate table (no template) | | | |
/// | `Shop`, `Chest`, `Hero` | index into the kind's template | | | |
/// | `Shrine` | small shrine index | big shrine index | | |
struct AdventureSlotDetail {
    /// Its place in the row; lookups use it as the index into the row.
    int slot = 0;
    AdventureSlotTypes slotType = AdventureSlotTypes::Null;
    std::vector<int> typeValues;
    /// The land its picture comes from, `AdventureThemes/<theme>/<theme>`.
    int themeId = 0;
    /// `AdventureThemes/<theme>/<theme>_<decor>`; 0 for none.
    int decorId = 0;

    /// The first type value, 0 when there is none.
    int FirstValue() const { return typeValues.empty() ? 0 : typeValues[0]; }
    int ValueAt(std::size_t index) const { return index < typeValues.size() ? typeValues[index] : 0; }
    /// 1 for a normal battle, 2 for a hard one.
    int Difficulty() const { return typeValues.size() > 3 ? typeValues[3] + 1 : 1; }
};
BOOST_DESCRIBE_STRUCT(AdventureSlotDetail, (), (slot, slotType, typeValues, themeId, decorId))

/// One row of the node map.
struct AdventureProgressModel {
    /// From 1, the start row.
    int order = 0;
    /// Battles of a region beyond the player's stay hidden.
    int region = 0;
    std::vector<AdventureSlotDetail> details;

    bool Has(AdventureSlotTypes type) const;
};
BOOST_DESCRIBE_STRUCT(AdventureProgressModel, (), (order, region, details))

struct AdventureProgressCollection {
    static constexpr std::string_view file = "Collection/adventure_mode/adventure_progress";

    std::vector<AdventureProgressModel> dataGroups;

    /// The row with that order; the last row when there is none. Throws on an empty table.
    const AdventureProgressModel& GetNodeConfig(int nodeId) const;
    /// An empty detail for a row or a slot that the table lacks.
    AdventureSlotDetail GetNodeConfig(int nodeId, int slotId) const;
    /// The rows, in table order, that have a slot of the kind.
    std::vector<const AdventureProgressModel*> GetAllNodeType(AdventureSlotTypes type) const;
    /// Null for an order that the table lacks.
    const AdventureProgressModel* Find(int nodeId) const;

    void Convert();

    /// Built by `Convert`: the index of each key's row.
    std::map<int, std::size_t> dataDict;
};
BOOST_DESCRIBE_STRUCT(AdventureProgressCollection, (), (dataGroups))

/// One real id of a template.
struct IntArray {
    int idTemplate = 0;
};
BOOST_DESCRIBE_STRUCT(IntArray, (), (idTemplate))

/// The real ids that one template gives the indices of its kind.
struct NodeTemplate {
    /// As the season's record names it.
    int id = 0;
    std::vector<IntArray> templates;
};
BOOST_DESCRIBE_STRUCT(NodeTemplate, (), (id, templates))

struct AdventureNodeTemplateData {
    AdventureSlotTypes adventureSlotType = AdventureSlotTypes::Null;
    std::vector<NodeTemplate> nodeTemplates;
};
BOOST_DESCRIBE_STRUCT(AdventureNodeTemplateData, (), (adventureSlotType, nodeTemplates))

struct AdventureNodeTemplateCollection {
    static constexpr std::string_view file = "Collection/adventure_mode/adventure_node_template_config";

    std::vector<AdventureNodeTemplateData> dataGroups;

    /// The real id of index `id` in the kind's template `templateId`: of two templates with that id the later, and
    /// without one the kind's last template; an index past the list gives its last entry, a negative one its first.
    /// 0 for a kind without templates.
    int GetRealId(AdventureSlotTypes type, int templateId, int id) const;

    void Convert();

    /// Built by `Convert`.
    std::map<AdventureSlotTypes, std::size_t> dataDict;
};
BOOST_DESCRIBE_STRUCT(AdventureNodeTemplateCollection, (), (dataGroups))

struct GateTimeConfig {
    int id = 0;
    /// Seconds from the opening of the gate to its end.
    std::int64_t gateTime = 0;
    /// The videos that may speed it up.
    int adsTime = 0;
    /// Seconds that one video takes off.
    int timeSpeedUpPerAds = 0;
    /// The gems that skip the whole of `gateTime`; a gate part run costs its part.
    float gemSkipPrice = 0;
};
BOOST_DESCRIBE_STRUCT(GateTimeConfig, (), (id, gateTime, adsTime, timeSpeedUpPerAds, gemSkipPrice))

struct GateTimeConfigCollection {
    static constexpr std::string_view file = "Collection/adventure_mode/gate_time_config";

    std::vector<GateTimeConfig> dataGroups;

    /// By position, not by `id`; the last row for a position past the table, the first for a negative one.
    const GateTimeConfig& GetGateTimeConfig(int gateId) const;
};
BOOST_DESCRIBE_STRUCT(GateTimeConfigCollection, (), (dataGroups))

struct AdventureRewardData {
    int id = 0;
    std::vector<Reward> rewards;
};
BOOST_DESCRIBE_STRUCT(AdventureRewardData, (), (id, rewards))

/// The chests' and the heroes' rewards, one file each in the same form.
struct AdventureRewardCollection {
    static constexpr std::string_view chestFile = "Collection/adventure_mode/adventure_chest_reward_config";
    static constexpr std::string_view heroFile = "Collection/adventure_mode/adventure_hero_reward_config";

    std::vector<AdventureRewardData> dataGroups;

    /// Of the first row with that id; empty when there is none.
    std::vector<Reward> GetRewards(int id) const;
};
BOOST_DESCRIBE_STRUCT(AdventureRewardCollection, (), (dataGroups))
using AdventureChestRewardData = AdventureRewardData;
using AdventureHeroRewardData = AdventureRewardData;
using AdventureChestRewardCollection = AdventureRewardCollection;
using AdventureHeroRewardCollection = AdventureRewardCollection;

struct AdventureStageRewardData {
    int stageId = 0;
    std::vector<Reward> rewards;
};
BOOST_DESCRIBE_STRUCT(AdventureStageRewardData, (), (stageId, rewards))

struct AdventureStageRewardCollection {
    static constexpr std::string_view file = "Collection/adventure_mode/adventure_stage_reward_config";

    std::vector<AdventureStageRewardData> dataGroups;

    /// Empty for a stage without a row.
    std::vector<Reward> GetRewards(int id) const;

    void Convert();

    /// Built by `Convert`: the index of each key's row.
    std::map<int, std::size_t> dataDict;
};
BOOST_DESCRIBE_STRUCT(AdventureStageRewardCollection, (), (dataGroups))

struct AdventureCommonConfig {
    /// The ceiling of tickets without a pass.
    int maxTicket = 0;
    /// The row that the diamond pass takes the player to.
    int diamondSkipStep = 0;
    /// The gems a battle costs when no ticket is left.
    int gemEnterDungeonPrice = 0;
};
BOOST_DESCRIBE_STRUCT(AdventureCommonConfig, (), (maxTicket, diamondSkipStep, gemEnterDungeonPrice))

using AdventureCommonConfigCollection =
    SingleRowCollection<AdventureCommonConfig, "Collection/adventure_mode/adventure_common_config">;

/// A battle level of the adventure. Its fields mean what those of a campaign level mean.
struct AdventureConfig final : MapLevelConfig {
    /// 1 takes the hard row of the power table.
    int isHard = 0;

    /// The wave with that number, its enemies at the level of the furthest campaign stage the player has reached.
    /// The answer is a copy of the wave that the level keeps for as long as it lives, so that the table keeps the
    /// levels it was shipped with.
    const SpawnDataConfig* GetSpawnData(int wave) const override;

private:
    /// By wave number. A map, so that an answer stays where it is when another wave is asked for.
    mutable std::map<int, SpawnDataConfig> leveled;
};
BOOST_DESCRIBE_STRUCT(AdventureConfig, (MapLevelConfig), (isHard))

struct AdventureModeCollection {
    static constexpr std::string_view file = "Collection/adventure_mode/adventure_stage_config";

    std::vector<AdventureConfig> dataGroups;

    /// Throws a `DataError` for an empty table, or a level without waves or with waves not numbered from 0 in order:
    /// a battle asks for its waves by number and would find none.
    void Convert() const;

    /// The first level with that id; the last level when there is none. Throws on an empty table.
    const AdventureConfig& GetAdventureConfig(int stageId) const;
    /// The id of the level after it; `GameConstant::NULL_NUMBER` for the last level or an absent one.
    int GetNextStage(int stagePlaying) const;
};
BOOST_DESCRIBE_STRUCT(AdventureModeCollection, (), (dataGroups))

struct AdventurePowerStageConfig {
    int id = 0;
    Difficulty difficulty = Difficulty::Easy;
    /// Factors on the enemies' attack and health.
    float statAtk = 1;
    float statHp = 1;
    float reward = 0;
};
BOOST_DESCRIBE_STRUCT(AdventurePowerStageConfig, (), (id, difficulty, statAtk, statHp, reward))

/// Two rows: the normal power, then the hard power.
struct AdventurePowerStageCollection {
    static constexpr std::string_view file = "Collection/adventure_mode/adventure_power_config";

    std::vector<AdventurePowerStageConfig> dataGroups;

    /// A factor of 1 where the table lacks the row.
    AdventurePowerStageConfig GetNormalPowerStage() const;
    AdventurePowerStageConfig GetHardPowerStage() const;
};
BOOST_DESCRIBE_STRUCT(AdventurePowerStageCollection, (), (dataGroups))

struct AdventureLevelStageConfig {
    int stageId = 0;
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(AdventureLevelStageConfig, (), (stageId, level))

struct AdventureLevelStageCollection {
    static constexpr std::string_view file = "Collection/adventure_mode/adventure_level_config";

    std::vector<AdventureLevelStageConfig> dataGroups;

    /// Of the first row with that stage; the last row's when there is none; 0 for an empty table.
    int GetAdventureLevel(int stageId) const;
};
BOOST_DESCRIBE_STRUCT(AdventureLevelStageCollection, (), (dataGroups))

namespace DataManager {
const AdventureProgressCollection& AdventureProgress();
const AdventureNodeTemplateCollection& AdventureNodeTemplates();
const GateTimeConfigCollection& GateTimeConfigs();
const AdventureChestRewardCollection& AdventureChestRewards();
const AdventureHeroRewardCollection& AdventureHeroRewards();
const AdventureStageRewardCollection& AdventureStageRewards();
const AdventureCommonConfig& AdventureCommonConfigs();
const AdventureModeCollection& AdventureModes();
const AdventurePowerStageCollection& AdventurePowerStages();
const AdventureLevelStageCollection& AdventureLevelStages();
} // namespace DataManager

} // namespace duskhold
