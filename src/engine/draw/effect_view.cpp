/*
 * Plays an effect document as a function of age, the time since `start` multiplied by `speed`.
 * `Restart` renews the start, the seed and the wake, and `Paint` works out from them what belongs
 * on the canvas's layer. In world space the object's path is kept as marks, and each emitter gets
 * a function from a particle's birth age to a canvas where the object then stood.
 */
#include "engine/draw/effect_view.h"

#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/draw/screen.h"
#include "engine/draw/world/effect_document.h"

namespace engine {

EffectView::EffectView(std::string_view name, TimeBase base) : Drawable(DrawLayer::Effects), base(base) {
    Restart(name);
}

bool EffectView::Exists(std::string_view name) {
    return EffectDocument::Find(name) != nullptr;
}

std::vector<std::string> EffectView::Names() {
    std::vector<std::string> names = Assets::List("Graphics/Effects");
    for (std::string& name : names)
        name.erase(0, name.rfind('/') + 1);
    return names;
}

void EffectView::Restart(std::string_view name) {
    // An empty name skips the lookup, so the document already playing stays.
    if (!name.empty() && !(document = EffectDocument::Find(name)))
        Log::Fault(fmt::format("The effect {} is missing", name));
    start = Time::Now(base);
    seed = CosmeticRandom().Next();
    wake.Clear();
    worldSpace = false;
    marks.clear();
}

void EffectView::SetWorldSpace(bool stays) {
    if (stays == worldSpace)
        return;
    worldSpace = stays;
    // Kept as an age, like a particle's birth, so that `Paint` can raise earlier births to it:
    // those particles all stay where the object stood at the switch.
    worldSince = static_cast<float>(Time::Now(base) - start) * speed;
    marks.clear();
    if (stays)
        marks.push_back({worldSince, Owner().Position()});
}

// Needs at least one mark. With marks at ages 1, 2 and 3, age 2.5 gives the second.
Vec2 EffectView::OriginAt(float age) const {
    // The latest mark at or before that age; the earliest stands for anything older.
    const auto after = std::ranges::upper_bound(marks, age, {}, &Mark::age);
    return after == marks.begin() ? marks.front().origin : std::prev(after)->origin;
}

float EffectView::Duration() const {
    return document ? document->Loaded().duration : 0;
}

bool EffectView::Loops() const {
    return document && document->Loaded().loops;
}

void EffectView::OnEnable() {
    Drawable::OnEnable();
    Restart();
}

float EffectView::Reach() const {
    return 240;
}

unsigned EffectView::Layers() const {
    const unsigned layers = document ? document->Loaded().layers : 0;
    const unsigned usual = Bit(DrawLayer::Effects);
    // For a document with effects and light, a view on `Overlay` gives overlay and light.
    return layers & usual ? (layers & ~usual) | Bit(layer) : layers;
}

void EffectView::Paint(const Canvas& canvas) {
    const float age = static_cast<float>(Time::Now(base) - start) * speed;
    // What the document puts among the effects goes to the view's own layer.
    const auto isNow = [&](DrawLayer wanted) {
        return (wanted == DrawLayer::Effects ? layer : wanted) == canvas.layer;
    };
    const Affine& place = Owner().WorldTransform();
    const float scale = place.xAxis.Length();
    const EffectCanvas turned{canvas.local, Fraction(1, scale)};
    const EffectCanvas upright{canvas.world.Within(Affine::From(place.origin, 0, Vec2{scale, -scale} / PixelsPerUnit)),
                               turned.unscale};

    if (const auto& trail = document->trail; trail && isNow(DrawLayer::Effects))
        wake.Paint(canvas.world, Position(), trail->seconds, trail->width / PixelsPerUnit,
                   {.color = trail->color, .additive = trail->additive});
    std::function<EffectCanvas(float)> anchorUpright, anchorTurned;
    if (worldSpace) {
        // The distance is squared, so a new mark takes a move of more than 0.02 units, and an
        // object at rest adds none.
        if (marks.empty() || DistanceSquared(marks.back().origin, place.origin) > 0.0004f)
            marks.push_back({age, place.origin});
        // Nothing lives longer than this, so older marks can go.
        constexpr float Longest = 8;
        // The first mark answers for ages up to the second, so it goes only when the second is too
        // old as well: at age 10, marks at 1, 1.5 and 4 lose just the first.
        while (marks.size() > 1 && marks[1].age < age - Longest)
            marks.erase(marks.begin());
        const Affine pixels = place * Affine::From({}, 0, Vec2{1, -1} / PixelsPerUnit);
        const Affine linear{pixels.xAxis, pixels.yAxis, {}};
        const auto bornAt = [this](float birth) { return OriginAt(std::max(birth, worldSince)); };
        anchorUpright = [&, bornAt](float birth) {
            return EffectCanvas{
                canvas.world.Within(Affine::From(bornAt(birth), 0, Vec2{scale, -scale} / PixelsPerUnit)),
                turned.unscale};
        };
        anchorTurned = [&, bornAt](float birth) {
            // `canvas.local` is already about the object, so only the offset to the birthplace is
            // converted: with no turn or scaling, 1 unit to the left becomes 40 pixels to the
            // left.
            const Vec2 behind = linear.ToLocal(bornAt(birth) - place.origin);
            return EffectCanvas{canvas.local.Within(Affine::From(behind)), turned.unscale};
        };
    }
    // The seed moves on for skipped emitters too, so an emitter has the same one whichever layer
    // is painted.
    for (std::uint64_t own = seed; const EffectEmitter& emitter : document->emitters)
        if (own += 0x2545f4914f6cdd1d; isNow(emitter.layer))
            emitter.Paint(emitter.upright ? upright : turned, age, own,
                          worldSpace ? (emitter.upright ? &anchorUpright : &anchorTurned) : nullptr);
    for (const EffectSprite& sprite : document->sprites)
        if (isNow(sprite.layer))
            sprite.Paint(sprite.upright ? upright : turned, age);
}

} // namespace engine
