/// The idle camp: every whole hour away from the last collection is one step, up to the cap of the table, and each
/// step is worth as many units as the player has passed maps. Quick earning pays a fixed block of it at once, for a
/// skip ticket or once a day for a video, and leaves the count alone.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/economy/reward_configs.h"
#include "core/time/thread_service.h"
#include "engine/base/event.h"

namespace duskhold::IdleRewardService {

/// On the application's bus after every collection, quick earnings included.
inline constexpr engine::Event<> ClaimIdleReward = "ClaimIdleReward";
/// The video placements.
inline constexpr char adsPlacement[] = "idle_reward_ads";
inline constexpr char quickAdsPlacement[] = "QuickClaimIdleReward";

const QuickEarnIdleRewardConfigData& Config();

/// Whole hours away, at most the cap, times the maps passed; 0 while no start is known.
float GetMultiplierReward();
/// A start of the count is known: the last collection, or else the first time online. Without one the camp's views
/// hide what they would count.
bool IsStartKnown();
/// More than the longest paid absence has passed.
bool IsMax();
/// Seconds until the cap, at least 0.
std::int64_t GetRangeTimeMax();
float GetIdleRewardMax();
/// The entry grown by `multiply` units; gold also by the coin multiplier.
Reward GetReward(const RewardWithBonus& reward, float multiply);
std::vector<Reward> GetRewardList();
float GetQuickRewardPerMin();
std::vector<Reward> GetQuickEarnRewardList();
const std::vector<RewardWithBonus>& GetRewardsBonus();
int GetQuickEarnMin();
std::int64_t IdleDurationTime();

/// The timer that carries the views toward the cap. Starting it the first time starts the count, once the game knows
/// the time; until then there is no timer.
void StartThread();
void RemoveThread();
/// Empty while no view runs it.
const ProgressThread& Thread();

/// Each shows its refusal and answers false when there is nothing to do. Those by video pay later, when the video has
/// been watched, and then call `paid`.
bool Claim();
bool ClaimWithAds(std::function<void()> paid = {});
bool ClaimWithSkipTicket();
/// The player holds the skip ticket that `ClaimWithSkipTicket` spends; its button is grey without it.
bool CanClaimWithSkipTicket();
bool QuickClaimWithAds(std::function<void()> paid = {});
/// What a watched video for the doubled collection pays: the collection itself, doubled.
void PayDoubled();
/// What a watched video for a quick earning pays; nothing once one has been taken today.
void PayQuickByAds();
bool CanQuickClaimWithAds();

} // namespace duskhold::IdleRewardService
