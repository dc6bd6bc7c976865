/*
 * Moves walkers over the path grid, one step per path step. For an agent with a destination, Walk
 * plans a leg when the countdown runs out, steers towards the leg's end, keeps the step on open
 * ground and then judges the progress made. That judgement feeds impatience, which weakens the
 * crowd's influence on later steering. The Paths functions at the end answer questions about the
 * same current grid.
 */
#include "engine/path/agent.h"

#include "engine/base/slot_list.h"
#include "engine/path/crowd.h"
#include "engine/path/grid.h"
#include "engine/path/paths.h"

namespace engine {
namespace {

constexpr int FramesBetweenPlans = 30;
constexpr int FramesBetweenSwerves = 12;
/// A destination that has moved this far needs a new plan at once.
constexpr float NewDestination = 1;
constexpr float ArrivalDistance = 0.08f;
/// The share of its speed below which an agent grows impatient, and how much its impatience changes in a second for
/// each share that it lacks or has to spare.
constexpr float FairProgress = 0.35f;
constexpr float ImpatienceRate = 1.2f;
constexpr float CalmingRate = 0.6f;
/// Seconds over which its real headway is averaged.
constexpr float Memory = 2;

// Never freed, so an agent disabled during static destruction can still be delisted.
std::vector<PathAgent*>& Agents() {
    static auto& agents = *new std::vector<PathAgent*>;
    return agents;
}

/// Keeps a step on open ground, sliding along the closed cell that it would enter.
Vec2 StepWithin(const PathGrid& grid, Vec2 from, Vec2 step, LayerMask walker) {
    const int start = grid.IndexOf(from);
    // An agent already in a closed cell may take any step, or it could never walk out.
    if (grid.IndexOf(from + step) == start || !grid.IsOpen(start, walker))
        return from + step;
    const Vec2 across{step.x, 0};
    const Vec2 up{0, step.y};
    const bool acrossOpen = grid.IsOpen(from + across, walker);
    const bool upOpen = grid.IsOpen(from + up, walker);
    // A diagonal step needs an open side cell too, so nobody slips between two closed cells that
    // touch at a corner.
    if ((acrossOpen || upOpen) && grid.IsOpen(from + step, walker))
        return from + step;
    if (acrossOpen && (!upOpen || std::abs(step.x) > std::abs(step.y)))
        return from + across;
    return upOpen ? from + up : from;
}

} // namespace

void PathAgent::SetDestination(Vec2 point) {
    // Repeating the destination while standing exactly on it must not stop the agent, as that
    // would drop its leg and settled state.
    if (point == Position() && !(hasDestination && point == destination))
        return Stop();
    // Measured from the planned destination, so small moves add up: a target creeping 0.3 a call
    // forces a plan on the fourth, at 1.2.
    if (!hasDestination || DistanceSquared(point, plannedFor) > NewDestination * NewDestination) {
        framesToPlan = 0;
        arrived = false;
    }
    if (settledFor && Distance(point, *settledFor) > NewDestination / 2)
        settledFor.reset();
    hasDestination = true;
    destination = point;
}

void PathAgent::Stop() {
    hasDestination = false;
    leg.reset();
    settledFor.reset();
    velocity = swerve = recentTravel = {};
    impatience = recentSeconds = 0;
}

Vec2 PathAgent::NextPoint() const {
    // A direct leg follows the live destination, so a moving target is tracked between plans.
    return leg && leg->kind != Leg::Direct ? leg->end : Destination();
}

Ref<PathObstacle> PathAgent::BlockedBy() const {
    return arrived && leg ? leg->barrier : nullptr;
}

void PathAgent::OnEnable() {
    Enlist(Agents(), *this, &PathAgent::slot);
    if (!avoidance)
        avoidance = Owner().Get<Avoidance>();
    if (avoidance)
        avoidance->agent = this;
}

void PathAgent::OnDisable() {
    Delist(Agents(), *this, &PathAgent::slot);
    leg.reset();
    // The destination survives, and the first walk after enabling plans afresh.
    framesToPlan = 0;
    velocity = swerve = {};
}

void PathAgent::MoveAll() {
    const float seconds = Time::Delta(TimeBase::Game);
    // Walk divides by the seconds, so a frame without game time must end here.
    if (Agents().empty() || seconds <= 0)
        return;
    Routes::BeginFrame();
    Crowd::Get().Muster();
    for (PathAgent* agent : Agents())
        if (agent->hasDestination)
            agent->Walk(seconds);
}

void PathAgent::Plan(Vec2 position) {
    const std::optional<Leg> next = Routes::NextLeg(position, destination, MaskOf(Owner().Layer()));
    if (next) {
        leg = next;
        // Slot 5 counts down from 35, slot 15 from 45.
        plannedFor = destination;
        // Those who set out together soon plan in different frames.
        framesToPlan = FramesBetweenPlans + slot % 16;
    } else if (leg && leg->kind == Leg::Direct) {
        // Without a new route the old leg stays in use, but reaching its end no longer counts as
        // arrival. The countdown stays below zero, so the next walk tries again.
        leg->kind = Leg::Partway;
    }
}

void PathAgent::Walk(float seconds) {
    if (!canMove || speed <= 0) {
        velocity = {};
        return;
    }
    const Vec2 position = Position();
    if (--framesToPlan < 0)
        Plan(position);
    if (!leg)
        return;

    const Vec2 toNext = NextPoint() - position;
    const float distance = toNext.Length();
    const bool isThere = distance <= ArrivalDistance;
    arrived = settledFor || (isThere && leg->kind != Leg::Partway);
    if (isThere && !arrived)
        framesToPlan = 0;
    if (arrived || distance == 0) {
        velocity = swerve = {};
        impatience = 0;
        return;
    }

    const Vec2 heading = toNext / distance;
    // Half a cell at most, so that no closed cell is jumped.
    const Vec2 step = MoveTowards({}, Steer(position, heading * speed) * seconds, std::min(distance, 0.25f));
    const Vec2 next = StepWithin(PathGrid::Current(), position, step, MaskOf(Owner().Layer()));
    // Taken from the real displacement, so an agent held by a wall shows no progress.
    velocity = (next - position) / seconds;
    JudgeProgress(Dot(velocity, heading) / speed, seconds);
    Owner().SetPosition(next);
}

void PathAgent::JudgeProgress(float share, float seconds) {
    // Jostled to and fro at a corner, it keeps heading somewhere and gets nowhere.
    recentTravel = recentTravel * (1 - seconds / Memory) + velocity * (seconds / Memory);
    // Dividing by this weight corrects an average that starts at zero: after one step of 1/120 s
    // both hold 1/240, and the quotient is the full velocity.
    recentSeconds = recentSeconds * (1 - seconds / Memory) + seconds / Memory;
    share = std::min(share, recentTravel.Length() / (recentSeconds * speed));
    const float rate = share < FairProgress ? ImpatienceRate : CalmingRate;
    // Standing still adds 0.35 * 1.2 = 0.42 a second, so patience runs out in about 2.4 s; full
    // speed takes off 0.39 a second.
    impatience = Clamp01(impatience + (FairProgress - share) * rate * seconds);
}

Vec2 PathAgent::Steer(Vec2 position, Vec2 wanted) {
    // The slot spreads the crowd queries over twelve frames; in between, the last swerve is kept.
    if ((Time::Frame() + slot) % FramesBetweenSwerves == 0) {
        if (!avoidance && (avoidance = Owner().Get<Avoidance>()))
            avoidance->agent = this;
        // Unless the crowd is asked, the advice equals the wish and the swerve shrinks to 30% each
        // time.
        Crowd::Advice advice{wanted};
        if (avoidance && avoidance->IsRunning() && impatience < 1)
            advice = Crowd::Get().Advise(*avoidance, position, wanted, 1 - impatience);
        swerve = Lerp(swerve, advice.velocity - wanted, 0.7f);
        if (advice.joinsOthers && leg->kind == Leg::Direct)
            settledFor = destination;
    }
    // At impatience 0.5 three quarters of the swerve remain, at 1 none.
    return MoveTowards({}, wanted + swerve * (1 - impatience * impatience), speed);
}

void Paths::Rescan() {
    PathGrid::Current().Rescan();
}

bool Paths::IsWalkable(Vec2 point, int layer) {
    return PathGrid::Current().IsOpen(point, MaskOf(layer));
}

Vec2 Paths::NearestWalkable(Vec2 point, int layer) {
    return PathGrid::Current().NearestOpen(point, MaskOf(layer));
}

Vec2 Paths::WalkStraight(Vec2 from, Vec2 to, int layer) {
    if (!IsWalkable(from, layer))
        return from;
    const auto hit = PathGrid::Current().Trace(from, to, MaskOf(layer));
    return hit ? hit->stop : to;
}

void Paths::Step() {
    PathAgent::MoveAll();
}

} // namespace engine
