/// How enemies get to the target of their "Move" order: on foot, through the air, under the ground or in formation.
#pragma once

#include "battle/core/characters/character_part.h"

namespace engine {
class Avoidance;
class PathAgent;
} // namespace engine

namespace duskhold {

class BattleComponent;

/// Walks with the path agent of its object.
class EnemyMove : public ICharacterMove {
public:
    /// The building that it has walked up to and cannot get past; null while it has a way to go.
    UnitPtr Barrier() const;

protected:
    /// An override calls these too.
    void OnInit() override;
    void OnRemoveUnit() override;
    void OnFinishGame() override;
    virtual void OnMovement(const UnitPtr& goal);
    virtual void OnAttack(const UnitPtr& foe);
    /// In every frame while it lives and the battle goes on.
    virtual void Step();

    void Stop();
    /// A locked enemy stands, and the others walk through it.
    void SetLocked(bool locked);
    void SetAgentEnabled(bool enabled);
    /// Straight ahead, whatever is in the way.
    void GlideTowards(engine::Vec2 goal);
    void Face(float x);
    void SetBodyCollider(bool on) const;

    engine::Ref<engine::PathAgent> aiPath;
    engine::Ref<engine::Avoidance> controller;
    /// The least seconds between two turns.
    float turnPause;
    bool fallsBackOnCastle = true;
    /// The building that it walks to, whichever other the orders name, until it next attacks.
    UnitPtr committedTo;

private:
    void OnAttach() final;
    void OnUpdate() final;
    void Aim(UnitPtr ordered);
    UnitPtr PieceNear(const UnitPtr& wall) const;
    void WaitAtDeadEnd();
    bool FindBarrier();
    void Scramble(engine::Vec2 goal);

    UnitPtr target;
    bool isMove = false;
    double nextTurn = 0;

    /// The battle ids of the buildings that it has turned away from since it last attacked.
    std::vector<int> abandoned;
    UnitPtr barrier;
    double barrierUntil = 0;
    /// Seconds that it has stood at the end of its way without anything to attack.
    float stranded = 0;
    enum class Climb { No, ToTheEdge, Across } climb = Climb::No;
};

/// Flies straight, at five times its move speed.
class EnemyFlyMove final : public ICharacterMove {
private:
    void OnInit() override;
    void OnUpdate() override;
    void Follow(const UnitPtr& goal, bool moves);

    UnitPtr target;
    bool isMove = false;
};

/// The burrower. It cannot be touched while it travels, tunnels under walls towards the castle, and dies when it has
/// stayed below for too long.
class Enemy11009Move final : public EnemyMove {
private:
    void OnInit() override;
    void OnRemoveUnit() override;
    void OnMovement(const UnitPtr& goal) override;
    void OnAttack(const UnitPtr& foe) override;
    void Step() override;

    engine::Ref<BattleComponent> detect;
    UnitList listWallDetected;
    bool isByPassWall = false;
    /// The walls that it has passed since it last attacked.
    int passes = 0;
    double surfacedAt = 0;
};

/// A member of a formation, which glides to its slot while the formation holds.
class Enemy11012Move final : public EnemyMove {
public:
    /// Whether it is keeping up with a slot that moves.
    bool IsMarching() const { return isMarching; }

private:
    void OnInit() override;
    void Step() override;
    void SetRegroup(bool holds);

    engine::Ref<engine::Object> point;
    bool isRegroup = false;
    bool isMarching = false;
};

} // namespace duskhold
