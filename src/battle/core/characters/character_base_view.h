/// How a character shows its health: the bar, and a white flash at each hit. It also binds the points of the body that
/// effects and bubbles use.
#pragma once

#include "battle/core/characters/character_part.h"

namespace engine {
class RigView;
}

namespace duskhold {

class HPBarController;

class CharacterBaseView : public ICharacterView {
protected:
    /// An override calls this too.
    void OnInit() override;

    virtual void OnDie() {}
    /// Not for the change that kills.
    virtual void OnHealthChange() {}
    virtual void FinishNight() {}
    /// At nightfall.
    virtual void UpdateView() {}

    void HideHpBar();

    engine::Ref<HPBarController> hpBar;
    engine::Ref<engine::RigView> rig;

private:
    void ShowHealth(float fraction);

    float shownFraction = 1;
};

/// The view of an enemy or a troop, which leaves the registry as it dies and goes in a puff.
class MortalView : public CharacterBaseView {
protected:
    void OnInit() override;
    void OnDie() override;
};

} // namespace duskhold
