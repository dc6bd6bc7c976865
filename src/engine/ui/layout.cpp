// Widths are settled first and heights after them, because a wrapped text's height follows its width. Each axis is
// measured from the leaves up and arranged from the root down.
#include <bit>
#include <numeric>

#include "engine/draw/screen.h"
#include "engine/ui/widget_tree.h"

namespace engine {
namespace {

bool stale = true;
Vec2 laidOutFor;
std::vector<Canvas*> laidOut;

} // namespace

void Layout::Invalidate() {
    stale = true;
}

void Layout::Invalidate(WidgetCore& widget) {
    // A canvas's layout is its own: a press's ripple on one leaves the others as they are.
    if (!widget.IsAttached())
        return Invalidate();
    WidgetCore* root = &widget;
    while (!root->isCanvas) {
        const Ref<Widget> parent = root->ParentWidget();
        if (!parent)
            return Invalidate();
        root = parent.Get();
    }
    root->layoutStale = true;
}

bool Layout::UpToDate(Vec2 screen) {
    if (stale || screen != laidOutFor)
        return false;
    std::size_t next = 0;
    for (const Ref<Canvas>& canvas : WidgetTree::AllCanvases())
        if (canvas && canvas->IsRunning()) {
            if (next == laidOut.size() || laidOut[next] != canvas.Get() || canvas->layoutStale)
                return false;
            ++next;
        }
    return next == laidOut.size();
}

void Layout::Ensure() {
    // Asked many times a frame, by every widget that wants to know where it stands.
    const Vec2 screen = Screen::Size();
    if (UpToDate(screen))
        return;
    static std::vector<Canvas*> canvases;
    WidgetTree::Canvases(canvases);
    const bool all = stale || screen != laidOutFor || canvases != laidOut;
    if (!all && std::ranges::none_of(canvases, [](const Canvas* canvas) { return canvas->layoutStale; }))
        return;
    stale = false;
    laidOutFor = screen;
    laidOut = canvases;
    for (Canvas* canvas : std::vector(laidOut)) {
        if (!std::exchange(canvas->layoutStale, false) && !all)
            continue;
        for (const Axis axis : {Axis::X, Axis::Y}) {
            Measure(*canvas, axis);
            Place(*canvas, axis, 0, Along(screen, axis));
        }
    }
}

void Layout::EnsureFor(WidgetCore& widget) {
    Ensure();
    MeasureHidden(widget);
}

void Layout::MeasureHidden(WidgetCore& widget) {
    const Ref<Widget> parent = widget.ParentWidget();
    if (widget.Owner().IsActive() || !parent)
        return;
    MeasureHidden(*parent);
    if (widget.IsShown())
        return;
    for (const Axis axis : {Axis::X, Axis::Y}) {
        Measure(widget, axis);
        Float(widget, *parent, axis);
    }
}

std::vector<WidgetCore*> Layout::Flowing(const WidgetCore& widget) {
    std::vector<WidgetCore*> flowing;
    for (const Ref<WidgetCore>& child : widget.shownChildren)
        if (!child->rules.floats)
            flowing.push_back(child.Get());
    return flowing;
}

WidgetCore::Extent Layout::Outer(const WidgetCore& child, Axis axis) {
    const float margin = Along(child.rules.margin.Total(), axis);
    return {Along(child.natural, axis) + margin, Along(child.least, axis) + margin};
}

void Layout::Measure(WidgetCore& widget, Axis axis) {
    if (axis == Axis::X) {
        widget.shownChildren.clear();
        for (const Object* child : widget.Owner().Children())
            if (child->ActiveSelf() && child->IsActive() == widget.Owner().IsActive() && !child->Get<Canvas>())
                if (const Ref<WidgetCore> shown = child->Get<WidgetCore>())
                    widget.shownChildren.push_back(shown);
    }
    for (const Ref<WidgetCore>& child : widget.shownChildren)
        Measure(*child, axis);

    const WidgetCore::Rules& rules = widget.rules;
    const WidgetCore::Extent own = widget.MeasureContent(axis);
    const WidgetCore::Extent children = MeasureChildren(widget, axis);
    const float padding = Along(rules.padding.Total(), axis);
    float natural = Along(widget.contentSize, axis) = std::max(own.natural, children.natural) + padding;
    float least = Along(rules.scrolls, axis) != 0 ? padding : std::max(own.least, children.least) + padding;

    if (const float size = Along(rules.size, axis); size >= 0) {
        natural = least = size;
    } else {
        natural = std::min(std::max(natural, Along(rules.minSize, axis)), Along(rules.maxSize, axis));
        least = std::min(std::max(least, Along(rules.minSize, axis)), natural);
    }
    Along(widget.natural, axis) = natural;
    Along(widget.least, axis) = least;
}

WidgetCore::Extent Layout::MeasureChildren(WidgetCore& widget, Axis axis) {
    using Flow = WidgetCore::Flow;
    const WidgetCore::Rules& rules = widget.rules;
    const std::vector<WidgetCore*> children = Flowing(widget);
    if (children.empty())
        return {};
    const auto gaps = [&](std::size_t count) { return rules.gap * static_cast<float>(count - 1); };

    if (rules.flow == Flow::Grid && axis == Axis::X) {
        const std::size_t columns = rules.columns > 0 ? rules.columns : children.size();
        float least = 0;
        for (const WidgetCore* child : children)
            least = std::max(least, Outer(*child, axis).least);
        return {CellWidth(widget) * static_cast<float>(columns) + gaps(columns),
                rules.columns > 0 ? least * static_cast<float>(columns) + gaps(columns) : CellWidth(widget)};
    }
    if (rules.flow == Flow::Grid) {
        const std::vector<float> rows = RowHeights(widget);
        const float height = std::accumulate(rows.begin(), rows.end(), gaps(rows.size()));
        return {height, height};
    }

    WidgetCore::Extent total;
    if (rules.flow != (axis == Axis::X ? Flow::Row : Flow::Column)) {
        for (const WidgetCore* child : children) {
            const WidgetCore::Extent extent = Outer(*child, axis);
            total = {std::max(total.natural, extent.natural), std::max(total.least, extent.least)};
        }
        return total;
    }
    // Those that fill keep their proportions, so the neediest of them sets the length of a share.
    float share = 0;
    float weights = 0;
    for (const WidgetCore* child : children) {
        const WidgetCore::Extent extent = Outer(*child, axis);
        const float weight = Along(child->rules.fill, axis);
        share = std::max(share, Fraction(extent.natural, weight));
        weights += weight;
        total.natural += weight > 0 ? 0 : extent.natural;
        total.least += extent.least;
    }
    return {total.natural + share * weights + gaps(children.size()), total.least + gaps(children.size())};
}

void Layout::Place(WidgetCore& child, Axis axis, float start, float length) {
    float& at = axis == Axis::X ? child.frame.x : child.frame.y;
    float& along = axis == Axis::X ? child.frame.width : child.frame.height;
    // Bit for bit: a layout that comes out as the last one leaves the places on the screen as they were.
    if (std::bit_cast<std::uint32_t>(at) != std::bit_cast<std::uint32_t>(start) ||
        std::bit_cast<std::uint32_t>(along) != std::bit_cast<std::uint32_t>(length))
        NoteChange();
    at = start;
    along = length;
    Arrange(child, axis);
}

void Layout::PlaceIn(WidgetCore& child, Axis axis, float start, float room, float align) {
    const WidgetCore::Rules& rules = child.rules;
    room -= Along(rules.margin.Total(), axis);
    const float wanted = Along(rules.fill, axis) > 0 ? Along(rules.maxSize, axis) : Along(child.natural, axis);
    const float length = std::max(std::min(wanted, room), Along(child.least, axis));
    const float anchor = rules.anchor ? Along(*rules.anchor, axis) : align;
    Place(child, axis, start + Along(rules.margin.before, axis) + (room - length) * anchor, length);
}

void Layout::Float(WidgetCore& child, const WidgetCore& parent, Axis axis) {
    const WidgetCore::Rules& rules = child.rules;
    const float outer = Along(parent.frame.Size(), axis);
    const float room = outer - Along(rules.margin.Total(), axis);
    const float length =
        Along(rules.fill, axis) > 0 ? std::clamp(room, 0.f, Along(rules.maxSize, axis)) : Along(child.natural, axis);
    const float point = room * Along(rules.anchor.value_or(Anchor::Centre), axis) + Along(rules.offset, axis);
    Place(child, axis, Along(rules.margin.before, axis) - outer / 2 + point - length * Along(rules.pivot, axis),
          length);
}

void Layout::Arrange(WidgetCore& widget, Axis axis) {
    using Flow = WidgetCore::Flow;
    const WidgetCore::Rules& rules = widget.rules;
    float length = Along(widget.frame.Size(), axis);
    const float start = Along(rules.padding.before, axis) - length / 2;
    if (Along(rules.scrolls, axis) != 0)
        length = std::max(length, Along(widget.contentSize, axis));
    const float room = length - Along(rules.padding.Total(), axis);

    if (rules.flow == Flow::Grid)
        ArrangeGrid(widget, axis, start, room);
    else if (rules.flow == (axis == Axis::X ? Flow::Row : Flow::Column))
        ArrangeLine(widget, axis, start, room);
    else
        for (WidgetCore* child : Flowing(widget))
            PlaceIn(*child, axis, start, room, Along(rules.align, axis));

    for (const Ref<WidgetCore>& child : widget.shownChildren)
        if (child->rules.floats)
            Float(*child, widget, axis);
}

void Layout::ArrangeLine(WidgetCore& widget, Axis axis, float start, float room) {
    const std::vector<WidgetCore*> children = Flowing(widget);
    const auto weightOf = [&](std::size_t i) { return Along(children[i]->rules.fill, axis); };
    const std::size_t count = children.size();

    std::vector<float> lengths;
    float spare = room - widget.rules.gap * (static_cast<float>(count) - 1);
    float squeezable = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const WidgetCore::Extent extent = Outer(*children[i], axis);
        spare -= lengths.emplace_back(weightOf(i) > 0 ? extent.least : extent.natural);
        squeezable += lengths[i] - extent.least;
    }

