/// What each family of enemies goes for: one rule for where it walks, and one for what it hits.
#pragma once

#include <string_view>

#include "engine/physics/layers.h"

namespace duskhold {

struct TargetRule {
    /// A taunt lock holds an enemy to one unit for a while.
    enum class Lock {
        /// To the unit that has hit it, or that it has hit.
        Both,
        OwnHits,
        None,
    };
    /// Most answer with the lock's target, or else the first living unit of their list.
    enum class Answer {
        Listed,
        /// The hero while he lives.
        ManEater,
        Slayer,
        /// It hits only the head of its walk list.
        WallBreaker,
        /// It has no target of its own while its formation holds.
        FormationMember,
        /// The castle, from anywhere, during its charge.
        Charger,
    };

    engine::LayerMask layers = 0;
    /// How many of the nearest colliders a query reads.
    int read = 0;
    Lock lock = Lock::Both;
    /// By unit id: the lower goes first, and the nearer among equals. A negative rank is never a target.
    int (*rank)(int unitId) = [](int) { return 0; };
    Answer answer = Answer::Listed;
    /// Of an attack sensor, however short the unit's attack range is.
    float leastRadius = 1;
};

/// Both throw a `DataError` for a name that is not in their table.
const TargetRule& DetectRule(std::string_view name);
const TargetRule& AttackRule(std::string_view name);

} // namespace duskhold
