/// Points, rectangles, colours and the arithmetic that game values share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr float Pi = 3.14159265f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// `part / whole`, and 0 when `whole` is 0.
constexpr float Fraction(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

constexpr float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

/// Cuts towards zero. Unlike a cast it is defined everywhere: NaN gives 0 and the far ends saturate.
template <class Int = int>
constexpr Int Truncate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return Truncate(std::nearbyint(value));
}
inline int FloorToInt(float value) {
    return Truncate(std::floor(value));
}
inline int CeilToInt(float value) {
    return Truncate(std::ceil(value));
}

/// At most 7 significant digits, whatever the locale.
std::string ToText(float value);

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }
    /// Degrees from the x axis towards the y axis.
    float Angle() const { return std::atan2(y, x) * RadToDeg; }
    Vec2 Rotated(float degrees) const {
        const Vec2 turn = FromAngle(degrees);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }
    static Vec2 FromAngle(float degrees) {
        // One call for both, which gives the same bits as the two apart: a crowded frame turns thousands of bones and
        // particles.
        Vec2 turn;
        ::sincosf(degrees * DegToRad, &turn.y, &turn.x);
        return turn;
    }
};

/// A place or a turn in space, as a map made for a 3D editor stores it; the game keeps to the plane of x and y.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr bool operator==(const Vec3&) const = default;
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr float DistanceSquared(Vec2 a, Vec2 b) {
    return (a - b).LengthSquared();
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// An upright rectangle, from its corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }
    static constexpr Rect Between(Vec2 a, Vec2 b) {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    constexpr bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    constexpr Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    constexpr bool operator==(const Rect&) const = default;
};

/// Where a local frame lies in its outer one: its two axes and its origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns by `degrees` from the x axis towards the y axis, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    constexpr Vec2 Point(Vec2 local) const { return origin + Direction(local); }
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
    /// A frame scaled to nothing maps every point to its own origin.
    constexpr Vec2 ToLocal(Vec2 point) const {
        const float area = Cross(xAxis, yAxis);
        return {Fraction(Cross(point - origin, yAxis), area), Fraction(Cross(xAxis, point - origin), area)};
    }
};

/// Channels from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 255) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#rrggbb" and "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace engine
