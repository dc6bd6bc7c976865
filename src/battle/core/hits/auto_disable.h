/// The base of every pooled effect object: it switches its object off, and so hands it back to the pool, a set time
/// after it was switched on.
#pragma once

#include "engine/scene/component.h"

namespace duskhold {

/// A second effect that an attack shows where it is cast or where it lands.
struct EffectHelper {
    /// The name of its look; empty for none.
    std::string look;
    /// Real seconds before it shows.
    float delayBeforeShow = 0;
    /// Whether it is turned as the attack is.
    bool isRotate = false;
};

class AutoDisable : public engine::Component {
public:
    explicit AutoDisable(float timer = 0) : timer(timer) {}

    /// Starts the countdown, or restarts it after `SetDirtyTimer`. Switching the object on does this too.
    void RunAutoDisable();
    void StopAutoDisable();
    /// The new time holds until the object is next switched off, which brings back the template's.
    void SetDirtyTimer(float seconds);
    /// Both of the above.
    void DisableAfter(float seconds);
    bool IsCountingDown() const { return countdown.IsRunning(); }

    /// Called when a countdown starts, and when one runs out.
    void SetActionEnable(std::function<void()> callback) { onEnable = std::move(callback); }
    void SetActionDisable(std::function<void()> callback) { onDisable = std::move(callback); }

    void ShowCast(engine::Vec2 position, engine::Ref<engine::Object> parent = {}) const;
    void ShowImpact(engine::Vec2 position) const;
    /// Clears the trails, for an object that has just been moved to its start.
    void ResetEffect() const;

    /// Seconds of game time; at 0 or less it stays until someone switches it off.
    float timer;
    EffectHelper castHelper;
    EffectHelper impactHelper;

protected:
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

    /// For a subclass to stop its own work.
    virtual void OnDisableLogic() {}
    virtual engine::Task<> Countdown();

private:
    engine::Routine countdown;
    std::optional<float> templateTimer;
    bool isDirtySettimer = false;
    std::function<void()> onEnable;
    std::function<void()> onDisable;
};

/// The path of the pooled template of a look under "Graphics/Effects/".
std::string EffectTemplate(std::string_view look);
/// Shows a look from the pool. One that plays out goes back by itself; one that loops stays until it is switched off.
engine::Ref<AutoDisable> ShowEffect(std::string_view look, engine::Vec2 position, float scale = 1);
/// Registers a template for every look.
void RegisterEffectTemplates();

} // namespace duskhold
