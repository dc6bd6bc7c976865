/// The outline of a collider or an obstacle: a circle or a convex polygon.
#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "engine/base/math.h"

namespace engine {

inline Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    return Lerp(from, to, Fraction(Dot(point - from, to - from), DistanceSquared(from, to)));
}

class Shape {
public:
    static constexpr int MaxCorners = 8;

    /// A point at the origin.
    Shape() = default;
    static Shape Circle(float radius, Vec2 centre = {});
    static Shape Box(Vec2 size, Vec2 centre = {});
    /// An isometric footprint, half as tall as it is wide.
    static Shape Diamond(float halfWidth, Vec2 centre = {});
    /// Three to eight corners, in order either way round. Throws unless they are convex.
    static Shape Polygon(std::span<const Vec2> corners);
    static Shape Polygon(std::initializer_list<Vec2> corners) { return Polygon({corners.begin(), corners.size()}); }

    /// The shape as it lies in the outer frame. A circle stays round and takes the larger of the two scales.
    Shape Placed(const Affine& frame) const;

    bool IsCircle() const { return count == 1; }
    Vec2 Centre() const { return IsCircle() ? corners[0] : CornersCentre(); }
    /// 0 for a polygon.
    float Radius() const { return radius; }
    Rect Bounds() const;

    struct Edge {
        /// Negative inside.
        float distance;
        /// The way out of the shape, of length 1.
        Vec2 outward;
    };
    /// Where the outline lies, seen from `point`.
    Edge NearestEdge(Vec2 point) const;
    /// The distance of `NearestEdge`, for the many questions that need no way out.
    float DistanceTo(Vec2 point) const {
        return IsCircle() ? Distance(point, corners[0]) - radius : DistanceToOutline(point);
    }
    /// The point of the shape that is nearest to `point`: that point itself when it is inside.
    Vec2 NearestPoint(Vec2 point) const;
    bool Contains(Vec2 point) const { return DistanceTo(point) <= 0; }
    bool Overlaps(const Shape& other) const;

private:
    Vec2 CornersCentre() const;
    /// Of a polygon.
    float DistanceToOutline(Vec2 point) const;

    /// A circle is its centre alone. A polygon's corners run anticlockwise.
    std::array<Vec2, MaxCorners> corners{};
    int count = 1;
    float radius = 0;
};

} // namespace engine
