/// Routines: work that waits for frames or time, written as coroutines that answer a `Task`.
///
///     engine::Task<> Gate::Swing() {
///         co_await engine::WaitGameSeconds(0.5f);
///         Open();
///     }
///     Run(Swing());
///
/// A task is either awaited by another or handed to an owner with `Run`. Both start it at once, and it runs to its
/// first wait. An exception travels up to the routine, ends it and is logged. Parameters go by value, and a coroutine
/// lambda captures nothing.
///
/// A method of a tracked object also ends with that object, whoever runs it. A task that awaits it then goes on with a
/// default result.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"
#include "engine/scene/time.h"

namespace engine {

class Wait;
namespace detail {
struct RoutineState;
}

/// One way to wait on each clock, and none without one. Frames are the logic's own steps of 1/120 s; game time follows
/// the game speed and stands still while time is stopped; real time goes on through both, as a player's does. A wait
/// of 0 frames goes straight on; one of seconds always lasts into the next frame.
[[nodiscard]] Wait WaitFrames(int frames = 1);
[[nodiscard]] Wait WaitGameSeconds(float seconds);
[[nodiscard]] Wait WaitRealSeconds(float seconds);
/// Where the clock is a setting: `WaitFor(TimeSpan(seconds, base))`.
[[nodiscard]] Wait WaitFor(TimeSpan span);
/// Tests at once, and then in every frame.
[[nodiscard]] Wait WaitUntil(std::function<bool()> condition);

/// What a routine is waiting for. It never ends in the frame in which it began. Only the waits above make one, so a
/// wait on time cannot be made without its clock.
class Wait {
public:
    bool await_ready() const noexcept { return ready; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().Park(std::move(*this));
    }
    void await_resume() const noexcept {}

private:
    friend Wait WaitFrames(int);
    friend Wait WaitGameSeconds(float);
    friend Wait WaitRealSeconds(float);
    friend Wait WaitFor(TimeSpan);
    friend Wait WaitUntil(std::function<bool()>);
    friend struct detail::RoutineState;

    /// A moment on one clock.
    struct Deadline {
        double time;
        TimeBase base;
    };

    Wait() = default;
    static Wait NextFrame();
    static Wait After(TimeBase base, float seconds);

    std::int64_t frame = 0;
    std::optional<Deadline> deadline;
    std::function<bool()> condition;
    bool ready = false;
};

namespace detail {

/// One link in a routine's chain of tasks, each awaiting the next.
struct Link {
    Link() = default;
    template <class Self, class... Arguments>
    explicit Link(Self& self, Arguments&...) {
        if constexpr (std::is_base_of_v<Tracked, Self>)
            object = self.GetLife();
    }

    struct Return {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
            const Link* caller = finished.promise().caller;
            return caller ? caller->frame : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    void Park(Wait wait);

    std::coroutine_handle<> frame;
    RoutineState* routine = nullptr;
    Link* caller = nullptr;
    Life object = Life::Forever();
    std::exception_ptr error;
};

template <class T>
struct Result {
    void return_value(T result) { value = std::move(result); }
    T Take() { return value ? std::move(*value) : T{}; }
    std::optional<T> value;
};

template <>
struct Result<void> {
    void return_void() const {}
    void Take() const {}
};

} // namespace detail

template <class T = void>
class [[nodiscard("a task does nothing until it is awaited or run")]] Task {
public:
    struct promise_type : detail::Link, detail::Result<T> {
        using Link::Link;
        Task get_return_object() {
            frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    /// A task that has nothing to do.
    Task() = default;
    Task(Task&& other) noexcept : promise(other.Release()) {}
    Task& operator=(Task other) noexcept {
        std::swap(promise, other.promise);
        return *this;
    }
    ~Task() {
        if (promise)
            promise->frame.destroy();
    }

    bool await_ready() const noexcept { return !promise || promise->frame.done() || !promise->object.Alive(); }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        promise->caller = &caller.promise();
        promise->routine = caller.promise().routine;
        return promise->frame;
    }
    T await_resume() {
        if (!promise)
            return T();
        if (promise->error)
            std::rethrow_exception(promise->error);
        return promise->Take();
    }

    /// Hands the coroutine over to a routine.
    promise_type* Release() { return std::exchange(promise, nullptr); }

private:
    explicit Task(promise_type* promise) : promise(promise) {}

    promise_type* promise = nullptr;
};

/// A handle to a running task. Dropping it does not stop anything.
class Routine {
public:
    Routine() = default;
    Routine(Life owner, detail::Link* task);

    bool IsRunning() const;
    /// A routine that stops itself ends at its next wait.
    void Stop() const;
    /// Waits for its end, however that comes.
    [[nodiscard]] Wait Finished() const;

private:
    Ref<detail::RoutineState> state;
};

/// Runs `task` until it ends or `owner` is gone.
template <class T>
Routine Run(const Tracked* owner, Task<T> task) {
    return {owner->GetLife(), task.Release()};
}

/// For work that outlives windows and scenes. It must be a free or static function that copies what it needs.
template <class T>
Routine RunInApp(Task<T> task) {
    return {Life::Forever(), task.Release()};
}

namespace Routines {

void StopAll(const Tracked* owner);
std::size_t Count();

/// For the frame loop: resumes, in the order they were started, the routines whose wait is over.
void Step();
/// For the frame loop: ends what has lost its owner or object.
void Sweep();
/// For the end of the application.
void Clear();

} // namespace Routines
} // namespace engine
