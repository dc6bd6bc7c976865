/*
 * Tweens live in one process-wide list, and every function that makes one appends a state there
 * and hands back a handle to it. Once a frame, `Step` moves each living state on by the delta of
 * its clock; `Seek` turns that absolute time into a round and an eased progress, which goes to
 * `apply` or, in a sequence, through `SeekSteps` to the steps. `Sequence` moves its steps out of
 * the list, so that only their parent drives them. Ended states and emptied slots are swept after
 * the loop, which lets callbacks make or kill tweens while it runs.
 */
#include "engine/anim/tween.h"

#include "engine/base/log.h"

namespace engine {

struct Tween::State final : Tracked {
    using Tracked::EndLife;

    /// With its delay and its loops.
    double Length() const {
        // The delay counts once, not for each loop: a delay of 0.5 with 3 loops of 2 seconds gives
        // 6.5.
        return loops < 0 ? std::numeric_limits<double>::infinity() : delay + 1.0 * seconds * loops;
    }
    bool Alive() const { return GetLife().Alive() && owner.Alive(); }
    void Seek(double time);
    void SeekSteps(double time);

    Life owner;
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    TimeBase base{};
    /// Takes the eased progress.
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    /// A sequence has these in place of `apply`.
    std::vector<std::unique_ptr<State>> steps;

    // Counts the delay too, and for a step it runs from that step's own start.
    double elapsed = 0;
    // Once set, a seek to before the delay is applied as progress 0 instead of being ignored,
    // which is what lets a looping sequence wind a step back.
    bool begun = false;
    bool isStep = false;
    /// Of a step: whether its sequence has come to it in this round.
    bool reached = false;
    double lastRound = 0;
};

// Takes an absolute time, forwards or backwards. With a delay of 1 and two yoyo loops of 2
// seconds, time 4.5 gives 1.75 rounds: round 1, 0.75 along, and on the way back, so 0.25 is what
// gets eased.
void Tween::State::Seek(double time) {
    const bool ends = time >= Length() - 1e-6;
    elapsed = ends ? Length() : time;
    if (elapsed < delay && !begun)
        return;
    begun = true;
    // At the end, `rounds` is the loop count and `round` one less, so `along` is exactly 1. The
    // plain division would land on the start of a round that does not exist, and would divide by
    // zero for a tween of no length.
    const double rounds = ends || seconds <= 0 ? std::max(loops, 1) : std::max(0.0, elapsed - delay) / seconds;
    const double round = ends || seconds <= 0 ? rounds - 1 : std::floor(rounds);
    const bool back = loopKind == LoopKind::Yoyo && std::fmod(round, 2) == 1;
    const auto along = static_cast<float>(rounds - round);
    const float progress = Eased(ease, back ? 1 - along : along);
    constexpr double theEnd = std::numeric_limits<double>::max();
    if (std::exchange(lastRound, round) < round && !steps.empty()) {
        // A frame seldom falls on the very end of a round, whose last steps must not be lost.
        if (back || loopKind == LoopKind::Restart)
            SeekSteps(theEnd);
        if (!back)
            SeekSteps(-1);
    }
    // A sequence at full progress asks for the largest time rather than `seconds`, a rounded float
    // sum that could leave the last step just short.
    if (apply)
        apply(progress);
    else
        SeekSteps(progress == 1 ? theEnd : progress * seconds);
    // `apply` or a step may have killed the tween or its owner, hence the second look at `Alive`.
    // A step keeps its life, since a looping sequence plays it again; anything else ends before
    // its callback, which therefore finds it no longer running.
    if (ends && Alive()) {
        if (!isStep)
            EndLife();
        if (onComplete)
            onComplete();
    }
}

void Tween::State::SeekSteps(double time) {
    std::vector<double> starts{0};
    for (const auto& step : steps)
        starts.push_back(starts.back() + step->Length());
    // A loop first winds back the steps that lie ahead again, last first, so that the earlier have the last word.
    for (std::size_t i = steps.size(); i-- > 0;)
        if (time < starts[i] && std::exchange(steps[i]->reached, false) && steps[i]->elapsed > 0 && steps[i]->Alive())
            steps[i]->Seek(0);
    // Every step already begun is brought up to date in order, so a long frame skips none: with
    // lengths 1 and 2, time 2.5 seeks the first to 1 and the second to 1.5. A callback may end the
    // sequence midway, so life is checked each time.
    for (std::size_t i = 0; i < steps.size() && time >= starts[i] && Alive(); ++i) {
        State& step = *steps[i];
        const double due = std::min(time - starts[i], step.Length());
        // `reached` lets a step of zero length run once, though its due time equals its elapsed
        // time. The comparison keeps a finished step from completing again every frame.
        if (step.Alive() && (!std::exchange(step.reached, true) || due != step.elapsed))
            step.Seek(due);
    }
}

struct TweenList {
    /// One that has ended, or has joined a sequence and left a null, stays until the next step is over.
    static std::vector<std::unique_ptr<Tween::State>>& All() {
        // The vector is never destroyed, so it stays usable while other statics are torn down;
        // `Clear` only empties it.
        static auto& all = *new std::vector<std::unique_ptr<Tween::State>>;
        return all;
    }

