#include "engine/ui/scroll_view.h"

#include "engine/draw/painter.h"

namespace engine {
namespace {

/// Rates of decay, in e-folds a second.
constexpr float Friction = 3.5f;
constexpr float SpringBack = 14;
/// How much of the finger's travel counts beyond either end.
constexpr float Overdrag = 0.35f;
/// The weight of the latest frame in the speed of a drag.
constexpr float Smoothing = 0.2f;
constexpr float WheelStep = 90;
constexpr float RestSpeed = 8;

} // namespace

ScrollView::ScrollView(Scrolls direction) {
    takesPresses = clips = true;
    EditRules().scrolls = {direction != Scrolls::Down ? 1.f : 0, direction != Scrolls::Across ? 1.f : 0};
    if (direction == Scrolls::Down)
        AsColumn().Align(Anchor::Top);
    else if (direction == Scrolls::Across)
        AsRow();
}

Vec2 ScrollView::LaidOutRange() const {
    const Vec2 excess = (ContentSize() - Bounds().Size()) * GetRules().scrolls;
    return {std::max(0.f, excess.x), std::max(0.f, excess.y)};
}

Vec2 ScrollView::Range() {
    LaidOutSize();
    return LaidOutRange();
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
    const Vec2 range = LaidOutRange();
    return {std::clamp(offset.x, 0.f, range.x), std::clamp(offset.y, 0.f, range.y)};
}

void ScrollView::SetOffset(Vec2 offset) {
    LaidOutSize();
    contentShift = -Clamped(offset);
    velocity = {};
    glide.Kill();
}

Vec2 ScrollView::OffsetCentring(WidgetCore& descendant) {
    return Clamped(Offset() + ScreenTransform().ToLocal(descendant.ScreenPosition()));
}

void ScrollView::GlideTo(Vec2 offset, float seconds) {
    LaidOutSize();
    velocity = {};
    glide.Kill();
    glide = Tweens::To(this, contentShift, -Clamped(offset), RealSeconds(seconds));
}

void ScrollView::OnUpdate() {
    Vec2 offset = Offset();
    if (dragged) {
        velocity = Lerp(velocity, (offset - std::exchange(offsetLastFrame, offset)) / Time::RealDelta, Smoothing);
        return;
    }
    if (velocity == Vec2{} && offset == Vec2{})
        return;
    LaidOutSize();
    offset += velocity * Time::RealDelta;
    const Vec2 inRange = Clamped(offset);
    for (const Axis axis : {Axis::X, Axis::Y}) {
        const float beyond = Along(offset - inRange, axis);
        float& speed = Along(velocity, axis);
        speed *= 1 - (beyond == 0 ? Friction : 3 * SpringBack) * Time::RealDelta;
        if (std::abs(speed) < RestSpeed)
            speed = 0;
        Along(offset, axis) =
            Along(inRange, axis) + (std::abs(beyond) < 0.25f ? 0 : beyond * (1 - SpringBack * Time::RealDelta));
    }
    contentShift = -offset;
}

void ScrollView::Draw(const Painter& painter) {
    painter.Slice(ground, Bounds());
}

void ScrollView::DrawOver(const Painter& painter) {
    const Rect view = Bounds().Grown(-clipInset / 2);
    const float thickness = thumb.Size().x;
    for (const Axis axis : {Axis::X, Axis::Y}) {
        const float range = Along(LaidOutRange(), axis);
        if (!thumb || range < 1)
            continue;
        const float room = Along(view.Size(), axis);
        const float length = std::max(thumb.Size().y, room * room / (room + range));
        const float start = (room - length) * Clamp01(Along(Offset(), axis) / range) - room / 2;
        if (axis == Axis::Y)
            painter.Slice(thumb, {view.Max().x - thickness, start, thickness, length});
        else
            painter.Within(Affine::From({}, -90)).Slice(thumb, {view.y, start, thickness, length});
    }
}

void ScrollView::OnPointerDown(const Pointer&) {
    dragged = true;
    glide.Kill();
    velocity = {};
    offsetLastFrame = Offset();
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
    const Affine place = ScreenTransform();
    const Vec2 moved = place.ToLocal(pointer.position) - place.ToLocal(pointer.position - pointer.delta);
    const Vec2 inRange = Clamped(Offset());
    // Where the finger alone would have taken it.
    const Vec2 free = inRange + (Offset() - inRange) / Overdrag - moved;
    const Vec2 stretched = Clamped(free) + (free - Clamped(free)) * Overdrag;
    for (const Axis axis : {Axis::X, Axis::Y})
        if (Along(LaidOutRange(), axis) > 0)
            Along(contentShift, axis) = -Along(stretched, axis);
}

void ScrollView::OnPointerUp(const Pointer& pointer) {
    dragged = false;
    if (pointer.cancelled)
        velocity = {};
    released();
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    return Along(LaidOutRange(), std::abs(travel.x) > std::abs(travel.y) ? Axis::X : Axis::Y) > 0;
}

bool ScrollView::OnWheel(float notches) {
    const Vec2 range = Range();
    if (range == Vec2{})
        return false;
    SetOffset(Offset() - (range.y > 0 ? Vec2{0, 1} : Vec2{1, 0}) * (notches * WheelStep));
    return true;
}

RecycleList::RecycleList(Scrolls direction, float lineLength, int cellsPerLine)
    : WidgetOf(direction), axis(direction == Scrolls::Across ? Axis::X : Axis::Y),
      lineLength(std::max(1.f, lineLength)), cellsPerLine(std::max(1, cellsPerLine)) {
    Fill();
}

WidgetCore::Extent RecycleList::MeasureContent(Axis along) {
    return {along == axis ? lineLength * static_cast<float>(LineCount()) : 0, 0};
}

void RecycleList::SetCount(int itemCount) {
    count = std::max(0, itemCount);
    InvalidateLayout();
    if (IsRunning())
        SetOffset(Offset());
    Refresh();
}

void RecycleList::Refresh() {
    for (Line& line : lines)
        line.index = -1;
    if (IsRunning())
        Recycle();
}

void RecycleList::JumpTo(int index) {
    const int line = index / cellsPerLine;
    Vec2 offset;
    Along(offset, axis) =
        Along(GetRules().padding.before - LaidOutSize() / 2, axis) + (static_cast<float>(line) + 0.5f) * lineLength;
    SetOffset(offset);
    Recycle();
}

void RecycleList::OnLateUpdate() {
    Recycle();
}

void RecycleList::Recycle() {
    if (!makeCell)
        return;
    const float view = Along(LaidOutSize(), axis);
    const float start = Along(Offset() - GetRules().padding.before, axis);
    const int first = std::max(0, FloorToInt(start / lineLength));
    const int end = std::min(LineCount(), CeilToInt((start + view) / lineLength));

    const auto isFree = [&](const Line& line) { return line.index < first || line.index >= end; };
    for (int index = first; index < end; ++index) {
        if (std::ranges::find(lines, index, &Line::index) != lines.end())
            continue;
        const auto free = std::ranges::find_if(lines, isFree);
        ShowLine(free != lines.end() ? *free : lines.emplace_back(NewLine()), index);
    }
    for (Line& line : lines) {
        if (isFree(line)) {
            line.index = -1;
            line.widget->Hide();
        }
    }
}

RecycleList::Line RecycleList::NewLine() {
    Line line;
    Widget& widget = AddChild("line").Hidden();
    line.widget = widget;
    const Insets padding = GetRules().padding;
    if (axis == Axis::Y)
        widget.AsRow().FillX().Height(lineLength).Margin({padding.before.x, 0, padding.after.x, 0});
    else
        widget.AsColumn().FillY().Width(lineLength).Margin({0, padding.before.y, 0, padding.after.y});
    for (int i = 0; i < cellsPerLine; ++i) {
        // The place stays when its holder is hidden, so that a short last line keeps to the columns.
        Widget& holder = widget.AddChild("place").Fill().AddChild("holder").Cover();
        line.cells.push_back({holder, makeCell(holder)});
    }
    return line;
}

void RecycleList::ShowLine(Line& line, int index) {
    line.index = index;
    Vec2 place;
    Along(place, axis) = Along(GetRules().padding.before, axis) + static_cast<float>(index) * lineLength;
    line.widget->At(Anchor::TopLeft, place).Show();
    for (int item = index * cellsPerLine; const Cell& cell : line.cells) {
        cell.holder->Show(item < count);
        if (item < count)
            Log::Guarded("filling a list", [&] { cell.show(item); });
        ++item;
    }
}

} // namespace engine
