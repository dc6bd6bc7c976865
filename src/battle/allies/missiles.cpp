/*
 * Spawns a pooled missile at the muzzle and gives its mover two endings: `strike` reports the hit
 * and then lands the missile, while `land` only puts it away.
 */
#include "battle/allies/missiles.h"

#include "battle/core/hits/battle_component.h"
#include "battle/core/hits/movers.h"
#include "battle/core/units/unit_battle_interface.h"

namespace duskhold {

void Missile::Fire(engine::Object& muzzle, const UnitPtr& target, std::function<void(const UnitPtr&)> arrive) const {
    engine::Object& aim = U::AimPoint(*target);
    const auto missile = BattleExtension::Spawn(path, muzzle.Position(), {.target = aim, .castPoint = muzzle});
    if (!missile)
        return;
    // The handle is tested anew, since the missile may be gone when the flight ends.
    const auto land = [missile] {
        if (!missile)
            return;
        missile->ShowImpact(missile->Position());
        missile->SwitchOff();
    };
    const auto strike = [land, target, arrive = std::move(arrive)] {
        arrive(target);
        land();
    };
    if (flight == Arc)
        BezierAttack::Run(target, missile->Owner(), speed, strike, land);
    else
        MoveToTarget::Execute(missile->Owner(), aim, speed, strike, land);
}

} // namespace duskhold
