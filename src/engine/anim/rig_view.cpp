#include "engine/anim/rig_view.h"

#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/anim/rig.h"
#include "engine/draw/screen.h"

namespace engine {
namespace {

constexpr float blendSeconds = 0.1f;
/// Under the full darkness a green goblin sinks into the grass.
constexpr float nightShare = 0.55f;
/// A weapon in the hand of a rider on a mount, and one to spare.
constexpr int deepestAttachment = 3;

bool placeStillBones = false;

#if defined(__SSE2__)
/// Two floats side by side, in the lower lanes.
[[gnu::always_inline]] inline __m128 Pair(const float* at) {
    return _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(at)));
}
#endif

/// The motion's t: its first half leads up to the clip's strike, and its second half follows.
/// A strike below 0 is none.
float PhaseOf(float time, float strike, float length) {
    if (strike < 0)
        return time / length;
    if (time < strike)
        return 0.5f * time / strike;
    return 0.5f + 0.5f * Fraction(time - strike, length - strike);
}

BonePose Blend(const BonePose& from, const BonePose& to, float weight) {
    // A spin that ends a whole turn on must not unwind.
    const float turn = from.turn + std::remainder(to.turn - from.turn, 360.f) * weight;
    return {Lerp(from.shift, to.shift, weight), turn, Lerp(from.scale, to.scale, weight),
            Lerp(from.alpha, to.alpha, weight)};
}

/// Where a bone lies on the rig's painter, and how opaque it is. A power of two apart, so that finding a bone's is a
/// shift.
struct alignas(32) Placed {
    Affine frame;
    float alpha = 1;
};

/// Only the bones with a picture are drawn; a bone without one, or faded out, only holds others in place. Apart, so
/// that the loop has the registers to itself.
[[gnu::noinline]] void DrawBones(Painter::Figure& figure, const Rig::Bone* bones, const Placed* placed,
                                 std::uint64_t which, float opacity) {
    for (std::uint64_t left = which; left; left &= left - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(left));
        // The shadow is the bone that has no parent, and it does not flash.
        figure.Draw(bones[i].picture, placed[i].frame, opacity * placed[i].alpha, bones[i].parent >= 0);
    }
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
    const auto ask = [](const void* from, const void* to) {
        for (auto at = std::bit_cast<std::uintptr_t>(from) & ~std::uintptr_t{63};
             at < std::bit_cast<std::uintptr_t>(to); at += 64)
            __builtin_prefetch(std::bit_cast<const void*>(at));
    };
    const Animator* animator = body.animator.Get();
    if (!animator)
        return;
    // The pose reads the animator's first lines, and of its own heap only the layers and, where a parameter may
    // show another motion, the clip and the parameters.
    if (step == 0)
        return ask(&animator->changedAt, &animator->clips + 1);
    if (!animator->layers.empty())
        ask(animator->layers.data(), animator->layers.data() + animator->layers.size());
    for (const Animator::Track* track : {&animator->main, &animator->previous})
        if (track->clip && track->variant) {
            ask(&track->clip->variantParameter, &track->clip->variantMotion + 1);
            ask(animator->parameters.data(), animator->parameters.data() + 1);
        }
}

