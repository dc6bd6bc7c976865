/// The hero as he rides out: the hero, mount and weapon that he has equipped, on whatever stage holds him. The
/// equipment page and the home screen both show him so, and he changes as soon as the player equips something else.
#pragma once

#include "engine/scene/component.h"

#include <string>

namespace duskhold {

/// The rigs of the equipped rider; the first of each kind stands in for an empty slot.
struct RiderRigs {
    std::string mount;
    std::string hero;
    std::string weapon;
};
RiderRigs EquippedRiderRigs();

/// Put it on the object under which the rider stands, such as a `DioramaView`'s stage.
class EquippedRider final : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
};

} // namespace duskhold
