/*
 * Keeps a grid of cells in step with the terrain and the obstacles, and answers where a walker may
 * stand and how far a straight line gets. Changes are only noted when they happen; the next call
 * to Current repaints the cells concerned before it hands out the grid. Queries read the cells as
 * they are, so they belong on a grid obtained from Current. The version tells holders of derived
 * data, such as the route searches, that their results are out of date.
 */
#include "engine/path/grid.h"

#include "engine/physics/terrain.h"

namespace engine {
namespace {

constexpr float CellSize = Terrain::CellSize;
constexpr Rect OpenField{-32, -20, 64, 40};
/// An obstacle closes the cells whose centres lie this near to it. Half a cell lets no line of obstacles leak.
constexpr float Clearance = CellSize / 2;

// Clamps to the cells 0 to count - 1: of 10 cells, an offset of 3.5 cells gives 3, one of 12 gives
// 9 and a negative one 0. The limit is applied before the cast, so a huge offset cannot overflow
// the int.
int Step(float offset, int count) {
    const float cells = offset / CellSize;
    return cells > 0 ? static_cast<int>(std::min(cells, static_cast<float>(count - 1))) : 0;
}

} // namespace

PathGrid& PathGrid::Instance() {
    static auto& grid = *new PathGrid;
    return grid;
}

PathGrid& PathGrid::Current() {
    PathGrid& grid = Instance();
    if (grid.anyMoved || !grid.staleAreas.empty() || grid.cells.empty() ||
        grid.terrain != Ref<const Terrain>(Terrain::Current()))
        grid.Refresh();
    return grid;
}

void PathGrid::Add(PathObstacle& obstacle) {
    // A new stamp counts as moved and covers nothing yet, so the next Refresh measures it.
    Instance().stamps.push_back({&obstacle, {}});
    Instance().anyMoved = true;
}

void PathGrid::Remove(PathObstacle& obstacle) {
    PathGrid& grid = Instance();
    const auto stamp = std::ranges::find(grid.stamps, &obstacle, &Stamp::obstacle);
    grid.staleAreas.push_back(stamp->covered);
    grid.stamps.erase(stamp);
    // Raised at once, because route searches may hold a pointer to this obstacle in their goals.
    // They must lapse even if the repaint leaves every cell equal.
    ++grid.version;
}

void PathGrid::NoteMove(PathObstacle& obstacle) {
    std::ranges::find(Instance().stamps, &obstacle, &Stamp::obstacle)->moved = true;
    Instance().anyMoved = true;
}

void PathGrid::Refresh() {
    // Stamps are measured before any cell is painted, because Update picks its obstacles by
    // `covered`. Both the old and the new area go stale: one may reopen, the other may close.
    for (Stamp& stamp : stamps) {
        if (!std::exchange(stamp.moved, false))
            continue;
        staleAreas.push_back(stamp.covered);
        stamp.covered = stamp.obstacle->WorldShape().Bounds().Grown(Clearance);
        staleAreas.push_back(stamp.covered);
    }
    anyMoved = false;

    if (const Ref<const Terrain> now = Terrain::Current(); cells.empty() || now != terrain) {
        terrain = now;
        // The extra cell on each side becomes the blocked ring that keeps walks on the map.
        const Rect bounds = (terrain ? terrain->Bounds() : OpenField).Grown(CellSize);
        corner = bounds.Min();
        columns = RoundToInt(bounds.width / CellSize);
        rows = RoundToInt(bounds.height / CellSize);
        cells.assign(static_cast<std::size_t>(columns) * rows, {});
        ++version;
        Rescan();
    } else {
        // Skips the empty area of a stamp that had not been measured before.
        for (const Rect& area : staleAreas)
            if (area.width > 0)
                Update(area);
    }
    staleAreas.clear();
}

void PathGrid::Rescan() {
    Update({corner.x, corner.y, columns * CellSize, rows * CellSize});
}

PathGrid::Patch PathGrid::PatchOf(const Rect& area) const {
    const Vec2 low = area.Min() - corner;
    const Vec2 high = area.Max() - corner;
    return {Step(low.x, columns), Step(low.y, rows), Step(high.x, columns), Step(high.y, rows)};
}

// Works out each cell of the patch from nothing, since `closedTo` merges all obstacles on a cell
// and one of them cannot be taken out again.
void PathGrid::Update(const Rect& area) {
    struct Fresh {
        Cell cell;
        float nearest = std::numeric_limits<float>::max();
    };
    const Patch patch = PatchOf(area);
    const int width = patch.right - patch.left + 1;
    std::vector<Fresh> fresh(static_cast<std::size_t>(width) * (patch.top - patch.bottom + 1));
    const auto freshAt = [&](int column, int row) -> Fresh& {
        return fresh[(row - patch.bottom) * width + column - patch.left];
    };

    for (const Stamp& stamp : stamps) {
        // The patch consists of whole cells and can reach past `area`, so obstacles just beside it
        // must be painted too or their cells would open.
        if (!stamp.covered.Overlaps(area.Grown(CellSize)))
            continue;
        const Shape shape = stamp.obstacle->WorldShape();
        const Patch own = PatchOf(stamp.covered);
        for (int row = std::max(own.bottom, patch.bottom); row <= std::min(own.top, patch.top); ++row) {
            for (int column = std::max(own.left, patch.left); column <= std::min(own.right, patch.right); ++column) {
                const float distance = shape.DistanceTo(CentreOf(row * columns + column));
                if (distance > Clearance)
                    continue;
                Fresh& at = freshAt(column, row);
                // A layer gets in only if every obstacle here lets it through. Where a gate for
                // layers 01 overlaps one for layers 10, the cell is closed to both.
                at.cell.closedTo |= ~stamp.obstacle->LetsThrough();
                if (distance < at.nearest) {
                    at.nearest = distance;
                    at.cell.obstacle = stamp.obstacle;
                }
            }
        }
    }

    const Terrain* ground = terrain.Get();
    bool changed = false;
    for (int row = patch.bottom; row <= patch.top; ++row) {
        for (int column = patch.left; column <= patch.right; ++column) {
            Cell cell = freshAt(column, row).cell;
            // The grid is one cell larger than the terrain on each side, so its column 0 asks for
            // terrain column -1. The closed ring depends on that being reported as blocked.
            cell.terrain = ground ? ground->IsBlocked(column - 1, row - 1)
                                  : column == 0 || row == 0 || column == columns - 1 || row == rows - 1;
            if (cell.terrain)
                cell.closedTo = AllLayers;
            changed |= std::exchange(cells[row * columns + column], cell) != cell;
        }
    }
    // Goes up by one at most, and not at all when an obstacle moved without altering a cell, so
    // the searches stay valid.
    version += changed;
}

int PathGrid::IndexOf(Vec2 point) const {
    return Step(point.y - corner.y, rows) * columns + Step(point.x - corner.x, columns);
}

Vec2 PathGrid::CentreOf(int index) const {
    return corner +
           Vec2{static_cast<float>(index % columns) + 0.5f, static_cast<float>(index / columns) + 0.5f} * CellSize;
}

Vec2 PathGrid::NearestOpen(Vec2 point, LayerMask walker) const {
    const int start = IndexOf(point);
    if (IsOpen(start, walker))
        return point;
    Vec2 nearest = point;
    float nearestDistance = std::numeric_limits<float>::max();
    const auto consider = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= columns || row >= rows || !IsOpen(row * columns + column, walker))
            return;
        const Vec2 centre = CentreOf(row * columns + column);
        if (Distance(centre, point) < nearestDistance) {
            nearestDistance = Distance(centre, point);
            nearest = centre;
        }
    };
    const int column = start % columns;
    const int row = start / columns;
    // Cells in a ring have centres at least ring - 0.5 cells away from a point in the start cell.
    // With a find at 1.9 cells, ring 2 (1.5) is still searched and ring 3 (2.5) is not.
    for (int ring = 1; ring < std::max(columns, rows) && (ring - 0.5f) * CellSize < nearestDistance; ++ring) {
        // Each of the four sides leaves its last corner to the next side, so no cell is visited
        // twice: ring 1 has 8.
        for (int along = -ring; along < ring; ++along) {
            consider(column + along, row - ring);
            consider(column + ring, row + along);
            consider(column - along, row + ring);
            consider(column - ring, row - along);
        }
    }
    return nearest;
}

