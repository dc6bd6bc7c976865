/// Trails and beams. Their lengths and points are in world units, whatever their object's scale.
#pragma once

#include "engine/draw/drawable.h"

namespace engine {

/// Where something has been in the frames drawn lately, as a ribbon that thins and fades towards its tail.
class Wake {
public:
    /// `world` paints in world units.
    void Paint(const Painter& world, Vec2 head, float seconds, float width, const Brush& brush);
    void Clear() { marks.clear(); }

private:
    struct Mark {
        Vec2 position;
        double time;
    };
    std::vector<Mark> marks;
};

/// The streak behind a moving object. It starts afresh whenever the object is enabled.
class Trail final : public Drawable {
public:
    Trail(float width, float seconds, Color trailColor) : Drawable(DrawLayer::Effects), width(width), seconds(seconds) {
        color = trailColor;
    }

    void Clear() { wake.Clear(); }

    float width;
    float seconds;
    bool additive = false;

private:
    void OnEnable() override;
    void Paint(const Canvas& canvas) override;
    float Reach() const override;

    Wake wake;
};

/// A glowing line with a white core, through two or more points.
class Beam final : public Drawable {
public:
    Beam(float width, Color glowColor) : Drawable(DrawLayer::Effects), width(width), glowColor(glowColor) {}

    std::vector<Vec2> points;
    float width;
    Color glowColor;
    /// How far it jumps aside: 0 for a ray, about 0.3 for lightning.
    float jitter = 0;

private:
    void Paint(const Canvas& canvas) override;
    float Reach() const override;
    unsigned Layers() const override { return Bit(layer) | Bit(DrawLayer::Light); }
};

} // namespace engine
