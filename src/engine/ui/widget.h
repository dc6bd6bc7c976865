/// A widget: a rectangle of the interface, which lays out the widgets of its child objects.
///
///     auto& row = page.AddChild("price").AsRow(8).FillX();
///     row.AddChild<Image>("icon", "Graphics/Theme/glyph_star").Size(40);
///
/// An object carries one widget, and shows only if every object between it and its canvas has one too. Lengths are
/// design pixels, y down. A widget fits its content unless it is given a size or told to fill. The object's local
/// position, scale and rotation apply on top of the layout, about the widget's centre, so tweens never fight it.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Painter;
class Widget;

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 0}, Top{0.5f, 0}, TopRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 1}, Bottom{0.5f, 1}, BottomRight{1, 1};
} // namespace Anchor

enum class Axis { X, Y };

constexpr float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}
constexpr float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.x : vector.y;
}

struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom) : before{left, top}, after{right, bottom} {}

    constexpr Vec2 Total() const { return before + after; }

    Vec2 before;
    Vec2 after;
};

/// One finger, or the mouse, from its press to its release. Positions are on the screen.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 start;
    /// Since the widget last heard of it.
    Vec2 delta;
    /// At the release: the press was taken away, and must start nothing.
    bool cancelled = false;
    /// At the release: it ended on the widget that it began on.
    bool inside = false;
};

/// What a widget is, less the chaining setters.
class WidgetCore : public Component, private PlaceWatcher {
public:
    /// As a length: that of the content.
    static constexpr float Fit = -1;

    /// Adds a child object of that name, with a `T` on it.
    template <class T = Widget, class... Arguments>
    T& AddChild(std::string name, Arguments&&... arguments) {
        T* widget = nullptr;
        Owner().AddChild(std::move(name),
                         [&](Object& child) { widget = &child.Add<T>(std::forward<Arguments>(arguments)...); });
        return *widget;
    }
    /// Hides the children now, and destroys them at the end of the frame.
    void RemoveChildren();
    Ref<Widget> ParentWidget() const;

    /// A hidden widget takes no room.
    void Show(bool shown = true) { Owner().SetActive(shown); }
    void Hide() { Show(false); }
    bool IsShown() const { return Owner().ActiveSelf(); }

    /// Multiplies that of all below it.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = Clamp01(value); }

    Vec2 LaidOutSize();
    /// From its own frame, whose origin is its centre, to the screen.
    Affine ScreenTransform();
    Vec2 ScreenPosition() { return ScreenTransform().origin; }
    Rect ScreenRect();
    /// The local position that would put its centre there: the target of a tween across the screen.
    Vec2 LocalPositionAt(Vec2 screenPoint);
    void SetScreenPosition(Vec2 point) { Owner().SetLocalPosition(LocalPositionAt(point)); }

    /// Whether a tap on it does something just now.
    virtual bool IsTappable() const { return false; }

protected:
    enum class Flow { Stack, Row, Column, Grid };

    struct Rules {
        Vec2 size{Fit, Fit};
        Vec2 minSize;
        Vec2 maxSize{1e9f, 1e9f};
        Vec2 fill;
        Insets margin;
        bool floats = false;
        std::optional<Vec2> anchor;
        Vec2 pivot = Anchor::Centre;
        Vec2 offset;

        Flow flow = Flow::Stack;
        Insets padding;
        float gap = 0;
        int columns = 0;
        /// A grid's last line, when it is short, stands at the centre and not at the start.
        bool centresLastLine = false;
        Vec2 align = Anchor::Centre;
        /// Non-zero on the axes where the children may be longer than the widget.
        Vec2 scrolls;
    };
    /// What content would like along one axis, and the least that it can be squeezed to.
    struct Extent {
        float natural = 0;
        float least = 0;
    };
    struct Pin {
        Ref<Object> target;
        Vec2 offset;
    };

    WidgetCore();
    ~WidgetCore() override;

    const Rules& GetRules() const { return rules; }
    Rules& EditRules();
    void InvalidateLayout();
    /// Its rectangle in its own frame, as last laid out.
    Rect Bounds() const { return Rect::Around({}, frame.Size()); }
    /// How far the children reach, padding included.
    Vec2 ContentSize() const { return contentSize; }

    /// The width is settled before the height is asked for.
    virtual Extent MeasureContent(Axis) { return {}; }
    /// Under and over the children, in the widget's own frame.
    virtual void Draw(const Painter&) {}
    virtual void DrawOver(const Painter&) {}
    /// A scale that only the eye notices.
    virtual float Zoom() const { return 1; }

