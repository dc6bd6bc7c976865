/// Room for a label on a crowded screen: the spot nearest to where it would stand that is clear of everything else.
#pragma once

#include "engine/base/math.h"

#include <vector>

namespace duskhold {

/// The point nearest to `wanted` at which a box of `size` lies inside `frame` and touches none of `taken`, all in
/// screen points; `wanted`, kept inside the frame, when there is none. Of spots as near, the first of those along the
/// sides of `taken`, in its order.
engine::Vec2 FreeSpot(engine::Vec2 wanted, engine::Vec2 size, const engine::Rect& frame,
                      const std::vector<engine::Rect>& taken);

/// `FreeSpot` for one marker or tag, which asks much the same question frame after frame: while the question stays the
/// same, bit for bit, the answer is the one kept.
class KeptSpot {
public:
    engine::Vec2 Find(engine::Vec2 wanted, engine::Vec2 size, const engine::Rect& frame,
                      const std::vector<engine::Rect>& taken);

private:
    bool known = false;
    engine::Vec2 wanted;
    engine::Vec2 size;
    engine::Rect frame;
    std::vector<engine::Rect> taken;
    engine::Vec2 spot;
};

} // namespace duskhold
