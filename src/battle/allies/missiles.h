/// The shots of troops and weapons: a pooled missile that flies at a unit, shows its impact and goes back.
#pragma once

#include <functional>
#include <string_view>

#include "battle/core/units/unit_fwd.h"
#include "engine/base/math.h"

namespace engine {
class Object;
}

namespace duskhold {

struct Missile {
    enum Flight { Arc, Straight };

    /// `arrive` is told of the target, unless the flight fails. It may run after the shooter is gone.
    void Fire(engine::Object& muzzle, const UnitPtr& target, std::function<void(const UnitPtr&)> arrive) const;

    /// Of its template.
    std::string_view path;
    Flight flight;
    float speed;
};

} // namespace duskhold
