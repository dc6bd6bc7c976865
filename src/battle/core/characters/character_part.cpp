/*
 * Runs the two ends of a part's life. SetUnit stores the record, then calls OnBind for the role
 * and OnInit for the subclass; RemoveUnit ends the binding, and does nothing when the part is not
 * bound.
 */
#include "battle/core/characters/character_part.h"

#include "battle/core/characters/character_frame.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "engine/physics/collider.h"

namespace duskhold {

void CharacterPart::SetUnit(UnitPtr record) {
    RemoveUnit();
    unit = std::move(record);
    bound = true;
    OnBind();
    OnInit();
}

void CharacterPart::RemoveUnit() {
    if (!std::exchange(bound, false))
        return;
    // The listeners and routines of this life still stand here; Renew ends them.
    OnRemoveUnit();
    binding.Renew();
}

void ICharacterMove::OnBind() {
    ListenBattle(Battle::LoseInNight, this, &ICharacterMove::OnFinishGame);
    ListenBattle(Battle::Win, this, &ICharacterMove::OnFinishGame);
}

void ICharacterAbility::OnBind() {
    BindPoints(unit->GetUnit(), {UnitView::ActivePoint, UnitView::PassivePoint, UnitView::CastPoint});
}

void ICharacterPhysic::SetActiveCollider(bool on) {
    if (const auto collider = Owner().Get<engine::Collider>())
        collider->SetEnabled(on);
}

} // namespace duskhold
