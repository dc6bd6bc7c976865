/// What is seen in the world: components that paint at their object's place, in layers, sorted by their feet.
#pragma once

#include "engine/base/roster.h"
#include "engine/draw/painter.h"
#include "engine/scene/component.h"

namespace engine {

/// From the bottom up. The night darkens the first three.
enum class DrawLayer {
    Ground,
    /// Flat things on the ground: plots, fields, range circles.
    Decals,
    /// Units, buildings and scenery, the lower on the screen over the higher.
    Standing,
    Effects,
    /// Bars, labels and bubbles.
    Overlay,
    /// Not seen itself: what is painted here lights the night.
    Light,
};

/// A pass reads every drawable from cold memory each frame: each starts on a line of its own, with what the pass reads
/// of it in the first two, and the fields of the kind of drawable, which most `Reach`es read, from the second.
class alignas(64) Drawable : public Component {
private:
    unsigned serial;

public:
    DrawLayer layer;
    /// Higher is drawn later. Among standing things it counts only at equal y, and so within a sorting group.
    int order = 0;
    /// Multiplies all that it paints.
    Color color;

protected:
    explicit Drawable(DrawLayer layer);

    struct Canvas {
        /// In design pixels about the object, y down.
        Painter local;
        /// In world units, y up.
        Painter world;
        DrawLayer layer;
    };

    static constexpr unsigned Bit(DrawLayer which) { return 1u << static_cast<int>(which); }
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Roster<Drawable>;
    friend struct WorldPass;

    /// Runs only when a frame is drawn, so it must change nothing that the rules can see.
    virtual void Paint(const Canvas& canvas) = 0;
    /// How far from its object it may paint, in design pixels before scaling.
    virtual float Reach() const = 0;
    /// Where most of what it paints lies, in design pixels about the object, y down: what it hides of another thing.
    virtual Rect Bounds() const { return Rect::Around({}, Vec2{2, 2} * Reach()); }
    /// The bits of the layers in which it paints.
    virtual unsigned Layers() const { return Bit(layer); }
    /// Asks the memory for what `Paint` reads beyond the component and its object, a few drawables before it is
    /// painted, as a crowd's drawables each read things of their own all over the heap. A pass calls it with `step` 0,
    /// then a few drawables later with `step` 1, which may read what the first asked for. It changes nothing.
    virtual void Prefetch(int step) const {}

    int rosterSlot = -1;
};

/// Makes the drawables on and below its object sort as one thing, by this object's y. Of nested groups the outermost
/// sorts, while all of them tint.
class SortingGroup : public Component {
public:
    SortingGroup();

    /// Added to the object's y for sorting.
    float feet = 0;
    Color color;
    /// Whether it must stay readable behind a crowd: the standing drawables of other groups that sort in front of it
    /// and cover it are drawn at their `coverOpacity`.
    bool keptInSight = false;
    /// The opacity of its standing drawables while they cover a group kept in sight. They fade to it as they move in
    /// by `CoverFadeDepth`, so that nothing blinks at the edge.
    float coverOpacity = 1;
    /// World units.
    static constexpr float CoverFadeDepth = 0.5f;

protected:
    explicit SortingGroup(bool inWorld);

private:
    friend class Roster<SortingGroup>;
    friend struct WorldPass;

    void OnEnable() override;
    void OnDisable() override;

    int rosterSlot = -1;
    unsigned serial;
    bool inWorld;
};

/// A piece of world inside the interface, such as the hero on the equipment screen. The camera does not see the
/// drawables on and below its object; a widget paints them.
class Diorama final : public SortingGroup {
public:
    Diorama() : SortingGroup(false) {}

    /// With its object at the painter's origin, and 40 pixels to a unit.
    void Paint(const Painter& painter) const;
};

} // namespace engine