    if (spare < 0) {
        const float squeeze = Clamp01(Fraction(-spare, squeezable));
        for (std::size_t i = 0; i < count; ++i)
            lengths[i] = Lerp(lengths[i], Outer(*children[i], axis).least, squeeze);
        spare += squeezable * squeeze;
    } else {
        // One whose least length is more than its share keeps that length, and the others share again.
        std::vector<std::size_t> sharing;
        for (std::size_t i = 0; i < count; ++i)
            if (weightOf(i) > 0)
                sharing.push_back(i);
        while (!sharing.empty()) {
            float pool = spare;
            float weights = 0;
            for (const std::size_t i : sharing) {
                pool += lengths[i];
                weights += weightOf(i);
            }
            const auto shareOf = [&](std::size_t i) { return pool * weightOf(i) / weights; };
            if (std::erase_if(sharing, [&](std::size_t i) { return lengths[i] > shareOf(i); }) > 0)
                continue;
            for (const std::size_t i : std::exchange(sharing, {}))
                lengths[i] = shareOf(i);
            spare = 0;
        }
    }

    float position = start + spare * Along(widget.rules.align, axis);
    for (std::size_t i = 0; i < count; ++i) {
        PlaceIn(*children[i], axis, position, lengths[i], 0.5f);
        position += lengths[i] + widget.rules.gap;
    }
}

