/// Keeps the game's clock. It asks a trusted source for the time once, at start-up, and counts on from there, so that
/// changing the device's clock during a run changes nothing. Features read it through `TimeService`.
///
/// It also tells the application's bus when the application pauses, quits and ends, which is when modules save.
#pragma once

#include <cstdint>
#include <optional>

#include "core/base/game_constant.h"
#include "core/objects/singleton.h"
#include "engine/base/event.h"

namespace duskhold {

class TimeManager final : public SingletonBehaviour<TimeManager> {
public:
    /// On the application's bus once both clocks are in.
    static constexpr engine::Event<> ConnectTimeSuccess = "ConnectTimeSuccess";
    /// On the application's bus when the application goes to the background, quits or ends; the player data saves.
    static constexpr engine::Event<> AppPause = "AppPause";
    static constexpr engine::Event<> AppQuit = "AppQuit";
    static constexpr engine::Event<> AppDestroy = "AppDestroy";

    /// Fetches both clocks and ends whatever the outcome; nothing retries. On success the time away is made up for:
    /// stamina is refilled and the resets that were missed are announced.
    engine::Task<> Synchronize();
    /// For the end of the start logic: refills the stamina for the time away, if the clock was set too early for that.
    void AddStaminaOffline();

    /// For the designers' panel: both clocks jump ahead, and a day change that the jump makes is announced at once.
    /// Nothing while the clocks are not in.
    void AddDays(int days);
    void Add1Day() { AddDays(1); }
    void Add15Day() { AddDays(15); }

    std::int64_t GetCurrentTime() const { return localTime.value_or(GameConstant::NULL_NUMBER); }
    std::int64_t GetCurrentTimeGmt0() const { return gmtTime.value_or(GameConstant::NULL_NUMBER); }

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    engine::Task<> FetchGmtTime();
    engine::Task<> FetchLocalTime();
    engine::Task<> CountSeconds();
    engine::Task<> RefillStaminaLater(std::int64_t now);
    void SaveTime();
    void RecordLastSeen();

    std::optional<std::int64_t> localTime;
    std::optional<std::int64_t> gmtTime;
    /// When the player was last seen before this run.
    std::int64_t previousVisit = 0;
    engine::Routine counting;
};

} // namespace duskhold
