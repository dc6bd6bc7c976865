/// A character on the screen: a cut-out rig in the pose of an animator's state, worked out only when it is drawn.
#pragma once

#include "engine/anim/animator.h"
#include "engine/draw/drawable.h"

namespace engine {

struct Rig;

class RigView final : public Drawable {
public:
    /// `path` is a document such as "Graphics/Rigs/unit_11001"; a missing one is a fault. Without an animator it idles.
    explicit RigView(std::string_view path, Ref<Animator> animator = {});

    /// Keeps what is attached. An empty path shows nothing.
    void SetRig(std::string_view path);
    /// Puts a rig on a socket of this rig or of one attached to it, in place of what was there; an empty path only
    /// removes. It moves with its carrier, except while `own` is in any state but its first: so a rider can strike
    /// while his mount runs.
    void Attach(Name socket, std::string_view path, Ref<Animator> own = {});
    /// Turns or mirrors what is attached there, in the socket's frame, until something else is attached.
    void PlaceAttached(Name socket, const Affine& place);
    /// For a view without an animator: the motion that it repeats, on real time.
    void Loop(Name motion, float seconds);
    /// Turns it white for a moment.
    void Flash(float seconds = 0.14f);

    /// In world units, without what is attached.
    float Height() const;
    /// Of the rig shown, and of what is attached at a socket; empty for none.
    std::string_view RigPath(Name socket = {}) const;

    /// Works out the frame of every bone from the motions, even of one that none moves, rather than taking its rest as
    /// the rig was read: the slower way that the other is checked against.
    static void PlaceStillBones(bool place);

    float grey = 0;

private:
    struct Part {
        Name socket;
        Rig* rig = nullptr;
        Ref<Animator> animator;
        Affine place;
    };
    struct Pose;

    void OnEnable() override;
    void Paint(const Canvas& canvas) override;
    float Reach() const override;
    Rect Bounds() const override;
    void Prefetch(int step) const override;
    void PaintRig(const Painter& painter, const Rig& rig, const Pose& pose, const Brush& brush, int depth) const;
    static Pose PoseOf(const Animator& animator);

    Part body;
    std::vector<Part> attached;
    Name loopMotion = "idle";
    float loopSeconds = 1.4f;
    double loopStart = 0;
    double flashEnd = 0;
    float flashSeconds = 0;
};

} // namespace engine
