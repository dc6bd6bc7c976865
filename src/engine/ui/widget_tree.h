/// The workings of the widget tree, for the interface's own files.
#pragma once

#include "engine/ui/canvas.h"

namespace engine {

struct Layout {
    /// Every canvas is laid out again.
    static void Invalidate();
    /// The canvas that holds the widget is laid out again, or every canvas when it is in none.
    static void Invalidate(WidgetCore& widget);
    /// Lays out every canvas, if anything has changed since the last time.
    static void Ensure();
    /// A hidden widget is left out of that. This gives it the frame it would have alone in its parent.
    static void EnsureFor(WidgetCore& widget);
    /// Counts the changes to the widgets' frames, and to which widget lies in which: a screen place worked out at one
    /// count holds until the next, unless an object moves. Never 0.
    static std::uint64_t Changes() { return changes; }
    /// A widget came or went, and those below it may now lie in another.
    static void NoteChange() { ++changes; }

private:
    /// Whether the canvases on show, the screen's size and every canvas are as they were laid out.
    static bool UpToDate(Vec2 screen);
    static void Measure(WidgetCore& widget, Axis axis);
    static WidgetCore::Extent MeasureChildren(WidgetCore& widget, Axis axis);
    static void Arrange(WidgetCore& widget, Axis axis);
    static void ArrangeLine(WidgetCore& widget, Axis axis, float start, float room);
    static void ArrangeGrid(WidgetCore& widget, Axis axis, float start, float room);
    static void PlaceIn(WidgetCore& child, Axis axis, float start, float room, float align);
    static void Place(WidgetCore& child, Axis axis, float start, float length);
    static void Float(WidgetCore& child, const WidgetCore& parent, Axis axis);
    /// That of `EnsureFor`, once the canvases are laid out.
    static void MeasureHidden(WidgetCore& widget);
    static std::vector<WidgetCore*> Flowing(const WidgetCore& widget);
    static WidgetCore::Extent Outer(const WidgetCore& child, Axis axis);
    static float CellWidth(const WidgetCore& grid);
    static int ColumnsOf(const WidgetCore& grid);
    static std::vector<float> RowHeights(const WidgetCore& grid);

    static inline std::uint64_t changes = 1;
};

struct WidgetTree {
    /// Every canvas, from back to front, also those not on show, and the handles of some that are gone.
    static std::vector<Ref<Canvas>>& AllCanvases();
    /// The canvases on show, from back to front.
    static std::vector<Canvas*> Canvases();
    static void Canvases(std::vector<Canvas*>& shown);
    /// Where `child` lies on the screen, given where its parent does.
    static Affine Inside(const Affine& outer, const WidgetCore& parent, const WidgetCore& child);
    /// Kept from one question to the next, but for widgets that follow the world or scroll, or lie in one that does.
    static Affine PlaceOf(WidgetCore& widget);
    /// False for a pinned widget that has lost its world object.
    static bool IsPresent(const WidgetCore& widget);

    static WidgetCore* Hit(WidgetCore& widget, const Affine& place, Vec2 point);
    static void Paint(WidgetCore& widget, const Affine& place, const Painter& outer);
    /// Adds the widgets of which something can be seen, in drawing order.
    static void CollectVisible(WidgetCore& widget, const Affine& place, Rect clip, std::vector<Ref<Widget>>& visible);
};

/// The upright rectangle around a turned or scaled one.
Rect BoundsOf(const Affine& place, Rect local);

} // namespace engine
