/// The adventure: a timed season on a node map of rows. The season comes from the remote value "adventure_config";
/// a new event id clears what the last season gave. The player stands on one row, `HighestNode`, and passes it by
/// completing one of its slots: winning a battle, claiming a chest or a hero, leaving a shop, taking or skipping a
/// shrine, or getting through a gate. Rows below are history and rows above are locked.
///
/// Views show what this answers and, for a press, call one operation, which checks and then acts: a completion for a
/// row that is no longer the current one, or for a slot that may not be chosen, does nothing and answers false, so a
/// second press or a stale window never passes a row.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/economy/resource.h"
#include "engine/base/event.h"
#include "meta/adventure/adventure_config.h"

namespace duskhold {

/// The season, as the remote value "adventure_config" gives it.
struct AdventureEventRemoteData {
    /// GMT+0 Unix seconds.
    std::int64_t endTime = 0;
    int heroTemplate = 0;
    int chestTemplate = 0;
    int shopTemplate = 0;
    int battleTemplate = 0;
    int shrineTemplate = 0;
    std::string eventId;
    /// Any 32-bit value, signed or not; read wider so that neither form is refused.
    std::int64_t randomSeed = 0;

    /// The seed as the draws use it, wrapped to 32 bits without a sign, so that sums on it wrap rather than overflow.
    std::uint32_t Seed() const { return static_cast<std::uint32_t>(randomSeed); }
};
BOOST_DESCRIBE_STRUCT(AdventureEventRemoteData, (),
                      (endTime, heroTemplate, chestTemplate, shopTemplate, battleTemplate, shrineTemplate, eventId,
                       randomSeed))

enum class AdventureRowState { Passed, Current, Locked };
/// A gate not opened, running, or run out but not yet gone through.
enum class AdventureGateState { NotOpened, Running, Elapsed };

namespace AdventureService {

/// On the application's bus whenever the adventure's progress changed: a row passed, a gate, a pass, a new season.
inline constexpr engine::Event<> PassNode = "PassNode";
/// The remote key of the season.
inline constexpr char remoteKey[] = "adventure_config";
/// Grant and spend sources.
inline constexpr char source[] = "adventure_mode";
inline constexpr char battleSource[] = "adventure";
/// The gate's skip, for gems or a video, and a shrine taken, for gems or a video.
inline constexpr char gateSkipSource[] = "speed_up_gate";
inline constexpr char shrineSource[] = "buy_shrine";
/// The ceiling of tickets once a pass is taken.
inline constexpr int unlimitedTickets = 2147483647;

// The season.

/// Whether the adventure may be opened: the last validity test passed, and the season has not ended on screen since.
bool CanEnterAdventure();
/// None until the remote value has been read.
const std::optional<AdventureEventRemoteData>& GetEventData();
/// Reads the season from its JSON text and makes it the current one. Answers false, logs, and keeps the last one,
/// for a text that does not read.
bool InitRemoteData(const std::string& text);
/// What the end of a fetch of the remote configuration does: reads "adventure_config" and runs the validity test.
/// Without the key the adventure closes, whatever season was read before.
void ReadRemoteConfig();
/// Opens or closes the adventure: closed without a network or a season; a new event id starts a new season, whose id is
/// saved with its reset; open while the GMT+0 time is before the season's end (an unknown time counts as before).
void ValidAdventureMode();
/// The new season: back to the start of the map with nothing owned, the ceiling of the configuration, three tickets,
/// no reward or gate factor, the hero pack locked again. The event id stays; `ValidAdventureMode` stores it.
void ResetData();
/// What the adventure screen does when the season's countdown ends: the adventure closes and its season is reset.
/// The remote configuration is then asked again, and the next season opens as soon as it names one.
void EndSeason();
/// GMT+0 seconds until the season ends; 0 once it has, or without a season or a clock.
std::int64_t GetSecondsLeft();

/// Set once an adventure battle has loaded; the home screen then brings the player back to the node map, and clears
/// it as the adventure screen opens.
bool IsInAdventureMode();
void SetInAdventureMode(bool playing);

// Tickets.

int GetTicket();
int GetMaxTicket();
/// The count, whole, has reached the ceiling.
bool IsMaxTicket();
/// One ticket unless the ceiling is reached, and the refill time recorded. Answers whether it added one.
bool AddTicket();
/// The refill for the days away, when the clock first comes in: one ticket for each midnight since the last visit, or
/// since the last refill or the season's start when that came later, up to the ceiling, and never fewer than there
/// are. The time is recorded, so the day change that follows adds nothing more. A season reset before the clock came
/// in starts at this time, and gains nothing from the days away.
void AddTicketsOffline(std::int64_t oldTime, std::int64_t currentTime);
/// Seconds until the next day's ticket; none at the ceiling or without a clock.
std::optional<std::int64_t> SecondsToNextTicket();

// The node map.

int GetNodeCount();
int GetHighestNode();
/// The row shown as reached, `HighestNode` up to the number of rows: a finished map reads n of n.
int GetProgressNode();
/// Every row is passed.
bool IsMapFinished();
int GetCurrentRegion();
AdventureRowState GetRowState(int node);
/// The adjacency test: a slot of row `node` is within one place of the slot taken on the row before, a narrower row
/// sitting between the places of a wider one. Always true on row 2; false off the current row.
bool IsCanPlay(int node, int slot);
/// Whether the road leads from place `before` of the row under `node` to place `slot` of `node`: the adjacency test
/// alone, whatever was taken. The map draws its roads by it.
bool AreLinked(int node, int before, int slot);
/// Whether a press on the slot acts: only on the current row; battles and chests by the adjacency test, gates,
/// shops, shrines and heroes always, plain and empty places never.
bool IsSelectable(int node, int slot);
/// The slot taken on a row; a row jumped over answers its first battle slot, a row not reached 0.
int GetPassThroughNode(int node);
/// The first battle slot of a row; 0 when it has none.
int GetFirstSlot(int node);
std::vector<const AdventureProgressModel*> GetAllNodeType(AdventureSlotTypes type);
/// The rows with a hero, the milestones of the progress bar.
std::vector<int> GetRewardNode();

/// The player's region has reached the row's: a battle of a later region neither opens nor shows its kind.
bool IsRegionReached(int node);

/// The slot clicked last, which the battle plays and a pass without a named slot records.
void SelectSlot(int node, int slot);
int NodeSelected();
int SlotSelected();
/// The battle index of the battle slot opened last.
int BattleSelected();

/// What a press on a slot of the node map leads to once the service has done its part: the node screen to open, or
/// nothing more.
enum class SlotPress { Nothing, Battle, Gate, Shop, Shrine, Chest, Hero };
/// A press on a slot of the node map. It selects the slot; on a passed row that is all. A battle of a region not yet
/// reached does nothing more; otherwise it becomes the battle selected and opens for viewing, or to be fought when it
/// may be chosen. A gate that may not be chosen says "locked"; one that may is gone through at once where
/// `PressGate` says so, else its screen opens. A shop or a shrine opens only when it may be chosen, a chest always. A
/// hero that may be chosen is claimed at once (`ClaimHero`); any other opens for viewing.
SlotPress PressSlot(int node, int slot);

/// Passes the current row by that slot, once: false, and nothing done, when `node` is not the current row or the slot
/// may not be chosen. The completions below each end in it.
bool CompleteNode(int node, int slot);

/// The designers' cheats are on, so that a battle node offers to pass its row without the fight.
bool CanCheatPassNode();
/// With the designers' cheats on, passes the current row by the slot selected, saves and announces `PassNode`; false,
/// and nothing done, with them off.
bool CheatPassNode();
/// The designers' panel, which stands behind its own login: moves to row `node`, the current row recording the slot
/// selected, saves and announces `PassNode`.
void CheatJumpToNode(int node);

// Ids and rewards.

/// The real stage of the selected battle slot.
int GetStageId();
/// The real stage of a battle index.
int GetStageId(int battleIndex);
/// `isHard` of the stage.
int GetDifficultyWithRealId(int realId);
int GetShopId(int index);
int GetChestId(int index);
int GetHeroId(int index);
int GetShrineId(int index);
/// The stage's rewards, grown by the reward factor while it is above 0 unless told to ignore it, merged.
std::vector<Reward> GetBattleReward(int mapId, bool ignoreX2Reward);
std::vector<Reward> GetHeroReward(int index);
std::vector<Reward> GetChestReward(int index);
/// What a battle costs: nothing with the diamond pass, else a ticket, or the configured gems when none is left.
CostRequire GetBattleRequire();

/// "AdventureTypes/<kind>/<n>", the picture of a slot's kind and state.
std::string GetTypeImage(const AdventureSlotDetail& detail, int order);
/// "AdventureThemes/<theme>/<theme>", the plate that a slot of the theme stands on.
std::string GetSlotBaseByTheme(int themeId);
/// "AdventureThemes/<theme>/<theme>_<decor>", what grows beside it; empty for decor 0.
std::string GetSlotDecorByTheme(int themeId, int decorId);

/// The chest (by its slot) is claimed: its rewards granted with the reward window, the chest recorded and the row
/// passed, once. False, and nothing granted, when the slot is not a chest that may be chosen now.
bool ClaimChest(int node, int slot);
/// The same for a hero: its rewards, then the row passed with this slot, and the hero pack unlocked.
bool ClaimHero(int node, int slot);
/// Leaving a shop, bought from or not, passes its row.
bool LeaveShop(int node, int slot);
/// A tap on a shrine of a shrine slot, the small or the big one, which takes it, owned for the season, and passes the
/// row, once it is paid as the shrine says: a gem shrine for its gems, which the diamond pass waives (the player is
/// told when they are short), and a video shrine once the video "buy_shrine" has been watched; the diamond pass does
/// not offer a video shrine. False, with nothing paid or shown, when the slot may not be chosen now or the shrine is
/// not offered, and on a shortfall.
bool ChooseShrine(int node, int slot, bool big);
/// Moving on without a shrine passes its row.
bool SkipShrine(int node, int slot);

// Gates.

const GateTimeConfig& GetCurrentGateConfig();
AdventureGateState GetGateState();
/// Starts the current row's gate, and saves. Nothing when one runs already.
void OpenCurrentGate();
/// The gate's end after its speed-ups; below 2 when none is open.
std::int64_t GetGateEndTime();
/// GMT+0 seconds until the gate ends, 0 once it has.
std::int64_t GetGateSecondsLeft();
int GetWatchAdsTime();
/// Videos left to take time off the gate, never below 0.
int GetSpeedUpAdsLeft();
/// The gate runs and has videos left to take time off it.
bool CanSpeedUpAds();
/// The seconds one video takes off: `timeSpeedUpPerAds`, times the gate factor while it is 2 or more.
int GetSpeedUpAdsSeconds();
/// The press of the gate's video button: refused, with "out_of_turn", unless `CanSpeedUpAds`. Else the video
/// "speed_up_gate" runs, and once it has been watched the seconds of that moment come off the gate, saved, if it
/// still runs and has a video left, and then `watched` runs.
bool SpeedUpGateWithVideo(std::function<void()> watched = {});
/// Gems for the time left: `gemSkipPrice` for the whole gate, in proportion, as a fraction; 0 once it has run out.
float GetGateSkipPrice();
/// The gate slot pressed: an elapsed gate, or any gate with the diamond pass, is gone through at once, and answers
/// true; otherwise it is left for the gate's screen. False off the current row.
bool PressGate(int node, int slot);
/// Pays the price of this moment and goes through the gate, once; false, and nothing paid, without the gems or off a
/// running gate on the current row.
bool SkipGateWithGems();
/// Goes through a gate whose time has run out; false otherwise.
bool FinishGate();

// Passes.

/// The diamond pass is held this season: battles cost nothing.
bool IsActiveDiamond();

/// Pays each battle row passed so far once more, through the slot recorded (a jumped row, its first battle).
std::vector<Reward> GetRewardPass();
/// A pass pack taken: 1 the golden pass, 2 the diamond pass, 3 the second diamond pass.
void OnPurchaseAdventurePack(int id, const std::vector<RewardWithBonus>& rewardsBonus);
void OnPurchaseGoldenPass(std::vector<Reward> rewardPack, bool isDiamond1);
void OnPurchaseDiamondPass(const std::vector<Reward>& rewards);
void OnPurchaseDiamondPass2(const std::vector<Reward>& rewards);

// Relics.

/// Relic rewards land in the player's relics, with their names and descriptions.
void ConnectCore();

/// On the application's bus once relics were bought or granted.
inline constexpr engine::Event<> BoughtRelic = "BuyRelic";
/// Held this season; 0 for a relic never held.
int GetRelicNumber(int id);
/// Lowers the held count in memory; the next `SaveRelicNumber` or save of the record writes it.
void SubRelicNumber(int id, int number);
/// The gems that one relic costs.
Resource GetRelicGemPrice(int relicId);
/// One relic for its gems: added and saved, then paid, and `BoughtRelic` announced. Without the gems the player is
/// told and nothing is bought; false for an id that the table lacks.
bool BuyRelic(int relicId);
/// Relics granted: added and saved, and `BoughtRelic` announced.
void AddRelic(int relicId, int number);
/// Writes the held counts when a relic was used since they were last written.
void SaveRelicNumber();

// Shrines.

/// Owns the shrine; `id` is an index of the shrine template unless `isRealId`.
void AddShrine(int id, bool isSave, bool isRealId);
void RemoveShrineOwned(int index, bool isSave);

} // namespace AdventureService
} // namespace duskhold
