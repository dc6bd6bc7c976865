/// The story tables: which stories the character of a land can offer, and with which values.
///
/// The story table nests land (`theme`), group, class and story kind; a kind names a version, and the version table
/// gives that version's rarity and its option rows, each a free or an ads option with five values. Both tables ship
/// with the game and are only read: every lookup that hands out option rows hands out copies, stamped with the
/// values of the entry it went through, so that an offer keeps what its card showed whatever is drawn after it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/base/enum_list.h"

namespace duskhold {

// clang-format off
#define DUSKHOLD_STORY_TYPES(X) \
    X(None, 0) X(SilverNow, 1) X(SilverEveryDay, 2) X(ExtraSilverEnemy, 3) X(DoubleSilverHouse, 5) \
    X(DoubleSilverFarm, 6) X(RandomHouseUpgrade, 7) X(ReduceHouseUpgradeCost, 8) X(BuildRandomTower, 9) \
    X(UpgradeRandomTower, 10) X(Story11, 11) X(Story12, 12) X(Story13, 13) X(Story14, 14) X(Story15, 15) \
    X(Story16, 16) X(Story17, 17) X(Story18, 18) X(Story19, 19) X(Story20, 20) X(Story21, 21) X(Story22, 22) \
    X(Story23, 23) X(Story24, 24) X(Story25, 25) X(Story26, 26) X(Story27, 27) X(Story30, 30) X(Story31, 31) \
    X(Story32, 32) X(Story33, 33) X(Story34, 34) X(Story35, 35) X(Story36, 36) X(Story37, 37) X(Story38, 38) \
    X(Story39, 39) X(Story40, 40) X(Story41, 41) X(Story42, 42) X(Story43, 43) X(Story44, 44) X(Story45, 45) \
    X(Story46, 46) X(Story47, 47) X(Story48, 48) X(Story49, 49) X(Story50, 50) X(Story51, 51) X(Story52, 52) \
    X(Story53, 53) X(Story54, 54) X(Story55, 55) X(Story56, 56) X(Story57, 57) X(Story58, 58) X(Story59, 59) \
    X(Story60, 60) X(Story61, 61) X(Story62, 62) X(Story63, 63) X(Story64, 64) X(Story65, 65) X(Story67, 67) \
    X(ReduceBarrack, 70) X(ReduceAchery, 71)
#define DUSKHOLD_STORY_PREFABS(X) \
    X(none, -1) X(tower, 0) X(poison, 1) X(troop_spawn, 2) X(hail_storm, 3) X(lava, 4) X(exploding_cone, 5)
// clang-format on

/// The kinds of story; every kind but `None` is one class of the story registry.
ENGINE_ENUM_FROM_LIST(StoryType, DUSKHOLD_STORY_TYPES)
/// A logic template that a story places on the map; its name is part of the template's path.
ENGINE_ENUM_FROM_LIST(StoryPrefabLogic, DUSKHOLD_STORY_PREFABS)
/// Taken with a button, or after a rewarded video.
BOOST_DEFINE_ENUM_CLASS(PickStoryType, Free, Ads)

/// One option row: what a card offers and what the story then does with its five values.
///
/// The row's version, index, weight and kind are not in the table: the lookups that hand rows out copy them in from
/// the entry of the story table they went through.
struct StorySubSubConfig {
    PickStoryType storyPick = PickStoryType::Free;
    /// The meaning of each value belongs to the kind; its unit only shapes the text ("%" shows a fraction as a
    /// percentage).
    float aStat = 0;
    std::string aType;
    float bStat = 0;
    std::string bType;
    float cStat = 0;
    std::string cType;
    float dStat = 0;
    std::string dType;
    float eStat = 0;
    std::string eType;

    int Version() const { return version; }
    /// The entry's identity within its class.
    int Index() const { return index; }
    /// The weight of the entry's rows in the offer's draws.
    float Weight() const { return weight; }
    StoryType GetStoryType() const { return type; }

    /// The rarity of the row's version, which chooses its card's frame.
    int Rarity() const;

    /// A value as the cards show it, in green: a unit id (10000 to 69999) by the unit's name, an item id (1001 to
    /// 9998) by the item's name, else the number without its sign, times 100 for "%".
    static std::string GetValueLocalize(float value, const std::string& type);
    /// "story_des_free_<kind>" or "story_des_ads_<kind>" of the "story" table, with the five values.
    std::string GetLocalizeStory() const;
    /// The same text for `storyType`, where each value that is not `GameConstant::NULL_NUMBER` stands in for the row's
    /// own: a story shows what remains of a count this way.
    std::string GetLocalizeStoryInTooltip(StoryType storyType, float a, float b, float c, float d, float e) const;

private:
    friend struct StorySubContainer;
    friend struct StorySubConfig;

