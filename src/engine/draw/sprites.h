/// The simple things that the world is drawn with. Lengths are in world units and follow the object's scale.
#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/text.h"

namespace engine {

/// A picture, with its pivot on the object.
class Sprite final : public Drawable {
public:
    explicit Sprite(std::string_view path = {}, DrawLayer layer = DrawLayer::Standing)
        : Drawable(layer), picture(path) {}

    Picture picture;
    /// Unless it is zero, the picture is stretched to this size, and its border is kept.
    Vec2 size;
    /// Below 1, only that sector is drawn, clockwise from the top.
    float sector = 1;
    float grey = 0;
    float flash = 0;
    bool additive = false;
    /// Whether it keeps its colour at night, as lit windows do.
    bool emissive = false;

private:
    void Paint(const Canvas& canvas) override;
    float Reach() const override;
    Rect Bounds() const override;
    Rect Area() const;
};

/// An outlined bar, centred on the object. It fills from the left even when its object is mirrored.
class Bar final : public Drawable {
public:
    Bar(Vec2 size, Color fillColor) : Drawable(DrawLayer::Overlay), size(size), fillColor(fillColor) {}

    Vec2 size;
    Color fillColor;
    float fill = 1;
    /// A pale stretch up to this fraction shows behind the fill: the health just lost.
    float lag = 0;

private:
    void Paint(const Canvas& canvas) override;
    float Reach() const override;
};

/// A disc, a ring or both.
class Ellipse final : public Drawable {
public:
    Ellipse(Vec2 radii, Color fillColor, Color lineColor = {1, 1, 1, 0})
        : Drawable(DrawLayer::Decals), radii(radii), fillColor(fillColor), lineColor(lineColor) {}

    Vec2 radii;
    Color fillColor;
    Color lineColor;
    /// This alone does not follow the scale.
    float lineWidth = 0.08f;

private:
    void Paint(const Canvas& canvas) override;
    float Reach() const override;
};

/// Text in the world, never mirrored. Its style is in design pixels.
class WorldText final : public Drawable {
public:
    explicit WorldText(std::string content = {}, const TextStyle& style = {})
        : Drawable(DrawLayer::Overlay), text(std::move(content), style) {}

    Text text;
    /// The box that it is aligned and wrapped in, centred on the object.
    Vec2 box;

private:
    void Paint(const Canvas& canvas) override;
    float Reach() const override;
};

/// A pool of light in the night. By day it does nothing.
class Light final : public Drawable {
public:
    static constexpr Color Warm = Color::Rgb(0xffb85c);

    explicit Light(float radius, Color lightColor = Warm);

    float radius;
    /// How much it wavers, as a fraction of its radius.
    float flicker = 0.03f;

private:
    void Paint(const Canvas& canvas) override;
    float Reach() const override;

    float flickerPhase;
};

} // namespace engine
