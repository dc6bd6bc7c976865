/*
 * Turns rows of characters into a grid of open and blocked cells, and the borders between them
 * into a short list of straight segments. The constructor does all of this once: it stores the
 * cells from the bottom row up, traces each border as a closed loop and thins the loop out.
 * Enabling a terrain makes it the one that `Current` returns.
 */
#include "engine/physics/terrain.h"

#include <span>
#include <stdexcept>

#include "engine/physics/shape.h"

namespace engine {
namespace {

/// How far the outline may stray from the cells: enough to turn an isometric staircase into one line.
constexpr float Tolerance = 0.24f;

// Not owned. Set and cleared by the enable and disable hooks.
const Terrain* current = nullptr;

struct Cell {
    int column;
    int row;

    Cell operator+(Cell other) const { return {column + other.column, row + other.row}; }
};

/// Anticlockwise, so that the next one is a turn to the left.
constexpr std::array<Cell, 4> Sides{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

// Splits the run at the point that strays farthest, until no point strays more than `Tolerance`.
// Both halves keep the splitting point, so the segments stay joined. On a staircase of two cells
// across and one up, (0.75, 0) lies 0.224 from the line between (0.25, 0) and (1.25, 0.5), so one
// segment covers the step.
void Simplify(std::span<const Vec2> points, std::vector<Terrain::Segment>& outline) {
    std::size_t farthest = 0;
    float farthestDistance = Tolerance;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const float distance = Distance(points[i], NearestOnSegment(points.front(), points.back(), points[i]));
        if (distance > farthestDistance) {
            farthest = i;
            farthestDistance = distance;
        }
    }
    if (farthest == 0) {
        outline.push_back({points.front(), points.back()});
        return;
    }
    Simplify(points.first(farthest + 1), outline);
    Simplify(points.subspan(farthest), outline);
}

/// Follows every border between open and blocked cells through the middles of the cells' sides.
std::vector<Terrain::Segment> TraceOutline(const Terrain& terrain) {
    const auto isBlocked = [&](Cell cell) { return terrain.IsBlocked(cell.column, cell.row); };
    std::vector<bool> traced(static_cast<std::size_t>(terrain.Columns()) * terrain.Rows() * Sides.size());
    // Four flags a cell, one for each side. Only open cells may be asked for: they are inside the
    // grid, since all outside it counts as blocked.
    const auto flag = [&](Cell cell, int side) {
        return traced[(cell.row * terrain.Columns() + cell.column) * 4 + side];
    };

    // `cell` is open and its neighbour at `side` is blocked. The walk heads a quarter turn to the
    // left of `side`, which keeps the blocked ground on its right, and ends when it is back at its
    // first side.
    const auto traceLoop = [&](Cell cell, int side) {
        std::vector<Vec2> loop;
        while (!flag(cell, side)) {
            flag(cell, side) = true;
            const Vec2 middle{cell.column + 0.5f + Sides[side].column * 0.5f, cell.row + 0.5f + Sides[side].row * 0.5f};
            loop.push_back(terrain.Bounds().Min() + middle * Terrain::CellSize);
            const Cell ahead = cell + Sides[(side + 1) % 4];
            // Blocked ahead: stay in the cell and take its next side. Blocked only beside the cell
            // ahead: go straight on. Otherwise the blocked ground ends here, and the walk turns
            // right around its corner.
            if (isBlocked(ahead)) {
                side = (side + 1) % 4;
            } else if (isBlocked(ahead + Sides[side])) {
                cell = ahead;
            } else {
                cell = ahead + Sides[side];
                side = (side + 3) % 4;
            }
        }
        loop.push_back(loop.front());
        return loop;
    };

    std::vector<Terrain::Segment> outline;
    for (int row = 0; row < terrain.Rows(); ++row)
        for (int column = 0; column < terrain.Columns(); ++column)
            for (int side = 0; side < 4; ++side)
                if (const Cell cell{column, row};
                    !isBlocked(cell) && isBlocked(cell + Sides[side]) && !flag(cell, side))
                    Simplify(traceLoop(cell, side), outline);
    return outline;
}

} // namespace

Terrain::Terrain(Vec2 corner, const std::vector<std::string>& lines)
    : corner(corner), columns(lines.empty() ? 0 : static_cast<int>(lines[0].size())),
      rows(static_cast<int>(lines.size())) {
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (std::ssize(*line) != columns)
            throw std::invalid_argument("the rows of a terrain differ in length");
        for (const char cell : *line)
            blocked.push_back(cell != '.' && cell != ' ');
    }
    // Comes last, because the tracing reads the finished cells through `IsBlocked`.
    outline = TraceOutline(*this);
}

const Terrain* Terrain::Current() {
    return current;
}

Rect Terrain::Bounds() const {
    return {corner.x, corner.y, columns * CellSize, rows * CellSize};
}

bool Terrain::IsBlocked(Vec2 point) const {
    // Rounds down, not towards zero: 0.1 to the left of the corner is column -1 and blocked, where
    // cutting off the fraction would give column 0.
    return IsBlocked(FloorToInt((point.x - corner.x) / CellSize), FloorToInt((point.y - corner.y) / CellSize));
}

void Terrain::OnEnable() {
    current = this;
}

void Terrain::OnDisable() {
    // Another terrain may have been enabled since, and it must stay current.
    if (current == this)
        current = nullptr;
}

} // namespace engine
