/*
 * Moves each track's clock forward, fires the events that it passes and, at the clip's end, wraps
 * round, stops or goes on to another state. One track plays the state, and each clip on a layer
 * above 0 has a track beside it. Setting a track anew raises its run number, by which a step under
 * way sees that a listener has replaced it. The tracks point into the list of clips, so that list
 * must stay as it is once the constructor has started them.
 */
#include "engine/anim/animator.h"

#include "engine/base/log.h"
#include "engine/data/json.h"

namespace engine {
namespace {

/// So that an event due after a whole number of frames is not put off by the rounding of their sum.
constexpr float slack = 1e-5f;
/// An absurd speed must not hang the frame.
constexpr float mostLoopsInFrame = 64;

} // namespace

Animator::Animator(std::vector<Clip> allClips, TimeBase base) : base(base), clips(std::move(allClips)) {
    if (clips.empty())
        throw DataError("An animator needs a clip");
    for (Clip& clip : clips) {
        const auto require = [&](bool holds, std::string_view problem) {
            if (!holds)
                throw DataError(fmt::format("The clip \"{}\" {}", clip.state.Text(), problem));
        };
        // `Advance` takes the length off again and again to wrap a loop, which would never end at
        // a length of 0.
        require(clip.length > 0, "has no length");
        require(clip.next.Empty() || FindClip(clip.next), "leads to an unknown state");
        for (const ClipEvent& event : clip.events)
            require(event.time >= 0 && event.time <= clip.length, "has an event outside it");
        // `Advance` stops at the first event that is not yet due, so they must lie in order.
        // Events at the same time keep the order they were given in.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    }
    // Once the clips are in order, since a track learns the strike's time from them.
    main = Start(clips.front(), 0);
    state = clips.front().state;
    for (const Clip& clip : clips)
        if (clip.layer > 0)
            layers.push_back(Start(clip, 0));
}

Animator::Track Animator::Start(const Clip& clip, unsigned run) {
    const auto strike = std::ranges::find(clip.events, clip.strike, &ClipEvent::name);
    return {.clip = &clip,
            .run = run,
            .variant = !clip.variantMotion.Empty(),
            .strikeAt = strike != clip.events.end() ? strike->time : -1,
            .length = clip.length,
            .motion = clip.motion};
}

const Clip* Animator::FindClip(Name state) const {
    for (const Clip& clip : clips)
        if (clip.state == state && clip.layer == 0)
            return &clip;
    return nullptr;
}

Name Animator::State() const {
    return state;
}

void Animator::Play(Name state) {
    if (state != State())
        Restart(state);
}

void Animator::Restart(Name state) {
    if (const Clip* clip = FindClip(state))
        Begin(*clip);
}

// Takes a new run number even for the same clip. The old track stays frozen where it was, for the
// view to blend from.
void Animator::Begin(const Clip& clip) {
    previous = main;
    changedAt = Time::Now(base);
    main = Start(clip, previous.run + 1);
    state = clip.state;
}

void Animator::SetFloat(Name parameter, float value) {
    if (parameter == "speed") {
        speed = value;
        return;
    }
    const auto known = std::ranges::find(parameters, parameter, &std::pair<Name, float>::first);
    if (known != parameters.end())
        known->second = value;
    else
        parameters.emplace_back(parameter, value);
}

float Animator::GetFloat(Name parameter) const {
    const auto known = std::ranges::find(parameters, parameter, &std::pair<Name, float>::first);
    return parameter == "speed" ? speed : known != parameters.end() ? known->second : 0;
}

// Sets all clips on that layer. A weight of 0 or less rewinds them, so that they begin afresh when
// the layer next gains weight.
void Animator::SetLayerWeight(int layer, float weight) {
    for (Track& track : layers) {
        if (track.clip->layer != layer)
            continue;
        if (weight > 0)
            track.weight = Clamp01(weight);
        else
            track = Start(*track.clip, track.run + 1);
    }
}

float Animator::LayerWeight(int layer) const {
    for (const Track& track : layers)
        if (track.clip->layer == layer)
            return track.weight;
    return layer == 0 ? 1 : 0;
}

void Animator::OnEnable() {
    Roster<Animator>::Get().Join(*this);
}

void Animator::OnDisable() {
    Roster<Animator>::Get().Leave(*this);
    // Not by `Restart`, which would keep the old track to blend from. The higher run number also
    // ends a step whose listener disabled the animator.
    main = Start(clips.front(), main.run + 1);
    state = clips.front().state;
    for (Track& track : layers)
        track = Start(*track.clip, track.run + 1);
    previous = {};
    speed = 1;
    parameters.clear();
}

void Animator::Learn(Track& track) {
    const Clip& clip = *track.clip;
    track.followsSpeed = clip.followsSpeed;
    track.longestStep = clip.length * mostLoopsInFrame;
    track.dueAt =
        track.nextEvent < clip.events.size() ? std::min(clip.events[track.nextEvent].time, clip.length) : clip.length;
    track.learnt = true;
}

// With a loop 0.8 long and an event at 0.4, a step of 0.6 from 0.7 gives 1.3. That is past the
// end, so the time wraps to 0.5, and the event at 0.4 fires for the new loop.
void Animator::Advance(Track& track) {
    if (!track.learnt)
        Learn(track);
    const float step = Time::Delta(base) * (track.followsSpeed ? speed : 1);
    // Also holds the track still when the speed is negative or not a number.
    if (!(step > 0))
        return;
    track.time += std::min(step, track.longestStep);
    // Most steps of a crowd reach neither an event nor the end, and read no clip.
    if (track.time + slack < track.dueAt)
        return;
    track.learnt = false;
    const Clip& clip = *track.clip;
    for (const unsigned run = track.run;;) {
        while (track.nextEvent < clip.events.size() && clip.events[track.nextEvent].time <= track.time + slack) {
            // Counted before the call, since the listener may put a new track in this place, whose
            // own count must stay at 0.
            const Name event = clip.events[track.nextEvent++].name;
            if (onEvent)
                Log::Guarded(event.Text(), [&] { onEvent(event); });
            if (track.run != run)
                return;
        }
        if (track.time + slack < clip.length)
            return;
        if (!clip.loop && clip.layer == 0)
            break;
        // The slack lets a loop end a hair early, which would leave a time just below 0.
        track.time = std::max(0.f, track.time - clip.length);
        track.nextEvent = 0;
    }
    // Without a next state, later steps come back here and fire nothing, as every event is already
    // counted.
    track.time = clip.length;
    if (!clip.next.Empty())
        Restart(clip.next);
}

void Animator::StepAll() {
    Roster<Animator>::Get().ForEach([](Animator& animator) {
        animator.Advance(animator.main);
        for (Track& track : animator.layers)
            if (track.weight > 0)
                animator.Advance(track);
    });
}

} // namespace engine
