/*
 * Turns the health events of the bound record into what the player sees: a flash when health
 * drops, and a bar while it is partly gone. OnInit looks up the bar and the rig, binds the body's
 * points and listens on both buses; ShowHealth then does the work at each HealthChange. MortalView
 * adds the exit from the registry and the puff.
 */
#include "battle/core/characters/character_base_view.h"

#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_frame.h"
#include "battle/core/hits/auto_disable.h"
#include "battle/core/units/hp_bar.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "engine/anim/rig_view.h"

namespace duskhold {

using namespace UnitEventName;

void CharacterBaseView::OnInit() {
    hpBar = Owner().GetInChildren<HPBarController>(engine::Search::IncludeInactive);
    rig = Owner().GetInChildren<engine::RigView>(engine::Search::IncludeInactive);
    shownFraction = 1;
    HideHpBar();

    using enum UnitView;
    BindPoints(unit->GetUnit(), {ChattingPoint, Torso, EffectBody, EffectHead, EffectLeg, HpBarPoint});
    ListenUnit(CharacterEvent::Die, this, &CharacterBaseView::OnDie);
    ListenUnit(CharacterEvent::HealthChange, this, &CharacterBaseView::ShowHealth);
    ListenBattle(Battle::FinishNight, this, &CharacterBaseView::FinishNight);
    ListenBattle(Battle::StartNight, this, &CharacterBaseView::UpdateView);
}

void CharacterBaseView::HideHpBar() {
    if (hpBar)
        hpBar->Owner().SetActive(false);
}

void CharacterBaseView::ShowHealth(float fraction) {
    // The exchange stores the new fraction and hands back the old one, so a fall from 1 to 0.6
    // flashes and a heal from 0.6 to 0.8 does not.
    if (fraction < std::exchange(shownFraction, fraction) && rig)
        rig->Flash();
    if (!hpBar)
        return;
    // Only the hurt carry a bar, so that a crowd shows at a glance who is wounded.
    hpBar->Owner().SetActive(fraction > 0 && fraction < 1);
    if (fraction > 0) {
        hpBar->UpdateValue(fraction);
        OnHealthChange();
    }
}

void MortalView::OnInit() {
    CharacterBaseView::OnInit();
    ListenUnit(CharacterEvent::DieEnd, [this] { ShowEffect("death_puff", Position()); });
}

void MortalView::OnDie() {
    BattleManager::RemoveUnitBattle(unit);
}

} // namespace duskhold
