/*
 * Runs the adventure season on two layers of state: the player's record behind Module(), and a few
 * variables here that last for the run, namely the season read, the open flag and the last
 * selection. A completion tests its slot against the current row, then ends in SetPassNode, which
 * moves the highest row on and emits PassNode; a repeated call for the old row therefore fails its
 * test. The map holds indexes, which the season's templates turn into real ids, so the season must
 * be read before ids are asked for. The diamond passes go another way, through Jump, which writes
 * the record directly and leaves the announcement to OnPurchaseAdventurePack.
 */
#include "meta/adventure/adventure_service.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "core/base/game_constant.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "core/time/time_service.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/adventure/relic_config.h"
#include "meta/adventure/shrine_service.h"
#include "meta/campaign/feature_service.h"
#include "meta/cheat/cheat_service.h"
#include "meta/shop/adventure_packs.h"
#include "meta/shop/shop_service.h"
#include "online/ads_service.h"
#include "online/cloud_utility.h"
#include "platform/backend.h"
#include "platform/device.h"

namespace duskhold::AdventureService {
namespace {

using Slot = AdventureSlotTypes;

// Starts open. The validity test, a missing remote key and the season's end are what change it.
bool canEnterAdventure = true;
bool isInAdventureMode = false;
std::optional<AdventureEventRemoteData> eventData;
// The selection follows the last press, which may be on a passed or locked row, so code that acts
// on the current row has to test it first.
int nodeSelected = 0;
int slotSelected = 0;
// An index into the battle template, not a stage id. PressSlot sets it for battles alone, so
// selecting another kind of slot leaves the last battle here.
int battleSelected = 0;

PlayerAdventureMode& Module() {
    return DataPlayer::GetModule<PlayerAdventureMode>();
}

const AdventureProgressCollection& Map() {
    return DataManager::AdventureProgress();
}

std::int64_t NowGmt() {
    return TimeService::GetCurrentTimeGmt0();
}

// Answers 0 without a season and for kinds that have no template. A gate is one of these: its slot
// value goes straight to the gate table.
int Template(Slot type) {
    if (!eventData)
        return 0;
    switch (type) {
    case Slot::Battle: return eventData->battleTemplate;
    case Slot::Chest: return eventData->chestTemplate;
    case Slot::Shop: return eventData->shopTemplate;
    case Slot::Shrine: return eventData->shrineTemplate;
    case Slot::Hero: return eventData->heroTemplate;
    default: return 0;
    }
}

// The same map index leads to another real id when the season names another template. With
// battleTemplate 3, battle index 5 is looked up as entry 5 of battle template 3.
int RealId(Slot type, int index) {
    return DataManager::AdventureNodeTemplates().GetRealId(type, Template(type), index);
}

// A row that the map lacks counts as 0 wide, so AreLinked can ask for the row before any row.
int SlotCount(int node) {
    const AdventureProgressModel* row = Map().Find(node);
    return row ? static_cast<int>(row->details.size()) : 0;
}

Grant AdventureGrant(const char* from) {
    return {.type = PurchaseType::Free, .source = from, .sourceId = from, .showPopup = true};
}

void Announce() {
    AppBus().Emit(PassNode);
}

void Notice(const char* key) {
    CoreLinks::Windows().showNotification(Localization::Get("common", key));
}

/// Records the slot (-1: the one selected) on the current row and moves to row `nodeId` (-1: the next); saves, and
/// announces `PassNode`. Every completion ends here, once its checks have passed.
void SetPassNode(int nodeId, int slot) {
    // With -1 the last selection is recorded as it stands, whatever row it was made on; callers
    // that have tested a slot pass its number instead.
    Module().SetPassNode(nodeId, slot == -1 ? slotSelected : slot);
    Announce();
}

/// The slot of that kind on the current row, as pressed, and whether it may be chosen.
std::optional<AdventureSlotDetail> Choosable(int node, int slot, Slot type) {
    const AdventureSlotDetail detail = Map().GetNodeConfig(node, slot);
    // The kind is tested too, because IsSelectable accepts several kinds: without it, claiming a
    // chest could pass a row through a hero or a shop.
    if (detail.slotType != type || !IsSelectable(node, slot))
        return std::nullopt;
    return detail;
}

/// The gate slot that the player stands at: the one selected when it is a gate of the current row, else the row's
/// first gate.
int GateSlot() {
    const int node = GetHighestNode();
    // SkipGateWithGems and FinishGate name no slot, and the player may have pressed a slot of
    // another row since the gate started, so the selection counts only when it is a gate on this
    // row.
    if (nodeSelected == node && Map().GetNodeConfig(node, slotSelected).slotType == Slot::Gate)
        return slotSelected;
    const AdventureProgressModel& row = Map().GetNodeConfig(node);
    const auto gate = std::ranges::find(row.details, Slot::Gate, &AdventureSlotDetail::slotType);
    return gate == row.details.end() ? slotSelected : gate->slot;
}

/// The battle rewards of the rows from `from` up to `to` (not included), each battle slot but the first of its row
/// unless `everyBattle`.
std::vector<Reward> JumpedBattleRewards(int from, int to, bool everyBattle, bool ignoreX2Reward) {
    std::vector<Reward> rewards;
    for (int node = from; node < to; ++node) {
        bool first = true;
        for (const AdventureSlotDetail& slot : Map().GetNodeConfig(node).details) {
            if (slot.slotType != Slot::Battle)
                continue;
            // The flag flips at the first battle slot, not the first slot, since other kinds have
            // already been passed over. A row of chest, battle, battle gives only its second
            // battle; the first is left for GetRewardPass to pay.
            if (std::exchange(first, false) && !everyBattle)
                continue;
            engine::Log::Info(Format("node {0} slot {1}", node, slot.slot));
            std::ranges::move(GetBattleReward(GetStageId(slot.FirstValue()), ignoreX2Reward),
                              std::back_inserter(rewards));
        }
    }
    engine::Log::Info(Format("count {0}", rewards.size()));
    return rewards;
}

/// Every jumped or passed shrine row below `below` gives its big shrine in place of the small one.
void UpgradeShrines(int below) {
    for (const AdventureProgressModel* row : GetAllNodeType(Slot::Shrine)) {
        if (row->order >= below)
            continue;
        for (const AdventureSlotDetail& slot : row->details) {
            if (slot.slotType != Slot::Shrine)
                continue;
            // Value 0 of a shrine slot is the small shrine and value 1 the big one. Neither call
            // saves, because Jump saves once after all rows are done.
            RemoveShrineOwned(slot.ValueAt(0), false);
            AddShrine(slot.ValueAt(1), false, false);
        }
    }
}

/// The diamond passes' jump from the current row to `diamondSkipStep`, which records the row's first battle slot.
void Jump(const std::vector<Reward>& rewards, bool everyBattle, bool ignoreX2Reward, bool shrinesUpToNewRow) {
    // Kept from before the move: the rewards and the second pass's shrines are counted from the
    // old row.
    const int from = GetHighestNode();
    const int to = DataManager::AdventureCommonConfigs().diamondSkipStep;
    std::vector<Reward> all = rewards;
    // A player already at or beyond the target row is not moved back and gets no jump rewards, but
    // the shrines and the pack's own rewards still follow.
    if (from < to) {
        std::ranges::move(JumpedBattleRewards(from, to, everyBattle, ignoreX2Reward), std::back_inserter(all));
        // Written to the record directly, so PassNode is not emitted halfway;
        // OnPurchaseAdventurePack emits it once everything has been granted.
        Module().SetPassNode(to, GetFirstSlot(from));
    }
    // The highest row is read after the move. Going from row 5 to row 20, the first diamond pass
    // upgrades shrine rows below 20, the second only those below 5.
    UpgradeShrines(shrinesUpToNewRow ? GetHighestNode() : from);
    Module().Save();
    // The flag decides whether GetRewardPass adds its payout, which runs up to the new highest
    // row. The first diamond pass needs it for the first battles left out above; the second has
    // already been given every battle of the jumped rows, and adding it would pay their first
    // battles twice.
    OnPurchaseGoldenPass(std::move(all), !everyBattle);
}

/// Asks the remote configuration for the season again, as at start-up.
engine::Task<> FetchNextSeason() {
    const auto reply = platform::CurrentBackend().FetchRemoteConfig();
    co_await CloudUtility::Answer(reply);
    // A failed fetch, a missing key or a text that does not read leaves the adventure closed, as
    // EndSeason set it; only a season that reads is put to the validity test.
    const auto found = reply->values.find(remoteKey);
    if (reply->status == platform::BackendReply::Status::Success && found != reply->values.end() &&
        InitRemoteData(found->second))
        ValidAdventureMode();
}

} // namespace

bool CanEnterAdventure() {
    return canEnterAdventure;
}

const std::optional<AdventureEventRemoteData>& GetEventData() {
    return eventData;
}

bool InitRemoteData(const std::string& text) {
    try {
        // The assignment happens only after the whole text has been read, so an exception leaves
        // the earlier season in place.
        eventData = engine::FromJson<AdventureEventRemoteData>(engine::Json::Parse(text), engine::Strictness::Lenient,
                                                               remoteKey);
        return true;
    } catch (const engine::DataError& error) {
        engine::Log::Error(std::string("adventure config error") + error.what());
        return false;
    }
}

void ReadRemoteConfig() {
    const std::optional<std::string> value = CloudUtility::GetRemoteValue(remoteKey);
    if (!value) {
        // A season read before does not reopen it.
        canEnterAdventure = false;
        engine::Log::Error(std::string("adventure config error") + "the remote configuration has no " + remoteKey);
        return;
    }
    // The answer is not needed: after a text that does not read, the test runs on the season kept
    // from before, or closes the adventure when there is none.
    InitRemoteData(*value);
    ValidAdventureMode();
}

void ValidAdventureMode() {
    if (!platform::CurrentDevice().IsNetworkReachable()) {
        canEnterAdventure = false;
        return;
    }
    if (!eventData) {
        canEnterAdventure = false;
        engine::Log::Error("Remote not init");
        return;
    }
    if (Module().GetEventId() != eventData->eventId) {
        // A season that ends before the one under way is an earlier one, as a clock set back finds: it clears
        // nothing, and does not open.
        if (Module().GetEventId() && TimeUtils::IsSet(Module().GetSeasonEndTime()) &&
            eventData->endTime < Module().GetSeasonEndTime()) {
            canEnterAdventure = false;
            return;
        }
        // The reset comes before the new id and end time are stored, and the save after all three,
        // so the record is not saved here with the new id beside the old progress.
        ResetData();
        Module().SetEventId(eventData->eventId);
        Module().SetSeasonEndTime(eventData->endTime);
        Module().Save();
    } else if (Module().GetSeasonEndTime() != eventData->endTime) {
        // The same season with its end moved: progress stays and only the stored end follows,
        // which the comparison with an earlier season relies on.
        Module().SetSeasonEndTime(eventData->endTime);
        Module().Save();
    }
    // The end second itself is already closed: with an end of 1000, time 999 is open and 1000 is
    // not.
    canEnterAdventure = NowGmt() < eventData->endTime;
}

void ResetData() {
    Module().Reset();
    AdventurePacks::ResetSeason();
    FeatureService::LockFeature(FeatureType::AdventureHeroPack);
    MoneyService::ClearAdventureResource();
    // Announced last, so that whoever answers PassNode reads the cleared record, packs and
    // tickets.
    Announce();
}

void EndSeason() {
    // Closed before the reset, because ResetData emits PassNode and its listeners should already
    // find the adventure shut.
    canEnterAdventure = false;
    ResetData();
    // The fetch runs on after this returns, so the adventure is still closed when the caller
    // continues.
    engine::RunInApp(FetchNextSeason());
}

std::int64_t GetSecondsLeft() {
    const std::int64_t now = NowGmt();
    if (!eventData || !TimeUtils::IsSet(now))
        return 0;
    return std::max<std::int64_t>(0, eventData->endTime - now);
}

bool IsInAdventureMode() {
    return isInAdventureMode;
}

void SetInAdventureMode(bool playing) {
    isInAdventureMode = playing;
}

int GetTicket() {
    return static_cast<int>(MoneyService::Balance(MoneyType::AdventureTicket));
}

int GetMaxTicket() {
    return Module().GetMaxTicket();
}

bool IsMaxTicket() {
    // At or above, not equal: a count beyond the ceiling also stops the refill.
    return GetTicket() >= GetMaxTicket();
}

bool AddTicket() {
    if (IsMaxTicket())
        return false;
    MoneyService::AddOne(MoneyType::AdventureTicket, 1);
    Module().SetLastClaimTicket(TimeService::GetCurrentTime());
    return true;
}

void AddTicketsOffline(std::int64_t oldTime, std::int64_t currentTime) {
    if (IsMaxTicket())
        return;
    // The days away count from the last refill when it came later, as a new season's start does: the days of the
    // season before give the new one nothing, which starts with its three tickets. A season that began before the
    // clock came in began in this run, after the last visit.
    const std::int64_t lastRefill = Module().GetLastClaimTicket();
    const std::int64_t since = lastRefill == GameConstant::NULL_NUMBER ? currentTime : std::max(oldTime, lastRefill);
    if (MoneyService::AddTicketAdventureOffLine(since, currentTime, GetMaxTicket()))
        Module().SetLastClaimTicket(currentTime);
}

std::optional<std::int64_t> SecondsToNextTicket() {
    if (IsMaxTicket())
        return std::nullopt;
    return TimeService::SecondsUntil(ResetPeriod::Day);
}

int GetNodeCount() {
    return static_cast<int>(Map().dataGroups.size());
}

int GetHighestNode() {
    return Module().GetHighestNode();
}

int GetProgressNode() {
    // Passing the last row moves the highest row one beyond the map. On a map of 40 rows, 41 means
    // finished and is shown as 40.
    return std::min(GetHighestNode(), GetNodeCount());
}

bool IsMapFinished() {
    return GetHighestNode() > GetNodeCount();
}

int GetCurrentRegion() {
    return Map().GetNodeConfig(GetHighestNode()).region;
}

AdventureRowState GetRowState(int node) {
    const int highest = GetHighestNode();
    return node < highest ? AdventureRowState::Passed
                          : (node == highest ? AdventureRowState::Current : AdventureRowState::Locked);
}

bool IsCanPlay(int node, int slot) {
    // Asked before the current-row test, so row 2 answers true even when the player stands
    // elsewhere. IsSelectable tests the row first and is the one to ask before acting.
    if (node == 2)
        return true;
    if (node != GetHighestNode())
        return false;
    return AreLinked(node, GetPassThroughNode(node - 1), slot);
}

// Rows of different width are compared by shifting the narrower row's places past the other's, so
// that each sits between two of them. From 3 places to 2, with place 0 taken, slot 0 shifts to 1
// and is linked, while slot 1 shifts to 2 and is not. From 2 places to 3, with place 0 taken,
// slots 0 and 1 are linked and slot 2 is not. Equal widths shift nothing: the same place and its
// direct neighbours are linked.
bool AreLinked(int node, int before, int slot) {
    const int wideBefore = SlotCount(node - 1), wideHere = SlotCount(node);
    const int s = slot + (wideBefore > wideHere && slot >= before ? 1 : 0);
    // This compares with the already shifted s, but both shifts cannot happen at once, since one
    // needs the row before to be wider and the other needs it to be narrower.
    const int a = before + (wideBefore < wideHere && before >= s ? 1 : 0);
    return std::abs(a - s) < 2;
}

bool IsSelectable(int node, int slot) {
    if (node != GetHighestNode())
        return false;
    switch (Map().GetNodeConfig(node, slot).slotType) {
    case Slot::Battle:
    case Slot::Chest: return IsCanPlay(node, slot);
    case Slot::Gate:
    case Slot::Shop:
    case Slot::Shrine:
    case Slot::Hero: return true;
    default: return false;
    }
}

int GetPassThroughNode(int node) {
    return Module().GetSlotPass(node);
}

int GetFirstSlot(int node) {
    const AdventureProgressModel* row = Map().Find(node);
    if (!row)
        return 0;
    const auto battle = std::ranges::find(row->details, Slot::Battle, &AdventureSlotDetail::slotType);
    return battle == row->details.end() ? 0 : battle->slot;
}

std::vector<const AdventureProgressModel*> GetAllNodeType(AdventureSlotTypes type) {
    return Map().GetAllNodeType(type);
}

std::vector<int> GetRewardNode() {
    std::vector<int> rows;
    for (const AdventureProgressModel* row : GetAllNodeType(Slot::Hero))
        rows.push_back(row->order);
    return rows;
}

void SelectSlot(int node, int slot) {
    nodeSelected = node;
    slotSelected = slot;
}

int NodeSelected() {
    return nodeSelected;
}

int SlotSelected() {
    return slotSelected;
}

int BattleSelected() {
    return battleSelected;
}

bool IsRegionReached(int node) {
    const AdventureProgressModel* row = Map().Find(node);
    return row && GetCurrentRegion() >= row->region;
}

SlotPress PressSlot(int node, int slot) {
    SelectSlot(node, slot);
    if (GetRowState(node) == AdventureRowState::Passed)
        return SlotPress::Nothing;
    const AdventureSlotDetail detail = Map().GetNodeConfig(node, slot);
    const bool selectable = IsSelectable(node, slot);
    switch (detail.slotType) {
    case Slot::Battle:
        if (!IsRegionReached(node))
            return SlotPress::Nothing;
        // Set even when the battle may not be chosen yet, since its screen also opens for viewing.
        battleSelected = detail.FirstValue();
        return SlotPress::Battle;
    case Slot::Gate:
        if (!selectable) {
            Notice("locked");
            return SlotPress::Nothing;
        }
        // PressGate answers true when the gate has been gone through, and then there is no screen
        // left to open.
        return PressGate(node, slot) ? SlotPress::Nothing : SlotPress::Gate;
    case Slot::Shop: return selectable ? SlotPress::Shop : SlotPress::Nothing;
    case Slot::Shrine: return selectable ? SlotPress::Shrine : SlotPress::Nothing;
    case Slot::Chest: return SlotPress::Chest;
    case Slot::Hero:
        if (!selectable)
            return SlotPress::Hero;
        ClaimHero(node, slot);
        return SlotPress::Nothing;
    default: return SlotPress::Nothing;
    }
}

bool CanCheatPassNode() {
    return CheatService::IsCheat();
}

bool CheatPassNode() {
    if (!CanCheatPassNode())
        return false;
    SetPassNode(-1, -1);
    return true;
}

void CheatJumpToNode(int node) {
    SetPassNode(node, -1);
}

bool CompleteNode(int node, int slot) {
    if (node != GetHighestNode() || !IsSelectable(node, slot))
        return false;
    // Selected as well as passed, so the selection matches the slot recorded for the row.
    SelectSlot(node, slot);
    SetPassNode(-1, slot);
    return true;
}

int GetStageId() {
    // Follows the last selection rather than the current row, so a press on another slot changes
    // the answer.
    return GetStageId(Map().GetNodeConfig(nodeSelected, slotSelected).FirstValue());
}

int GetStageId(int battleIndex) {
    return RealId(Slot::Battle, battleIndex);
}

int GetDifficultyWithRealId(int realId) {
    return DataManager::AdventureModes().GetAdventureConfig(realId).isHard;
}

int GetShopId(int index) {
    return RealId(Slot::Shop, index);
}

int GetChestId(int index) {
    return RealId(Slot::Chest, index);
}

int GetHeroId(int index) {
    return RealId(Slot::Hero, index);
}

int GetShrineId(int index) {
    return RealId(Slot::Shrine, index);
}

std::vector<Reward> GetBattleReward(int mapId, bool ignoreX2Reward) {
    std::vector<Reward> rewards = DataManager::AdventureStageRewards().GetRewards(mapId);
    // A factor of 0 means none is held and must not wipe out the rewards: 50 stays 50 at factor 0
    // and becomes 100 at factor 2.
    const float factor = MoneyService::Balance(MoneyType::X2RewardAdventure);
    if (!ignoreX2Reward && factor > 0)
        for (Reward& reward : rewards)
            reward.resNumber *= factor;
    return RewardsService::FixDuplicateRewardsList(rewards);
}

std::vector<Reward> GetHeroReward(int index) {
    return DataManager::AdventureHeroRewards().GetRewards(GetHeroId(index));
}

std::vector<Reward> GetChestReward(int index) {
    return DataManager::AdventureChestRewards().GetRewards(GetChestId(index));
}

CostRequire GetBattleRequire() {
    // The pass is asked first, so that its holder keeps any tickets. Gems are asked for only when
    // less than one whole ticket is left.
    if (IsActiveDiamond())
        return {};
    if (GetTicket() >= 1)
        return CostRequire::From(Resource::Money(MoneyType::AdventureTicket, 1));
    return CostRequire::From(Resource::Money(
        MoneyType::Gem, static_cast<float>(DataManager::AdventureCommonConfigs().gemEnterDungeonPrice)));
}

std::string GetTypeImage(const AdventureSlotDetail& detail, int order) {
    // Row 1 has one fixed picture, whatever its slot holds or the player has passed.
    if (order == 1)
        return "AdventureTypes/Battle/0";
    const bool passed = order < GetHighestNode();
    int number = 0;
    switch (detail.slotType) {
    case Slot::Battle:
        // On a passed row the battle taken shows 0 and the ones not taken show -1, as in
        // "AdventureTypes/Battle/-1"; before that the number is the difficulty.
        number = passed ? (GetPassThroughNode(order) == detail.slot ? 0 : -1) : detail.Difficulty();
        break;
    case Slot::Chest: number = passed && Module().GetChestClaimed() == detail.FirstValue() ? 0 : 1; break;
    case Slot::Gate:
    case Slot::Shop:
    case Slot::Shrine: number = passed ? 0 : 1; break;
    default: number = passed ? 0 : detail.FirstValue(); break;
    }
    return Format("AdventureTypes/{0}/{1}", engine::EnumName(detail.slotType), number);
}

std::string GetSlotBaseByTheme(int themeId) {
    return Format("AdventureThemes/{0}/{0}", themeId);
}

std::string GetSlotDecorByTheme(int themeId, int decorId) {
    return decorId == 0 ? std::string() : Format("AdventureThemes/{0}/{0}_{1}", themeId, decorId);
}

bool ClaimChest(int node, int slot) {
    const std::optional<AdventureSlotDetail> chest = Choosable(node, slot, Slot::Chest);
    if (!chest)
        return false;
    // Recorded before the row is passed, so that a listener of PassNode already finds the chest
    // claimed.
    Module().SetChestClaimed(chest->FirstValue());
    // The row is passed before anything is granted, so a second claim while the reward window is
    // up finds the row gone and grants nothing.
    CompleteNode(node, slot);
    RewardsService::RecieveManyRewards(GetChestReward(chest->FirstValue()), AdventureGrant(source));
    return true;
}

bool ClaimHero(int node, int slot) {
    const std::optional<AdventureSlotDetail> hero = Choosable(node, slot, Slot::Hero);
    if (!hero)
        return false;
    CompleteNode(node, slot);
    RewardsService::RecieveManyRewards(GetHeroReward(hero->FirstValue()), AdventureGrant(source));
    // The hero's own pack is offered the next time the shop makes an offer by itself.
    ShopService::SetCheckIsShowAdventureHeroPack(true);
    FeatureService::SetUnlockFeature(FeatureType::AdventureHeroPack);
    return true;
}

bool LeaveShop(int node, int slot) {
    // CompleteNode takes any slot that may be chosen, so the kind has to be tested first.
    return Choosable(node, slot, Slot::Shop) && CompleteNode(node, slot);
}

namespace {

/// The shrine owned, and its row passed, once the way it is paid has been gone through.
bool TakeShrine(int node, int slot, bool big) {
    // Tested again here, because a video ends some time after the press and the row may have been
    // passed meanwhile.
    const std::optional<AdventureSlotDetail> shrine = Choosable(node, slot, Slot::Shrine);
    if (!shrine)
        return false;
    // Not saved on its own: the pass on the next line saves, so the shrine and the passed row are
    // written together.
    AddShrine(shrine->ValueAt(big ? 1 : 0), false, false);
    return CompleteNode(node, slot);
}

} // namespace

bool ChooseShrine(int node, int slot, bool big) {
    const std::optional<AdventureSlotDetail> detail = Choosable(node, slot, Slot::Shrine);
    // Each step is empty when the one before it is, so a slot that may not be chosen, an unknown
    // shrine and one that is not offered all end in the single test below.
    const ShrineBuffConfig* shrine = detail ? GetShrineBuffConfig(detail->ValueAt(big ? 1 : 0)) : nullptr;
    const std::optional<ShrinePrice> price = shrine ? GetShrinePrice(*shrine) : std::nullopt;
    if (!price)
        return false;
    if (price->video) {
        // True here means that the video was asked for. The shrine is owned and the row passed
        // only when the callback runs.
        AdsService::ShowRewardedVideo(shrineSource, [node, slot, big] { TakeShrine(node, slot, big); });
        return true;
    }
    // A price with neither video nor gems is a free shrine, which goes straight to TakeShrine.
    if (price->gems) {
        if (!MoneyService::IsEnoughMoney(*price->gems, Shortfall::Tell))
            return false;
        MoneyService::SubOne(*price->gems, shrineSource, std::to_string(shrine->id));
    }
    return TakeShrine(node, slot, big);
}

bool SkipShrine(int node, int slot) {
    return Choosable(node, slot, Slot::Shrine) && CompleteNode(node, slot);
}

const GateTimeConfig& GetCurrentGateConfig() {
    const AdventureProgressModel& row = Map().GetNodeConfig(GetHighestNode());
    const auto gate = std::ranges::find(row.details, Slot::Gate, &AdventureSlotDetail::slotType);
    // A row without a gate asks the table for gate 0.
    return DataManager::GateTimeConfigs().GetGateTimeConfig(gate == row.details.end() ? 0 : gate->FirstValue());
}

AdventureGateState GetGateState() {
    const std::int64_t end = GetGateEndTime();
    // SpeedUpGem stores -1 once a gate is done, so values this low mean that no gate was started
    // rather than one that ended long ago.
    if (end < 2)
        return AdventureGateState::NotOpened;
    return end > NowGmt() ? AdventureGateState::Running : AdventureGateState::Elapsed;
}

void OpenCurrentGate() {
    const std::int64_t now = NowGmt();
    // Opening again would restart the time of a running or elapsed gate, and without a clock the
    // end would be counted from a time that is not known.
    if (GetGateState() != AdventureGateState::NotOpened || !TimeUtils::IsSet(now))
        return;
    Module().SetEndTimeGate(now + GetCurrentGateConfig().gateTime);
    Module().Save();
    Announce();
}

std::int64_t GetGateEndTime() {
    // The stored end stays as it was set, and each video adds its seconds to this list. A gate
    // opened at 10000 for 3600 seconds ends at 13600; two videos of 600 bring that to 12400.
    const std::vector<int>& speedUps = Module().GetSpeedUpTimeGate();
    return Module().GetEndTimeGate() - std::accumulate(speedUps.begin(), speedUps.end(), std::int64_t{0});
}

std::int64_t GetGateSecondsLeft() {
    return GetGateState() == AdventureGateState::Running ? GetGateEndTime() - NowGmt() : 0;
}

int GetWatchAdsTime() {
    // The list of speed-ups doubles as the count of videos watched, so each video must add exactly
    // one entry.
    return static_cast<int>(Module().GetSpeedUpTimeGate().size());
}

int GetSpeedUpAdsLeft() {
    return std::max(GetCurrentGateConfig().adsTime - GetWatchAdsTime(), 0);
}

bool CanSpeedUpAds() {
    return GetGateState() == AdventureGateState::Running && GetSpeedUpAdsLeft() >= 1;
}

int GetSpeedUpAdsSeconds() {
    const float factor = MoneyService::Balance(MoneyType::X2SpeedGateAdventure);
    // The factor is cut to a whole number, and below 2 it changes nothing. For 600 seconds a
    // video, a factor of 2.5 takes off 1200 and one of 1.5 takes off 600.
    return GetCurrentGateConfig().timeSpeedUpPerAds * (factor >= 2 ? static_cast<int>(factor) : 1);
}

namespace {

/// The video's payout: the seconds off the running gate, saved. The video may end after the gate has opened, or after
/// the last speed-up that the gate allows.
void SpeedUpAds(int timeSpeedUpPerAds) {
    if (!CanSpeedUpAds())
        return;
    Module().AddSpeedUpTime(timeSpeedUpPerAds);
    Announce();
}

/// The gate goes: no gate runs, and the row is passed.
void SpeedUpGem() {
    // Tests nothing itself: PressGate, SkipGateWithGems and FinishGate each check the gate before
    // calling. The slot is found while the gate's row is still the current one.
    const int slot = GateSlot();
    Module().SetEndTimeGate(-1);
    SetPassNode(-1, slot);
}

} // namespace

bool SpeedUpGateWithVideo(std::function<void()> watched) {
    if (!CanSpeedUpAds()) {
        Notice("out_of_turn");
        return false;
    }
    AdsService::ShowRewardedVideo(gateSkipSource, [watched = std::move(watched)] {
        // The seconds are worked out when the video ends, so a factor gained meanwhile counts. The
        // callback below runs even if the gate no longer took the time off.
        SpeedUpAds(GetSpeedUpAdsSeconds());
        if (watched)
            watched();
    });
    return true;
}

float GetGateSkipPrice() {
    const GateTimeConfig& gate = GetCurrentGateConfig();
    switch (GetGateState()) {
    case AdventureGateState::NotOpened: return gate.gemSkipPrice;
    case AdventureGateState::Elapsed: return 0;
    default:
        // A price of 100 for a gate of 3600 seconds with 900 left comes to 25. The test keeps a
        // gate of no length from dividing by zero.
        return gate.gateTime > 0
                   ? gate.gemSkipPrice / static_cast<float>(gate.gateTime) * static_cast<float>(GetGateSecondsLeft())
                   : 0;
    }
}

bool PressGate(int node, int slot) {
    if (!Choosable(node, slot, Slot::Gate))
        return false;
    // Selected first, so that GateSlot records the gate pressed and not the row's first one.
    SelectSlot(node, slot);
    // With the diamond pass a gate that was never opened is gone through as well. An elapsed gate
    // is left to FinishGate, which needs no pass.
    if (GetGateState() != AdventureGateState::Elapsed && IsActiveDiamond()) {
        SpeedUpGem();
        return true;
    }
    return FinishGate();
}

bool SkipGateWithGems() {
    if (GetGateState() != AdventureGateState::Running)
        return false;
    // Taken once, because the price falls every second: the amount checked is then the amount
    // paid.
    const float price = GetGateSkipPrice();
    if (!MoneyService::IsEnoughMoney(MoneyType::Gem, price, Shortfall::Tell))
        return false;
    // Spent as the gate's own skip, on the row it stands on.
    MoneyService::SubOne(MoneyType::Gem, price, gateSkipSource, std::to_string(GetHighestNode()));
    SpeedUpGem();
    return true;
}

bool FinishGate() {
    if (GetGateState() != AdventureGateState::Elapsed)
        return false;
    SpeedUpGem();
    return true;
}

bool IsActiveDiamond() {
    return AdventurePacks::IsActiveDiamond();
}

std::vector<Reward> GetRewardPass() {
    std::vector<Reward> rewards;
    // Stops below the highest row, since the current row has not been won yet.
    for (int node = 1; node < GetHighestNode(); ++node) {
        if (!Map().GetNodeConfig(node).Has(Slot::Battle))
            continue;
        const int index = Map().GetNodeConfig(node, GetPassThroughNode(node)).FirstValue();
        std::ranges::move(GetBattleReward(GetStageId(index), false), std::back_inserter(rewards));
    }
    engine::Log::Info(Format("count 2 {0}", rewards.size()));
    return rewards;
}

void OnPurchaseAdventurePack(int id, const std::vector<RewardWithBonus>& rewardsBonus) {
    std::vector<Reward> rewards;
    for (const RewardWithBonus& entry : rewardsBonus)
        rewards.push_back(entry.reward);
    switch (id) {
    case 1: OnPurchaseGoldenPass(rewards, true); break;
    case 2: OnPurchaseDiamondPass(rewards); break;
    case 3: OnPurchaseDiamondPass2(rewards); break;
    default: break;
    }
    // Emitted after the pack has been applied, so listeners see the new row, shrines and ticket
    // ceiling together.
    Announce();
}

// The flag says whether the battle rows passed are paid once more. It is true for the golden pass
// as well as the first diamond pass, and false for the second.
void OnPurchaseGoldenPass(std::vector<Reward> rewardPack, bool isDiamond1) {
    Module().SetMaxTicket(unlimitedTickets);
    if (isDiamond1)
        std::ranges::move(GetRewardPass(), std::back_inserter(rewardPack));
    // The pack's rewards and the battle payouts are merged first, so the player receives them as
    // one grant.
    RewardsService::RecieveManyRewards(RewardsService::FixDuplicateRewardsList(rewardPack),
                                       AdventureGrant("golden_pass"));
}

void OnPurchaseDiamondPass(const std::vector<Reward>& rewards) {
    // Leaves each jumped row's first battle to GetRewardPass, lets the reward factor count, and
    // upgrades shrines up to the new row.
    Jump(rewards, false, false, true);
}

void OnPurchaseDiamondPass2(const std::vector<Reward>& rewards) {
    // Pays every battle of the jumped rows without the reward factor, pays nothing again for rows
    // passed earlier, and upgrades shrines only below the old row.
    Jump(rewards, true, true, false);
}

void ConnectCore() {
    CoreLinks::ResourceLinks& links = CoreLinks::Keeper(ResourceType::Relic);
    // Rewards carry fractional amounts, while relics are counted whole, so a fraction is dropped
    // here. Going through AddRelic also saves the count and announces BoughtRelic.
    links.grant = [](const Reward& reward) { AddRelic(reward.resId, static_cast<int>(reward.resNumber)); };
    links.name = RelicAdventureService::GetNameLocalize;
    links.description = RelicAdventureService::GetDesLocalize;
}

} // namespace duskhold::AdventureService
