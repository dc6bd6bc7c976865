/// The record of a character, as against a building: it holds the parts of its object, and passes questions about
/// targets on to its sensors. Any part may be missing.
///
/// Binding shares the record, which a constructor cannot do: make it with `make_shared`, then bind.
#pragma once

#include "battle/core/units/target_sensor.h"

namespace duskhold {

class CharacterDataContainer : public UnitBattleInterface {
public:
    explicit CharacterDataContainer(Unit& unit);

    UnitStatus Status() const override;
    /// A sensor that is not bound yet has no target.
    UnitPtr GetDetectTarget() override;
    UnitList GetDetectTargetList(int count = 1) override;
    UnitPtr GetTargetToAttack() override;
    UnitList GetDetectTargetToAttackList(int count) override;

    engine::Ref<ICharacterView> view;
    engine::Ref<ICharacterAnim> anim;
    engine::Ref<ICharacterPhysic> physic;
    engine::Ref<ICharacterDetectTarget> detectTarget;
    engine::Ref<ICharacterAttackTarget> detectToAttackTarget;
    engine::Ref<ICharacterMove> move;
    engine::Ref<ICharacterAbility> ability;
    /// Where it was put on the map.
    engine::Vec2 SpawnPoint;

protected:
    /// In the order given, which is the order of their listeners.
    void Bind(std::initializer_list<engine::Ref<CharacterPart>> parts);
    /// Unbinds every part, and stops this record's own listeners on both buses and its routines.
    void UnbindAll();
};

} // namespace duskhold
