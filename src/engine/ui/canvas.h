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
/// The widgets of which something is on the screen, from back to front, be it behind a cover.
std::vector<Ref<Widget>> VisibleWidgets();

} // namespace Interface
} // namespace engine
