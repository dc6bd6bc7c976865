#include "engine/anim/rig_view.h"

#include "engine/anim/rig.h"
#include "engine/draw/screen.h"

namespace engine {
namespace {

constexpr float blendSeconds = 0.1f;
/// Under the full darkness a green goblin sinks into the grass.
constexpr float nightShare = 0.55f;
/// A weapon in the hand of a rider on a mount, and one to spare.
constexpr int deepestAttachment = 3;

/// The motion's t: its first half leads up to the clip's strike, and its second half follows.
float PhaseOf(const Clip& clip, float time) {
    const auto strike = std::ranges::find(clip.events, clip.strike, &ClipEvent::name);
    if (strike == clip.events.end())
        return time / clip.length;
    if (time < strike->time)
        return 0.5f * time / strike->time;
    return 0.5f + 0.5f * Fraction(time - strike->time, clip.length - strike->time);
}

BonePose Blend(const BonePose& from, const BonePose& to, float weight) {
    // A spin that ends a whole turn on must not unwind.
    const float turn = from.turn + std::remainder(to.turn - from.turn, 360.f) * weight;
    return {Lerp(from.shift, to.shift, weight), turn, Lerp(from.scale, to.scale, weight),
            Lerp(from.alpha, to.alpha, weight)};
}

} // namespace

/// Motions laid over each other in order.
struct RigView::Pose {
    struct Layer {
        Name motion;
        float phase = 0;
        float weight = 1;
        /// Whether it leaves alone the bones for which it has no track.
        bool partial = false;
    };

    void Add(const Layer& layer) {
        if (count < layers.size())
            layers[count++] = layer;
    }

