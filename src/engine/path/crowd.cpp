/*
 * Steers agents round one another in two stages. Muster takes a snapshot of where the enlisted
 * members stand and sorts it into buckets, and Advise reads only the buckets near an agent to bend
 * its wanted velocity away from neighbours. The two are tied together by slot: a member's slot has
 * to be its index in both `members` and `places`, so after an Add or Remove the snapshot must be
 * mustered again before Advise is asked.
 */
#include "engine/path/crowd.h"

#include <DetourObstacleAvoidance.h>

#include "engine/base/slot_list.h"

namespace engine {
namespace {

constexpr float BucketSize = 1.5f;
/// How wide a gap to a neighbour still matters.
constexpr float Foresight = 0.7f;
constexpr int MaxNeighbours = 5;
/// Coarse on purpose: an agent asks ten times a second, and blends the answers.
constexpr dtObstacleAvoidanceParams Sampling{.velBias = 0.4f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = 1.2f,
                                             .gridSize = 0,
                                             .adaptiveDivs = 7,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 1};

int BucketOf(float coordinate) {
    // The offset keeps the sum positive, so truncating rounds down on both sides of the origin:
    // -0.3 gives 1023.8 and so 1023, while 0.3 gives 1024. Without it both would fall into bucket
    // 0.
    return Truncate(coordinate / BucketSize + 1024.) & 0xffff;
}

/// Detour works on the x and z of three dimensions.
struct Flat {
    Flat(Vec2 point) : xyz{point.x, 0, point.y} {}
    float xyz[3];
};

dtObstacleAvoidanceQuery& Query() {
    static auto& query = *[] {
        // Allocated once and kept for the life of the program. All callers share it as scratch
        // space, so Advise resets it first and must not run on two threads at once. It has room
        // for MaxNeighbours circles and one segment.
        auto* made = new dtObstacleAvoidanceQuery;
        made->init(MaxNeighbours, 1);
        return made;
    }();
    return query;
}

} // namespace

Crowd& Crowd::Get() {
    static auto& crowd = *new Crowd;
    return crowd;
}

void Crowd::Add(Avoidance& member) {
    Enlist(members, member, &Avoidance::slot);
}

void Crowd::Remove(Avoidance& member) {
    Delist(members, member, &Avoidance::slot);
}

Crowd::Crowd() {
    // Muster empties only the buckets listed in `filled`, so all of them have to start out empty.
    buckets.fill(-1);
}

void Crowd::Muster() {
    for (const int bucket : filled)
        buckets[bucket] = -1;
    filled.clear();
    places.clear();
    largestRadius = 0;
    for (const Avoidance* member : members) {
        const Vec2 position = member->Position();
        // With 64 buckets of 1.5 units a side, places 96 units apart share a bucket. The distance
        // test in Advise sorts them out.
        const int bucket =
            BucketOf(position.y) % BucketsPerSide * BucketsPerSide + BucketOf(position.x) % BucketsPerSide;
        if (buckets[bucket] < 0)
            filled.push_back(bucket);
        // The member becomes the head of its bucket and links to the former head. If slots 2 and 5
        // share a bucket, it ends up holding 5, whose next is 2, whose next is -1.
        places.push_back({position, member->radius, member->layer, std::exchange(buckets[bucket], member->slot)});
        largestRadius = std::max(largestRadius, member->radius);
    }
}

Crowd::Advice Crowd::Advise(const Avoidance& self, Vec2 position, Vec2 wanted, float room) const {
    struct Neighbour {
        float gap;
        int slot;
    };
    // The spare place takes a newcomer when five are already held. It is sorted in by gap, and
    // whoever ends up sixth is forgotten because `count` stays at five.
    std::array<Neighbour, MaxNeighbours + 1> nearest;
    int count = 0;
    // Allows for the largest member, since a bucket does not tell the size of those in it.
    const float reach = self.radius + largestRadius + Foresight;
    for (int y = BucketOf(position.y - reach), top = BucketOf(position.y + reach); y <= top; ++y) {
        for (int x = BucketOf(position.x - reach), right = BucketOf(position.x + reach); x <= right; ++x) {
            for (int slot = buckets[y % BucketsPerSide * BucketsPerSide + x % BucketsPerSide]; slot >= 0;
                 slot = places[slot].next) {
                const Place& other = places[slot];
                const float touching = self.radius + other.radius;
                // Once five are held, a candidate must have a smaller gap than the fifth.
                const float within = touching + (count == MaxNeighbours ? nearest[count - 1].gap : Foresight);
                const float squared = DistanceSquared(position, other.position);
                if (squared >= within * within || slot == self.slot || !(other.layer & self.avoids))
                    continue;
                int place = count;
                nearest[place] = {std::sqrt(squared) - touching, slot};
                for (; place > 0 && nearest[place].gap < nearest[place - 1].gap; --place)
                    std::swap(nearest[place], nearest[place - 1]);
                count = std::min(count + 1, MaxNeighbours);
            }
        }
    }

    Advice advice{wanted};
    const float speed = wanted.Length();
    dtObstacleAvoidanceQuery& query = Query();
    query.reset();
    Vec2 push;
    for (int i = 0; i < count; ++i) {
        const Place& other = places[nearest[i].slot];
        const PathAgent* agent = members[nearest[i].slot]->agent.Get();
        const Vec2 offset = other.position - position;
        const Vec2 velocity = agent ? agent->Velocity() : Vec2{};
        const float distance = offset.Length();
        const float touching = (self.radius + other.radius) * room;
        advice.joinsOthers |= agent && agent->HasDestination() && agent->HasArrived() && nearest[i].gap < 0.15f &&
                              DistanceSquared(agent->Destination(), self.agent->Destination()) < 0.01f;
        if (distance < touching) {
            // Two on the very same spot part in directions of their own.
            const Vec2 away = distance > 1e-3f ? -offset / distance : Vec2::FromAngle(137.5f * self.slot);
            // The push grows as they overlap: with `touching` at 1, a distance of 0.75 adds 0.25
            // and a distance of 0.25 adds 0.75.
            push += away * (1 - distance / touching);
        }
        // Only those it is closing in on need steering around.
        if (Dot(wanted - velocity, offset) > 0.2f * speed * distance) {
            // Keeps the agent just outside the circle even when the two overlap: at a distance of
            // 0.8 with `touching` at 1, the radius becomes 0.76.
            const float radius = std::min(touching, distance * 0.95f);
            query.addCircle(Flat(other.position).xyz, radius, Flat(velocity).xyz, Flat(velocity).xyz);
        }
    }
    if (query.getObstacleCircleCount() > 0) {
        Flat chosen({});
        // The agent counts as a point of radius 0, because its own radius is already part of each
        // circle's.
        query.sampleVelocityAdaptive(Flat(position).xyz, 0, speed, Flat(self.agent->Velocity()).xyz, Flat(wanted).xyz,
                                     chosen.xyz, &Sampling);
        advice.velocity = {chosen.xyz[0], chosen.xyz[2]};
    }
    // The push is capped at the wanted speed, so an agent that wants to stand still is not pushed
    // at all.
    advice.velocity += MoveTowards({}, push * 1.5f, 1) * speed;
    return advice;
}

void Avoidance::OnEnable() {
    Crowd::Get().Add(*this);
}

void Avoidance::OnDisable() {
    Crowd::Get().Remove(*this);
}

} // namespace engine
