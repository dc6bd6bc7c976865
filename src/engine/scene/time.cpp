/*
 * Counts logic frames and keeps game time beside them; both clocks move only in Advance, so
 * readings agree throughout a frame.
 */
#include "engine/scene/time.h"

namespace engine::Time {
namespace {

std::int64_t frame = 0;
double gameNow = 0;
float scale = 1;
float delta = RealDelta;

} // namespace

float Delta(TimeBase base) {
    return base == TimeBase::Game ? delta : RealDelta;
}

double Now(TimeBase base) {
    // Divided from the count, not summed, so rounding does not pile up: frame 240 is 2.0 s.
    return base == TimeBase::Game ? gameNow : static_cast<double>(frame) / FramesPerSecond;
}

std::int64_t Frame() {
    return frame;
}

void SetScale(float newScale) {
    scale = newScale > 0 ? newScale : 0;
}

float Scale() {
    return scale;
}

void Advance() {
    ++frame;
    delta = RealDelta * scale;
    gameNow += static_cast<double>(scale) / FramesPerSecond;
}

} // namespace engine::Time
