/// A bonus source that hears the battle's days and nights: a card, an adventure bonus, a relic or a story at work. It
/// runs its phase hooks as the battle bus announces them; the day's comes a few frames after the dawn, once the field
/// has settled, unless the source wants it at once, and the other three at once.
#pragma once

#include "core/sources/source.h"
#include "engine/scene/routine.h"

namespace duskhold {

class PhaseSource : public ISource {
public:
    /// Frames between a start, or a dawn, and what follows it, so that the units it reaches stand by then.
    static constexpr int SettleFrames = 6;

    /// `dawnFrames` after a dawn comes `OnStartDay`; with 0, at once.
    explicit PhaseSource(int dawnFrames = SettleFrames) : dawnFrames(dawnFrames) {}

    void Execute() { OnExecute(); }

protected:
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

    const int dawnFrames;
};

} // namespace duskhold
