/// A picture by its resource path. Its measures need no window; its pixels are loaded when it is first drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// The rim of a picture that keeps its size when the picture is stretched.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Border&) const = default;
};

/// As cheap to copy as a pointer. An empty picture has no size and draws nothing.
class Picture {
public:
    Picture() = default;
    /// A path that names no picture is a fault. Like an empty path, it gives the empty picture.
    explicit Picture(std::string_view path);
    /// For a picture that may be absent.
    static Picture Find(std::string_view path);
    /// In alphabetical order.
    static std::vector<std::string> Paths(std::string_view prefix = {});

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Picture&) const = default;

    std::string_view Path() const;
    /// In design pixels, like the pivot and the border.
    Vec2 Size() const;
    /// From the top left corner.
    Vec2 Pivot() const;
    Border GetBorder() const;
    /// Where it is at least half opaque, in fractions of its size: all of it until it is first drawn.
    Rect Opaque() const;

    /// The lengths of its diagonal and of its pivot from the top left corner, added to that: how far it reaches from
    /// its pivot. Worked out once, for the thousands of drawables a frame that ask.
    struct Reach {
        float diagonal = 0;
        float fromPivot = 0;
    };
    Reach GetReach() const;

    struct Data;

private:
    friend class Painter;
    Data* data = nullptr;
};

} // namespace engine
