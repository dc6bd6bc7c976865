#include "engine/physics/body.h"

#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"

namespace engine {
namespace {

/// An overlap this shallow counts as a touch.
constexpr float Skin = 0.002f;
/// How far, and how fast in units a second, a body steps out from under a new building.
constexpr float WayOutReach = 8;
constexpr float WayOutSpeed = 14;
/// A body that runs nearly head-on into something is helped round it where that recedes at least this steeply.
constexpr float SlipSlope = 0.25f;

std::vector<Body*>& Bodies() {
    static auto& bodies = *new std::vector<Body*>;
    return bodies;
}

/// All that can stop one body within `reach` of a point.
class Surroundings {
public:
    Surroundings(Vec2 centre, float reach, float radius, LayerMask layers, const Object& self) : radius(radius) {
        reach += radius + Terrain::CellSize;
        for (const Collider* collider : Physics::OverlapCircle(centre, reach, layers))
            if (collider->IsSolid() && !collider->Owner().IsWithin(self))
                solids.push_back(&collider->WorldShape());
        if (terrain)
            for (const Terrain::Segment& segment : terrain->Outline())
                if (DistanceSquared(NearestOnSegment(segment.from, segment.to, centre), centre) <= reach * reach)
                    shore.push_back(segment);
    }

    bool IsFree(Vec2 point) const { return Nearest(point).distance >= radius - Skin; }

    /// Where the body comes to rest when it is pushed out at `point`. Nothing in a gap that is too narrow for it.
    std::optional<Vec2> Settle(Vec2 point) const {
        for (int push = 0; push < 8; ++push) {
            const Shape::Edge edge = Nearest(point);
            if (edge.distance >= radius - Skin / 2)
                return point;
            if (edge.distance < 0)
                break;
            point += edge.outward * (radius - edge.distance);
        }
        return std::nullopt;
    }

    std::optional<Vec2> NearestFree(Vec2 from) const {
        constexpr int Directions = 24;
        for (float distance = 0.25f; distance <= WayOutReach; distance += 0.25f)
            for (int i = 0; i < Directions; ++i)
                if (const Vec2 point = from + Vec2::FromAngle(-90 + 360.f * i / Directions) * distance; IsFree(point))
                    return point;
        return std::nullopt;
    }

    Vec2 Slide(Vec2 from, Vec2 step) const {
        const Vec2 slid = Settle(from + step).value_or(from);
        if (Dot(slid - from, step) > 0.5f * step.LengthSquared())
            return slid;

        const Vec2 ahead = step.Normalized();
        Vec2 bestSide;
        float bestSlope = SlipSlope;
        for (const Vec2 side : {Vec2{ahead.y, -ahead.x}, Vec2{-ahead.y, ahead.x}}) {
            const std::optional<Vec2> probe = Settle(from + (side * 0.7f + ahead * 0.5f) * radius);
            const float slope = probe ? Dot(*probe - from, ahead) / (0.7f * radius) : 0;
            if (slope > bestSlope) {
                bestSlope = slope;
                bestSide = side;
            }
        }
        if (bestSide == Vec2{})
            return slid;
        return Settle(from + (ahead + bestSide).Normalized() * step.Length()).value_or(slid);
    }

private:
    Shape::Edge Nearest(Vec2 point) const {
        Shape::Edge nearest{std::numeric_limits<float>::max(), {}};
        for (const auto& [from, to] : shore) {
            const Vec2 offset = point - NearestOnSegment(from, to, point);
            if (Cross(to - from, point - from) > 0 && offset.Length() < nearest.distance)
                nearest = {offset.Length(), offset.Normalized()};
        }
        // The smoothed outline cuts across cells, so a blocked cell counts only away from the open side of it.
        if (terrain && nearest.distance > radius + Terrain::CellSize / 2 && terrain->IsBlocked(point))
            return {-1, {}};
        for (const Shape* solid : solids)
            if (const Shape::Edge edge = solid->NearestEdge(point); edge.distance < nearest.distance)
                nearest = edge;
        return nearest;
    }

    float radius;
    const Terrain* terrain = Terrain::Current();
    std::vector<const Shape*> solids;
    std::vector<Terrain::Segment> shore;
};

} // namespace

void Body::MoveAll() {
    for (Body* body : Bodies())
        body->Move(Time::Delta(TimeBase::Game));
}

void Body::OnEnable() {
    Bodies().push_back(this);
    wayOut.reset();
}

void Body::OnDisable() {
    std::erase(Bodies(), this);
}

void Body::Move(float seconds) {
    Vec2 position = Position();
    const float distance = velocity.Length() * seconds;
    const Surroundings near(position, distance + radius, radius, blockedBy, Owner());

    if (const std::optional<Vec2> settled = near.Settle(position)) {
        position = *settled;
        wayOut.reset();
        // Steps of less than the radius cannot jump a thin wall.
        const int steps = std::min(CeilToInt(Fraction(distance, radius / 2)), 64);
        for (int step = 0; step < steps; ++step)
            position = near.Slide(position, velocity * (seconds / static_cast<float>(steps)));
    } else {
        if (!wayOut || *wayOut == position)
            wayOut = Surroundings(position, WayOutReach, radius, blockedBy, Owner()).NearestFree(position);
        position = wayOut ? MoveTowards(position, *wayOut, WayOutSpeed * seconds) : position + velocity * seconds;
    }
    if (position != Position())
        Owner().SetPosition(position);
}

} // namespace engine
