/// Walkers: the agent that takes its object to a destination, and the avoidance that keeps a crowd apart.
#pragma once

#include "engine/path/route.h"
#include "engine/scene/component.h"

namespace engine {

class PathAgent;

/// The room that an object takes up in a crowd. Agents steer around it, and an agent on the same object steers around
/// others. It works without an agent too, as the hero's does.
class Avoidance final : public Component {
public:
    explicit Avoidance(float radius) : radius(radius) {}

    float radius;
    /// A bit of the crowd's own layers, which have nothing to do with the objects' layers, and the bits it avoids.
    std::uint32_t layer = 1;
    std::uint32_t avoids = ~0u;

private:
    friend class Crowd;
    friend class PathAgent;

    void OnEnable() override;
    void OnDisable() override;

    Ref<PathAgent> agent;
    int slot = -1;
};

/// Moves its object while it runs, after the frame's updates.
///
/// A destination inside an obstacle means that obstacle's nearest side; one on blocked terrain, the nearest ground that
/// can be reached. Where obstacles seal the way, it walks up to the one that is best broken through and waits there.
class PathAgent final : public Component {
public:
    /// Units a second of game time.
    explicit PathAgent(float speed = 1) : speed(speed) {}

    /// Cheap enough for every frame. The agent's own position means `Stop`.
    void SetDestination(Vec2 point);
    /// Its own position while it has none.
    Vec2 Destination() const { return hasDestination ? destination : Position(); }
    bool HasDestination() const { return hasDestination; }
    void Stop();

    void SetSpeed(float value) { speed = value; }
    float Speed() const { return speed; }
    /// While it may not move it keeps its destination.
    void SetCanMove(bool value) { canMove = value; }

    /// The point that it is heading straight for.
    Vec2 NextPoint() const;
    Vec2 Velocity() const { return velocity; }
    /// Whether it has no destination, or is as near to it as it can get.
    bool HasArrived() const { return !hasDestination || arrived; }
    /// The obstacle that it has walked up to because no way leads around it.
    Ref<PathObstacle> BlockedBy() const;

    /// For the path step.
    static void MoveAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Walk(float seconds);
    void Plan(Vec2 position);
    Vec2 Steer(Vec2 position, Vec2 wanted);
    void JudgeProgress(float share, float seconds);

    float speed;
    bool canMove = true;
    bool hasDestination = false;
    bool arrived = false;
    Vec2 destination;
    Vec2 velocity;

    std::optional<Leg> leg;
    Vec2 plannedFor;
    int framesToPlan = 0;
    /// The destination that it has given up on because those who came first stand around it.
    std::optional<Vec2> settledFor;

    Ref<Avoidance> avoidance;
    /// What the crowd adds to the velocity that it would like.
    Vec2 swerve;
    /// Rises from 0 to 1 while the crowd holds it up; the higher, the closer it squeezes past others.
    float impatience = 0;
    /// A fading average of its velocity, and the weight that the average has gathered.
    Vec2 recentTravel;
    float recentSeconds = 0;
    int slot = -1;
};

} // namespace engine
