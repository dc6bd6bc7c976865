/// What the end of a battle records and pays. The result screens call it as they open and show what it answers; so a
/// player who quits on one has lost nothing, and a screen never pays by itself.
#pragma once

#include <functional>
#include <vector>

#include "core/economy/resource.h"

namespace duskhold::ResultService {

/// What a settlement granted, each part with the gold multiplied by the player's coin packs and merged.
struct Settlement {
    /// For the stage: on a victory its spoils, on a defeat what losing pays.
    std::vector<Reward> stage;
    /// For the waves won.
    std::vector<Reward> waves;
    /// The milestone of wins that a victory has reached (`ModeService::ClearTime`); 0 after a defeat.
    int clearTime = 0;
};

/// A won stage: the tutorial's first battle is over, the quests hear of the win, the stage is recorded as passed and
/// the next one opens; then the spoils are paid, and then the waves.
Settlement SettleVictory(int stage, int wavesWon);
/// A lost stage: what playing it opens is recorded; then the waves are paid, and then what losing pays.
Settlement SettleDefeat(int stage, int wavesWon);

/// What a rewarded video pays once more: the latest settlement's stage part, campaign stars apart. Empty once it has
/// been paid, and the screen's offer is hidden by it.
const std::vector<Reward>& VideoOffer();
/// Shows the video for the offer, and pays the offer again when it has been watched to its end, even if the screen has
/// gone meanwhile; `paid` then hears what was paid. False, with no video, when there is nothing on offer.
bool DoubleByVideo(std::function<void(const std::vector<Reward>&)> paid);

} // namespace duskhold::ResultService
