/// How the hero looks: the equipped mount, body and weapon while he lives, and his soul until he is revived.
#pragma once

#include "battle/allies/hero/rider.h"

namespace duskhold {

class HeroAnimator final : public RiderAnimator {
public:
    /// For "Attack" the mount follows the stick, and only the weapon strikes.
    void RunAnimationWithName(engine::Name state, float speed = 1) override;

private:
    void OnInit() override { RunBound(InitObject()); }
    void OnUpdate() override;
    void AttackAnim() override;
    void DieAnim() override;
    engine::Task<> InitObject();
    void HeroRevive();
    engine::Vec2 Stick() const;

    Outfit outfit;
    bool isSoul = false;
    /// Seconds of riding since the last puff of dust.
    float sinceDust = 0;
};

} // namespace duskhold
