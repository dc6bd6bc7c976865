#include "battle/enemies/abilities/supporters.h"

#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/hits/battle_component.h"
#include "battle/enemies/enemy_events.h"
#include "battle/enemies/enemy_service.h"

namespace duskhold {

using namespace UnitEventName;

void SpeedAuraAbility::CastAura(float radius, float percentMoveSpeed, int favoured) {
    Cast(1);
    const ModifierPtr bonus = EnemyService::AuraModifier(unit->UnitId(), percentMoveSpeed);
    const auto hasten = [bonus, favoured](const UnitPtr& other) {
        if (favoured == 0 || other->UnitId() == favoured)
            BattleManager::BonusStats(other, RPGStatType::MoveSpeed, bonus);
    };
    vfx = BattleExtension::Spawn(templates.effect, Position(), {.OnTriggerAction = hasten, .radius = radius});
    if (vfx)
        vfx->RideOn(Point(UnitView::EffectLeg));
    BattleManager::BonusStats(unit, RPGStatType::MoveSpeed, bonus);
}

void SpeedAuraAbility::OnRemoveUnit() {
    if (vfx)
        vfx->SwitchOff();
}

void Enemy17003Ability::OnInit() {
    SpeedAuraAbility::OnInit();
    RunBound(Charge());
}

engine::Task<> Enemy17003Ability::Charge() {
    co_await engine::WaitGameSeconds(Config().a);
    if (IsDead())
        co_return;
    unit->Observer().Emit(EnemyEvent::Ability17003StartActive);
    CastAura(Config().b, Config().c, EnemyId());
}

void Enemy17003Ability::OnAttack() {
    Strike(templates.attack);
    unit->Observer().Emit(EnemyEvent::Ability17003EndActive);
}

void Enemy19003Ability::OnInit() {
    SpeedAuraAbility::OnInit();
    RunBound(StartDrumming());
}

engine::Task<> Enemy19003Ability::StartDrumming() {
    co_await engine::WaitGameSeconds(2);
    if (!IsDead() && BattleManager::IsNight())
        CastAura(Config().a, Config().b, 0);
}

void Enemy19002Ability::OnInit() {
    EnemyMeleeAbility::OnInit();
    RunBound(Healing());
}

engine::Task<> Enemy19002Ability::Healing() {
    while (true) {
        co_await engine::WaitGameSeconds(2);
        const std::vector<CharacterPtr>& enemies = BattleManager::EnemyList();
        const auto patient = std::ranges::min_element(enemies, {}, &UnitBattleInterface::HealthFraction);
        if (patient == enemies.end())
            continue;
        const auto heal = [amount = Config().a * unit->GetStat(RPGStatType::Attack)](const UnitPtr& other) {
            other->HealthChange(amount, true);
        };
        BattleExtension::Spawn(templates.effect, (*patient)->Position(), {.OnTriggerAction = heal});
    }
}

} // namespace duskhold
