#include "ui/widgets/snap.h"

#include <cmath>

#include "core/events/events.h"
#include "engine/scene/time.h"
#include "ui/theme/theme.h"

namespace duskhold {

using namespace engine;

namespace {

/// Of the gap to the centred item, per frame, once the finger has let go.
constexpr float Pull = 0.025f;
constexpr float StepSeconds = 0.2f;
/// Padding of a list across whose items show whole: the least that is kept at either side.
constexpr float LeastSide = 18;

/// The visible items' rectangles, in order.
std::vector<Rect> Shown(const std::vector<Ref<Widget>>& items) {
    std::vector<Rect> rects;
    for (const Ref<Widget>& item : items)
        if (item && item->Owner().IsActive())
            rects.push_back(item->ScreenRect());
    return rects;
}

/// Caps a list across, of `room` at most, to the width that shows whole items: the parent centres it. Answers the
/// cap now in force.
float CapToWholeItems(ScrollView& list, float room, const Rect& first, float gap, float was) {
    const float width = WholeItemsWidth(room, first.width, gap, LeastSide);
    if (std::abs(was - width) > 0.5f)
        list.MaxWidth(width);
    return width;
}

} // namespace

float Snap::ScaleAt(float distance, float spacing, float scaleSubElement, float scaleMainElement) {
    // Items that lie on top of each other have no spacing to measure by: they keep their size.
    if (!(spacing > 0) || !std::isfinite(distance))
        return 1;
    if (distance > spacing)
        return scaleSubElement;
    return std::max(scaleSubElement, std::abs(distance - spacing) / spacing * scaleMainElement);
}

void Snap::SetupSnap(int currentIndex, std::function<void()> onChange) {
    startSnap = false;
    minIndex = std::clamp(currentIndex, 0, std::max(Count() - 1, 0));
    callback = std::move(onChange);
    framesToStart = Count() < 2 ? -1 : 2;
    UpdateArrows();
}

void Snap::ResetSnap() {
    startSnap = false;
    framesToStart = -1;
    posList.clear();
    minIndex = 0;
    UpdateArrows();
}

void Snap::SetArrows(Ref<Button> leftArrow, Ref<Button> rightArrow) {
    left = leftArrow;
    right = rightArrow;
    left->OnClick([this] { Step(-1); });
    right->OnClick([this] { Step(1); });
    UpdateArrows();
}

float WholeItemsWidth(float room, float width, float gap, float padding) {
    const float pitch = width + gap;
    if (!(pitch > 0) || !(room > 0))
        return room;
    const float shown = std::max(1.f, std::floor((room - 2 * padding + gap) / pitch));
    return shown * pitch - gap + 2 * padding;
}

void WholeItems::OnLateUpdate() {
    const Ref<Widget> parent = list ? list->ParentWidget() : Ref<Widget>{};
    if (!parent)
        return;
    const std::vector<Rect> shown = Shown(items());
    if (shown.empty())
        return;
    const float gap = shown.size() > 1 ? shown[1].x - shown[0].Max().x : 0;
    cap = CapToWholeItems(*list, parent->ScreenRect().width, shown[0], gap, cap);
}

void Snap::Step(int direction) {
    const int next = minIndex + direction;
    if (!startSnap || stepping > 0 || next < 0 || next >= Count())
        return;
    stepping = StepSeconds;
    scrollContent->GlideTo(OffsetTo(*posList[next]), StepSeconds);
}

Vec2 Snap::OffsetTo(Widget& item) {
    if (!wholeItems)
        return scrollContent->OffsetCentring(item);
    const Vec2 offset = scrollContent->Offset();
    const float start = scrollContent->ScreenRect().x + LeastSide;
    return {std::clamp(offset.x + item.ScreenRect().x - start, 0.f, scrollContent->Range().x), offset.y};
}

void Snap::UpdateArrows() {
    if (wholeItems && startSnap) {
        // Whole items settle at the start, and the last few never get there: the arrows follow the scroll instead.
        const float offset = scrollContent->Offset().x;
        if (left)
            left->Show(offset > 0.5f);
        if (right)
            right->Show(offset < scrollContent->Range().x - 0.5f);
        return;
    }
    if (left)
        left->Show(startSnap && minIndex - 1 >= 0);
    if (right)
        right->Show(startSnap && minIndex + 1 < Count());
}

void Snap::FitEnds() {
    const Rect first = posList.front()->ScreenRect();
    if (wholeItems) {
        // The arrows beside the list keep their room, shown or not.
        for (const Ref<Button>& arrow : {left, right})
            if (arrow && arrow->Owner().IsActive())
                arrowRoom = std::max(arrowRoom, arrow->ScreenRect().width + Theme::Gap::Medium);
        const Ref<Widget> parent = scrollContent->ParentWidget();
        const float gap = posList.size() > 1 ? posList[1]->ScreenRect().x - first.Max().x : 0;
        if (parent)
            sidePadding =
                CapToWholeItems(*scrollContent, parent->ScreenRect().width - 2 * arrowRoom, first, gap, sidePadding);
        return;
    }
    // Room before the first item and after the last, so that either can come to the centre.
    const float side = std::max(0.f, (scrollContent->ScreenRect().width - first.width) / 2);
    if (std::abs(sidePadding - side) > 1)
        scrollContent->Padding({side, endPadding, side, endPadding});
    sidePadding = side;
}

void Snap::OnLateUpdate() {
    if (!scrollContent || posList.empty())
        return;
    std::erase_if(posList, [](const Ref<Widget>& item) { return !item; });
    if (framesToStart >= 0) {
        FitEnds();
        if (framesToStart-- > 0)
            return;
        scrollContent->SetOffset(OffsetTo(*posList[minIndex]));
        startSnap = true;
        UpdateArrows();
    }
    if (!startSnap || posList.size() < 2)
        return;

    if (wholeItems)
        FitEnds();
    const float centre =
        wholeItems ? scrollContent->ScreenRect().x + LeastSide : scrollContent->ScreenRect().Centre().x;
    const float spacing = std::abs(posList[1]->ScreenRect().Centre().x - posList[0]->ScreenRect().Centre().x);
    int nearest = 0;
    float nearestDistance = INFINITY;
    for (std::size_t index = 0; index < posList.size(); ++index) {
        Widget& item = *posList[index];
        // Measured before this frame's scale, which does not move the item's centre.
        const float at = wholeItems ? item.ScreenRect().x : item.ScreenRect().Centre().x;
        const float distance = std::trunc(std::abs(at - centre));
        if (scaleSnap)
            item.Owner().SetLocalScale(ScaleAt(distance, spacing, scaleSubElement, scaleMainElement));
        if (distance < nearestDistance)
            nearest = static_cast<int>(index), nearestDistance = distance;
    }
    if (nearest != minIndex) {
        minIndex = nearest;
        if (callback)
            callback();
        UpdateArrows();
        AppBus().Emit(Snap::ScrollMap, minIndex + 1);
    } else if (wholeItems) {
        UpdateArrows();
    }

    if (stepping > 0) {
        stepping -= Time::RealDelta;
        return;
    }
    if (!scrollContent->IsDragged()) {
        const Vec2 offset = scrollContent->Offset();
        const Vec2 target = OffsetTo(*posList[minIndex]);
        if (std::abs(target.x - offset.x) > 0.5f)
            scrollContent->SetOffset({offset.x + (target.x - offset.x) * Pull, offset.y});
    }
}

} // namespace duskhold
