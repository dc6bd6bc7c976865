/*
 * Makes timers, ticks them once a frame and hands out ProgressThread handles to control them. A
 * factory builds a State, puts it in the battle or the general list of ThreadTicker and wraps it
 * in a handle; the timer stands still until it is started. Each tick runs Update, which publishes
 * the elapsed time, calls the callbacks and checks the owner, and only then adds the frame's time.
 * Disposing merely marks a timer and frees its callbacks; the ticker erases it from its list at
 * the end of a pass.
 */
#include "core/time/thread_service.h"

#include <vector>

#include "core/objects/singleton.h"

namespace duskhold {

struct ProgressThread::State {
    /// Shared, so that a callback can replace or drop itself while it runs.
    using Slot = std::shared_ptr<const Callback>;

    // An empty callback becomes a null slot, which Call skips.
    static Slot SlotFor(Callback callback) {
        return callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr;
    }
    static void Call(Slot slot) {
        if (slot)
            (*slot)();
    }

    // A negative base length never runs, and a disposed timer cannot be revived.
    void Start() { running = !disposed && length.baseValue >= 0; }
    void Restart() {
        elapsed = 0;
        Start();
    }
    void Dispose();
    void Update();
    bool IsOwnerActive() const;

    // Shared with those who called Adapter, so they can go on reading it after the timer is gone.
    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    TimerStat length;
    std::string source;
    /// Set by the factory that makes the timer.
    engine::TimeBase base{};
    // These defaults never expire, so a timer without a scene or an owner is not ended on their
    // account.
    engine::Life scene = engine::Life::Forever();
    engine::Life owner = engine::Life::Forever();
    engine::Ref<engine::Component> ownerComponent;
    engine::Ref<engine::Object> ownerObject;
    Slot onComplete;
    Slot onFrame;
    Slot onOwnerLost;
    /// A float would stop counting frames after a day or two.
    double elapsed = 0;
    // Seconds to add to the elapsed time once, at the next update.
    float jump = 0;
    // Decides whether the timer stops at its end; without a subscription a one-time timer keeps
    // running past it.
    bool subscribed = false;
    bool repeats = false;
    bool running = false;
    // Keeps a timer that was started during a pass from being credited with that frame's time.
    bool ranAtFrameStart = false;
    bool held = true;
    bool detached = false;
    bool disposed = false;
};

/// What the handles of one timer share.
struct ProgressThread::Claim {
    explicit Claim(std::shared_ptr<State> state) : state(std::move(state)) {}
    // Runs when the last handle goes. A detached timer carries on, and the ticker disposes of it
    // once it no longer runs.
    ~Claim() {
        state->held = false;
        if (!state->detached)
            state->Dispose();
    }

    std::shared_ptr<State> state;
};

void ProgressThread::State::Dispose() {
    disposed = true;
    running = false;
    // Destroying the callbacks may drop the last handle and enter this method again, which then
    // finds the slots already empty.
    length.RemoveAllModifiers();
    // What the callbacks captured may hold the last handle, so it goes last.
    const Slot dropped[] = {std::move(onComplete), std::move(onFrame), std::move(onOwnerLost)};
}

bool ProgressThread::State::IsOwnerActive() const {
    if (!owner.Alive())
        return false;
    // A component takes precedence over an object; with neither, the owner counts as active.
    return ownerComponent ? ownerComponent->IsRunning() : !ownerObject || ownerObject->IsActive();
}

void ProgressThread::State::Update() {
    // A dead owner gets no frame callback, but the code below still disposes of the timer and
    // reports the loss.
    if (owner.Alive()) {
        elapsed += std::exchange(jump, 0.f);
        progress->current.Set(static_cast<float>(elapsed));
        Call(onFrame);
    }
    // Held here because Dispose empties the slots. Taken after onFrame, so a completion that
    // onFrame has just subscribed is the one that counts.
    const Slot completion = onComplete;
    if (disposed)
        return;
    if (!IsOwnerActive()) {
        // Taken out before Dispose clears it, and called after, so the callback finds the timer
        // already ended.
        const Slot lost = onOwnerLost;
        Dispose();
        Call(lost);
    }
    // An owner that was only switched off in the timer's last frame still hears of the completion.
    if (!owner.Alive() || !(progress->current.Value() >= progress->max.Value()))
        return;
    // Cleared before the call, so the callback can start the timer again without that being
    // undone.
    if (subscribed)
        running = false;
    Call(completion);
    // Starts again from 0, so time beyond the length is not carried over. If the timer was
    // disposed meanwhile, Start leaves it stopped.
    if (repeats)
        Restart();
}

namespace {

using State = ProgressThread::State;
using Timers = std::vector<std::shared_ptr<State>>;

void DisposeAll(Timers& timers) {
    // Goes through a copy, because destroying a callback may add timers. The list keeps its
    // entries, so this can also be called from a callback during a tick without upsetting the
    // indices.
    for (const auto& timer : Timers(timers))
        timer->Dispose();
}

/// The persistent object that ticks the timers.
class ThreadTicker final : public SingletonBehaviour<ThreadTicker> {
public:
    Timers inBattle;
    Timers general;

private:
    void OnUpdate() override {
        Tick(inBattle);
        Tick(general);
    }
    void OnDestroy() override {
        DisposeAll(inBattle);
        DisposeAll(general);
    }

