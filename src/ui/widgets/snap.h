/// The snapping carousel: a scroll view across whose items settle on its centre, or, with `wholeItems`, at its start.
/// The centred item is drawn full size and its neighbours smaller; arrows at the sides step to the next item. A change
/// of the centred item is announced as `WorldMap::ScrollMap` with its place counted from 1.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"

namespace duskhold {

class Snap final : public engine::Component {
public:
    /// On the application's bus when an item comes to the centre, with its place from 1.
    static constexpr engine::Event<int> ScrollMap = "ScrollMap";

    /// Goes on the object of the scroll view whose children it snaps.
    explicit Snap(engine::Ref<engine::ScrollView> scrollContent) : scrollContent(scrollContent) {}

    void AddRectTransform(engine::Ref<engine::Widget> item) { posList.push_back(item); }
    /// Starts at that item, or at the last; `callback` runs whenever another item comes to the centre.
    void SetupSnap(int currentIndex, std::function<void()> callback = {});
    void ResetSnap();
    int GetIndex() const { return minIndex; }
    int Count() const { return static_cast<int>(posList.size()); }

    /// The arrows that step to the item before and after; each shows only where there is one.
    void SetArrows(engine::Ref<engine::Button> left, engine::Ref<engine::Button> right);
    /// Glides one item on; a step while one is under way is ignored.
    void Step(int direction);

    /// The scale of an item at that distance from the centre, for items `spacing` apart.
    static float ScaleAt(float distance, float spacing, float scaleSubElement = 0.75f, float scaleMainElement = 1);

    /// Shows as many items as fit whole, and settles with the nearest at its start, so that none is cut at rest and
    /// neither end leaves an empty half. The arrows show where there is more to see.
    bool wholeItems = false;
    bool scaleSnap = true;
    /// Above and below the items.
    float endPadding = 18;
    float scaleSubElement = 0.75f;
    float scaleMainElement = 1;

private:
    void OnLateUpdate() override;
    void UpdateArrows();
    void FitEnds();
    /// The offset that puts the item at its place of rest.
    engine::Vec2 OffsetTo(engine::Widget& item);

    engine::Ref<engine::ScrollView> scrollContent;
    std::vector<engine::Ref<engine::Widget>> posList;
    engine::Ref<engine::Button> left;
    engine::Ref<engine::Button> right;
    std::function<void()> callback;
    int minIndex = 0;
    /// Frames until the snap places the content, so that the layout has placed the items first.
    int framesToStart = -1;
    bool startSnap = false;
    /// With whole items: the width it is capped to, and the room of an arrow beside it.
    float sidePadding = -1;
    float arrowRoom = 0;
    /// Seconds of an arrow's glide still to run.
    float stepping = 0;
};

/// Narrows a list that scrolls across, within its parent, to the width that shows only whole items at either end of
/// its scroll; the parent centres it. It must keep the theme's padding of a list across. `items` answers the items in
/// order, hidden ones included.
class WholeItems final : public engine::Component {
public:
    using Items = std::function<std::vector<engine::Ref<engine::Widget>>()>;
    WholeItems(engine::Ref<engine::ScrollView> list, Items items) : list(list), items(std::move(items)) {}

private:
    void OnLateUpdate() override;

    engine::Ref<engine::ScrollView> list;
    Items items;
    float cap = -1;
};

/// The widest list across, within `room`, that shows only whole items of `width`, `gap` apart, inside `padding` at
/// either side; at least one item.
float WholeItemsWidth(float room, float width, float gap, float padding);

} // namespace duskhold
