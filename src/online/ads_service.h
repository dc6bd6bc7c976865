/// Rewarded videos: the one call behind every "watch to get" button.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class AdNetwork;
}

namespace duskhold::AdsService {

/// Takes over the network and has it load a video. Until then a request does nothing.
void Init(std::unique_ptr<platform::AdNetwork> network);

/// Runs `onReward`, once, when the player has earned it: at once for the owner of the no-ads pack, else some time
/// later, so it holds what it needs by `Ref`. It never runs for a video that was closed early, could not be shown, or
/// whose request was followed by another. `sourceId` names the placement.
void ShowRewardedVideo(const std::string& sourceId, std::function<void()> onReward);

int GetWatchAdsCount();

} // namespace duskhold::AdsService