    std::array<Layer, 5> layers;
    std::size_t count = 0;
};

RigView::RigView(std::string_view path, Ref<Animator> animator)
    : Drawable(DrawLayer::Standing), body{{}, Rig::Find(path), animator} {}

std::string_view RigView::RigPath(Name socket) const {
    if (socket.Empty())
        return body.rig ? std::string_view(body.rig->path) : std::string_view();
    for (const Part& part : attached)
        if (part.socket == socket && part.rig)
            return part.rig->path;
    return {};
}

void RigView::SetRig(std::string_view path) {
    body.rig = Rig::Find(path);
}

void RigView::Attach(Name socket, std::string_view path, Ref<Animator> own) {
    std::erase_if(attached, [&](const Part& part) { return part.socket == socket; });
    if (Rig* rig = Rig::Find(path))
        attached.push_back({socket, rig, own});
}

void RigView::PlaceAttached(Name socket, const Affine& place) {
    for (Part& part : attached)
        if (part.socket == socket)
            part.place = place;
}

void RigView::Loop(Name motion, float seconds) {
    loopMotion = motion;
    loopSeconds = seconds;
    loopStart = Time::Now(TimeBase::Real);
}

void RigView::Flash(float seconds) {
    flashSeconds = seconds;
    flashEnd = Time::Now(TimeBase::Real) + seconds;
}

float RigView::Height() const {
    return body.rig ? body.rig->Loaded().height / PixelsPerUnit : 0;
}

void RigView::OnEnable() {
    Drawable::OnEnable();
    flashSeconds = 0;
}

float RigView::Reach() const {
    return 1.5f * Height() * PixelsPerUnit + 80;
}

Rect RigView::Bounds() const {
    // A character is about as wide as he is tall, with his feet on the object.
    const float height = Height() * PixelsPerUnit;
    return {-height / 2, -height, height, height};
}

void RigView::Prefetch(int step) const {
    // Each character has an animator of its own, which holds its own copy of the clips, and the pose reads both.
    const auto ask = [](const void* at, int lines) {
        for (int line = 0; line < lines; ++line)
            __builtin_prefetch(static_cast<const char*>(at) + 64 * line);
    };
    const Animator* animator = body.animator.Get();
    if (!animator)
        return;
    if (step == 0)
        return ask(animator, 4);
    for (const Animator::Track* track : {&animator->main, &animator->previous})
        if (track->clip) {
            ask(track->clip, 2);
            ask(track->clip->events.data(), 1);
        }
    ask(animator->layers.data(), 1);
}

RigView::Pose RigView::PoseOf(const Animator& animator) {
    Pose pose;
    const auto add = [&](const Animator::Track& track, float weight, bool partial) {
        const Clip& clip = *track.clip;
        const bool variant = !clip.variantMotion.Empty() && animator.GetFloat(clip.variantParameter) > 0.5f;
        pose.Add({variant ? clip.variantMotion : clip.motion, PhaseOf(clip, track.time), weight, partial});
    };
    const auto blend = static_cast<float>(Time::Now(animator.base) - animator.changedAt) / blendSeconds;
    const bool blending = animator.previous.clip && blend < 1;
    if (blending)
        add(animator.previous, 1, false);
    add(animator.main, blending ? blend : 1, false);
    for (const Animator::Track& track : animator.layers)
        if (track.weight > 0)
            add(track, track.weight, true);
    return pose;
}

void RigView::Paint(const Canvas& canvas) {
    if (!body.rig)
        return;
    const double now = Time::Now(TimeBase::Real);
    Pose pose;
    if (body.animator)
        pose = PoseOf(*body.animator);
    else
        pose.Add({loopMotion, std::fmod(Fraction(static_cast<float>(now - loopStart), loopSeconds), 1.f)});
    const float flash = 0.85f * Clamp01(1.6f * Fraction(static_cast<float>(flashEnd - now), flashSeconds));
    PaintRig(canvas.local, body.rig->Loaded(), pose, {.grey = grey, .flash = flash, .night = nightShare}, 0);
}

void RigView::PaintRig(const Painter& painter, const Rig& rig, const Pose& pose, const Brush& brush, int depth) const {
    struct Placed {
        BonePose pose;
        Affine frame;
    };
    // One set of bones for each depth, kept so that no rig pays for setting up the largest.
    static Placed scratch[deepestAttachment + 1][Rig::MostBones];
    Placed* const placed = scratch[depth];
    const std::size_t count = rig.bones.size();

    for (std::size_t i = 0; i < count; ++i)
        placed[i].pose = {};
    for (const Pose::Layer& layer : std::span(pose.layers).first(pose.count)) {
        const Rig::Motion* motion = rig.FindMotion(layer.motion);
        for (std::size_t i = 0; i < count; ++i) {
            const BoneTrack* track = motion ? motion->tracks[i] : nullptr;
            if (!track && layer.partial)
                continue;
            const BonePose next = track ? track->At(layer.phase) : BonePose{};
            placed[i].pose = layer.weight < 1 ? Blend(placed[i].pose, next, layer.weight) : next;
        }
    }

    for (const int i : rig.parentsFirst) {
        const Rig::Bone& bone = rig.bones[i];
        auto& [moved, frame] = placed[i];
        frame = Affine::From(bone.position + moved.shift, bone.rotation + moved.turn, moved.scale);
        if (bone.parent >= 0) {
            frame = placed[bone.parent].frame * frame;
            moved.alpha *= placed[bone.parent].pose.alpha;
        }
    }

    for (std::size_t i = 1; i < count; ++i) {
        const Rig::Bone& bone = rig.bones[i];
        Brush own = brush;
        own.color.a *= placed[i].pose.alpha;
        // The shadow is the bone that has no parent, and it does not flash.
        if (bone.parent < 0)
            own.flash = 0;
        const Painter atBone = painter.Within(placed[i].frame);
        atBone.Draw(bone.picture, {}, own);
        for (const Part& part : attached) {
            if (part.socket != bone.name || depth == deepestAttachment)
                continue;
            const Animator* animator = part.animator.Get();
            const bool acts = animator && animator->main.clip != &animator->clips.front();
            PaintRig(atBone.Within(part.place), part.rig->Loaded(), acts ? PoseOf(*animator) : pose, own, depth + 1);
        }
    }
}

} // namespace engine
