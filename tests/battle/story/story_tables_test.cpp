// The story tables that ship: every land that a level is drawn in can offer stories, every entry has its rows and
// texts, and an offer can always end in an ads option.

#include <set>

#include "battle/story/on_map/npc_collision.h"
#include "battle/story/story_base.h"
#include "battle/story/story_config.h"
#include "battle/story/story_templates.h"
#include "core/text/localization.h"
#include "engine/data/assets.h"
#include "engine/draw/picture.h"
#include "engine/scene/scene.h"
#include "meta/campaign/world_map_collection.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace duskhold;

// Walks the story tables that ship, from land to group to class to entry to the rows of its
// version, and checks that whatever they name is really there. The first two tests read tables and
// texts alone; the last boots the game and looks up templates, rigs and pictures as well. The
// lands come from the levels of the campaign, so a land that a level uses but the story tables
// leave out is found too. This function names the place in the tables for the failure messages.
std::string Where(const StoryConfig& theme, const StoryConfigContainer& group, const StorySubContainer& each) {
    return Format("theme {0}, group {1}, class {2}", theme.theme, group.group, each.classId);
}

TEST(ShippedStoryTables, EveryLandOfALevelHasItsStories) {
    std::set<int> themes;
    // Many levels can share a land; the set leaves each one to be checked once.
    for (const WorldMapConfig& level : DataManager::WorldMaps().dataGroups)
        themes.insert(level.theme);
    for (const int theme : themes)
        EXPECT_TRUE(DataManager::Stories().GetStoryConfig(theme)) << "no stories for theme " << theme;
}

TEST(ShippedStoryTables, EveryEntryHasItsRowsTextsAndAnAdsOptionToEndOn) {
    for (const StoryConfig& theme : DataManager::Stories().dataGroups)
        for (const StoryConfigContainer& group : theme.storyConfigs) {
            // Below 1 a weight counts for nothing in the draws.
            EXPECT_GE(group.groupWeight, 1) << "theme " << theme.theme << ", group " << group.group;
            for (const StorySubContainer& each : group.classList) {
                EXPECT_GE(each.classWeight, 1) << Where(theme, group, each);
                // Grows to the highest rarity among the versions of this class that have a free
                // row, and serves as the lower limit for the ads rows after the loop.
                int freeRarity = 0;
                for (const StorySubConfig& entry : each.storySubConfigs) {
                    EXPECT_GE(entry.storyWeight, 1) << Where(theme, group, each);
                    // The kind's number is part of its text keys: number 12 needs story_12,
                    // story_des_free_12 and story_des_ads_12.
                    const std::string kind = std::to_string(static_cast<int>(entry.storyType));
                    const auto* rows =
                        DataManager::StoryVersions().GetStorySubSubConfig(entry.storyType, entry.version);
                    // Ends the test at once, unlike the checks around it, because the rows are
                    // dereferenced below. Entries after a missing version are therefore not looked
                    // at in that run.
                    ASSERT_TRUE(rows && !rows->empty()) << Where(theme, group, each) << ": story " << kind
                                                        << " has no rows in version " << entry.version;
                    EXPECT_NE(entry.storyType, StoryType::None) << Where(theme, group, each);
                    for (const std::string& key : {"story_" + kind, "story_des_free_" + kind, "story_des_ads_" + kind})
                        EXPECT_TRUE(Localization::Has("story", key)) << key;
                    // The rarity belongs to the version, not to the row, so one free row is enough
                    // to make its version count. A version with ads rows alone leaves the limit as
                    // it was.
                    for (const StorySubSubConfig& row : *rows)
                        if (row.storyPick == PickStoryType::Free)
                            freeRarity = std::max(freeRarity, DataManager::StoryVersions().GetRarityStorySubSubConfig(
                                                                  entry.storyType, entry.version));
                }
                // The free options are drawn from every rarity of the class, so its rarest ads rows must reach them.
                EXPECT_FALSE(each.GetAdsList(freeRarity).empty())
                    << Where(theme, group, each) << ": no ads row of rarity " << freeRarity << " or more";
            }
        }
}

using ShippedStoryLooks = GameTest;

TEST_F(ShippedStoryLooks, EveryLandHasItsCharacterWhoTalksAndEveryKindItsIcon) {
    Game::Boot();
    std::set<int> themes;
    for (const WorldMapConfig& level : DataManager::WorldMaps().dataGroups)
        themes.insert(level.theme);
    for (const int theme : themes) {
        const engine::Ref<engine::Object> character = engine::Templates::Instantiate(StoryTemplates::Character(theme));
        // Stops here when there is no template, since the lines below reach into the character.
        ASSERT_TRUE(character) << "theme " << theme;
        const auto npc = character->Get<NpcCollision>();
        ASSERT_TRUE(npc) << "theme " << theme;
        EXPECT_GE(character->Children().size(), 2u) << "a marker and a chat point";
        // The rig is found through the unit id that the land's character has, so a wrong id shows
        // up as a missing file.
        const std::string rig = "Graphics/Rigs/unit_" + std::to_string(StoryTemplates::CharacterUnitId(theme));
        const auto motions = engine::Assets::ReadJson(rig);
        ASSERT_TRUE(motions) << rig;
        // The table of motions is looked up before the motion in it, so a rig without that table
        // fails the check and is not read through a null pointer.
        for (const char* motion : {"idle", "talk"})
            EXPECT_TRUE(motions->Find("motions") && motions->Find("motions")->Find(motion)) << rig << " " << motion;
        // One line of chat is enough to pass: for the unit id 60001 the key is npc_60001_1.
        EXPECT_TRUE(Localization::Has("chatting", Format("npc_{0}_1", StoryTemplates::CharacterUnitId(theme))));
    }
    EXPECT_TRUE(engine::Templates::Exists(StoryTemplates::DefaultCharacterLook));
    // A tower or an area in a land without its own template would not stand at all, and the troops' ring falls back
    // on the first land's.
    for (const int theme : themes)
        for (const StoryPrefabLogic kind :
             {StoryPrefabLogic::tower, StoryPrefabLogic::poison, StoryPrefabLogic::hail_storm, StoryPrefabLogic::lava,
              StoryPrefabLogic::exploding_cone})
            EXPECT_TRUE(engine::Templates::Exists(StoryBase::LogicTemplatePath(kind, theme)))
                << StoryBase::LogicTemplatePath(kind, theme);
    // Only the ring that the other lands fall back on is required, so a land without a ring of its
    // own passes.
    EXPECT_TRUE(engine::Templates::Exists(StoryBase::LogicTemplatePath(StoryPrefabLogic::troop_spawn, 0)));
    // A character's look depends on land, group and class together, so this part follows the story
    // tables and not the lands of the levels.
    for (const StoryConfig& theme : DataManager::Stories().dataGroups)
        for (const StoryConfigContainer& group : theme.storyConfigs)
            for (const StorySubContainer& each : group.classList) {
                EXPECT_TRUE(
                    engine::Templates::Exists(StoryTemplates::CharacterLook(theme.theme, group.group, each.classId)))
                    << Where(theme, group, each);
                // The icon goes by kind alone; a kind that several classes offer is simply looked
                // up again.
                for (const StorySubConfig& entry : each.storySubConfigs)
                    EXPECT_TRUE(engine::Picture::Find(StoryText::IconPath(entry.storyType)))
                        << StoryText::IconPath(entry.storyType);
            }
}

} // namespace
} // namespace test
