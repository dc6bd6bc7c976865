/// A troop's legs. It turns the night loop's orders into destinations for the path agent, follows the hero's lure, and
/// afterwards gathers where the lure ended.
#pragma once

#include "battle/core/characters/character_part.h"

namespace engine {
class PathAgent;
}

namespace duskhold {

class TroopMove final : public ICharacterMove {
public:
    bool IsLuring() const override { return order == Order::FollowLure; }
    bool IsEndDurationLure() const override { return order != Order::WalkBack; }

private:
    enum class Order { Stand, Chase, FollowLure, WalkBack, Dying };

    void OnInit() override;
    void OnRemoveUnit() override { Stand(); }
    void OnFinishGame() override;
    void OnUpdate() override;

    void OnMovement(const UnitPtr& goal);
    void OnAttack(const UnitPtr& foe);
    void OnLure();
    void EndLure();
    void Stand();
    /// Has the animator walk or stand, as an order would, and then carries on with `next`.
    /// Tells the unit to walk after the hero, or to stand.
    void Announce(bool walks, Order next);
    void FollowLure(engine::Vec2 point);
    void WalkBack();
    void WalkTo(engine::Vec2 point);
    void Face(engine::Vec2 point);

    engine::Ref<engine::PathAgent> agent;
    Order order = Order::Stand;
    UnitPtr target;
    /// Where the lure point was when the lure ended, and how near to that is near enough.
    engine::Vec2 cachePosition;
    float randomMagnique = 0;
    /// Where the lure point was when the troop caught up with it; nothing while it is on its way.
    std::optional<engine::Vec2> caughtUpAt;
    /// Seconds since it last turned.
    float rotateTime = 0;
};

} // namespace duskhold
