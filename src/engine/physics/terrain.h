/// The ground of a map: where it ends, and which of it is water, rock or forest. While it runs, bodies slide along its
/// smoothed outline and agents find their paths on its cells. There is one at a time; without one the ground is open.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Terrain final : public Component {
public:
    static constexpr float CellSize = 0.5f;

    /// One character a cell, the top row first: '.' and ' ' are open, any other is blocked, and so is all that lies
    /// outside. `corner` is the world point of the bottom left corner. Throws when the rows differ in length.
    Terrain(Vec2 corner, const std::vector<std::string>& rows);

    /// Null when there is none.
    static const Terrain* Current();

    Rect Bounds() const;
    int Columns() const { return columns; }
    int Rows() const { return rows; }
    /// Rows count from the bottom.
    bool IsBlocked(int column, int row) const {
        return column < 0 || row < 0 || column >= columns || row >= rows || blocked[row * columns + column];
    }
    bool IsBlocked(Vec2 point) const;

    /// A straight piece of the outline, with the open ground on its left.
    struct Segment {
        Vec2 from;
        Vec2 to;
    };
    const std::vector<Segment>& Outline() const { return outline; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 corner;
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> blocked;
    std::vector<Segment> outline;
};

} // namespace engine
