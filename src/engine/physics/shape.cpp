/*
 * Builds convex outlines, places them in an outer frame and measures points and other shapes
 * against them. A shape ends up either as a circle, kept as one corner and a radius, or as the
 * work of `Polygon`, which checks the corners and turns them anticlockwise. The distance and
 * overlap tests take the left of each side as the inside, so `Placed` restores that order when a
 * frame mirrors the shape.
 */
#include "engine/physics/shape.h"

#include <stdexcept>

namespace engine {

Shape Shape::Circle(float radius, Vec2 centre) {
    Shape circle;
    circle.corners[0] = centre;
    circle.radius = std::max(radius, 0.f);
    return circle;
}

Shape Shape::Box(Vec2 size, Vec2 centre) {
    const Rect box = Rect::Around(centre, size);
    return Polygon({box.Min(), {box.Max().x, box.y}, box.Max(), {box.x, box.Max().y}});
}

Shape Shape::Diamond(float halfWidth, Vec2 centre) {
    const Vec2 across{halfWidth, 0};
    const Vec2 up{0, halfWidth / 2};
    return Polygon({centre - across, centre - up, centre + across, centre + up});
}

Shape Shape::Polygon(std::span<const Vec2> corners) {
    const int count = static_cast<int>(corners.size());
    if (count < 3 || count > MaxCorners)
        throw std::invalid_argument("a polygon has three to eight corners");
    bool turnsLeft = false;
    bool turnsRight = false;
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = corners[(i + 1) % count];
        // Positive for a left turn, negative for a right one. The square (0, 0), (1, 0), (1, 1),
        // (0, 1) gives 1 at each corner; a corner halfway along a straight side gives 0 and counts
        // as neither.
        const float turn = Cross(corner - corners[i], corners[(i + 2) % count] - corner);
        turnsLeft |= turn > 1e-6f;
        turnsRight |= turn < -1e-6f;
    }
    // Both true means a dent; both false means that the corners lie on one line, within the
    // threshold.
    if (turnsLeft == turnsRight)
        throw std::invalid_argument("a polygon must be convex and have an area");

    Shape polygon;
    polygon.count = count;
    std::ranges::copy(corners, polygon.corners.begin());
    if (turnsRight)
        std::reverse(polygon.corners.begin(), polygon.corners.begin() + count);
    return polygon;
}

Shape Shape::Placed(const Affine& frame) const {
    if (IsCircle()) {
        const float scale = std::sqrt(std::max(frame.xAxis.LengthSquared(), frame.yAxis.LengthSquared()));
        return Circle(radius * scale, frame.Point(corners[0]));
    }
    // Negative when the frame mirrors. Near zero the frame flattens the shape, and its sides could
    // no longer tell inside from outside, so a circle of radius 0 takes its place.
    const float area = Cross(frame.xAxis, frame.yAxis);
    if (std::abs(area) < 1e-6f)
        return Circle(0, frame.Point(Centre()));
    Shape placed = *this;
    for (int i = 0; i < count; ++i)
        placed.corners[area > 0 ? i : count - 1 - i] = frame.Point(corners[i]);
    return placed;
}

Vec2 Shape::CornersCentre() const {
    Vec2 sum;
    for (int i = 0; i < count; ++i)
        sum += corners[i];
    return sum / static_cast<float>(count);
}

Rect Shape::Bounds() const {
    // A circle has one corner, so the loop is skipped and the radius alone gives the size.
    Vec2 low = corners[0];
    Vec2 high = low;
    for (int i = 1; i < count; ++i) {
        low = {std::min(low.x, corners[i].x), std::min(low.y, corners[i].y)};
        high = {std::max(high.x, corners[i].x), std::max(high.y, corners[i].y)};
    }
    return Rect::Between(low, high).Grown(radius);
}

Shape::Edge Shape::NearestEdge(Vec2 point) const {
    if (IsCircle()) {
        const float distance = Distance(point, corners[0]);
        return {distance - radius, distance > 0 ? (point - corners[0]) / distance : Vec2{0, -1}};
    }
    bool inside = true;
    float nearestSquared = std::numeric_limits<float>::max();
    Vec2 nearestOffset;
    Vec2 nearestSide;
    for (int i = 0, previous = count - 1; i < count; previous = i++) {
        inside &= Cross(corners[i] - corners[previous], point - corners[previous]) >= 0;
        const Vec2 offset = point - NearestOnSegment(corners[previous], corners[i], point);
        if (offset.LengthSquared() < nearestSquared) {
            nearestSquared = offset.LengthSquared();
            nearestOffset = offset;
            nearestSide = corners[i] - corners[previous];
        }
    }
    const float distance = std::sqrt(nearestSquared);
    // From inside, the offset points inwards, and on the outline it has no length to divide by, so
    // the side itself, turned a quarter to the right, gives the way out. In a box of size 2 around
    // the origin, (0.5, 0) is nearest to the side (0, 2): distance -0.5, direction (1, 0).
    if (inside || distance == 0)
        return {-distance, Vec2{nearestSide.y, -nearestSide.x}.Normalized()};
    return {distance, nearestOffset / distance};
}

// The same walk as in `NearestEdge`, without noting the side; the two must agree on the sign.
float Shape::DistanceToOutline(Vec2 point) const {
    bool inside = true;
    float nearestSquared = std::numeric_limits<float>::max();
    for (int i = 0, previous = count - 1; i < count; previous = i++) {
        inside &= Cross(corners[i] - corners[previous], point - corners[previous]) >= 0;
        nearestSquared =
            std::min(nearestSquared, (point - NearestOnSegment(corners[previous], corners[i], point)).LengthSquared());
    }
    const float distance = std::sqrt(nearestSquared);
    return inside || distance == 0 ? -distance : distance;
}

Vec2 Shape::NearestPoint(Vec2 point) const {
    const Edge edge = NearestEdge(point);
    return point - edge.outward * std::max(edge.distance, 0.f);
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsCircle())
        return other.DistanceTo(corners[0]) <= radius;
    if (other.IsCircle())
        return other.Overlaps(*this);

    // Two convex polygons are apart only if a side of one has the whole other polygon beyond it,
    // so the sides of both are tried. A corner on the line is not beyond: shapes that touch
    // overlap.
    const auto hasSeparatingSide = [](const Shape& a, const Shape& b) {
        for (int i = 0, previous = a.count - 1; i < a.count; previous = i++) {
            const auto isBeyond = [&](Vec2 corner) {
                return Cross(a.corners[i] - a.corners[previous], corner - a.corners[previous]) < 0;
            };
            if (std::all_of(b.corners.begin(), b.corners.begin() + b.count, isBeyond))
                return true;
        }
        return false;
    };
    return !hasSeparatingSide(*this, other) && !hasSeparatingSide(other, *this);
}

} // namespace engine
