#include "engine/scene/routine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/log.h"

namespace engine {

struct detail::RoutineState : Tracked {
    Life owner;
    /// The outermost task, which owns the frames of those it awaits. Null once the routine has ended.
    Link* first = nullptr;
    /// The task that is waiting.
    Link* last = nullptr;
    /// The objects of the chain's tasks as it last parked, so that every frame's check of a waiting routine reads
    /// the routine alone and none of its tasks' frames. Not known before the first wait, nor for a chain with more
    /// objects than this holds.
    static constexpr std::size_t KeptObjects = 3;
    std::array<Life, KeptObjects> objects{};
    std::uint8_t objectCount = 0;
    bool objectsKnown = false;
    bool onStack = false;
    bool stopped = false;
    Wait wait;

    /// After the chain has settled at a wait.
    void LearnObjects() {
        objectCount = 0;
        objectsKnown = true;
        for (const Link* link = last; link; link = link->caller) {
            if (link->object == Life::Forever() || std::find(objects.begin(), objects.begin() + objectCount,
                                                             link->object) != objects.begin() + objectCount)
                continue;
            if (objectCount == KeptObjects) {
                objectsKnown = false;
                return;
            }
            objects[objectCount++] = link->object;
        }
    }

    bool ObjectsAlive() const {
        for (std::size_t i = 0; i < objectCount; ++i)
            if (!objects[i].Alive())
                return false;
        return true;
    }

    void Resume(Link& link) {
        onStack = true;
        link.frame.resume();
        onStack = false;
        if (first->error)
            Log::Guarded("routine", [&] { std::rethrow_exception(first->error); });
        if (stopped || first->frame.done())
            Stop();
    }

    void Stop() {
        stopped = true;
        if (onStack || !first)
            return;
        wait.condition = nullptr;
        std::exchange(first, nullptr)->frame.destroy();
    }

    /// The outermost task whose object is gone.
    Link* Orphan() const {
        Link* orphan = nullptr;
        for (Link* link = last; link; link = link->caller)
            if (!link->object.Alive())
                orphan = link;
        return orphan;
    }

    /// Ends or shortens the chain when part of it is gone. Answers whether it is still whole.
    bool Prune() {
        if (!first || onStack)
            return false;
        if (objectsKnown && owner.Alive() && ObjectsAlive())
            return true;
        Link* orphan = owner.Alive() ? Orphan() : first;
        if (orphan == first)
            Stop();
        else if (orphan)
            Resume(*orphan->caller);
        return !orphan;
    }

    bool Due() {
        // Seconds arrive as floats, so allow for their rounding.
        constexpr double Slack = 1e-5;
        if (Time::Frame() < wait.frame)
            return false;
        if (wait.deadline && Time::Now(wait.deadline->base) + Slack < wait.deadline->time)
            return false;
        try {
            return !wait.condition || wait.condition();
        } catch (...) {
            Log::CurrentException("routine's condition");
            Stop();
            return false;
        }
    }
};

namespace {

using detail::RoutineState;

/// Never destroyed: a routine must not unwind from a static destructor.
std::vector<std::unique_ptr<RoutineState>>& All() {
    static auto& routines = *new std::vector<std::unique_ptr<RoutineState>>;
    return routines;
}

/// Routines may start others meanwhile, so this goes by index.
template <class Visit>
void ForEach(Visit visit) {
    for (std::size_t i = 0; i < All().size(); ++i)
        visit(*All()[i]);
}

} // namespace

Wait Wait::NextFrame() {
    Wait wait;
    wait.frame = Time::Frame() + 1;
    return wait;
}

Wait WaitFrames(int frames) {
    Wait wait;
    wait.frame = Time::Frame() + frames;
    wait.ready = frames <= 0;
    return wait;
}

Wait Wait::After(TimeBase base, float seconds) {
    Wait wait = NextFrame();
    wait.deadline = Deadline{Time::Now(base) + seconds, base};
    return wait;
}

Wait WaitGameSeconds(float seconds) {
    return Wait::After(TimeBase::Game, seconds);
}

Wait WaitRealSeconds(float seconds) {
    return Wait::After(TimeBase::Real, seconds);
}

Wait WaitFor(TimeSpan span) {
    return Wait::After(span.base, span.seconds);
}

Wait WaitUntil(std::function<bool()> condition) {
    Wait wait = Wait::NextFrame();
    wait.ready = condition();
    wait.condition = std::move(condition);
    return wait;
}

void detail::Link::Park(Wait wait) {
    routine->last = this;
    routine->wait = std::move(wait);
    routine->LearnObjects();
}

Routine::Routine(Life owner, detail::Link* task) {
    if (!task)
        return;
    RoutineState& started = *All().emplace_back(std::make_unique<RoutineState>());
    state = &started;
    started.owner = owner;
    started.first = started.last = task;
    task->routine = &started;
    if (started.Prune())
        started.Resume(*task);
}

bool Routine::IsRunning() const {
    return state && !state->stopped && state->owner.Alive();
}

void Routine::Stop() const {
    if (state)
        state->Stop();
}

Wait Routine::Finished() const {
    return WaitUntil([routine = *this] { return !routine.IsRunning(); });
}

void Routines::StopAll(const Tracked* owner) {
    ForEach([life = owner->GetLife()](RoutineState& routine) {
        if (routine.owner == life)
            routine.Stop();
    });
}

std::size_t Routines::Count() {
    std::size_t count = 0;
    ForEach([&](const RoutineState& routine) { count += !routine.stopped; });
    return count;
}

void Routines::Step() {
    ForEach([](RoutineState& routine) {
        if (routine.Prune() && routine.Due() && routine.first)
            routine.Resume(*routine.last);
    });
    std::erase_if(All(), [](const auto& routine) { return !routine->first; });
}

void Routines::Sweep() {
    ForEach([](RoutineState& routine) { routine.Prune(); });
}

void Routines::Clear() {
    ForEach([](RoutineState& routine) { routine.Stop(); });
    All().clear();
}

} // namespace engine
