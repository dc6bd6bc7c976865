/*
 * Draws ribbons through world-space points. A trail hands its position to its wake at each paint,
 * and the wake keeps timed marks between paints and joins them up. A beam keeps only its given
 * points and works out its jagged line anew at each paint, from a seed that changes with game
 * time.
 */
#include "engine/draw/lines.h"

#include "engine/base/random.h"

namespace engine {
namespace {

/// A line may lie anywhere, whatever its object's place.
constexpr float everywhere = 1e6f;

} // namespace

void Wake::Paint(const Painter& world, Vec2 head, float seconds, float width, const Brush& brush) {
    const double now = Time::Now(TimeBase::Game);
    // A head that has moved 0.02 units or less leaves no new mark, so a resting one lets its
    // ribbon age away.
    if (marks.empty() || DistanceSquared(marks.back().position, head) > 0.0004f)
        marks.push_back({head, now});
    std::erase_if(marks, [&](const Mark& mark) { return now - mark.time > seconds; });

    std::vector<RibbonPoint> points;
    points.reserve(marks.size());
    for (const Mark& mark : marks) {
        // At half of `seconds`, `fresh` is 0.5: the ribbon has 0.625 of its width and half its
        // opacity.
        const float fresh = 1 - Fraction(static_cast<float>(now - mark.time), seconds);
        points.push_back({mark.position, width * (0.25f + 0.75f * fresh), {1, 1, 1, fresh}});
    }
    world.Ribbon(points, brush);
}

// Without the clearing, marks left before a move could be joined to the new place.
void Trail::OnEnable() {
    Drawable::OnEnable();
    Clear();
}

void Trail::Paint(const Canvas& canvas) {
    wake.Paint(canvas.world, Position(), seconds, width, {.additive = additive});
}

float Trail::Reach() const {
    return everywhere;
}

void Beam::Paint(const Canvas& canvas) {
    if (points.size() < 2)
        return;
    // Lightning takes a new shape twenty times a second.
    Generator chance(static_cast<std::uint64_t>(Time::Now(TimeBase::Game) * 20) * 7919 + points.size());
    std::vector<RibbonPoint> line{{points.front()}};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 span = points[i] - points[i - 1];
        const Vec2 aside = Vec2{-span.y, span.x}.Normalized();
        // With jitter, a span 2 units long gives 4 steps, so three corners between its ends,
        // thrown to alternate sides.
        const int steps = jitter > 0 ? std::clamp(CeilToInt(span.Length() / 0.55f), 2, 64) : 1;
        for (int step = 1; step < steps; ++step) {
            const float jump = chance.Range(0.1f, 1.f) * (step % 2 ? jitter : -jitter);
            line.push_back({points[i - 1] + span * (static_cast<float>(step) / steps) + aside * jump});
        }
        line.push_back({points[i]});
    }

    // Each stroke resets the widths of the same line, so all three follow one path.
    const auto stroke = [&](float thickness, const Brush& brush) {
        for (RibbonPoint& point : line)
            point.width = thickness;
        canvas.world.Ribbon(line, brush);
        for (const Vec2 end : {points.front(), points.back()})
            canvas.world.Glow(end, Vec2{1.6f, 1.6f} * thickness, brush);
    };
    if (canvas.layer == DrawLayer::Light) {
        for (const Vec2 point : points)
            canvas.world.Glow(point, {2, 1.6f}, {glowColor.WithAlpha(0.6f)});
        return;
    }
    const float pulse = width * chance.Range(0.9f, 1.1f);
    stroke(pulse * 2.2f, {.color = glowColor.WithAlpha(0.3f), .additive = true});
    stroke(pulse, {glowColor});
    stroke(pulse * 0.45f, {});
}

float Beam::Reach() const {
    return everywhere;
}

} // namespace engine
