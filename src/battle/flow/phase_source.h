/// A bonus source that hears the battle's days and nights: a card, an adventure bonus or a relic at work. It runs its
/// phase hooks as the battle bus announces them; the day's comes six frames after the dawn, once the field has
/// settled, and the other three at once.
#pragma once

#include "core/sources/source.h"
#include "engine/scene/routine.h"

namespace duskhold {

class PhaseSource : public ISource {
public:
    void Execute() { OnExecute(); }

protected:
    /// Frames between a start, or a dawn, and what follows it, so that the units it reaches stand by then.
    static constexpr int SettleFrames = 6;

    /// Hears its phases and joins the sources; `SettleFrames` later it runs `OnInit`, then `OnExecute`.
    void StartSettled();
    /// Leaves the sources and no longer hears its phases.
    void Leave();

    /// The four phases; a kind that hears more adds its own after these.
    virtual void InitEvent();
    virtual void RemoveEvent();
    virtual void OnInit() {}
    virtual void OnExecute() {}
    virtual void OnStartDay() {}
    virtual void OnFinishDay() {}
    virtual void OnStartNight() {}
    virtual void OnFinishNight() {}

private:
    engine::Task<> Settle();
    engine::Task<> Dawn();
    void StartDay();
    void StartNight() { OnStartNight(); }
    void FinishDay() { OnFinishDay(); }
    void FinishNight() { OnFinishNight(); }
};

} // namespace duskhold