    // For the widget that took the press.
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerDrag(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// Asked of the pressed widget and then of its ancestors once the finger has travelled. The first to agree has the
    /// rest of the press.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
    /// Whether a tap on it reaches the world as well.
    virtual bool SharesTaps() const { return false; }
    /// Answers false to leave the turn to its ancestors.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// Set on a canvas, the root of its widgets whatever it stands on.
    bool isCanvas = false;
    bool takesPresses = false;
    bool ignoresPresses = false;
    bool clips = false;
    float clipInset = 0;
    /// Moves the children, as scrolling does. Only a widget whose rules say that it scrolls may move them: the screen
    /// places of the children of any other are kept until a layout or a move changes them.
    Vec2 contentShift;
    std::optional<Pin> pin;

private:
    friend struct Layout;
    friend struct Presses;
    friend struct WidgetTree;

    void OnChildrenChanged() final { InvalidateLayout(); }
    void OnPlaceChanged() final { placeKept = 0; }

    Rules rules;
    float opacity = 1;
    /// On a canvas: something inside it has changed since it was last laid out.
    bool layoutStale = false;

    // The results of the last layout. `frame` is measured from the parent's centre.
    std::vector<Ref<WidgetCore>> shownChildren;
    Vec2 natural;
    Vec2 least;
    Vec2 contentSize;
    Rect frame;

    /// Where it lay on the screen when last asked, good while `placeKept` is the layout's count of changes and neither
    /// its object nor one above it has moved since; 0 when it is not kept.
    Affine screenPlace;
    std::uint64_t placeKept = 0;
    bool watchesPlace = false;
};

/// Gives a widget class the setters, each answering that class so that they chain.
template <class Self, class Base = Widget>
class WidgetOf : public Base {
public:
    using Base::Base;

    Self& Size(float width, float height) { return Width(width).Height(height); }
    Self& Size(float side) { return Size(side, side); }
    Self& Width(float width) {
        return Edit([&](auto& r) { r.size.x = width, r.fill.x = 0; });
    }
    Self& Height(float height) {
        return Edit([&](auto& r) { r.size.y = height, r.fill.y = 0; });
    }
    Self& MinSize(float width, float height) {
        return Edit([&](auto& r) { r.minSize = {width, height}; });
    }
    Self& MaxWidth(float width) {
        return Edit([&](auto& r) { r.maxSize.x = width; });
    }
    Self& MaxHeight(float height) {
        return Edit([&](auto& r) { r.maxSize.y = height; });
    }
    /// Takes the room that its parent has to spare; along a row or column it shares that by weight.
    Self& FillX(float weight = 1) {
        return Edit([&](auto& r) { r.fill.x = weight, r.size.x = WidgetCore::Fit; });
    }
    Self& FillY(float weight = 1) {
        return Edit([&](auto& r) { r.fill.y = weight, r.size.y = WidgetCore::Fit; });
    }
    Self& Fill() { return FillX().FillY(); }
    Self& Margin(Insets margin) {
        return Edit([&](auto& r) { r.margin = margin; });
    }

    /// Floats at that point of its parent, inside it, heeding neither the parent's padding nor its other children.
    Self& At(Vec2 anchor, Vec2 offset = {}) {
        return Edit([&](auto& r) { r.floats = true, r.anchor = r.pivot = anchor, r.offset = offset; });
    }
    /// After `At`: which of its own points lies there.
    Self& Pivot(Vec2 pivot) {
        return Edit([&](auto& r) { r.pivot = pivot; });
    }
    /// Floats over the whole of its parent.
    Self& Cover(Insets margin = {}) { return At(Anchor::Centre).Fill().Margin(margin); }
    /// Follows a world object, `offset` world units from it, for as long as that object is active.
    Self& PinTo(Ref<Object> target, Vec2 offset = {}) {
        this->pin = {target, offset};
        return At(Anchor::Centre);
    }

    /// How it arranges its children. Without one of these they lie on top of each other.
    Self& AsRow(float gap = 0) {
        return Edit([&](auto& r) { r.flow = Base::Flow::Row, r.gap = gap; });
    }
    Self& AsColumn(float gap = 0) {
        return Edit([&](auto& r) { r.flow = Base::Flow::Column, r.gap = gap; });
    }
    /// With 0 columns, as many as fit.
    Self& AsGrid(int columns, float gap = 0) {
        return Edit([&](auto& r) { r.flow = Base::Flow::Grid, r.columns = columns, r.gap = gap; });
    }
    /// After `AsGrid`: a short last line stands at the centre, as a row of rewards does.
    Self& CentreLastLine(bool on = true) {
        return Edit([&](auto& r) { r.centresLastLine = on; });
    }
    Self& Gap(float gap) {
        return Edit([&](auto& r) { r.gap = gap; });
    }
    Self& Padding(Insets padding) {
        return Edit([&](auto& r) { r.padding = padding; });
    }
    /// Where its content gathers when there is room to spare; the centre by default.
    Self& Align(Vec2 anchor) {
        return Edit([&](auto& r) { r.align = anchor; });
    }

    Self& Clip(bool on = true) { return this->clips = on, Me(); }
    /// Swallows the presses on it, as a cover does.
    Self& BlockPresses(bool on = true) { return this->takesPresses = on, Me(); }
    /// Lets presses pass through it and all below it.
    Self& IgnorePresses(bool on = true) { return this->ignoresPresses = on, Me(); }

    Self& Named(std::string name) { return this->Owner().SetName(std::move(name)), Me(); }
    Self& Hidden() { return this->Hide(), Me(); }
    /// Adds another component to its object.
    template <class T, class... Arguments>
    Self& With(Arguments&&... arguments) {
        this->Owner().template Add<T>(std::forward<Arguments>(arguments)...);
        return Me();
    }

protected:
    Self& Me() { return static_cast<Self&>(*this); }

private:
    template <class Change>
    Self& Edit(Change change) {
        change(this->EditRules());
        return Me();
    }
};

class Widget : public WidgetOf<Widget, WidgetCore> {};

} // namespace engine
