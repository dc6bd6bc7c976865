/*
 * Draws the simple drawables, each from its own fields and the canvas it is handed. Most paint
 * through the local painter, in design pixels, and so turn their world units by PixelsPerUnit; the
 * ellipse paints through the world painter instead. A reach is in design pixels and must cover
 * what Paint may draw.
 */
#include "engine/draw/sprites.h"

#include "engine/base/random.h"
#include "engine/draw/screen.h"

namespace engine {
namespace {

// A second flip cancels the object's own, so bars still fill from the left and text stays
// readable.
Painter Unmirrored(const Painter& local, const Object& object) {
    return object.WorldTransform().xAxis.x < 0 ? local.Within(Affine::From({}, 0, {-1, 1})) : local;
}

} // namespace

void Sprite::Paint(const Canvas& canvas) {
    if (!picture)
        return;
    const Brush brush{.grey = grey, .flash = flash, .additive = additive, .night = emissive ? 0.f : 1.f};
    const Rect area = Area();
    // The sector is tested first, so a partial picture is stretched whole, border included, even
    // where a size is set.
    if (sector < 1)
        canvas.local.StretchSector(picture, area, 0, Clamp01(sector), brush);
    else if (area.Size() == picture.Size())
        canvas.local.Stretch(picture, area, brush);
    else
        canvas.local.Slice(picture, area, brush);
}

Rect Sprite::Area() const {
    const Vec2 own = picture.Size();
    const Vec2 drawn = size == Vec2{} ? own : size * PixelsPerUnit;
    // A 100 x 50 picture with its pivot at (50, 50), drawn at 200 x 40, has it at (100, 40). The
    // picture's size divides here, so callers check first that there is a picture.
    const Vec2 pivot = picture.Pivot() * Vec2{drawn.x / own.x, drawn.y / own.y};
    return {-pivot.x, -pivot.y, drawn.x, drawn.y};
}

Rect Sprite::Bounds() const {
    if (!picture)
        return {};
    const Rect area = Area(), opaque = picture.Opaque();
    return {area.x + opaque.x * area.width, area.y + opaque.y * area.height, opaque.width * area.width,
            opaque.height * area.height};
}

float Sprite::Reach() const {
    const auto [own, reach] = picture.GetReach();
    return size == Vec2{} ? reach : reach * Fraction(2 * size.Length() * PixelsPerUnit, own);
}

void Bar::Paint(const Canvas& canvas) {
    const Painter painter = Unmirrored(canvas.local, Owner());
    const Rect area = Rect::Around({}, size * PixelsPerUnit);
    const auto upTo = [&](float fraction, float height) {
        return Rect{area.x, area.y, area.width * Clamp01(fraction), height};
    };
    painter.FillRounded(area.Grown(1.5f), area.height, {InkColor});
    // Painted before the fill, which covers its left part: with a lag of 0.8 and a fill of 0.5,
    // the pale stretch shows from about 0.5 to 0.8.
    if (lag > fill)
        painter.FillRounded(upTo(lag, area.height), area.height, {Color::Rgb(0xfff3d6)});
    painter.FillRounded(upTo(fill, area.height), area.height, {fillColor});
}

float Bar::Reach() const {
    return size.Length() * PixelsPerUnit;
}

void Ellipse::Paint(const Canvas& canvas) {
    const Affine& place = Owner().WorldTransform();
    // The scale goes into the radii and not into the painter, which would thicken the line too.
    // Radii of (1, 0.5) at scale 2 become (2, 1), and the line stays 0.08.
    const Vec2 scaled = radii * Vec2{place.xAxis.Length(), place.yAxis.Length()};
    // Most marks lie unturned, where the angle comes out as nought without asking the arc tangent.
    const float turn = place.xAxis.y == 0 && place.xAxis.x > 0 ? 0.f : place.xAxis.Angle();
    const Painter painter = canvas.world.Within(Affine::From(place.origin, turn));
    painter.FillAndStrokeEllipse({}, scaled, lineWidth, {.color = fillColor, .night = 0},
                                 {.color = lineColor, .night = 0});
}

float Ellipse::Reach() const {
    return radii.Length() * PixelsPerUnit;
}

void WorldText::Paint(const Canvas& canvas) {
    text.Draw(Unmirrored(canvas.local, Owner()), Rect::Around({}, box * PixelsPerUnit));
}

float WorldText::Reach() const {
    // Text may spill over its box, so one full size is added for each byte, tags included: a
    // generous bound.
    return box.Length() * PixelsPerUnit + text.Style().size * static_cast<float>(text.Get().size());
}

Light::Light(float radius, Color lightColor)
    : Drawable(DrawLayer::Light), radius(radius), flickerPhase(CosmeticRandom().Range(0.f, 10.f)) {
    color = lightColor;
}

void Light::Paint(const Canvas& canvas) {
    // The remainder is taken in double precision, before narrowing, so the waver stays smooth in a
    // long game.
    const auto phase = static_cast<float>(std::fmod(Time::Now(TimeBase::Game), 3600)) + flickerPhase;
    // The mean of two sines stays within 1 either way, so the radius never exceeds the one that
    // Reach allows for.
    const float waver = flicker * (std::sin(phase * 7.3f) + std::sin(phase * 12.9f)) / 2;
    canvas.local.Glow({}, Vec2{1, 0.8f} * (radius * (1 + waver) * PixelsPerUnit), {});
}

float Light::Reach() const {
    return radius * (1 + flicker) * PixelsPerUnit;
}

} // namespace engine