RigView::Pose RigView::PoseOf(const Animator& animator) {
    Pose pose;
    const auto add = [&](const Animator::Track& track, float weight, bool partial) {
        const bool variant = track.variant && animator.GetFloat(track.clip->variantParameter) > 0.5f;
        pose.Add({variant ? track.clip->variantMotion : track.motion, PhaseOf(track.time, track.strikeAt, track.length),
                  weight, partial});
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

void RigView::PlaceStillBones(bool place) {
    placeStillBones = place;
}

void RigView::Paint(const Canvas& canvas) {
    if (!body.rig)
        return;
    Pose pose;
    if (body.animator)
        pose = PoseOf(*body.animator);
    else
        pose.Add({loopMotion,
                  std::fmod(Fraction(static_cast<float>(Time::Now(TimeBase::Real) - loopStart), loopSeconds), 1.f)});
    // Without a flash the sum below comes to 0 whenever it is drawn.
    const float flash =
        flashSeconds == 0
            ? 0
            : 0.85f * Clamp01(1.6f * Fraction(static_cast<float>(flashEnd - Time::Now(TimeBase::Real)), flashSeconds));
    PaintRig(canvas.local, body.rig->Loaded(), pose, {.grey = grey, .flash = flash, .night = nightShare}, 0);
}

void RigView::PaintRig(const Painter& painter, const Rig& rig, const Pose& pose, const Brush& brush, int depth) const {
    // One set of bones for each depth, kept so that no rig pays for setting up the largest.
    static Placed scratch[deepestAttachment + 1][Rig::MostBones];
    // Each bone's pose, as the values of a `BonePose`, which a motion's channels fill in.
    static float moved[Rig::MostBones * Rig::Motion::Values];
    const auto valuesOf = [](std::size_t bone) { return moved + bone * Rig::Motion::Values; };
    Placed* const placed = scratch[depth];
    const std::size_t count = rig.bones.size();

    // A bone that no layer moves keeps its rest, which the rig worked out when it was read.
    const Rig::Motion* motions[std::tuple_size_v<decltype(pose.layers)>];
    std::uint64_t moving = placeStillBones ? (std::uint64_t{1} << count) - 1 : 0;
    for (std::size_t l = 0; l < pose.count; ++l) {
        motions[l] = rig.FindMotion(pose.layers[l].motion);
        if (motions[l])
            moving |= motions[l]->moving;
    }
    const auto eachMoving = [](std::uint64_t bones, auto&& act) {
        for (std::uint64_t left = bones; left; left &= left - 1)
            act(static_cast<std::size_t>(std::countr_zero(left)));
    };
    const auto still = [](float* values) {
        constexpr float none[] = {0, 0, 0, 1, 1, 1};
        std::ranges::copy(none, values);
    };
    const auto poseOf = [](const float* values) {
        return BonePose{{values[0], values[1]}, values[2], {values[3], values[4]}, values[5]};
    };
    // Every layer starts from what lies below it, the first from bones that keep still, unless it sets them all.
    if (pose.count == 0 || pose.layers[0].partial || pose.layers[0].weight < 1)
        eachMoving(moving, [&](std::size_t i) { still(valuesOf(i)); });
    for (std::size_t l = 0; l < pose.count; ++l) {
        const Pose::Layer& layer = pose.layers[l];
        const Rig::Motion* const motion = motions[l];
        if (!(layer.weight < 1)) {
            // In place of what lies below: the bones that it moves where the others show through, or all of them.
            const std::uint64_t bones = layer.partial ? motion ? motion->moving : 0 : moving;
            eachMoving(bones, [&](std::size_t i) { still(valuesOf(i)); });
            if (motion && bones)
                motion->Sample(layer.phase, moved);
            continue;
        }
        eachMoving(moving, [&](std::size_t i) {
            const bool moves = motion && motion->Moves(i);
            if (!moves && layer.partial)
                return;
            const BonePose blended =
                Blend(poseOf(valuesOf(i)), moves ? motion->At(i, layer.phase) : BonePose{}, layer.weight);
            const float values[] = {blended.shift.x, blended.shift.y, blended.turn,
                                    blended.scale.x, blended.scale.y, blended.alpha};
            std::ranges::copy(values, valuesOf(i));
        });
    }

    for (const int i : rig.parentsFirst) {
        const Rig::Bone& bone = rig.bones[i];
        Placed& at = placed[i];
#if defined(__SSE2__)
        // The frame's axes side by side, its origin in the lower two lanes; `Affine`'s sums two or four at a time.
        static_assert(offsetof(Placed, frame) == 0 && offsetof(Affine, origin) == 4 * sizeof(float));
        __m128 axes;
        __m128 origin;
        float alpha = 1;
        if (moving >> i & 1) {
            // As `Affine::From`, with the rest's turn where the motion adds none.
            const float* const by = valuesOf(i);
            const float degrees = bone.rotation + by[2];
            const Vec2 turn = by[2] == 0 ? bone.rest.xAxis : degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
            const __m128 scale = _mm_castpd_ps(_mm_load1_pd(reinterpret_cast<const double*>(by + 3)));
            axes = _mm_mul_ps(_mm_setr_ps(turn.x, turn.y, -turn.y, turn.x), _mm_unpacklo_ps(scale, scale));
            origin = _mm_add_ps(Pair(&bone.position.x), Pair(by));
            alpha = by[5];
        } else {
            axes = _mm_loadu_ps(&bone.rest.xAxis.x);
            origin = Pair(&bone.rest.origin.x);
        }
        if (bone.parent >= 0) {
            const Placed& parent = placed[bone.parent];
            const __m128 outer = _mm_load_ps(&parent.frame.xAxis.x);
            const __m128 x = _mm_movelh_ps(outer, outer);
            const __m128 y = _mm_movehl_ps(outer, outer);
            axes = _mm_add_ps(_mm_mul_ps(x, _mm_shuffle_ps(axes, axes, _MM_SHUFFLE(2, 2, 0, 0))),
                              _mm_mul_ps(y, _mm_shuffle_ps(axes, axes, _MM_SHUFFLE(3, 3, 1, 1))));
            origin = _mm_add_ps(Pair(&parent.frame.origin.x),
                                _mm_add_ps(_mm_mul_ps(x, _mm_shuffle_ps(origin, origin, _MM_SHUFFLE(0, 0, 0, 0))),
                                           _mm_mul_ps(y, _mm_shuffle_ps(origin, origin, _MM_SHUFFLE(1, 1, 1, 1)))));
            alpha *= parent.alpha;
        }
        _mm_store_ps(&at.frame.xAxis.x, axes);
        _mm_storel_pi(reinterpret_cast<__m64*>(&at.frame.origin.x), origin);
        at.alpha = alpha;
#else
        if (moving >> i & 1) {
            // As `Affine::From`, with the rest's turn where the motion adds none.
            const BonePose by = poseOf(valuesOf(i));
            const float degrees = bone.rotation + by.turn;
            const Vec2 turn = by.turn == 0 ? bone.rest.xAxis : degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
            at.frame = {turn * by.scale.x, Vec2{-turn.y, turn.x} * by.scale.y, bone.position + by.shift};
            at.alpha = by.alpha;
        } else {
            at.frame = bone.rest;
            at.alpha = 1;
        }
        if (bone.parent >= 0) {
            at.frame = placed[bone.parent].frame * at.frame;
            at.alpha *= placed[bone.parent].alpha;
        }
#endif
    }

    // The bones that carry something attached, which is looked for only on them.
    std::uint64_t carrying = 0;
    if (depth < deepestAttachment)
        for (const Part& part : attached)
            for (std::size_t i = 1; i < count; ++i)
                if (rig.bones[i].name == part.socket)
                    carrying |= std::uint64_t{1} << i;

    // A bone that carries something is drawn even without a picture.
    Painter::Figure figure(painter, brush, std::popcount(rig.pictured));
    for (std::uint64_t left = rig.pictured | carrying; left;) {
        // The bones up to the next that carries something, which are drawn in a loop of their own.
        const std::uint64_t carrier = left & carrying & -(left & carrying);
        const std::uint64_t before = carrier ? left & ((carrier << 1) - 1) : left;
        DrawBones(figure, rig.bones.data(), placed, before, brush.color.a);
        left &= ~before;
        if (!carrier)
            break;
        const auto i = static_cast<std::size_t>(std::countr_zero(carrier));
        const Rig::Bone& bone = rig.bones[i];
        const float alpha = brush.color.a * placed[i].alpha;
        figure.Add();
        Brush own = brush;
        own.color.a = alpha;
        if (bone.parent < 0)
            own.flash = 0;
        const Painter atBone = painter.Within(placed[i].frame);
        for (const Part& part : attached) {
            if (part.socket != bone.name)
                continue;
            const Animator* animator = part.animator.Get();
            const bool acts = animator && animator->main.clip != &animator->clips.front();
            PaintRig(atBone.Within(part.place), part.rig->Loaded(), acts ? PoseOf(*animator) : pose, own, depth + 1);
        }
    }
}

} // namespace engine
