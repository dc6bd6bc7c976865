/// Steering the hero, and the room that the crowd leaves him.
#pragma once

#include "battle/core/characters/character_part.h"
#include "engine/base/event.h"

namespace engine {
class Avoidance;
class Body;
class Joystick;
} // namespace engine

namespace duskhold {

/// Turns the stick into his velocity at every physics step. He takes no orders from the night loop: this is also what
/// sends him "Attack" while a target is in reach.
class HeroMove final : public ICharacterMove {
public:
    /// The stick that steers him, which the battle screen hands over as it comes up.
    static void SteerWith(engine::Ref<engine::Joystick> stick);
    /// Whether he rode free at his last step, neither fallen nor fighting: the time to show his reach.
    bool IsRoaming() const { return roaming; }

private:
    void OnInit() override;
    void OnRemoveUnit() override;
    void OnPhysicsStep() override;
    void HeroUpdate();
    /// Stops him and lets him stand.
    void Halt();
    /// Whether he has a target.
    bool Attack();
    engine::Task<> LoseInNightListener();

    engine::Ref<engine::Body> rigidbody;
    bool isNight = false;
    bool isPaused = false;
    bool isTutorial = false;
    bool isStopFight = false;
    bool roaming = false;
};

/// Makes walkers steer around the hero while he lives.
class PlayerObstacle final : public engine::Component {
public:
    explicit PlayerObstacle(engine::Ref<Unit> unit) : unit(unit) {}

private:
    void OnAttach() override;
    void OnCreate() override;
    void Die();
    void Revive();

    engine::Ref<Unit> unit;
    engine::Ref<engine::Avoidance> rvo;
};

} // namespace duskhold

namespace duskhold::UnitEventName::CharacterEvent {

inline constexpr engine::Event<engine::Vec2> Joystick = "Joystick";

} // namespace duskhold::UnitEventName::CharacterEvent
