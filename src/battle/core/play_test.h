/// What the effect test scene can fire by hand: a weapon's skill, its basic hit, a perk's tier.
#pragma once

namespace duskhold {

class ITest {
public:
    virtual ~ITest() = default;
    /// Runs the effect at once, outside its cooldown and its triggers.
    virtual void PlayTest() = 0;
};

} // namespace duskhold
