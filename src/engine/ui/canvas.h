/// A canvas: the root of a tree of widgets, as large as the screen.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// One of a higher order is drawn later and pressed first; of two with one order, the younger. It may lie anywhere in
/// the scene's tree, also under another canvas, of whose layout it is no part.
class Canvas : public Widget {
public:
    explicit Canvas(int order = 0);

    int Order() const { return order; }
    /// While true, no press reaches it or anything behind it.
    virtual bool IsBusy() const { return false; }

private:
    int order;
};

/// The interface as a whole.
namespace Interface {

void Draw(const Painter& painter);
/// Every canvas there is, on show or not, from back to front; the handles of some that are gone test false.
const std::vector<Ref<Canvas>>& AllCanvases();
/// The widgets of which something is on the screen, from back to front, be it behind a cover.
std::vector<Ref<Widget>> VisibleWidgets();
/// Where those of these widgets that are on show stand on the screen, in their order: what `ScreenRect` gives for
/// each, with the layout made ready once for all of them.
std::vector<Rect> ScreenRectsOfShown(const std::vector<Ref<Widget>>& widgets);

} // namespace Interface
} // namespace engine
