/// The cells that agents walk on, for the path code's own files.
#pragma once

#include "engine/path/obstacle.h"

namespace engine {

class Terrain;

class PathGrid {
public:
    struct Cell {
        /// The layers that may not enter.
        LayerMask closedTo = 0;
        bool terrain = false;
        /// The nearest of the obstacles that close it.
        PathObstacle* obstacle = nullptr;

        bool operator==(const Cell&) const = default;
    };

    /// Up to date with the terrain and the obstacles.
    static PathGrid& Current();
    static void Add(PathObstacle& obstacle);
    static void Remove(PathObstacle& obstacle);
    static void NoteMove(PathObstacle& obstacle);
    void Rescan();

    /// Changes whenever a cell does.
    int Version() const { return version; }
    int Size() const { return static_cast<int>(cells.size()); }
    /// The difference between the indices of a cell and the one above it.
    int Stride() const { return columns; }
    /// A ring of blocked cells surrounds the map, and a point outside belongs to the nearest of those.
    int IndexOf(Vec2 point) const;
    bool AreNeighbours(int index, int other) const {
        return other >= 0 && other < Size() && std::abs(index % columns - other % columns) <= 1;
    }
    Vec2 CentreOf(int index) const;
    const Cell& operator[](int index) const { return cells[index]; }
    bool IsOpen(int index, LayerMask walker) const { return !(cells[index].closedTo & walker); }
    bool IsOpen(Vec2 point, LayerMask walker) const { return IsOpen(IndexOf(point), walker); }
    Vec2 NearestOpen(Vec2 point, LayerMask walker) const;

    struct Hit {
        int index;
        /// The last point of the line that is still on open ground.
        Vec2 stop;
    };
    /// The first closed cell on a straight walk that starts on an open one.
    std::optional<Hit> Trace(Vec2 from, Vec2 to, LayerMask walker) const;

private:
    struct Stamp {
        PathObstacle* obstacle;
        Rect covered;
        bool moved = true;
    };
    struct Patch {
        int left, bottom, right, top;
    };

    static PathGrid& Instance();
    void Refresh();
    void Update(const Rect& area);
    Patch PatchOf(const Rect& area) const;

    Ref<const Terrain> terrain;
    Vec2 corner;
    int columns = 0;
    int rows = 0;
    std::vector<Cell> cells;
    int version = 0;

    std::vector<Stamp> stamps;
    std::vector<Rect> staleAreas;
    bool anyMoved = false;
};

} // namespace engine
