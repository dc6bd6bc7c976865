/// The document behind an `EffectView`. Lengths are design pixels with y down, turns are degrees clockwise, and a
/// `Vec2` that is called a range runs from its x to its y.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/anim/curve.h"
#include "engine/base/random.h"
#include "engine/draw/drawable.h"

namespace engine {

class Fields;

/// Where an effect is painted.
struct EffectCanvas {
    Painter painter;
    /// Undoes the scale of the effect's object.
    float unscale = 1;
};

/// `std::floor`, to the same bits, without the call that it costs where the processor has no instruction for it: each
/// particle of a stream takes the fraction of its share.
inline float Floor(float value) {
    // From 2^23 on, and for NaN, a float has no fraction.
    if (!(std::abs(value) < 8388608.f))
        return value;
    const float whole = static_cast<float>(static_cast<int>(value));
    return whole > value ? whole - 1 : std::copysign(whole, value);
}

/// Where a picture of an effect lies: stretched, turned to `way` (a unit vector), squashed and moved to `at`. It is
/// `Affine::From(at, 0, {1, squash}) * Affine::From({}, turn, stretch)` multiplied out: the products by 1 and 0 that
/// it leaves out are exact, so only the sign of a zero can differ.
Affine PictureFrame(Vec2 at, float squash, Vec2 way, Vec2 stretch);

/// What one piece of an effect is, and how it changes over its life from t = 0 to 1.
struct EffectShape {
    void Describe(Fields& fields);
    void Paint(const EffectCanvas& canvas, Vec2 at, float turn, float size, float t) const;

    /// One of these three: a picture, or the radius of a soft glow or of a ring.
    Picture picture;
    float glow = 0;
    float ring = 0;

    /// What painting reads of the curves, worked out from them as the shape is read: a curve that holds one value
    /// (or none) costs no sampling, and the keys of those that move lie side by side.
    struct Sampled {
        enum Which : std::uint8_t { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Thickness, Count };
        struct Track {
            std::uint32_t firstKey;
            std::uint32_t keys;
        };
        /// What `Sample` gives of each curve that holds still; those that move write over theirs.
        float held[Count] = {0, 0, 0, 1, 1, 1, 1, 0};
        std::uint8_t moving = 0;
        Which which[Count]{};
        Track tracks[Count]{};
        /// Each track's keys, then one whose time is not a number, which no time reaches.
        std::vector<Vec2> keys;
        /// The colour of a shape of one colour or none.
        Color color;

        /// Every curve's value at `t`, to the bits that `Sample` gives.
        void At(float t, float (&value)[Count]) const {
            std::copy(std::begin(held), std::end(held), value);
            for (std::uint8_t i = 0; i < moving; ++i)
                value[which[i]] = SampleEndedKeys(&keys[tracks[i].firstKey], tracks[i].keys, t);
        }
    };
    Sampled sampled;

    /// Spread evenly over the life.
    std::vector<Color> colors;
    /// Flattens it after it is turned, so that it seems to spin on the ground.
    float squash = 1;
    DrawLayer layer = DrawLayer::Effects;
    bool additive = false;
    /// Whether it ignores the turn and the mirroring of its object, as a lobbed pot or a letter must.
    bool upright = false;
    /// Whether its size, its rise and its fall ignore the object's scale: a larger blast throws the same sparks
    /// further.
    bool keepsSize = false;

    /// A ring's line, which keeps its width at any scale. Without it the ring is a filled disc.
    Curve thickness;
    Curve x, y, rotation, scale, scaleX, scaleY, alpha;

    /// Works out `sampled` from the curves and the colours. Reading does it; a shape put together or changed in code
    /// must call it before it is painted, or it paints what it held before.
    void Prepare();
};

/// A shape that is shown once, or round after round.
struct EffectSprite : EffectShape {
    void Describe(Fields& fields);
    void Paint(const EffectCanvas& canvas, float age) const;

    float start = 0;
    float life = 1;
    bool loop = false;
    /// Whether it stays as it ends.
    bool hold = false;
    /// Degrees a second.
    float spin = 0;
};

/// Copies of a shape, thrown out by chance. Each is worked out from the effect's seed and age, and has no state.
struct EffectEmitter : EffectShape {
    void Describe(Fields& fields);
    /// `anchored`, when given, gives the canvas of a particle from the effect's age at its birth: where it was born,
    /// for an effect whose particles stay behind.
    void Paint(const EffectCanvas& canvas, float age, std::uint64_t seed,
               const std::function<EffectCanvas(float)>* anchored = nullptr) const;
    /// Whether none of a burst shows at this age, given when the last is born.
    bool HidesAll(float age, float lastBirth) const;

    float start = 0;
    /// `count` are born, evenly over `over` seconds. With `loop` that repeats, and is under way from the start.
    int count = 1;
    float over = 0;
    bool loop = false;
    /// Ranges. The directions are shared out evenly, so that a burst has no gaps.
    Vec2 life{0.5f, 0.5f};
    Vec2 direction{0, 360};
    Vec2 speed;
    Vec2 size{1, 1};
    Vec2 turn;
    Vec2 spin;
    /// A range: how far from the centre one is born, towards its direction.
    Vec2 radius;
    /// Flattens the paths, but not the particles.
    float flatten = 1;
    /// Added to every particle's velocity, and per second to that.
    Vec2 drift;
    float gravity = 0;
    /// How fast `speed` dies away, per second.
    float drag = 0;
    /// Whether a particle points the way it flies.
    bool aligned = false;

    /// The ranges that a particle draws from, worked out from them as the emitter is read: where each starts, how wide
    /// it is, and which are wide at all, as a range of one value costs no draw.
    struct Ranges {
        enum Which : std::uint8_t { Life, Speed, Radius, Turn, Spin, Size, Count };
        /// The start and the width of each.
        Vec2 spans[Count]{};
        /// A bit for each that holds more than one value.
        unsigned wide = 0;
    };
    Ranges ranges;

    /// The shape's `Prepare`, and `ranges` worked out from the ranges: what reading does, and what an emitter put
    /// together or changed in code must call before it is painted.
    void Prepare();
};

struct EffectTrail {
    float width = 4;
    float seconds = 0.2f;
    Color color;
    bool additive = false;
};

struct EffectDocument {
    void Describe(Fields& fields);

    /// Only looks for the file; null when there is none.
    static EffectDocument* Find(std::string_view name);
    /// Reads the file at the first call. A bad one throws then, and leaves the effect empty.
    const EffectDocument& Loaded();

    std::vector<EffectSprite> sprites;
    std::vector<EffectEmitter> emitters;
    std::optional<EffectTrail> trail;

    std::string path;
    bool loaded = false;
    float duration = 0;
    bool loops = false;
    unsigned layers = 0;
};

} // namespace engine
