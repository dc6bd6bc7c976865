#include "ui/widgets/snap.h"

#include <cmath>

#include "core/events/events.h"
#include "engine/scene/time.h"

namespace duskhold {

using namespace engine;

namespace {

/// Of the gap to the centred item, per frame, once the finger has let go.
constexpr float Pull = 0.025f;
constexpr float StepSeconds = 0.2f;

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

void Snap::Step(int direction) {
    const int next = minIndex + direction;
    if (!startSnap || stepping > 0 || next < 0 || next >= Count())
        return;
    stepping = StepSeconds;
    scrollContent->GlideTo(scrollContent->OffsetCentring(*posList[next]), StepSeconds);
}

void Snap::UpdateArrows() {
    if (left)
        left->Show(startSnap && minIndex - 1 >= 0);
    if (right)
        right->Show(startSnap && minIndex + 1 < Count());
}

void Snap::FitEnds() {
    // Room before the first item and after the last, so that either can come to the centre.
    const float side = std::max(0.f, (scrollContent->ScreenRect().width - posList.front()->ScreenRect().width) / 2);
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
        scrollContent->SetOffset(scrollContent->OffsetCentring(*posList[minIndex]));
        startSnap = true;
        UpdateArrows();
    }
    if (!startSnap || posList.size() < 2)
        return;

    const float centre = scrollContent->ScreenRect().Centre().x;
    const float spacing = std::abs(posList[1]->ScreenRect().Centre().x - posList[0]->ScreenRect().Centre().x);
    int nearest = 0;
    float nearestDistance = INFINITY;
    for (std::size_t index = 0; index < posList.size(); ++index) {
        Widget& item = *posList[index];
        // Measured before this frame's scale, which does not move the item's centre.
        const float distance = std::trunc(std::abs(item.ScreenRect().Centre().x - centre));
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
    }

    if (stepping > 0) {
        stepping -= Time::RealDelta;
        return;
    }
    if (!scrollContent->IsDragged()) {
        const Vec2 offset = scrollContent->Offset();
        const Vec2 target = scrollContent->OffsetCentring(*posList[minIndex]);
        if (std::abs(target.x - offset.x) > 0.5f)
            scrollContent->SetOffset({offset.x + (target.x - offset.x) * Pull, offset.y});
    }
}

} // namespace duskhold
