/// The story events of one battle: the characters of the map, the offer of each, the rerolls, the story taken and its
/// end with the battle. Nothing of it is saved.
///
/// When the map stands, the set-up decides whether a character comes (the level's `RateShowNpc`), builds the offer of
/// every character and shows one of them. The hero rides into it, the pick screen opens over the paused game, and the
/// player takes a free option, an ads option after a video, or rerolls: once for a video, then twice for gems. The
/// story taken acts until the battle ends; a character whose offer was taken does not come back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/story/story_base.h"
#include "core/economy/resource.h"
#include "engine/base/event.h"

namespace duskhold {

/// The offer of one character: up to two free options, then at most one ads option.
struct StoryPrepare {
    int npcIndex = 0;
    int theme = 0;
    int group = 0;
    int classId = 0;
    /// Copies of the option rows, so that each card keeps its own.
    std::vector<StorySubSubConfig> storyList;

    StoryPrepare GetCopy() const { return *this; }
    /// One line, for the debug text.
    std::string GetLog() const;
};

namespace StoryService {

/// On the battle's bus once the offers are made, with the npc index of the character that is to show itself.
inline constexpr engine::Event<int> ShowCharacter = "ShowStoryCharacter";

/// The gems of one reroll.
inline constexpr int Gem = 10;
/// The price of a gem reroll.
Resource GemRerollPrice();

/// A character of the loaded map; answers its npc index.
int AddNpc(engine::Ref<Unit> unit);
/// The number that tells a character apart in this battle. Characters are not fighters: their numbers lie apart from
/// the battle's, which the layout starts again from 0 for its buildings.
int CharacterUniqueId(int npcIndex);
const std::vector<engine::Ref<Unit>>& NpcList();
/// Until the character's offer is taken.
bool IsActive(int uniqueId);

/// Decides, once the map and its characters stand, whether and which character comes, and makes every offer.
void SetupStoryPrepare();
/// A new offer for that character; none without a story group for the level's land.
std::optional<StoryPrepare> GetStoryPrepare(int npcIndex);
/// The land's first entry, and one of its groups drawn by weight; null for a land without stories.
const StoryConfigContainer* GetRandomStoryGroup(int theme);
/// The offer of the character that is shown in this battle; null when there is none.
const StoryPrepare* CurrentStoryPrepare();
int CurrentIndex();

/// Both reroll counters back to 1 and 2.
void UpdateRoll();
/// Draws the current offer anew, and counts the reroll against the ads counter while it lasts, else the gems one.
void Roll();
int AdsRoll();
int GemRoll();
/// The same checks as the rerolls themselves make, for the buttons.
bool CanRollWithAds();
bool CanRollWithGems();
/// A rewarded video, then `Roll` and `onRolled`. Nothing without an ads reroll left, or when the video is not watched.
void RollWithAds(std::function<void()> onRolled);
/// Without gems the player is told, and nothing happens. Answers whether it rolled.
bool RollWithGems();

/// Starts the story of `row`, the option as its card showed it, from the offer `offer` of the character `uniqueId`,
/// whose unit is the story's anchor. The character is marked whatever follows; a second pick from a character that
/// is marked already is refused. Answers the story, or null.
StoryBase* AddStory(const StoryPrepare& offer, const StorySubSubConfig& row, int uniqueId, engine::Ref<Unit> unit);
/// A rewarded video for an ads option; `onReward` runs once it is watched to its end.
void WatchVideoForOption(std::function<void()> onReward);
/// An option taken: the story starts and the rerolls are renewed.
StoryBase* PickStory(const StoryPrepare& offer, const StorySubSubConfig& row, int uniqueId, engine::Ref<Unit> unit);

/// The stories of this battle, in the order they were taken.
const std::vector<std::unique_ptr<StoryBase>>& StoryList();
/// At the battle's end: every story stops, and the characters and offers are forgotten.
void Remove();

/// The debug text of the latest offer.
const std::string& Log();
void AppendLog(std::string_view line);

} // namespace StoryService
} // namespace duskhold
