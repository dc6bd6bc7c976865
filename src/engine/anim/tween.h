/// Tweens: values that glide to a goal.
///
///     co_await Tweens::Scale(button, 1.15f, RealSeconds(0.08f)).SetEase(Ease::OutBack).Finished();
///
/// Its length names its clock, game or real time, and so does a pause; a sequence plays on the clock of its steps.
/// A tween takes its first step later in the same frame, and starts from the value that it finds then (after its
/// delay). It ends silently with its owner, and goes on while the owner is only hidden.
#pragma once

#include <initializer_list>

#include "engine/scene/component.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// 0 at 0 and 1 at 1; some eases overshoot in between.
float Eased(Ease ease, float t);

enum class LoopKind { Restart, Yoyo };

/// A handle. Dropping it stops nothing, and every call is safe after the tween has ended.
class Tween {
public:
    struct State;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Ref<State> state) : state(state) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    /// On the tween's own clock.
    Tween SetDelay(float seconds) const;
    /// How often it plays in all; a yoyo's way back counts as one.
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Not called when the tween is killed or loses its owner.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsRunning() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end.
    void Complete() const;
    /// Waits for its end, however that comes.
    [[nodiscard]] Wait Finished() const;

private:
    friend struct TweenList;
    Ref<State> state;
};

namespace Tweens {

/// Any number: a size, an opacity, a volume. The callback may capture its owner freely.
Tween Value(const Tracked* owner, float from, float to, TimeSpan time, std::function<void(float)> apply);
/// A field of the owner, such as a drawable's colour or the camera's night.
Tween To(const Tracked* owner, float& field, float to, TimeSpan time);
Tween To(const Tracked* owner, Vec2& field, Vec2 to, TimeSpan time);
Tween To(const Tracked* owner, Color& field, Color to, TimeSpan time);

/// The object owns these.
Tween Move(Ref<Object> object, Vec2 to, TimeSpan time);
Tween MoveLocal(Ref<Object> object, Vec2 to, TimeSpan time);
Tween Scale(Ref<Object> object, Vec2 to, TimeSpan time);
Tween Scale(Ref<Object> object, float to, TimeSpan time);
Tween Rotate(Ref<Object> object, float toDegrees, TimeSpan time);

/// Does nothing for a while: a gap in a sequence, or with `OnComplete` a delayed call.
Tween Pause(const Tracked* owner, TimeSpan time);
/// Takes over tweens just made and plays them one after another, on their clock, which they share: steps on two clocks
/// are a fault, and all follow the first one's.
Tween Sequence(const Tracked* owner, std::initializer_list<Tween> steps);

void KillAll(const Tracked* owner);
/// For the frame loop.
void Step();
/// For the end of the application.
void Clear();

} // namespace Tweens
} // namespace engine