float Layout::CellWidth(const WidgetCore& grid) {
    float width = 0;
    for (const WidgetCore* child : Flowing(grid))
        width = std::max(width, Outer(*child, Axis::X).natural);
    return width;
}

int Layout::ColumnsOf(const WidgetCore& grid) {
    const WidgetCore::Rules& rules = grid.rules;
    if (rules.columns > 0)
        return rules.columns;
    const float room = grid.frame.width - rules.padding.Total().x + rules.gap;
    return std::max(1, Truncate(Fraction(room + 0.01f, CellWidth(grid) + rules.gap)));
}

std::vector<float> Layout::RowHeights(const WidgetCore& grid) {
    std::vector<float> heights;
    const int columns = ColumnsOf(grid);
    for (int index = 0; const WidgetCore* child : Flowing(grid)) {
        if (index++ % columns == 0)
            heights.push_back(0);
        heights.back() = std::max(heights.back(), Outer(*child, Axis::Y).natural);
    }
    return heights;
}

void Layout::ArrangeGrid(WidgetCore& widget, Axis axis, float start, float room) {
    const WidgetCore::Rules& rules = widget.rules;
    const std::vector<WidgetCore*> children = Flowing(widget);
    const int count = static_cast<int>(children.size());
    const int columns = ColumnsOf(widget);

    // The lengths of the columns, or of the rows.
    std::vector<float> tracks;
    if (axis == Axis::X) {
        const bool fills = std::ranges::any_of(children, [](const auto* child) { return child->rules.fill.x > 0; });
        const float share = (room + rules.gap) / static_cast<float>(columns) - rules.gap;
        tracks.assign(fills || rules.columns > 0 ? columns : std::min(columns, count),
                      fills ? share : std::min(share, CellWidth(widget)));
    } else {
        tracks = RowHeights(widget);
    }
    std::vector<float> starts{0};
    for (const float track : tracks)
        starts.push_back(starts.back() + track + rules.gap);
    start += (room - starts.back() + rules.gap) * Along(rules.align, axis);

    // The columns are all as wide, so a short last line moves by whole columns. A grid of a set number of columns
    // keeps them all even when its only line is short, and that line moves too.
    const int lastLine = count % columns == 0 ? columns : count % columns;
    const int shortBy = std::max(0, static_cast<int>(tracks.size()) - lastLine);
    const float lastLineShift = axis == Axis::X && rules.centresLastLine && count > 0
                                    ? static_cast<float>(shortBy) * (tracks[0] + rules.gap) / 2
                                    : 0;
    for (int index = 0; index < count; ++index) {
        const int track = axis == Axis::X ? index % columns : index / columns;
        const float shift = index >= count - count % columns ? lastLineShift : 0;
        PlaceIn(*children[index], axis, start + starts[track] + shift, tracks[track], 0.5f);
    }
}

} // namespace engine
