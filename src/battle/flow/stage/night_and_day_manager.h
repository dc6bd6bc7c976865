/// The clock of a battle's phases. It lets the night fall when the player asks for it and the day break when the wave
/// is won, and in every frame of a night it gives each enemy, troop and scarecrow its order.
#pragma once

#include "core/objects/singleton.h"
#include "engine/anim/tween.h"
#include "engine/base/event.h"

namespace duskhold {

class NightAndDayManager final : public SingletonBehaviour<NightAndDayManager, Lasts::Scene> {
public:
    /// Seconds of game time that dusk and dawn take.
    static constexpr float Duration = 2;

    /// From the player's call for the night until the next day.
    bool IsStartNight() const { return isStartNight; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Task<> OnNight();
    engine::Task<> OnDay();
    void LoseInNight();
    void BeginDay();
    /// From 0 by day to 1 at night.
    void FadeTo(float darkness, float seconds);

    engine::Tween fade;
    /// Until the dawn is over.
    bool isNight = false;
    bool isPaused = false;
    /// The castle has fallen.
    bool isStop = false;
    bool isStartNight = false;
};

} // namespace duskhold

namespace duskhold::UnitEventName::CharacterEvent {

inline constexpr engine::Event<> Channeling = "Channeling";

} // namespace duskhold::UnitEventName::CharacterEvent

namespace duskhold::Battle {

inline constexpr engine::Event<> StartNight = "StartNight";

} // namespace duskhold::Battle
