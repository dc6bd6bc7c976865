/// Game-time timers: attack intervals, cooldowns, regeneration, countdowns.
///
///     ProgressThread reload; // a member
///     reload = ThreadService::IntervalInBattle(2.f).Subscribe([this] { Fire(); }).AddTo(this).Start();
///
/// A timer ends when its last handle is dropped or assigned over, so its callbacks may capture whatever holds it. One
/// that nobody holds is started with `.Start().Detach()`.
///
/// Each frame the timers of the battle tick first, then the others, each in the order they were made. A timer sees the
/// time up to the previous frame, so it completes a frame late, and an interval drops what it overshoots.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/time/progress.h"
#include "core/time/timer_stat.h"
#include "engine/scene/time.h"

namespace engine {
class Component;
class Object;
} // namespace engine

namespace duskhold {

/// A handle to a timer. Through an empty one every operation does nothing.
class ProgressThread {
public:
    using Callback = std::function<void()>;
    struct State;

    ProgressThread() = default;
    explicit ProgressThread(std::shared_ptr<State> state);

    /// False when empty or disposed.
    explicit operator bool() const;

    /// On completion the timer stops and calls back; an interval then restarts, unless it has been disposed.
    ProgressThread Subscribe(Callback callback) const;
    /// On every tick while the timer runs.
    ProgressThread SubscribePerFrame(Callback callback) const;
    /// The first tick that finds the owner disabled, hidden or destroyed disposes the timer, then calls `onLost`.
    ProgressThread AddTo(engine::Ref<engine::Component> owner, Callback onLost = {}) const;
    ProgressThread AddTo(engine::Ref<engine::Object> owner) const;
    /// Names the timer in the log of a failed callback.
    ProgressThread SetSource(std::string source) const;
    /// Arms a jump of `seconds` ahead, once, at the next tick while running.
    ProgressThread SetDirtyChangeCoolDown(float seconds, bool isTrigger = true) const;

    /// Goes on from where it stopped. A timer whose length is negative never starts.
    void Start() const&;
    [[nodiscard("a timer ends with its handle: keep it, or Detach it")]] ProgressThread Start() &&;
    void Restart() const;
    void Stop() const;
    /// Stops, and goes back to 0.
    void Reset() const;
    /// Ends it for good.
    void Dispose() const;
    /// Lets it run on without a handle, until it has stopped or is disposed.
    void Detach() const;

    /// Changes the length and restarts.
    void SetMaxCooldown(float seconds) const;
    /// Ignored by a timer on real time.
    void AddStatModifier(TimerStat::ModifierPtr modifier) const;

    bool IsRunning() const;
    float CooldownMax() const;
    /// Seconds elapsed, as of the last tick.
    float CooldownCurrent() const;
    float GetTimeRemaining() const { return CooldownMax() - CooldownCurrent(); }
    /// For a view to watch; it does not keep the timer going. Null for an empty handle.
    std::shared_ptr<Progress> Adapter() const;

private:
    struct Claim;
    State* Live() const;

    std::shared_ptr<Claim> claim;
};

/// Each of these answers a timer that has not been started.
namespace ThreadService {

/// Completes once. It outlasts scene loads. Its clock is named, `TimeBase::Game` or `TimeBase::Real`, since neither is
/// the obvious one: a cooldown follows the game's speed, a countdown to tomorrow does not.
[[nodiscard]] ProgressThread Timer(float seconds, engine::TimeBase clock, std::string source = {},
                                   TimeRange range = {});
[[nodiscard]] ProgressThread Interval(float seconds, engine::TimeBase clock, std::string source = {},
                                      TimeRange range = {});

/// Always on game time, which follows the game speed, and ends with the scene.
[[nodiscard]] ProgressThread TimerInBattle(float seconds, std::string source = {});
[[nodiscard]] ProgressThread IntervalInBattle(float seconds, std::string source = {});

} // namespace ThreadService

namespace U {

/// For the scene loader: disposes the timers of the battle.
void NextSceneClear();
/// Disposes every timer as the application ends.
void OnDestroy();

} // namespace U
} // namespace duskhold