    /// Timers are only appended during a pass, and those first tick in the next frame.
    static void Tick(Timers& timers) {
        const std::size_t count = timers.size();
        for (const auto& timer : timers)
            timer->ranAtFrameStart = timer->running;
        // Uses an index, as a callback that makes a timer may reallocate the list. The State stays
        // put meanwhile, since entries are erased only after the loop.
        for (std::size_t index = 0; index < count; ++index) {
            State& timer = *timers[index];
            if (!timer.scene.Alive() || (!timer.held && !timer.running))
                timer.Dispose();
            if (!timer.running)
                continue;
            // An exception from one timer's callback is logged with its source, and the rest still
            // tick.
            try {
                timer.Update();
            } catch (...) {
                engine::Log::CurrentException("Error source: " + timer.source);
            }
            // Time is added after the update, so a new timer first shows 0. With a length of 1
            // second and frames of 0.4 its updates see 0, 0.4, 0.8 and 1.2, and the fourth
            // completes it.
            if (timer.running && timer.ranAtFrameStart)
                timer.elapsed += engine::Time::Delta(timer.base);
        }
        std::erase_if(timers, [](const auto& timer) { return timer->disposed; });
    }
};

enum class Repeat { Once, Always };

std::shared_ptr<State> MakeTimer(float seconds, std::string source, Repeat repeat) {
    auto timer = std::make_shared<State>();
    timer->length.baseValue = seconds;
    timer->progress->max.Set(timer->length.Value());
    timer->source = std::move(source);
    timer->repeats = repeat == Repeat::Always;
    return timer;
}

ProgressThread General(std::shared_ptr<State> timer, engine::TimeBase clock, TimeRange range) {
    timer->base = clock;
    timer->progress->range = range;
    ThreadTicker::Instance().general.push_back(timer);
    return ProgressThread(std::move(timer));
}

ProgressThread InBattle(std::shared_ptr<State> timer) {
    timer->base = engine::TimeBase::Game;
    // Ties the timer to the present scene: once that is gone, the next tick disposes of it, even
    // if NextSceneClear was not called.
    timer->scene = engine::Scene::Owner()->GetLife();
    ThreadTicker::Instance().inBattle.push_back(timer);
    return ProgressThread(std::move(timer));
}

} // namespace

// Creates the one Claim for this State. Copies of the handle must share it, because the end of a
// Claim disposes of the timer unless it is detached.
ProgressThread::ProgressThread(std::shared_ptr<State> state) : claim(std::make_shared<Claim>(std::move(state))) {}

// Null for an empty handle and for a disposed timer, which turns the calls built on it into
// no-ops.
State* ProgressThread::Live() const {
    return claim && !claim->state->disposed ? claim->state.get() : nullptr;
}

ProgressThread::operator bool() const {
    return Live() != nullptr;
}

ProgressThread ProgressThread::Subscribe(Callback callback) const {
    if (State* timer = Live()) {
        // Set even for an empty callback, so subscribing one still makes the timer stop at its
        // end.
        timer->subscribed = true;
        timer->onComplete = State::SlotFor(std::move(callback));
    }
    return *this;
}

ProgressThread ProgressThread::SubscribePerFrame(Callback callback) const {
    if (State* timer = Live())
        timer->onFrame = State::SlotFor(std::move(callback));
    return *this;
}

ProgressThread ProgressThread::AddTo(engine::Ref<engine::Component> owner, Callback onLost) const {
    if (State* timer = Live()) {
        timer->owner = owner.GetLife();
        timer->ownerComponent = owner;
        timer->onOwnerLost = State::SlotFor(std::move(onLost));
    }
    return *this;
}

ProgressThread ProgressThread::AddTo(engine::Ref<engine::Object> owner) const {
    if (State* timer = Live()) {
        timer->owner = owner.GetLife();
        // IsOwnerActive asks the component first, so an earlier one has to be cleared. An onLost
        // callback given with it stays.
        timer->ownerComponent = {};
        timer->ownerObject = owner;
    }
    return *this;
}

ProgressThread ProgressThread::SetSource(std::string source) const {
    if (State* timer = Live())
        timer->source = std::move(source);
    return *this;
}

ProgressThread ProgressThread::SetDirtyChangeCoolDown(float seconds, bool isTrigger) const {
    // Replaces a jump still waiting, and cancels it when `isTrigger` is false. With 3 seconds, a
    // timer at 2 shows 5 at its next update.
    if (State* timer = Live())
        timer->jump = isTrigger ? seconds : 0;
    return *this;
}

void ProgressThread::Start() const& {
    if (State* timer = Live())
        timer->Start();
}

ProgressThread ProgressThread::Start() && {
    // In here the object is an lvalue, so this calls the const& overload and does not recurse.
    // Handing the handle back lets a chain of calls end in Start.
    Start();
    return std::move(*this);
}

void ProgressThread::Restart() const {
    if (State* timer = Live())
        timer->Restart();
}

void ProgressThread::Stop() const {
    // Keeps the elapsed time, so Start goes on from there.
    if (State* timer = Live())
        timer->running = false;
}

void ProgressThread::Reset() const {
    if (State* timer = Live()) {
        timer->running = false;
        // The published current value follows only at the next update.
        timer->elapsed = 0;
    }
}

void ProgressThread::Dispose() const {
    if (State* timer = Live())
        timer->Dispose();
}

void ProgressThread::Detach() const {
    if (State* timer = Live())
        timer->detached = true;
}

void ProgressThread::SetMaxCooldown(float seconds) const {
    if (State* timer = Live()) {
        // Starts the count anew, even on a stopped timer. Only the published maximum changes and
        // not `length`, so a later AddStatModifier sets the maximum from `length` again.
        timer->elapsed = 0;
        timer->running = true;
        timer->progress->max.Set(seconds);
    }
}

void ProgressThread::AddStatModifier(TimerStat::ModifierPtr modifier) const {
    // Timers on another clock than the game's ignore modifiers.
    if (State* timer = Live(); timer && modifier && timer->base == engine::TimeBase::Game) {
        timer->length.AddModifier(std::move(modifier));
        timer->progress->max.Set(timer->length.Value());
    }
}

bool ProgressThread::IsRunning() const {
    // Needs no check for disposal, as Dispose clears `running`.
    return claim && claim->state->running;
}

float ProgressThread::CooldownMax() const {
    return claim ? claim->state->progress->max.Value() : 0;
}

float ProgressThread::CooldownCurrent() const {
    return claim ? claim->state->progress->current.Value() : 0;
}

std::shared_ptr<Progress> ProgressThread::Adapter() const {
    return claim ? claim->state->progress : nullptr;
}

ProgressThread ThreadService::Timer(float seconds, engine::TimeBase clock, std::string source, TimeRange range) {
    return General(MakeTimer(seconds, std::move(source), Repeat::Once), clock, range);
}

ProgressThread ThreadService::Interval(float seconds, engine::TimeBase clock, std::string source, TimeRange range) {
    return General(MakeTimer(seconds, std::move(source), Repeat::Always), clock, range);
}

ProgressThread ThreadService::TimerInBattle(float seconds, std::string source) {
    return InBattle(MakeTimer(seconds, std::move(source), Repeat::Once));
}

ProgressThread ThreadService::IntervalInBattle(float seconds, std::string source) {
    return InBattle(MakeTimer(seconds, std::move(source), Repeat::Always));
}

void U::NextSceneClear() {
    // Without a ticker there are no timers to dispose of, so none is created for this.
    if (const auto ticker = ThreadTicker::Existing())
        DisposeAll(ticker->inBattle);
}

void U::OnDestroy() {
    NextSceneClear();
    if (const auto ticker = ThreadTicker::Existing())
        DisposeAll(ticker->general);
}

} // namespace duskhold
