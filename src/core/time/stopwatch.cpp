/*
 * Implements a stopwatch that raises events as it runs, and a timeline that fires callbacks at set
 * seconds. The stopwatch gets a Tick per frame from a timer of ThreadService, and Tick moves the
 * time on only while it is running and the application is not paused. The timeline has no timer
 * and moves only through Advance.
 */
#include "core/time/stopwatch.h"

#include "core/objects/singleton.h"

namespace duskhold {
namespace {

/// Knows whether the application is paused, and numbers the stopwatches.
class ThreadSpawner final : public SingletonBehaviour<ThreadSpawner> {
public:
    bool paused = false;
    int counter = 0;

private:
    void OnApplicationPause(bool isPaused) override { paused = isPaused; }
};

} // namespace

Stopwatch::Stopwatch(Events events) : id(++ThreadSpawner::Instance().counter), events(std::move(events)) {
    // The timer has length 0, but with nothing subscribed to its completion it keeps running, and
    // so calls Tick in each frame.
    frames = ThreadService::Timer(0, engine::TimeBase::Game, "Stopwatch").SubscribePerFrame([this] { Tick(); }).Start();
}

Stopwatch& Stopwatch::SetDuration(float seconds) {
    duration = seconds;
    return *this;
}

Stopwatch& Stopwatch::SetInterval(float seconds) {
    interval = seconds > 0 ? seconds : defaultInterval;
    return *this;
}

void Stopwatch::Start() {
    // A completed stopwatch needs Reset or Restart first. The test for more than 0 lets a fresh
    // one with a duration of 0 start.
    if (running || (elapsed > 0 && elapsed >= duration))
        return;
    running = true;
    if (elapsed == 0)
        Raise(events.onStart);
    Raise(events.onPlay);
}

void Stopwatch::Stop() {
    if (std::exchange(running, false))
        Raise(events.onStop);
}

void Stopwatch::Restart() {
    // Cleared without onStop, as Start does nothing on a running stopwatch.
    running = false;
    Reset();
    Start();
}

void Stopwatch::Reset() {
    elapsed = 0;
    untilInterval = 0;
}

void Stopwatch::Kill() {
    running = false;
    // The handlers are taken out first, so whatever onKill does to the stopwatch raises no further
    // event.
    Raise(std::exchange(events, {}).onKill);
    SetDuration(defaultDuration).SetInterval(defaultInterval).Reset();
}

void Stopwatch::Tick() {
    if (!running || ThreadSpawner::Instance().paused)
        return;
    elapsed = std::min(elapsed + engine::Time::Delta(engine::TimeBase::Game), duration);
    Raise(events.onUpdate);
    if (untilInterval > 0) {
        // The beat comes in the frame after the count has run out: at 0.4 seconds a frame and an
        // interval of 1 it goes 0.6, 0.2, -0.2, then beats.
        untilInterval -= engine::Time::Delta(engine::TimeBase::Game);
    } else if (running) {
        untilInterval = interval;
        Raise(events.onInterval);
    }
    // Asked again, since a handler above may have stopped it. Clearing `running` before onComplete
    // lets that handler restart it.
    if (running && elapsed >= duration) {
        running = false;
        Raise(events.onComplete);
    }
}

// Takes the handler by value, so it survives a Kill made from inside it.
void Stopwatch::Raise(Event event) {
    if (event)
        event(*this);
}

void Timeline::Advance(float seconds) {
    const float before = elapsed;
    const float reached = before + seconds;
    const bool wraps = period > 0 && reached >= period;
    elapsed = wraps ? std::fmod(reached, period) : reached;
    // With a period of 10, a step of 2 from 9 reaches 11 and leaves 1, so events in (9, 11] and in
    // (0, 1] fire. One condition covers both stretches, so an event fires at most once in a step.
    const float again = wraps ? elapsed : 0;
    // The copy lets a callback add events, which wait for a later step.
    for (const Event& event : std::vector(events))
        if ((event.seconds > before && event.seconds <= reached) || (event.seconds > 0 && event.seconds <= again))
            event.callback();
}

} // namespace duskhold
