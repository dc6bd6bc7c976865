/// Everybody who takes up room, as they stood when this frame's walking began. For the path code's own files.
#pragma once

#include "engine/path/agent.h"

namespace engine {

class Crowd {
public:
    static Crowd& Get();
    Crowd();
    void Add(Avoidance& member);
    void Remove(Avoidance& member);

    /// Notes where everybody is. Call it before the frame's first question.
    void Muster();

    struct Advice {
        Vec2 velocity;
        /// Whether it has run into an agent that has already arrived at the same destination.
        bool joinsOthers = false;
    };
    /// The velocity near to `wanted` that keeps `self` clear of its neighbours. `room` scales the distance it keeps.
    Advice Advise(const Avoidance& self, Vec2 position, Vec2 wanted, float room) const;

private:
    static constexpr int BucketsPerSide = 64;

    struct Place {
        Vec2 position;
        float radius;
        std::uint32_t layer;
        /// The next in the same bucket, or -1.
        int next;
    };

    std::vector<Avoidance*> members;
    std::vector<Place> places;
    /// The first of each bucket, or -1. The buckets tile the world over and over.
    std::array<int, BucketsPerSide * BucketsPerSide> buckets;
    /// Those that hold somebody, so that the next muster empties a crowd's few buckets and not all of them.
    std::vector<int> filled;
    float largestRadius = 0;
};

} // namespace engine
