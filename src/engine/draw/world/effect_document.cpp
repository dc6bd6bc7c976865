#include "engine/draw/world/effect_document.h"

#include "engine/data/assets.h"

namespace engine {

BOOST_DESCRIBE_ENUM(DrawLayer, Ground, Decals, Standing, Effects, Overlay, Light)
BOOST_DESCRIBE_STRUCT(EffectTrail, (), (width, seconds, color, additive))

namespace {

Color ColorAt(const std::vector<Color>& colors, float t) {
    if (colors.size() <= 1)
        return colors.empty() ? Color{} : colors.front();
    // Counted in ints, which hold these counts and their floats exactly.
    const int steps = static_cast<int>(colors.size()) - 1;
    const float along = Clamp01(t) * static_cast<float>(steps);
    const int index = static_cast<int>(along);
    const Color& from = colors[index];
    const Color& to = colors[std::min(index + 1, steps)];
    // What `Lerp` gives, which would clamp a share that lies in [0, 1) already.
    const float share = along - static_cast<float>(index);
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}

/// `EffectShape::Paint`, built into the sprites and the particles that call it: a crowded frame paints thousands.
[[gnu::always_inline]] inline void PaintShape(const EffectShape& shape, const EffectCanvas& canvas, Vec2 at, float turn,
                                              float size, float t) {
    using enum EffectShape::Sampled::Which;
    const EffectShape::Sampled& sampled = shape.sampled;
    float value[Count];
    sampled.At(t, value);
    const Painter& painter = canvas.painter;
    const float unit = shape.keepsSize ? canvas.unscale : 1;
    Brush brush{.color = shape.colors.size() > 1 ? ColorAt(shape.colors, t) : sampled.color,
                .additive = shape.additive,
                .night = 0};
    brush.color.a *= value[Alpha];
    at += Vec2{value[X], value[Y]} * unit;
    const Vec2 stretch = Vec2{value[ScaleX], value[ScaleY]} * (size * unit * value[Scale]);
    if (shape.picture) {
        const float degrees = turn + value[Rotation];
        const Affine frame =
            PictureFrame(at, shape.squash, degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees), stretch);
        painter.Within(frame).Draw(shape.picture, {}, brush);
        return;
    }
    const Vec2 radii = Vec2{stretch.x, stretch.y * shape.squash} * std::max(shape.glow, shape.ring);
    if (shape.glow > 0)
        painter.Glow(at, radii, brush);
    else if (shape.thickness.empty())
        painter.FillEllipse(at, radii, brush);
    else
        painter.StrokeEllipse(at, radii, value[Thickness] * canvas.unscale, brush);
}

/// How much of its speed a particle of that age keeps against drag: those born together share their age, and so one
/// power of e.
struct Kept {
    float age = std::numeric_limits<float>::quiet_NaN();
    float share = 1;
};

/// One particle of an emitter, built into its loop.
[[gnu::always_inline]] inline void PaintParticle(const EffectEmitter& emitter, const EffectCanvas& canvas, float age,
                                                 float share, Generator chance, Kept& last) {
    // A draw lies in [0, 1), where `Lerp` would clamp nothing. Many ranges hold one value, which costs no draw: adding
    // 0 gives what adding 0 times the draw would.
    using enum EffectEmitter::Ranges::Which;
    const unsigned wide = emitter.ranges.wide;
    const auto within = [&](EffectEmitter::Ranges::Which which) {
        const Vec2 span = emitter.ranges.spans[which];
        if (!(wide >> which & 1)) {
            chance.Skip();
            return span.x + 0.f;
        }
        return span.x + span.y * chance.Value();
    };
    const float t = Fraction(age, within(Life));
    if (t < 0 || t >= 1)
        return;
    share += chance.Value() * 0.8f / emitter.count;
    const Vec2 way = Vec2::FromAngle(Lerp(emitter.direction.x, emitter.direction.y, share - Floor(share))) *
                     Vec2{1, emitter.flatten};
    const float pace = within(Speed);
    // Without drag nothing dies away: e^0 is 1.
    if (emitter.drag != 0 && !(age == last.age))
        last = {age, std::exp(-emitter.drag * age)};
    const float kept = emitter.drag == 0 ? 1 : last.share;
    const float distance = within(Radius) + pace * (emitter.drag > 0 ? (1 - kept) / emitter.drag : age);
    const Vec2 fall{0, emitter.gravity * age};
    const float heading = emitter.aligned ? (way * (pace * kept) + emitter.drift + fall).Angle() : 0;
    const float turned = within(Turn);
    const float spun = within(Spin) * age;
    const Vec2 carried = (emitter.drift + fall / 2) * (age * (emitter.keepsSize ? canvas.unscale : 1));
    PaintShape(emitter, canvas, way * distance + carried, heading + turned + spun, within(Size), t);
}

} // namespace

Affine PictureFrame(Vec2 at, float squash, Vec2 way, Vec2 stretch) {
    return {{way.x * stretch.x, squash * (way.y * stretch.x)}, {-way.y * stretch.y, squash * (way.x * stretch.y)}, at};
}

void EffectShape::Describe(Fields& fields) {
    std::string path(picture.Path());
    fields("picture", path)("glow", glow)("ring", ring)("thickness", thickness)("layer", layer)("additive", additive);
    fields("colors", colors)("squash", squash)("upright", upright)("keepsSize", keepsSize);
    fields("x", x)("y", y)("rotation", rotation);
    fields("scale", scale)("scaleX", scaleX)("scaleY", scaleY)("alpha", alpha);
    picture = Picture(path);
    if (fields.Reading())
        Prepare();
}

