#include "engine/path/route.h"

#include "engine/path/grid.h"

namespace engine::Routes {
namespace {

constexpr int CellsPerFrame = 2000;
/// What starting a search is charged, in cells.
constexpr int CostOfStarting = 100;
constexpr std::size_t MaxFields = 64;
/// How many cells of the way a walker looks along for its next leg.
constexpr int LookAhead = 24;
/// Within this distance of a barrier, any obstacle that a walker runs into on its way there is as good.
constexpr float BarrierSpread = 3;

/// Closed cells can be crossed at a price above any detour. So every search arrives, and where the way is sealed it
/// leads to the thinnest wall, or failing that to the shore nearest to the goal.
enum Move { Straight, Diagonal, IntoObstacle, IntoTerrain, MoveCount };
constexpr std::array<std::uint32_t, MoveCount> Prices{5, 7, 1000, 100'000};

struct Goal {
    LayerMask walker = 0;
    Vec2 point;
    /// The obstacle that holds the point. Any side of it will do.
    PathObstacle* obstacle = nullptr;
};

/// The price of the way from each cell to one goal.
class Field {
public:
    Goal goal;
    int gridVersion = -1;
    std::int64_t lastUse = 0;

    void Start(const PathGrid& grid, const Goal& newGoal) {
        goal = newGoal;
        gridVersion = grid.Version();
        prices.assign(grid.Size(), Unreached);
        next.resize(grid.Size());
        queues = {};
        settledPrice = 0;
        if (goal.obstacle) {
            const Rect bounds = goal.obstacle->WorldShape().Bounds().Grown(1);
            for (int index = grid.IndexOf(bounds.Min()); index <= grid.IndexOf(bounds.Max()); ++index)
                if (grid[index].obstacle == goal.obstacle)
                    Offer(index, index, 0, Straight);
        }
        const int seed = grid.IndexOf(goal.point);
        Offer(seed, seed, 0, Straight);
    }

    /// Spreads until the way from `index` is known or the budget is spent.
    bool Reach(const PathGrid& grid, int index, int& budget) {
        while (prices[index] > settledPrice) {
            if (budget <= 0)
                return false;
            // Every queue holds moves of one price and so is sorted: the cheapest cell is at the head of one of them.
            Queue* cheapest = nullptr;
            for (Queue& queue : queues)
                if (queue.head < queue.cells.size() && (!cheapest || queue.Front().price < cheapest->Front().price))
                    cheapest = &queue;
            const Entry entry = cheapest->Front();
            ++cheapest->head;
            settledPrice = entry.price;
            if (entry.price == prices[entry.index]) {
                Spread(grid, entry.index);
                --budget;
            }
        }
        return true;
    }

    bool IsGoal(int index) const { return prices[index] == 0; }
    int Next(int index) const { return index + next[index]; }

private:
    static constexpr std::uint32_t Unreached = ~0u;

    struct Entry {
        std::uint32_t price;
        int index;
    };
    struct Queue {
        std::vector<Entry> cells;
        std::size_t head = 0;

        const Entry& Front() const { return cells[head]; }
    };

    void Offer(int index, int from, std::uint32_t price, Move move) {
        if (price >= prices[index])
            return;
        prices[index] = price;
        next[index] = static_cast<std::int16_t>(from - index);
        queues[move].cells.push_back({price, index});
    }

    void Spread(const PathGrid& grid, int from) {
        const auto offer = [&](int index, Move move) { Offer(index, from, prices[from] + Prices[move], move); };
        const std::array<int, 4> sides{1, grid.Stride(), -1, -grid.Stride()};
        std::array<bool, 4> open{};
        for (int side = 0; side < 4; ++side) {
            const int index = from + sides[side];
            // Only the ring of blocked cells around the map has neighbours that do not exist.
            if (grid[from].terrain && !grid.AreNeighbours(from, index))
                continue;
            open[side] = grid.IsOpen(index, goal.walker);
            offer(index, open[side] ? Straight : grid[index].terrain ? IntoTerrain : IntoObstacle);
        }
        if (!grid.IsOpen(from, goal.walker))
            return;
        for (int side = 0; side < 4; ++side) {
            const int index = from + sides[side] + sides[(side + 1) % 4];
            if (open[side] && open[(side + 1) % 4] && grid.IsOpen(index, goal.walker))
                offer(index, Diagonal);
        }
    }

    std::vector<std::uint32_t> prices;
    /// From each cell's index to that of the next on the way.
    std::vector<std::int16_t> next;
    std::array<Queue, MoveCount> queues;
    std::uint32_t settledPrice = 0;
};

struct Searches {
    std::vector<Field> fields;
    int budget = CellsPerFrame;
    std::int64_t uses = 0;
};

Searches& TheSearches() {
    static auto& searches = *new Searches;
    return searches;
}

/// A search for a point near the goal serves too, and the farther the walker has to go the less near it need be.
bool Serves(const PathGrid& grid, const Goal& known, const Goal& goal, Vec2 from) {
    if (known.walker != goal.walker || known.obstacle != goal.obstacle)
        return false;
    if (goal.obstacle || grid.IndexOf(known.point) == grid.IndexOf(goal.point))
        return true;
    const float tolerance = std::max(1.f, Distance(from, goal.point) / 4);
    return DistanceSquared(known.point, goal.point) <= tolerance * tolerance && Distance(from, known.point) > 1 &&
           grid.IsOpen(known.point, goal.walker) && !grid.Trace(known.point, goal.point, goal.walker);
}

const Field* Search(const PathGrid& grid, const Goal& goal, Vec2 from) {
    auto& [fields, budget, uses] = TheSearches();
    const auto isCurrent = [&](const Field& field) { return field.gridVersion == grid.Version(); };
    auto field = std::ranges::find_if(
        fields, [&](const Field& each) { return isCurrent(each) && Serves(grid, each.goal, goal, from); });
    if (field == fields.end()) {
        if (budget <= 0)
            return nullptr;
        budget -= CostOfStarting;
        field = std::ranges::find_if_not(fields, isCurrent);
        if (field == fields.end())
            field = fields.size() < MaxFields ? fields.emplace(fields.end())
                                              : std::ranges::min_element(fields, {}, &Field::lastUse);
        field->Start(grid, goal);
    }
    field->lastUse = ++uses;
    return field->Reach(grid, grid.IndexOf(from), budget) ? &*field : nullptr;
}

Goal GoalOf(const PathGrid& grid, Vec2 destination, LayerMask walker) {
    const PathGrid::Cell& cell = grid[grid.IndexOf(destination)];
    if (!(cell.closedTo & walker) || !cell.obstacle)
        return {walker, destination};
    if (!(cell.obstacle->LetsThrough() & walker) && cell.obstacle->WorldShape().Contains(destination))
        return {walker, destination, cell.obstacle};
    // Somebody standing close by an obstacle.
    return {walker, grid.NearestOpen(destination, walker)};
}

/// Where the straight walk to the obstacle's nearest side ends.
std::optional<PathGrid::Hit> Approach(const PathGrid& grid, Vec2 from, const PathObstacle& obstacle, LayerMask walker) {
    const Vec2 side = obstacle.WorldShape().NearestPoint(from);
    return grid.Trace(from, side + (side - from).Normalized() * 0.5f, walker);
}

Leg FollowField(const PathGrid& grid, const Field& field, Vec2 from) {
    const LayerMask walker = field.goal.walker;
    std::array<int, LookAhead> way{grid.IndexOf(from)};
    int last = 0;
    while (last + 1 < LookAhead && !field.IsGoal(way[last]) && grid.IsOpen(field.Next(way[last]), walker)) {
        way[last + 1] = field.Next(way[last]);
        ++last;
    }
    const int beyond = field.Next(way[last]);
    const bool isEnd = !grid.IsOpen(beyond, walker);
    PathObstacle* barrier = isEnd && !field.IsGoal(beyond) && !grid[beyond].terrain ? grid[beyond].obstacle : nullptr;

    if (barrier && Distance(from, grid.CentreOf(beyond)) < BarrierSpread && last * 0.5f < BarrierSpread)
        if (const auto hit = Approach(grid, from, *barrier, walker); hit && grid[hit->index].obstacle)
            return {Leg::Last, hit->stop, grid[hit->index].obstacle};

    int seen = last;
    while (seen > 1 && grid.Trace(from, grid.CentreOf(way[seen]), walker))
        seen -= 1 + seen / 6;
    if (isEnd && seen == last)
        return {Leg::Last, grid.CentreOf(way[last]), barrier};
    return {Leg::Partway, field.IsGoal(way[seen]) ? field.goal.point : grid.CentreOf(way[seen])};
}

} // namespace

std::optional<Leg> NextLeg(Vec2 from, Vec2 destination, LayerMask walker) {
    const PathGrid& grid = PathGrid::Current();
    if (!grid.IsOpen(from, walker))
        return Leg{Leg::Partway, grid.NearestOpen(from, walker)};

    const Goal goal = GoalOf(grid, destination, walker);
    if (goal.obstacle) {
        if (const auto hit = Approach(grid, from, *goal.obstacle, walker);
            hit && grid[hit->index].obstacle == goal.obstacle)
            return Leg{Leg::Last, hit->stop};
    } else if (!grid.Trace(from, goal.point, walker)) {
        return Leg{goal.point == destination ? Leg::Direct : Leg::Last, goal.point};
    }
    const Field* field = Search(grid, goal, from);
    return field ? std::optional(FollowField(grid, *field, from)) : std::nullopt;
}

void BeginFrame() {
    TheSearches().budget = CellsPerFrame;
}

} // namespace engine::Routes