    static Tween::State& Add(Life owner, TimeSpan time) {
        Tween::State& state = *All().emplace_back(std::make_unique<Tween::State>());
        state.owner = owner;
        state.seconds = time.seconds > 0 ? time.seconds : 0;
        state.base = time.base;
        return state;
    }

    // Leaves the emptied slot in place, so indices stay valid if this happens during `Step`. A
    // tween already taken by another sequence is not found and gives null.
    static std::unique_ptr<Tween::State> Take(Tween tween) {
        const auto found = std::ranges::find(All(), tween.state.Get(), &std::unique_ptr<Tween::State>::get);
        return found != All().end() ? std::move(*found) : nullptr;
    }
};

namespace {

/// From whatever `get` answers at the first step.
template <class Value, class Get, class Set>
Tween Glide(Life owner, Value to, TimeSpan time, Get get, Set set) {
    Tween::State& state = TweenList::Add(owner, time);
    // `from` is read once and kept in the closure, so later rounds and rewinds start from the same
    // value. Progress 1 sets `to` itself, free of rounding.
    state.apply = [=, from = std::optional<Value>()](float progress) mutable {
        if (!from)
            from = get();
        if constexpr (std::is_same_v<Value, Color>)
            set(progress == 1 ? to : Lerp(*from, to, progress));
        else
            set(progress == 1 ? to : *from + (to - *from) * progress);
    };
    return Tween(state);
}

template <class Value>
Tween GlideField(const Tracked* owner, Value* field, Value to, TimeSpan time) {
    // The field is held by bare address, so it must live as long as the owner whose life guards
    // it.
    return Glide(owner->GetLife(), to, time, [=] { return *field; }, [=](Value value) { *field = value; });
}

template <class Value>
Tween GlideObject(Ref<Object> object, Value to, TimeSpan time, Value (Object::*get)() const,
                  void (Object::*set)(Value)) {
    return Glide(
        object.GetLife(), to, time, [=] { return (*object.*get)(); }, [=](Value value) { (*object.*set)(value); });
}

// Four arcs of one parabola that meet at 1: at t = 4/11 the first gives 7.5625 * 16/121 = 1, and
// the second 0.25 + 0.75.
float Bounce(float t) {
    const auto hop = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    return t < 4 / 11.f    ? hop(0, 0)
           : t < 8 / 11.f  ? hop(6 / 11.f, 0.75f)
           : t < 10 / 11.f ? hop(9 / 11.f, 0.9375f)
                           : hop(10.5f / 11, 0.984375f);
}

} // namespace

float Eased(Ease ease, float t) {
    if (!(t > 0 && t < 1))
        return Clamp01(t);
    // Runs the ease backwards from the far corner: `OutQuad` at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const auto out = [t](Ease in) { return 1 - Eased(in, 1 - t); };
    // Squeezes the ease into each half, the second one turned round: `InOutQuad` gives 0.125 at
    // 0.25 and 0.875 at 0.75.
    const auto inOut = [t](Ease in) { return t < 0.5f ? Eased(in, 2 * t) / 2 : 1 - Eased(in, 2 - 2 * t) / 2; };
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return out(Ease::InQuad);
    case Ease::InOutQuad: return inOut(Ease::InQuad);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return out(Ease::InCubic);
    case Ease::InOutCubic: return inOut(Ease::InCubic);
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return out(Ease::InSine);
    case Ease::InOutSine: return inOut(Ease::InSine);
    case Ease::InBack: return t * t * (2.70158f * t - 1.70158f);
    case Ease::OutBack: return out(Ease::InBack);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
    case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

Tween Tween::SetEase(Ease ease) const {
    if (state)
        state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state)
        state->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    if (state) {
        state->loops = count == 0 ? 1 : count;
        state->loopKind = kind;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (state)
        state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    return state && state->Alive();
}

// The state stays in the list until `Step` sweeps it, so a tween can be killed from its own
// callback.
void Tween::Kill() const {
    if (state)
        state->EndLife();
}

void Tween::Complete() const {
    if (!IsRunning())
        return;
    // An endless tween has no finite end to seek, so it is cut to one round and lands where its
    // first round ends.
    state->loops = std::max(state->loops, 1);
    state->Seek(state->Length());
}

Wait Tween::Finished() const {
    return WaitUntil([tween = *this] { return !tween.IsRunning(); });
}

namespace Tweens {

Tween Value(const Tracked* owner, float from, float to, TimeSpan time, std::function<void(float)> apply) {
    return Glide(owner->GetLife(), to, time, [=] { return from; }, std::move(apply));
}

Tween To(const Tracked* owner, float& field, float to, TimeSpan time) {
    return GlideField(owner, &field, to, time);
}

Tween To(const Tracked* owner, Vec2& field, Vec2 to, TimeSpan time) {
    return GlideField(owner, &field, to, time);
}

Tween To(const Tracked* owner, Color& field, Color to, TimeSpan time) {
    return GlideField(owner, &field, to, time);
}

Tween Move(Ref<Object> object, Vec2 to, TimeSpan time) {
    return GlideObject(object, to, time, &Object::Position, &Object::SetPosition);
}

Tween MoveLocal(Ref<Object> object, Vec2 to, TimeSpan time) {
    return GlideObject(object, to, time, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween Scale(Ref<Object> object, Vec2 to, TimeSpan time) {
    return GlideObject<Vec2>(object, to, time, &Object::LocalScale, &Object::SetLocalScale);
}

Tween Scale(Ref<Object> object, float to, TimeSpan time) {
    return Scale(object, {to, to}, time);
}

Tween Rotate(Ref<Object> object, float toDegrees, TimeSpan time) {
    return GlideObject(object, toDegrees, time, &Object::LocalRotation, &Object::SetLocalRotation);
}

// With neither `apply` nor steps, only its time and its `OnComplete` have any effect.
Tween Pause(const Tracked* owner, TimeSpan time) {
    return Tween(TweenList::Add(owner->GetLife(), time));
}

Tween Sequence(const Tracked* owner, std::initializer_list<Tween> steps) {
    // An empty one ends at its first step on either clock.
    Tween::State& sequence = TweenList::Add(owner->GetLife(), RealSeconds(0));
    // Steps are placed by progress times length, so any other ease would bend the time that they
    // see.
    sequence.ease = Ease::Linear;
    for (const Tween& each : steps) {
        if (auto step = TweenList::Take(each)) {
            if (sequence.steps.empty())
                sequence.base = step->base;
            else if (step->base != sequence.base)
                Log::Fault("A sequence of tweens has steps on two clocks; all follow the first step's");
            step->isStep = true;
            // An endless step would make the total infinite and keep later steps from ever being
            // reached.
            step->loops = std::max(step->loops, 1);
            // The length is summed here, so a step's delay and loops must be set before it is
            // handed over. A step of 0.5 delayed by 0.25, then one of 1 played twice, make 2.75.
            sequence.seconds += static_cast<float>(step->Length());
            sequence.steps.push_back(std::move(step));
        }
    }
    return Tween(sequence);
}

// Looks at the list alone: a step inside a sequence goes with the sequence, under that one's
// owner.
void KillAll(const Tracked* owner) {
    for (const auto& state : TweenList::All())
        if (state && state->owner == owner->GetLife() && state->Alive())
            state->EndLife();
}

void Step() {
    auto& all = TweenList::All();
    // The count is taken first and access is by index, because callbacks may append and move the
    // vector's storage. Tweens added meanwhile wait for the next call.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        Tween::State* state = all[i].get();
        if (!state || !state->Alive())
            continue;
        try {
            state->Seek(state->elapsed + Time::Delta(state->base));
        } catch (...) {
            // A throwing callback costs only its own tween; the rest still get their step.
            Log::CurrentException("a tween");
            Tween(*state).Kill();
        }
    }
    std::erase_if(all, [](const auto& state) { return !state || !state->Alive(); });
}

// Frees the states without completing them. It must not be called from a tween's callback, whose
// state would be destroyed while `Seek` is still using it.
void Clear() {
    TweenList::All().clear();
}

} // namespace Tweens
} // namespace engine