void EffectShape::Prepare() {
    sampled = {};
    const Curve* const curves[Sampled::Count] = {&x, &y, &rotation, &scale, &scaleX, &scaleY, &alpha, &thickness};
    for (int which = 0; which < Sampled::Count; ++which) {
        const Curve& curve = *curves[which];
        // One key holds for ever, as no keys hold the value `Sample` is given for them.
        if (curve.size() == 1)
            sampled.held[which] = curve.front().y;
        if (curve.size() < 2)
            continue;
        sampled.which[sampled.moving] = static_cast<Sampled::Which>(which);
        sampled.tracks[sampled.moving++] = {static_cast<std::uint32_t>(sampled.keys.size()),
                                            static_cast<std::uint32_t>(curve.size())};
        sampled.keys.insert(sampled.keys.end(), curve.begin(), curve.end());
        sampled.keys.push_back({std::numeric_limits<float>::quiet_NaN(), 0});
    }
    sampled.color = colors.empty() ? Color{} : colors.front();
}

void EffectShape::Paint(const EffectCanvas& canvas, Vec2 at, float turn, float size, float t) const {
    PaintShape(*this, canvas, at, turn, size, t);
}

void EffectSprite::Describe(Fields& fields) {
    EffectShape::Describe(fields);
    fields("start", start)("life", life)("loop", loop)("hold", hold)("spin", spin);
}

void EffectSprite::Paint(const EffectCanvas& canvas, float age) const {
    const float t = Fraction(age - start, life);
    if (t >= 0 && (t < 1 || loop || hold))
        PaintShape(*this, canvas, {}, spin * (age - start), 1, loop ? t - Floor(t) : Clamp01(t));
}

void EffectEmitter::Describe(Fields& fields) {
    EffectShape::Describe(fields);
    fields("start", start)("count", count)("over", over)("loop", loop)("life", life)("direction", direction);
    fields("speed", speed)("size", size)("turn", turn)("spin", spin)("radius", radius)("flatten", flatten);
    fields("drift", drift)("gravity", gravity)("drag", drag)("aligned", aligned);
    if (fields.Reading())
        Prepare();
}

void EffectEmitter::Prepare() {
    EffectShape::Prepare();
    ranges = {};
    const Vec2 read[Ranges::Count] = {life, speed, radius, turn, spin, size};
    for (int which = 0; which < Ranges::Count; ++which) {
        ranges.spans[which] = {read[which].x, read[which].y - read[which].x};
        if (!(read[which].x == read[which].y))
            ranges.wide |= 1u << which;
    }
}

void EffectEmitter::Paint(const EffectCanvas& canvas, float age, std::uint64_t seed,
                          const std::function<EffectCanvas(float)>* anchored) const {
    age -= start;
    const float gap = Fraction(over, static_cast<float>(count));
    const bool endless = loop && gap > 0;
    const int first = endless ? CeilToInt((age - life.y) / gap) : 0;
    const int last = endless ? FloorToInt(age / gap) : count - 1;
    if (!endless && HidesAll(age, last * gap))
        return;
    Kept kept;
    for (int index = first; index <= last; ++index) {
        // Those born together share the directions out in order; a stream steps by the golden ratio.
        const float share = gap > 0 ? static_cast<float>(index) * 0.618034f : static_cast<float>(index) / count;
        const Generator chance(seed + 0x632be59bd9b4e019u * index);
        // One call, so that the particle is built into the loop.
        std::optional<EffectCanvas> born;
        if (anchored)
            born.emplace((*anchored)(start + index * gap));
        PaintParticle(*this, born ? *born : canvas, age - index * gap, share, chance, kept);
    }
}

bool EffectEmitter::HidesAll(float age, float lastBirth) const {
    // A particle of a life above 0 shows from its birth until its age reaches that life. The first is the oldest and
    // the last the youngest, where the births step by a gap of 0 or more. A burst spread over a negative time has its
    // youngest first, and is always drawn.
    const float shortest = std::min(life.x, life.y);
    const float longest = std::max(life.x, life.y);
    return shortest > 0 && lastBirth >= 0 && (age < 0 || age - lastBirth >= longest);
}

void EffectDocument::Describe(Fields& fields) {
    fields("sprites", sprites)("emitters", emitters)("trail", trail);
}

EffectDocument* EffectDocument::Find(std::string_view name) {
    static auto& documents = *new std::map<std::string, EffectDocument, std::less<>>;
    if (const auto known = documents.find(name); known != documents.end())
        return &known->second;
    const std::string path = fmt::format("Graphics/Effects/{}", name);
    return Assets::Exists(path) ? &documents.emplace(name, EffectDocument{.path = path}).first->second : nullptr;
}

const EffectDocument& EffectDocument::Loaded() {
    if (std::exchange(loaded, true))
        return *this;
    auto read = Assets::Load<EffectDocument>(path);
    sprites = std::move(read.sprites);
    emitters = std::move(read.emitters);
    trail = read.trail;

    const auto include = [&](DrawLayer layer, float end, bool endless) {
        layers |= 1u << static_cast<int>(layer);
        duration = std::max(duration, end);
        loops = loops || endless;
    };
    for (const EffectSprite& sprite : sprites)
        include(sprite.layer, sprite.start + sprite.life, sprite.loop || sprite.hold);
    for (const EffectEmitter& emitter : emitters)
        include(emitter.layer, emitter.start + emitter.over + emitter.life.y, emitter.loop);
    if (trail)
        include(DrawLayer::Effects, 0, true);
    return *this;
}

} // namespace engine
