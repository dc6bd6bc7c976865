/*
 * Keeps the state of the battle's story events and turns weighted table rows into offers, rerolls
 * and running stories. Characters register first with AddNpc; SetupStoryPrepare then makes one
 * offer for each and announces the chosen index on the battle bus. Rerolls replace the offer at
 * that index, and PickStory marks the character and starts the story. All of it shares one static
 * state, in which offers and characters are matched by position, so Remove has to clear it before
 * the next battle.
 */
#include "battle/story/story_service.h"

#include <algorithm>

#include "battle/core/units/unit.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/text/format.h"
#include "core/util/chance.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "meta/campaign/mode_service.h"
#include "online/ads_service.h"
#include "online/location_tracking.h"

namespace duskhold {
namespace {

constexpr int AdsRollStart = 1;
constexpr int GemRollStart = 2;
constexpr char PickPlacement[] = "PickStoryView";
/// Above any number that the battle gives its units.
constexpr int FirstCharacterId = 1'000'000;

struct State {
    std::string log;
    // The position in this list is the npc index, which also selects the offer in storyPrepares.
    std::vector<engine::Ref<Unit>> npcList;
    // Unique ids, not npc indexes, of the characters whose offer was taken.
    std::vector<int> markedLocationPickList;
    std::vector<std::unique_ptr<StoryBase>> storyList;
    std::vector<std::optional<StoryPrepare>> storyPrepares;
    int adsRoll = AdsRollStart;
    int gemRoll = GemRollStart;
    int currentIndex = 0;
};

State& Story() {
    static State state;
    return state;
}

int KindNumber(StoryType type) {
    return static_cast<int>(type);
}

void LogRow(const StorySubSubConfig& row) {
    StoryService::AppendLog(Format("story {0}, pickType {1}, index {2}, version {3} \n", KindNumber(row.GetStoryType()),
                                   static_cast<int>(row.storyPick), row.Index(), row.Version()));
}

/// One row of each kind, drawn evenly among that kind's rows, in the order in which the kinds first come.
std::vector<StorySubSubConfig> OneOfEachKind(const std::vector<StorySubSubConfig>& rows) {
    // The pointers lead into the caller's rows, which outlive this function. Each inner list
    // starts with one row, so taking its front is valid.
    std::vector<std::vector<const StorySubSubConfig*>> kinds;
    for (const StorySubSubConfig& row : rows) {
        const auto same = std::ranges::find_if(
            kinds, [&](const auto& kind) { return kind.front()->GetStoryType() == row.GetStoryType(); });
        if (same == kinds.end())
            kinds.push_back({&row});
        else
            same->push_back(&row);
    }
    std::vector<StorySubSubConfig> candidates;
    for (const auto& kind : kinds)
        candidates.push_back(*kind[engine::Random().Range(0, static_cast<int>(kind.size()))]);
    return candidates;
}

/// By `Weight`, where only the whole part counts.
std::size_t DrawByWeight(const std::vector<StorySubSubConfig>& rows) {
    std::vector<float> weights;
    for (const StorySubSubConfig& row : rows)
        weights.push_back(row.Weight());
    // When the draw gives no index the first row is taken, so the caller must pass at least one
    // row.
    return static_cast<std::size_t>(U::GachaIndex(weights).value_or(0));
}

void HideEveryCharacter() {
    for (const engine::Ref<Unit>& npc : Story().npcList)
        if (npc)
            npc->Owner().SetActive(false);
}

} // namespace

std::string StoryPrepare::GetLog() const {
    return Format("npc {0}, theme {1}, group {2}, class {3}, options {4}", npcIndex, theme, group, classId,
                  static_cast<int>(storyList.size()));
}

namespace StoryService {

Resource GemRerollPrice() {
    return Resource::Money(MoneyType::Gem, Gem);
}

int AddNpc(engine::Ref<Unit> unit) {
    Story().npcList.push_back(std::move(unit));
    return static_cast<int>(Story().npcList.size()) - 1;
}

// Npc index 2 becomes 1000002, for example.
int CharacterUniqueId(int npcIndex) {
    return FirstCharacterId + npcIndex;
}

const std::vector<engine::Ref<Unit>>& NpcList() {
    return Story().npcList;
}

bool IsActive(int uniqueId) {
    // Only taken ids are recorded, so an id that was never handed out also counts as active.
    return std::ranges::count(Story().markedLocationPickList, uniqueId) == 0;
}

void SetupStoryPrepare() {
    State& story = Story();
    if (!ModeService::CanShowStory())
        return;
    UpdateRoll();
    if (!U::IsTrigger(ModeService::GetCurrentWorldMapConfig().RateShowNpc()))
        return HideEveryCharacter();
    story.storyPrepares.clear();
    // Exactly one entry for each character, even when its offer is empty, keeps the positions of
    // both lists in step.
    for (int index = 0; index < std::ssize(story.npcList); ++index)
        story.storyPrepares.push_back(GetStoryPrepare(index));
    story.currentIndex = story.npcList.empty() ? 0 : engine::Random().Range(0, static_cast<int>(story.npcList.size()));
    if (story.currentIndex < std::ssize(story.npcList) && story.npcList[story.currentIndex])
        BattleBus().Emit(ShowCharacter, story.currentIndex);
    else
        HideEveryCharacter();
}

std::optional<StoryPrepare> GetStoryPrepare(int npcIndex) {
    // Cleared on each call, so during set-up only the last character's text remains.
    Story().log.clear();
    const int theme = ModeService::GetCurrentWorldMapConfig().Theme();
    const StoryConfigContainer* group = GetRandomStoryGroup(theme);
    if (!group)
        return std::nullopt;
    const StorySubContainer* drawn = group->GetRandomClass();
    if (!drawn)
        return std::nullopt;
    StoryPrepare offer{.npcIndex = npcIndex, .theme = theme, .group = group->group, .classId = drawn->classId};

    const std::vector<StorySubSubConfig> freeRows = drawn->GetFreeList();
    for (const StorySubSubConfig& row : freeRows)
        LogRow(row);
    std::vector<StorySubSubConfig> candidates = OneOfEachKind(freeRows);
    // With one or two kinds all of them are offered and no weight is used. With four, say, two are
    // drawn by weight and two are left out.
    if (candidates.size() < 3) {
        offer.storyList = candidates;
    } else {
        for (int draw = 0; draw < 2; ++draw) {
            const std::size_t pick = DrawByWeight(candidates);
            offer.storyList.push_back(candidates[pick]);
            // A drawn row leaves the candidates, and each kind has only one row there, so the two
            // free options are never of the same kind.
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }
    // The highest rarity among the free options is handed to the choice of ads rows; it stays 0
    // when there are no free options.
    int rarityMax = 0;
    for (const StorySubSubConfig& option : offer.storyList)
        rarityMax = std::max(rarityMax, option.Rarity());

    const std::vector<StorySubSubConfig> adsRows = drawn->GetAdsList(rarityMax);
    if (!adsRows.empty())
        offer.storyList.push_back(adsRows[DrawByWeight(adsRows)]);
    AppendLog(offer.GetLog() + "\n");
    return offer;
}

const StoryConfigContainer* GetRandomStoryGroup(int theme) {
    const StoryConfig* land = DataManager::Stories().GetStoryConfig(theme);
    if (!land || land->storyConfigs.empty())
        return nullptr;
    std::vector<float> weights;
    for (const StoryConfigContainer& group : land->storyConfigs)
        weights.push_back(group.groupWeight);
    // The pointer leads into the loaded story table, so the caller does not own it.
    return &land->storyConfigs[U::GachaIndex(weights).value_or(0)];
}

const StoryPrepare* CurrentStoryPrepare() {
    const State& story = Story();
    if (story.currentIndex < 0 || story.currentIndex >= std::ssize(story.storyPrepares))
        return nullptr;
    const std::optional<StoryPrepare>& offer = story.storyPrepares[story.currentIndex];
    // Points into the stored offers, so it must not be kept across Roll, SetupStoryPrepare or
    // Remove.
    return offer ? &*offer : nullptr;
}

int CurrentIndex() {
    return Story().currentIndex;
}

void UpdateRoll() {
    Story().adsRoll = AdsRollStart;
    Story().gemRoll = GemRollStart;
}

// Does not check whether a reroll is left; RollWithAds and RollWithGems do that first. From the
// start the ads and gem counters go 1 and 2, then 0 and 2, 0 and 1, and 0 and 0. Without a current
// offer neither counter moves.
void Roll() {
    State& story = Story();
    if (!CurrentStoryPrepare())
        return;
    story.storyPrepares[story.currentIndex] = GetStoryPrepare(story.currentIndex);
    if (story.adsRoll >= 1)
        --story.adsRoll;
    else
        --story.gemRoll;
}

int AdsRoll() {
    return Story().adsRoll;
}

int GemRoll() {
    return Story().gemRoll;
}

bool CanRollWithAds() {
    return Story().adsRoll > 0;
}

bool CanRollWithGems() {
    // Gem rerolls open only once the ads reroll is used up, so the two are never on offer
    // together.
    return Story().adsRoll < 1 && Story().gemRoll > 0;
}

void RollWithAds(std::function<void()> onRolled) {
    if (!CanRollWithAds())
        return;
    AdsService::ShowRewardedVideo(LocationTracking::StoryAdsReroll, [onRolled = std::move(onRolled)] {
        // A second video may have been asked for before the first paid.
        if (!CanRollWithAds())
            return;
        Roll();
        if (onRolled)
            onRolled();
    });
}

bool RollWithGems() {
    // The counter is tested before the balance, so a player with no gem reroll left is not told
    // about missing gems.
    if (!CanRollWithGems() || !MoneyService::IsEnoughMoney(GemRerollPrice(), Shortfall::Tell))
        return false;
    if (!MoneyService::SubOne(GemRerollPrice(), LocationTracking::StoryGemReroll, LocationTracking::StoryGemReroll))
        return false;
    Roll();
    return true;
}

StoryBase* AddStory(const StoryPrepare& offer, const StorySubSubConfig& row, int uniqueId, engine::Ref<Unit> unit) {
    State& story = Story();
    if (!IsActive(uniqueId))
        return nullptr;
    story.markedLocationPickList.push_back(uniqueId);
    std::unique_ptr<StoryBase> made = StoryFactory::Get(row.GetStoryType());
    if (!made)
        return nullptr;
    // The story joins the list before InitData, so it can already be found there while it starts.
    // The reference is to the object the pointer owns and stays valid if the list grows.
    StoryBase& started = *story.storyList.emplace_back(std::move(made));
    started.InitData(row, std::move(unit), offer.theme, offer.group, offer.classId);
    return &started;
}

StoryBase* PickStory(const StoryPrepare& offer, const StorySubSubConfig& row, int uniqueId, engine::Ref<Unit> unit) {
    StoryBase* started = AddStory(offer, row, uniqueId, std::move(unit));
    // The counters are renewed even when AddStory answers null.
    UpdateRoll();
    return started;
}

void WatchVideoForOption(std::function<void()> onReward) {
    AdsService::ShowRewardedVideo(PickPlacement, std::move(onReward));
}

const std::vector<std::unique_ptr<StoryBase>>& StoryList() {
    return Story().storyList;
}

// The current index is left as it was, but with no offers stored CurrentStoryPrepare answers null
// until the next set-up.
void Remove() {
    State& story = Story();
    story.npcList.clear();
    story.storyPrepares.clear();
    story.markedLocationPickList.clear();
    // A story's end may reach the list again; it leaves the list first.
    for (const std::unique_ptr<StoryBase>& each : std::exchange(story.storyList, {}))
        each->Remove();
}

const std::string& Log() {
    return Story().log;
}

void AppendLog(std::string_view line) {
    Story().log += line;
}

} // namespace StoryService
} // namespace duskhold
