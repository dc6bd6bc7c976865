/// The lucky wheel, which turns chips into rewards, and beside it the play-time rewards, which pay for minutes online
/// today. The two share this namespace and nothing else.
///
/// A wheel's slot grows likelier with every spin that misses it and falls back to its base when hit. A spin is drawn
/// and paid for when it is pressed, and granted when the wheel stops, or at once when the wheel cannot finish: its
/// window gone, or the game quitting. What it pays is saved with its price, so a run that ends before the wheel stops,
/// however it ends, leaves the grant to the next start.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/economy/rewards_service.h"
#include "engine/base/event.h"
#include "meta/online_reward/online_reward_configs.h"

namespace duskhold {
struct PackTemplateConfig;
}

namespace duskhold::LuckyWheelService {

/// On the application's bus after any play-time claim.
inline constexpr engine::Event<> PlayRewardAdsSuccess = "PlayRewardAdsSuccess";

// The wheel.

/// Null without a wheel in the table.
const LuckyWheelConfig* GetLuckyWheelConfigs();
/// 8 without a wheel.
int GetWheelMaxSlots();
int GetBonusRateCount(int index);
int GetFreeCount();
int GetSpinCount();
bool IsFreeSpin();
/// A slot by weight, from the counters as they are; -1 when none can be drawn.
int GetIndexTarget();
/// The player holds a chip.
bool LuckyWheelIsNotification();
/// What a spin costs: one chip; ten spins cost ten.
Resource SpinPrice();
Resource Spin10Price();
/// The wheel has a slot to land on and the player holds the price of one spin, or of ten: what a press of that
/// button is refused for, apart from a spin already under way. Its button is grey without it.
bool CanSpin();
bool CanSpin10();

/// The slots drawn by a spin under way: its first is where the wheel stops.
struct Spin {
    std::vector<int> slots;
    bool ten = false;
};
/// From the press until the grant.
bool IsSpinning();
/// Null while no spin is under way.
const Spin* SpinUnderWay();
/// Each checks, draws and charges, shows its refusal and answers nothing when it cannot; then the wheel is to turn.
std::optional<Spin> StartSpin();
std::optional<Spin> StartSpin10();
/// The day's free spin, for a video: refused while a spin is under way or once it has been used. When the video has
/// been watched it draws like a single spin, without a chip, and calls `started`.
bool StartFreeSpin(std::function<void(const Spin&)> started);
/// Grants the spin under way, or the one that a run which ended before its wheel stopped left, once, merged; answers
/// what it paid.
std::vector<Reward> FinishSpin(RewardToken source, bool showPopup);

// The play-time rewards.

const std::vector<PlayRewardConfig>& GetPlayRewardConfig();
PackData& GetPlayerRewardClaimCount(int id, PurchaseType type);
void SetClaimPlayReward(int id, PurchaseType type);
/// Whole minutes online today.
std::int64_t GetCurrencyPlayRewardProgressPoint();
bool PlayRewardIsNotification();
bool PlayRewardAdsIsNotification();

/// What owning the play-reward pack multiplies every claim by: its amount, or 1 without it.
int ClaimMultiplier();
/// What a claim of the row pays now; the row's face shows its configured amounts.
std::vector<Reward> RowRewards(const RowBaseRewardConfig& row);
bool HasClaimsLeft(const RowBaseRewardConfig& row);
/// Minutes online today over the milestone; 1 for a row without one.
float RowProgress(const RowBaseRewardConfig& row);
/// The rows in the order the list shows them: by their minutes, those done after those with claims left.
std::vector<RowBaseRewardConfig> DisplayOrder();
/// Shows its refusal and answers false when the row cannot be claimed. A row of the video kind pays once the video
/// has been watched, and then calls `paid`.
bool ClaimRow(int id, RewardToken source = {}, std::function<void()> paid = {});
/// A free row is reached and has claims left.
bool CanClaimAll();
/// One claim of every reached free row; answers what it paid, merged.
std::vector<Reward> ClaimAll(RewardToken source = {});

/// The play-reward pack at that place of the shop's list; null past its end. The instant claim is the one at 1.
const PackTemplateConfig* GetPack(int packId);
/// A row not of the video kind has claims left, so the instant claim has something to take.
bool CheckCanClaim();
/// The instant claim: the play-reward pack at place 1 is taken with one press, and then every row with claims left,
/// of both kinds and reached or not, is claimed once, with no video, and paid in one reward screen. Shows
/// "nothing_to_claim" and answers nothing when no free row has claims left; answers nothing without that pack.
/// Else answers what it paid, merged.
std::vector<Reward> InstantClaim(RewardToken source = {});

} // namespace duskhold::LuckyWheelService
