/// The course of a campaign battle: it lays out the stage, announces the opening, pays the won waves and decides
/// between victory and defeat.
#pragma once

#include "engine/scene/component.h"

#include "engine/base/event.h"
#include <string>

namespace duskhold {

/// A wave can be won behind the pause window: the windows close, the battle goes on and the result screen of that key
/// takes their place.
engine::Task<> ShowBattleResult(std::string key);

class SetupBattle final : public engine::Component {
public:
    /// The player leaves for home: the fight stops, and no result will follow.
    void Abandon();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    engine::Task<> InitMap();
    engine::Task<> AddStartingSilver();
    void OnWinWave();
    void OnWin();
    void OnLoseInNight();
    void OnLose();

    /// Kept, because a victory makes the next stage the current one.
    int stage = 0;
    /// The battle is decided, one way or the other.
    bool isShowBattleResult = false;
    bool isWin = false;
};

} // namespace duskhold

namespace duskhold::Battle {

inline constexpr engine::Event<> AfterInitGamePlayDelaySecond = "AfterInitGamePlayDelaySecond";

} // namespace duskhold::Battle
