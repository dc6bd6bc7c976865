/// Timers that tell of more than their completion. They follow the game speed, outlast scene loads and end with the
/// object itself. Most rules need only `ThreadService`.
#pragma once

#include <functional>
#include <vector>

#include "core/time/thread_service.h"

namespace duskhold {

/// Runs for a duration, and beats at an interval on the way. It stands still while the application is paused.
class Stopwatch : public engine::Tracked {
public:
    using Event = std::function<void(Stopwatch&)>;

    /// The handlers may stop, restart or kill the stopwatch, but not destroy it.
    struct Events {
        /// Whenever it sets out from 0.
        Event onStart;
        /// Whenever it begins to run, from wherever.
        Event onPlay;
        Event onUpdate;
        /// In its first frame, and then at each interval.
        Event onInterval;
        Event onComplete;
        Event onStop;
        Event onKill;
    };

    explicit Stopwatch(Events events = {});
    Stopwatch(const Stopwatch&) = delete;

    /// From 1, and never used twice.
    int Id() const { return id; }
    Stopwatch& SetDuration(float seconds);
    /// One second when `seconds` is not positive.
    Stopwatch& SetInterval(float seconds);

    /// Goes on from where it stopped.
    void Start();
    void Stop();
    void Restart();
    /// Goes back to 0, and runs on only if it was running.
    void Reset();
    /// Stops it without completing, and forgets its handlers and settings.
    void Kill();

    bool IsRunning() const { return running; }
    float Elapsed() const { return elapsed; }

private:
    static constexpr float defaultDuration = 3;
    static constexpr float defaultInterval = 1;

    void Tick();
    void Raise(Event event);

    const int id;
    Events events;
    ProgressThread frames;
    float duration = defaultDuration;
    float interval = defaultInterval;
    float elapsed = 0;
    float untilInterval = 0;
    bool running = false;
};

/// Events at fixed seconds after its start. Its owner advances it.
class Timeline {
public:
    using Callback = std::function<void()>;

    /// With a period it starts over whenever that has passed; whole periods beyond one in a step are dropped.
    explicit Timeline(float period = 0) : period(period) {}

    void AddEvent(float seconds, Callback callback) { events.push_back({seconds, std::move(callback)}); }
    /// Runs the events that it passes, in the order they were added.
    void Advance(float seconds);
    /// Lets the events fire again.
    void Reset() { elapsed = 0; }
    float ElapsedSeconds() const { return elapsed; }

private:
    struct Event {
        float seconds;
        Callback callback;
    };

    std::vector<Event> events;
    float period;
    float elapsed = 0;
};

} // namespace duskhold