    int version = 0;
    int index = 0;
    float weight = 0;
    StoryType type = StoryType::None;
};
BOOST_DESCRIBE_STRUCT(StorySubSubConfig, (),
                      (storyPick, aStat, aType, bStat, bType, cStat, cType, dStat, dType, eStat, eType))

/// One story kind that a class can offer.
struct StorySubConfig {
    StoryType storyType = StoryType::None;
    /// Unique within its class.
    int index = 0;
    float storyWeight = 1;
    /// Selects the option rows in the version table.
    int version = 0;

    /// Copies of the version's rows, stamped with this entry; none (and an error in the log) when the version table
    /// lacks them.
    std::vector<StorySubSubConfig> GetSubConfigContainer() const;
};
BOOST_DESCRIBE_STRUCT(StorySubConfig, (), (storyType, index, storyWeight, version))

/// One class of a group: the kinds that one offer is drawn from.
struct StorySubContainer {
    int classId = 0;
    float classWeight = 1;
    /// The look of the class's character, for the map editor.
    std::string prefabVisual;
    std::vector<StorySubConfig> storySubConfigs;

    /// The free rows of every entry, in table order.
    std::vector<StorySubSubConfig> GetFreeList() const;
    /// The ads rows whose version's rarity is at least `rarityMax`, in table order.
    std::vector<StorySubSubConfig> GetAdsList(int rarityMax) const;
};
BOOST_DESCRIBE_STRUCT(StorySubContainer, (), (classId, classWeight, prefabVisual, storySubConfigs))

/// One group of a land.
struct StoryConfigContainer {
    int group = 0;
    float groupWeight = 1;
    std::vector<StorySubContainer> classList;

    /// Drawn by `classWeight`; never null, since a group has a class.
    const StorySubContainer* GetRandomClass() const;
};
BOOST_DESCRIBE_STRUCT(StoryConfigContainer, (), (group, groupWeight, classList))

/// The groups of one land.
struct StoryConfig {
    int theme = 0;
    std::vector<StoryConfigContainer> storyConfigs;
};
BOOST_DESCRIBE_STRUCT(StoryConfig, (), (theme, storyConfigs))

struct StoryCollection {
    static constexpr std::string_view file = "Collection/story/story_config";

    std::vector<StoryConfig> dataGroups;

    /// The first entry of that land, or null.
    const StoryConfig* GetStoryConfig(int theme) const;

    /// Refuses a land without groups, a group without classes and an index twice in a class: the draws and the
    /// picks would reach what is not there.
    void Convert();
};
BOOST_DESCRIBE_STRUCT(StoryCollection, (), (dataGroups))

struct StorySubVersionConfig {
    int version = 0;
    /// From 0 (Common) upward.
    int rarity = 0;
    std::vector<StorySubSubConfig> storyConfigs;
};
BOOST_DESCRIBE_STRUCT(StorySubVersionConfig, (), (version, rarity, storyConfigs))

struct StoryVersionConfig {
    StoryType storyType = StoryType::None;
    std::vector<StorySubVersionConfig> storyConfigs;
};
BOOST_DESCRIBE_STRUCT(StoryVersionConfig, (), (storyType, storyConfigs))

struct StoryVersionCollection {
    static constexpr std::string_view file = "Collection/story/story_version_config";

    std::vector<StoryVersionConfig> dataGroups;

    /// The rows of that kind and version as the table has them, unstamped; null when there are none.
    const std::vector<StorySubSubConfig>* GetStorySubSubConfig(StoryType storyType, int version) const;
    /// 0 when the table lacks the kind or the version.
    int GetRarityStorySubSubConfig(StoryType storyType, int version) const;

private:
    /// The first version entry of that kind and version, in table order.
    const StorySubVersionConfig* Find(StoryType storyType, int version) const;
};
BOOST_DESCRIBE_STRUCT(StoryVersionCollection, (), (dataGroups))

/// A list of story kinds by id. Nothing of the story events reads it.
struct StoryPoolConfig {
    int id = 0;
    std::vector<int> storyList;
};
BOOST_DESCRIBE_STRUCT(StoryPoolConfig, (), (id, storyList))

struct StoryPoolCollection {
    static constexpr std::string_view file = "Collection/story/story_pool_config";

    std::vector<StoryPoolConfig> dataGroups;

    /// The first entry with that id, else the first entry; null for an empty table.
    const StoryPoolConfig* GetPoolList(int id) const;
};
BOOST_DESCRIBE_STRUCT(StoryPoolCollection, (), (dataGroups))

namespace StoryText {
/// The name of a story kind, "story_<kind>" of the "story" table.
std::string Name(StoryType type);
/// "Graphics/IconStory/sub_icon_<kind>".
std::string IconPath(StoryType type);
} // namespace StoryText

namespace DataManager {

const StoryCollection& Stories();
const StoryVersionCollection& StoryVersions();
const StoryPoolCollection& StoryPools();

} // namespace DataManager
} // namespace duskhold
