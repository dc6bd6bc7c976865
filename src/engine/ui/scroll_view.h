/// Widgets whose children are longer than they are, and slide under the finger or the wheel.
#pragma once

#include "engine/anim/tween.h"
#include "engine/draw/picture.h"
#include "engine/ui/signal.h"
#include "engine/ui/widget.h"

namespace engine {

enum class Scrolls { Down, Across, BothWays };

/// A column, a row or (both ways) a stack, unless it is made a grid. It fits its content for as long as there is room,
/// and takes over a drag that began on a button inside it.
class ScrollView : public WidgetOf<ScrollView> {
public:
    explicit ScrollView(Scrolls direction = Scrolls::Down);

    /// How far it is scrolled from its top left, and how far it can be.
    Vec2 Offset() const { return -contentShift; }
    Vec2 Range();
    /// Stops any glide, and stays within the range.
    void SetOffset(Vec2 offset);
    /// From (0, 0) at its start to (1, 1) at its end.
    void SetNormalizedPosition(Vec2 position) { SetOffset(Range() * position); }
    /// The offset that brings a descendant as near to the middle as it can get.
    Vec2 OffsetCentring(WidgetCore& descendant);
    void ScrollTo(WidgetCore& descendant) { SetOffset(OffsetCentring(descendant)); }
    /// Eases there on real time, unless a finger or `SetOffset` comes first.
    void GlideTo(Vec2 offset, float seconds);
    bool IsDragged() const { return dragged; }

    /// The picture of the marker along its edge, shown while there is something to scroll to.
    ScrollView& SetThumb(std::string_view path) { return thumb = Picture(path), *this; }
    /// A stretched picture behind the children, which are cut off `rim` inside its edge.
    ScrollView& SetGround(std::string_view path, float rim) { return ground = Picture(path), clipInset = rim, *this; }

    /// When the finger lets go.
    Signal<> released;

private:
    void OnUpdate() final;
    void Draw(const Painter& painter) final;
    void DrawOver(const Painter& painter) final;
    void OnPointerDown(const Pointer& pointer) final;
    void OnPointerDrag(const Pointer& pointer) final;
    void OnPointerUp(const Pointer& pointer) final;
    bool WantsDrag(Vec2 travel) const final;
    bool OnWheel(float notches) final;
    Vec2 LaidOutRange() const;
    Vec2 Clamped(Vec2 offset) const;

    Picture ground;
    Picture thumb;
    /// In pixels a second.
    Vec2 velocity;
    Vec2 offsetLastFrame;
    Tween glide;
    bool dragged = false;
};

/// A list of equally long lines that keeps widgets only for those in view, and fills them anew as they come round.
class RecycleList final : public WidgetOf<RecycleList, ScrollView> {
public:
    /// A line is `lineLength` long in the direction of scrolling, its gap included, and holds `cellsPerLine` items.
    RecycleList(Scrolls direction, float lineLength, int cellsPerLine = 1);

    /// `make` adds one cell to the holder that it is given and answers it; `show` fills a cell for an item's index.
    template <class Make, class Show>
    RecycleList& SetCells(Make make, Show show) {
        makeCell = [make, show](Widget& holder) -> std::function<void(int)> {
            return [cell = Ref(&make(holder)), show](int index) { show(*cell, index); };
        };
        return *this;
    }
    /// Also refreshes.
    void SetCount(int itemCount);
    int Count() const { return count; }
    /// Fills the cells in view again.
    void Refresh();
    /// Brings an item as near to the middle as it can get.
    void JumpTo(int index);

private:
    struct Cell {
        Ref<Widget> holder;
        std::function<void(int)> show;
    };
    struct Line {
        Ref<Widget> widget;
        std::vector<Cell> cells;
        int index = -1;
    };

    Extent MeasureContent(Axis along) override;
    void OnLateUpdate() override;
    void Recycle();
    Line NewLine();
    void ShowLine(Line& line, int index);
    int LineCount() const { return (count + cellsPerLine - 1) / cellsPerLine; }

    std::function<std::function<void(int)>(Widget&)> makeCell;
    std::vector<Line> lines;
    Axis axis;
    float lineLength;
    int cellsPerLine;
    int count = 0;
};

} // namespace engine
