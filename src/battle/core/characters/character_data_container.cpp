/*
 * Finds the parts of a character's object, gives them the record at the start of a life and takes
 * it back at the end. The constructor looks and binds nothing; Bind hands each part a share of the
 * record, and UnbindAll reverses it. In between, questions about targets go to the two sensors,
 * with null or an empty list as the answer when a sensor is missing or unbound.
 */
#include "battle/core/characters/character_data_container.h"

#include "core/events/events.h"

namespace duskhold {
namespace {

template <class Part>
void Find(const Unit& unit, engine::Ref<Part>& part) {
    part = unit.Owner().GetInChildren<Part>(engine::Search::IncludeInactive);
}

// Presence is not enough: between lives a pooled sensor still holds its last record.
template <class Sensor>
bool Works(const engine::Ref<Sensor>& sensor) {
    return sensor && sensor->IsBound();
}

} // namespace

CharacterDataContainer::CharacterDataContainer(Unit& unit) : UnitBattleInterface(unit) {
    Find(unit, view);
    Find(unit, anim);
    Find(unit, physic);
    Find(unit, detectTarget);
    Find(unit, detectToAttackTarget);
    Find(unit, move);
    Find(unit, ability);
}

UnitStatus CharacterDataContainer::Status() const {
    return anim ? anim->GetStatus() : UnitStatus::Idle;
}

UnitPtr CharacterDataContainer::GetDetectTarget() {
    return Works(detectTarget) ? detectTarget->GetTarget() : nullptr;
}

UnitList CharacterDataContainer::GetDetectTargetList(int count) {
    return Works(detectTarget) ? detectTarget->GetTargetList(count) : UnitList{};
}

UnitPtr CharacterDataContainer::GetTargetToAttack() {
    return Works(detectToAttackTarget) ? detectToAttackTarget->GetTarget() : nullptr;
}

UnitList CharacterDataContainer::GetDetectTargetToAttackList(int count) {
    return Works(detectToAttackTarget) ? detectToAttackTarget->GetTargetList(count) : UnitList{};
}

void CharacterDataContainer::Bind(std::initializer_list<engine::Ref<CharacterPart>> parts) {
    for (const engine::Ref<CharacterPart>& part : parts)
        if (part)
            part->SetUnit(shared_from_this());
}

void CharacterDataContainer::UnbindAll() {
    // This record's own listeners go first, so nothing the parts send while letting go comes back
    // to it.
    Observer().StopAll(this);
    BattleBus().StopAll(this);
    engine::Routines::StopAll(this);
    const std::initializer_list<engine::Ref<CharacterPart>> parts{
        view, anim, physic, detectTarget, detectToAttackTarget, move, ability};
    for (const engine::Ref<CharacterPart>& part : parts)
        if (part)
            part->RemoveUnit();
}

} // namespace duskhold
