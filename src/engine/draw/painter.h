/// The painter: all that is drawn goes through it, in design pixels with y down, later over earlier.
#pragma once

#include <span>

#include "engine/draw/picture.h"

namespace engine {

struct Region;
struct Vertex;

inline constexpr Color InkColor = Color::Rgb(0x2b2440);

struct Brush {
    /// Multiplies the picture.
    Color color;
    /// From 0 to 1: how far it is drained of colour, and how far it turns white.
    float grey = 0;
    float flash = 0;
    bool additive = false;
    /// How much of the night's darkness it takes: 0 for what shines by itself.
    float night = 1;
};

struct RibbonPoint {
    Vec2 position;
    float width = 0;
    Color color;
};

/// A painter is a small value. To move, fade or clip a part of the drawing, hand that part a changed copy.
class Painter {
public:
    /// For the renderer. The transform leads to the window's real pixels, in which `clip` is given too.
    Painter(const Affine& transform, const Rect& clip) : transform(transform), clip(clip) {}

    /// Paints in the frame `inner`, which is given in this painter's coordinates.
    [[nodiscard]] Painter Within(const Affine& inner) const { return {*this, transform * inner, tint, night}; }
    [[nodiscard]] Painter Tinted(Color color) const { return {*this, transform, tint * color, night}; }
    [[nodiscard]] Painter Faded(float opacity) const { return Tinted({1, 1, 1, opacity}); }
    /// A turned rectangle clips to its upright bounds.
    [[nodiscard]] Painter Clipped(const Rect& area) const;
    /// Paints what the night darkens, or what it leaves alone.
    [[nodiscard]] Painter UnderNight(bool darkened) const { return {*this, transform, tint, darkened}; }

    /// False when nothing painted in `area` could be seen.
    bool Shows(const Rect& area) const;
    /// Real pixels in one of its own.
    float PixelScale() const;

    /// At its own size, with its pivot on `at`.
    void Draw(Picture picture, Vec2 at = {}, const Brush& brush = {}) const;
    /// The whole picture, scaled to `area`.
    void Stretch(Picture picture, const Rect& area, const Brush& brush = {}) const;
    /// Like `Stretch`, but the border keeps its size times `borderScale`, or shrinks where the area is too small.
    void Slice(Picture picture, const Rect& area, const Brush& brush = {}, float borderScale = 1) const;
    /// Only `part` of the stretched picture, in fractions of it: {0, 0, 0.3, 1} is a bar filled to 30 %.
    void StretchPart(Picture picture, const Rect& area, const Rect& part, const Brush& brush = {}) const;
    /// A sector of the stretched picture, in turns from twelve o'clock. A negative `sweep` goes anticlockwise.
    void StretchSector(Picture picture, const Rect& area, float start, float sweep, const Brush& brush = {}) const;

    void Fill(const Rect& area, const Brush& brush) const;
    void FillRounded(const Rect& area, float radius, const Brush& brush) const;
    void FillEllipse(Vec2 centre, Vec2 radii, const Brush& brush) const;
    /// The line lies inside the radii.
    void StrokeEllipse(Vec2 centre, Vec2 radii, float thickness, const Brush& brush) const;
    /// `FillEllipse` and then `StrokeEllipse`, with what they share worked out once.
    void FillAndStrokeEllipse(Vec2 centre, Vec2 radii, float thickness, const Brush& fill, const Brush& line) const;
    /// An ellipse that fades from its centre to nothing.
    void Glow(Vec2 centre, Vec2 radii, const Brush& brush) const;
    /// A band with soft edges through the points.
    void Ribbon(std::span<const RibbonPoint> points, const Brush& brush = {}) const;

    /// Draws ellipses in bands of their own, whose colours carry their edges, rather than in one band whose edges the
    /// shader works out: the slower way that the other is checked against.
    static void DrawRingsInBands(bool banded);

    /// For the engine's own pixels, such as glyphs.
    void Stretch(const Region& region, const Rect& area, const Rect& part, const Brush& brush) const;

    /// Pictures at their own size, each with its pivot on the origin of a frame of its own, all with one brush but for
    /// their opacity: what `Within(frame).Draw(picture, {}, brush)` draws, one after the other. A rig draws one for
    /// each of its bones, so the brush is packed once, and the quads that follow each other on a texture are added
    /// together. Nothing else may be drawn while it holds quads: `Add` them first.
    class Figure {
    public:
        /// For about `most` pictures; more cost a little more.
        Figure(const Painter& painter, const Brush& brush, int most);
        Figure(const Figure&) = delete;
        Figure& operator=(const Figure&) = delete;
        ~Figure() { Add(); }

        /// With `alpha` in place of the brush's, and without its flash unless it `flashes`.
        void Draw(Picture picture, const Affine& frame, float alpha, bool flashes);
        /// Adds the quads drawn so far to the frame.
        void Add();

    private:
        /// Draws the quad where there is no room for it yet, or where the atlas has to be asked whether its picture is
        /// in place, working out its corners again.
        void Open(Picture::Data* data, const Affine& frame, bool flashes);

        const Painter& painter;
        /// Read only where the processor has no vectors.
        [[maybe_unused]] const Brush& brush;
        bool shows;
        int left;
        /// The colour's bytes but for the opacity, and the manner with and without the flash.
        std::uint32_t color = 0;
        std::uint32_t manner = 0;
        std::uint32_t still = 0;
        /// The last opacity drawn, which most bones share, and the colour and manner with it, with and without the
        /// flash.
        float lastAlpha = -1;
        std::uint64_t paint[2] = {};
        /// The room given for quads on one texture, how much of it is left, and how many are written there.
        unsigned texture = 0;
        Vertex* out = nullptr;
        int room = 0;
        int written = 0;
    };

private:
    /// It asks `Shows` of thousands of drawables with one painter, and works out the painter's part once.
    friend struct WorldPass;

    struct Corner;

    /// A rig or an effect hands on thousands of changed copies a frame, which are built here in one go.
    Painter(const Painter& like, const Affine& transform, Color tint, bool night)
        : transform(transform), clip(like.clip), tint(tint), night(night) {}

    /// The ellipses once they are known to show, for this painter's scale.
    void FillShownEllipse(Vec2 centre, Vec2 radii, float pixelScale, const Brush& brush) const;
    void StrokeShownEllipse(Vec2 centre, Vec2 radii, float thickness, float pixelScale, const Brush& brush) const;
    void Quad(const Region& region, const Corner (&corners)[4], const Brush& brush) const;
    void Slice(const Region& region, const Rect& area, Border source, Border target, const Brush& brush) const;
    Rect InPixels(const Rect& area) const;

    Affine transform;
    Rect clip;
    Color tint;
    bool night = false;
};

} // namespace engine
