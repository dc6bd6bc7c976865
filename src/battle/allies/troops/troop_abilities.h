/// What a troop's swing does: each "DoAttack" of its attack clip runs its ability.
#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "core/sound/sound_manager.h"

namespace engine {
class Object;
}

namespace duskhold {

/// `None` is for the hero-like troops, whose weapon strikes. An `Archer`'s arrows explode.
BOOST_DEFINE_ENUM_CLASS(TroopAbilityKind, None, Melee, Flail, FrostGiant, Range, Archer, CrossBow, ScareRow)

struct TroopAbilitySetup {
    TroopAbilityKind kind = TroopAbilityKind::None;
    /// Hit templates: the swing or the missile, an archer's blast, and a frost giant's aura.
    std::string effectTemplate;
    std::string explosionPref;
    std::string aura;
    /// How many it shoots at in one volley, before bonuses.
    int defaultTarget = 1;
    std::optional<SoundGamePlay> sound;
};
BOOST_DESCRIBE_STRUCT(TroopAbilitySetup, (), (kind, effectTemplate, explosionPref, aura, defaultTarget, sound))

/// `setup` must outlive the object.
void AddTroopAbility(engine::Object& troop, const TroopAbilitySetup& setup);

} // namespace duskhold