// Steps from cell to cell in the order the line crosses them. The first cell is not tested, and a
// walk that starts on an open one meets the closed ring before `index` can leave the grid.
std::optional<PathGrid::Hit> PathGrid::Trace(Vec2 from, Vec2 to, LayerMask walker) const {
    int index = IndexOf(from);
    const Vec2 line = to - from;
    const Vec2 centre = CentreOf(index);
    // Along each axis: the share of the line at which it next crosses into another cell, and the share a cell takes.
    struct Axis {
        float next = std::numeric_limits<float>::max();
        float perCell = 0;
        int stride = 0;
    };
    const auto axisOf = [](float length, float toCentre, int stride) {
        // An axis without movement keeps its huge `next` and is never stepped along. The negated
        // test treats NaN the same way.
        if (!(std::abs(length) > 1e-6f))
            return Axis{};
        return Axis{(toCentre + std::copysign(CellSize / 2, length)) / length, CellSize / std::abs(length),
                    length > 0 ? stride : -stride};
    };
    Axis across = axisOf(line.x, centre.x - from.x, 1);
    Axis up = axisOf(line.y, centre.y - from.y, columns);
    while (true) {
        Axis& axis = across.next < up.next ? across : up;
        if (axis.next > 1)
            return std::nullopt;
        index += axis.stride;
        // Stops 0.02 units short of the border, so that the point does not fall into the closed
        // cell, but never behind the start.
        if (!IsOpen(index, walker))
            return Hit{index, from + line * std::max(axis.next - 0.02f / line.Length(), 0.f)};
        axis.next += axis.perCell;
    }
}

void PathObstacle::OnAttach() {
    Owner().Watch({this, GetLife()});
}

void PathObstacle::OnEnable() {
    PathGrid::Add(*this);
}

void PathObstacle::OnDisable() {
    PathGrid::Remove(*this);
}

void PathObstacle::OnPlaceChanged() {
    // An obstacle that is not running has no stamp to mark. Moves made meanwhile are not lost, as
    // enabling it adds a stamp that is measured afresh.
    if (IsRunning())
        PathGrid::NoteMove(*this);
}

} // namespace engine
