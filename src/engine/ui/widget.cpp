/*
 * Turns laid-out frames into places on the screen, and walks the widgets to paint them, to find
 * what a press hits and to list what can be seen. A child's place is its parent's place times its
 * own offset, turn and scale. PlaceOf climbs to the root and keeps the answer where it can, while
 * the walks carry the place down with them. All of them read the last layout's results, so the
 * layout must be ensured first.
 */
#include "engine/ui/widget.h"

#include "engine/draw/camera.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/draw/screen.h"
#include "engine/ui/widget_tree.h"

namespace engine {
namespace {

Affine LocalPlace(const Object& object, Vec2 centre) {
    return Affine::From(centre + object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

bool HasArea(const Affine& place) {
    // A scale of 0 on either axis flattens the place, which then has no inverse for ToLocal to
    // use.
    return Cross(place.xAxis, place.yAxis) != 0;
}

} // namespace

WidgetCore::WidgetCore() {
    InvalidateLayout();
    Layout::NoteChange();
}

WidgetCore::~WidgetCore() {
    Layout::NoteChange();
}

void WidgetCore::InvalidateLayout() {
    Layout::Invalidate(*this);
}

WidgetCore::Rules& WidgetCore::EditRules() {
    InvalidateLayout();
    return rules;
}

void WidgetCore::RemoveChildren() {
    // Walks a copy, so that the loop does not depend on the object's own list staying as it is
    // during these calls.
    for (Object* child : std::vector(Owner().Children())) {
        child->SetActive(false);
        child->Destroy();
    }
}

Ref<Widget> WidgetCore::ParentWidget() const {
    const Ref<Object> parent = Owner().Parent();
    // A canvas answers null even below another widget, which ends every climb through the parents
    // there.
    return parent && !isCanvas ? parent->Get<Widget>() : nullptr;
}

Vec2 WidgetCore::LaidOutSize() {
    Layout::EnsureFor(*this);
    return frame.Size();
}

Affine WidgetCore::ScreenTransform() {
    Layout::EnsureFor(*this);
    return WidgetTree::PlaceOf(*this);
}

Rect WidgetCore::ScreenRect() {
    const Affine place = ScreenTransform();
    return BoundsOf(place, Bounds());
}

Vec2 WidgetCore::LocalPositionAt(Vec2 screenPoint) {
    const Ref<Widget> parent = ParentWidget();
    const Affine outer = parent ? parent->ScreenTransform() : Affine{};
    // Adds the difference of two points in the parent's frame, so the layout's own offset cancels
    // out. Under a parent scaled by 2, moving from screen x 100 to 140 adds 20 to the local x.
    return Owner().LocalPosition() + outer.ToLocal(screenPoint) - outer.ToLocal(ScreenPosition());
}

Rect BoundsOf(const Affine& place, Rect local) {
    const Vec2 across = place.xAxis * local.width;
    const Vec2 down = place.yAxis * local.height;
    // The upright box around a turned rectangle: 100 by 40 after a quarter turn gives 40 by 100.
    return Rect::Around(place.Point(local.Centre()),
                        {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)});
}

std::vector<Ref<Canvas>>& WidgetTree::AllCanvases() {
    // The list is never freed, so it can still be reached while other statics are destroyed at
    // exit.
    static auto& canvases = *new std::vector<Ref<Canvas>>;
    return canvases;
}

std::vector<Canvas*> WidgetTree::Canvases() {
    std::vector<Canvas*> shown;
    Canvases(shown);
    return shown;
}

void WidgetTree::Canvases(std::vector<Canvas*>& shown) {
    shown.clear();
    for (const Ref<Canvas>& canvas : AllCanvases())
        if (canvas && canvas->IsRunning())
            shown.push_back(canvas.Get());
}

Affine WidgetTree::Inside(const Affine& outer, const WidgetCore& parent, const WidgetCore& child) {
    Vec2 centre = child.frame.Centre() + parent.contentShift;
    // IsPresent comes first, as the next line needs both the target and the camera. A pin replaces
    // the parent's shift, and the frame's centre becomes an offset from the pinned point.
    if (child.pin && IsPresent(child)) {
        const Vec2 point = Camera::Main()->WorldToScreen(child.pin->target->Position() + child.pin->offset);
        centre = outer.ToLocal(point) + child.frame.Centre();
    }
    return outer * LocalPlace(child.Owner(), centre);
}

Affine WidgetTree::PlaceOf(WidgetCore& widget) {
    const std::uint64_t now = Layout::Changes();
    if (widget.placeKept == now)
        return widget.screenPlace;
    const Ref<Widget> parent = widget.ParentWidget();
    // The parent's place is asked for first, so a parent whose count still differs below is one
    // whose place could not be kept.
    const Affine place =
        parent ? Inside(PlaceOf(*parent), *parent, widget) : LocalPlace(widget.Owner(), widget.frame.Centre());
    // A pinned widget follows its world object and the camera, and the children of a scrolling one follow its scroll,
    // without a word to the widget: their places, and those of all below them, are worked out afresh each time.
    if (widget.pin || (parent && (parent->placeKept != now || Along(parent->rules.scrolls, Axis::X) != 0 ||
                                  Along(parent->rules.scrolls, Axis::Y) != 0)))
        return place;
    // The watch is added once, at the first place kept, and not again at later ones.
    if (!std::exchange(widget.watchesPlace, true))
        widget.Owner().Watch({static_cast<PlaceWatcher*>(&widget), widget.GetLife()});
    // The object is told of the next move above it only once its own place has been read since the last one.
    widget.Owner().WorldTransform();
    widget.screenPlace = place;
    widget.placeKept = now;
    return place;
}

bool WidgetTree::IsPresent(const WidgetCore& widget) {
    return !widget.pin || (widget.pin->target && widget.pin->target->IsActive() && Camera::Main());
}

WidgetCore* WidgetTree::Hit(WidgetCore& widget, const Affine& place, Vec2 point) {
    if (widget.ignoresPresses || !IsPresent(widget) || !HasArea(place))
        return nullptr;
    const bool inside = widget.Bounds().Contains(place.ToLocal(point));
    // Children come before the widget, and the last child first, because it is painted on top.
    // Without clipping, a child outside the widget's bounds can still be hit. Opacity plays no
    // part here.
    if (inside || !widget.clips)
        for (auto child = widget.shownChildren.rbegin(); child != widget.shownChildren.rend(); ++child)
            if (WidgetCore* hit = *child ? Hit(**child, Inside(place, widget, **child), point) : nullptr)
                return hit;
    return inside && widget.takesPresses ? &widget : nullptr;
}

void WidgetTree::Paint(WidgetCore& widget, const Affine& place, const Painter& outer) {
    if (widget.opacity == 0 || !IsPresent(widget) || !HasArea(place))
        return;
    // `outer` keeps the screen's coordinates, and gathers the opacities and clips on the way down.
    const float zoom = widget.Zoom();
    const Affine zoomed = place * Affine::From({}, 0, {zoom, zoom});
    Painter screen = outer.Faded(widget.opacity);
    const Painter own = screen.Within(zoomed);
    // Being out of sight skips only the widget's own drawing, since its children may reach beyond
    // its bounds.
    const bool seen = own.Shows(widget.Bounds());
    if (seen)
        widget.Draw(own);
    // Comes after `own` was made, so the clip holds for the children but not for Draw or DrawOver.
    // It is an upright box on the screen, even for a turned widget.
    if (widget.clips)
        screen = screen.Clipped(BoundsOf(zoomed, widget.Bounds().Grown(-widget.clipInset)));
    for (const Ref<WidgetCore>& child : widget.shownChildren)
        if (child)
            Paint(*child, Inside(zoomed, widget, *child), screen);
    if (seen)
        widget.DrawOver(own);
}

void WidgetTree::CollectVisible(WidgetCore& widget, const Affine& place, Rect clip, std::vector<Ref<Widget>>& visible) {
    if (widget.opacity == 0 || !IsPresent(widget) || !HasArea(place))
        return;
    const Rect bounds = BoundsOf(place, widget.Bounds());
    if (bounds.Overlaps(clip))
        visible.emplace_back(static_cast<Widget&>(widget));
    if (widget.clips) {
        // Leaving here ensures that the two rectangles overlap before they are intersected: 0 to
        // 100 with 60 to 140 leaves 60 to 100.
        if (!bounds.Overlaps(clip))
            return;
        clip = Rect::Between({std::max(clip.x, bounds.x), std::max(clip.y, bounds.y)},
                             {std::min(clip.Max().x, bounds.Max().x), std::min(clip.Max().y, bounds.Max().y)});
    }
    for (const Ref<WidgetCore>& child : widget.shownChildren)
        if (child)
            CollectVisible(*child, Inside(place, widget, *child), clip, visible);
}

Canvas::Canvas(int order) : order(order) {
    isCanvas = true;
    std::vector<Ref<Canvas>>& all = WidgetTree::AllCanvases();
    // Dead entries go first, because the search below reads the order of every canvas in the list.
    std::erase_if(all, [](const Ref<Canvas>& canvas) { return !canvas; });
    // Goes in before the first higher order. A new canvas of order 0 among 0 and 5 lands between
    // them, so of equal orders the later one is painted on top.
    all.emplace(std::ranges::find_if(all, [&](const Ref<Canvas>& other) { return other->order > order; }), this);
    Renderer::SetInterfacePass(Interface::Draw);
}

void Interface::Draw(const Painter& painter) {
    Layout::Ensure();
    for (Canvas* canvas : WidgetTree::Canvases())
        WidgetTree::Paint(*canvas, WidgetTree::PlaceOf(*canvas), painter);
}

std::vector<Ref<Widget>> Interface::VisibleWidgets() {
    Layout::Ensure();
    std::vector<Ref<Widget>> visible;
    // Parents are listed before their children and lower canvases before higher ones, so the list
    // runs from back to front.
    for (Canvas* canvas : WidgetTree::Canvases())
        WidgetTree::CollectVisible(*canvas, WidgetTree::PlaceOf(*canvas), Rect::Between({}, Screen::Size()), visible);
    return visible;
}

} // namespace engine
