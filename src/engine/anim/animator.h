/// The animator: named states whose clips run on a clock of their own choosing and fire events. Blows land on those
/// events, so it is part of the rules and runs without drawing; a `RigView` shows it.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/base/roster.h"
#include "engine/scene/component.h"

namespace engine {

struct ClipEvent {
    Name name;
    /// Seconds into the clip, from 0 to its length.
    float time = 0;
};
BOOST_DESCRIBE_STRUCT(ClipEvent, (), (name, time))

/// In JSON: {"state": "Attack", "motion": "attack", "length": 0.8, "events": [{"name": "DoAttack", "time": 0.4}]}
struct Clip {
    Name state;
    /// The rig's motion that shows it.
    Name motion;
    /// Seconds, at speed 1.
    float length = 1;
    /// A clip that does not loop goes on to the state `next`, or without one stays at its end.
    bool loop = true;
    Name next;
    std::vector<ClipEvent> events;
    /// The motion is timed so that it strikes at this event, if the clip has it.
    Name strike = "DoAttack";
    /// Whether the parameter "speed" sets its pace.
    bool followsSpeed = true;
    /// A clip on a layer above 0 is never played by name: it loops beside the state while its layer has weight.
    int layer = 0;
    /// While the parameter `variantParameter` is above a half, `variantMotion` is shown instead.
    Name variantParameter;
    Name variantMotion;
};
BOOST_DESCRIBE_STRUCT(Clip, (),
                      (state, motion, length, loop, next, events, strike, followsSpeed, layer, variantParameter,
                       variantMotion))

/// It begins in its first clip's state. Disabling it forgets the state, the parameters and the weights.
class Animator final : public Component {
public:
    /// Throws a `DataError` for a clip without length, an event outside its clip or an unknown next state.
    explicit Animator(std::vector<Clip> clips, TimeBase base);

    /// Playing the current state does not restart it. A state that it lacks changes nothing.
    void Play(Name state);
    void Restart(Name state);
    Name State() const;
    /// Null when there is no such state.
    const Clip* FindClip(Name state) const;
    const std::vector<Clip>& Clips() const { return clips; }

    /// "speed" starts at 1, any other parameter at 0.
    void SetFloat(Name parameter, float value);
    float GetFloat(Name parameter) const;
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    /// Hears each event once a loop, in the order of their times, however far a frame jumps. When it changes the state
    /// or disables the animator, the rest of the old clip stays unheard.
    std::function<void(Name event)> onEvent;

    /// For the frame loop.
    static void StepAll();

private:
    friend class Roster<Animator>;
    friend class RigView;

    struct Track {
        const Clip* clip = nullptr;
        float time = 0;
        float weight = 0;
        std::uint32_t nextEvent = 0;
        /// Counts its restarts, so that a step notices one made by a listener.
        unsigned run = 0;
        /// What a step reads of its clip, kept beside the time so that a step with nothing due touches the track
        /// alone. Learnt from the clip by the first step after the track was set, forgotten by a step that reaches
        /// an event or the clip's end.
        bool learnt = false;
        bool followsSpeed = true;
        float longestStep = 0;
        /// The time, slack included, from which the next event or the clip's end is due.
        float dueAt = 0;
        /// What a view shows of the clip, fixed with it when the track is set: the motion, whether a parameter may
        /// show another, the time of the strike (below 0 for none) and the length.
        bool variant = false;
        float strikeAt = -1;
        float length = 1;
        Name motion;
    };

    /// A track at the start of `clip`.
    static Track Start(const Clip& clip, unsigned run);
    void OnEnable() override;
    void OnDisable() override;
    void Begin(const Clip& clip);
    void Advance(Track& track);
    static void Learn(Track& track);

    /// What is read of a crowd's animators in every frame lies together: the clock and the speed, the state's track
    /// and the one before it as it was left, with when it changed, for a view to blend from, and the layers; then the
    /// clips, where an attached rig sees whether its own animator has left the first.
    double changedAt = 0;
    TimeBase base;
    float speed = 1;
    Track main;
    Track previous;
    /// One for each clip on a higher layer.
    std::vector<Track> layers;
    std::vector<Clip> clips;
    /// The state's name, which an order to play the state that it is in compares with.
    Name state;
    std::vector<std::pair<Name, float>> parameters;
    int rosterSlot = -1;
};

} // namespace engine
