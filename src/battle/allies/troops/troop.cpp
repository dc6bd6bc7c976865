/*
 * Runs a troop's life on events. `Init` sets the stats, fills the health, binds the parts and
 * starts the regeneration; nightfall enters the record in the battle. Death takes it out again,
 * and `DespawnUnit` follows at `DieEnd`, or at once when there is no animator. The power factor is
 * applied when a stat is read, so the stored values stay unscaled.
 */
#include "battle/allies/troops/troop.h"

#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "meta/quests/publisher_service.h"

namespace duskhold {
namespace {

using namespace UnitEventName;

/// What the first stage adds to a troop's damage and health.
constexpr float TutorialBuff = 0.5f;

} // namespace

std::unique_ptr<RPGStatCollection> AllyStats(int unitId) {
    return StatManager::InitNewStatCollection(
        BattleManager::ConvertRPGStat(EnemyService::GetCharacterStats(unitId, 1)));
}

CharacterPtr Troop::CreateRecord() {
    const auto record = std::make_shared<TroopsDataContainer>(*this, 1);
    record->Init();
    return record;
}

void TroopsDataContainer::Init() {
    ReInitStats();
    ResetHealth();
    Bind({view, anim, physic, move, ability, detectTarget, detectToAttackTarget});
    StartRegen();
    Observer().Listen(EffectEvent::AddBuffHp, this, &TroopsDataContainer::BuffHp);
    Observer().Listen(CharacterEvent::Die, this, &TroopsDataContainer::OnDie);
    Observer().Listen(CharacterEvent::DieEnd, this, &TroopsDataContainer::DespawnUnit);
    BattleBus().Listen(Battle::StartNight, this, &TroopsDataContainer::RegisterWithBattle);
}

void TroopsDataContainer::ReInitStats() {
    SetStats(AllyStats(UnitId()));
}

float TroopsDataContainer::GetStat(RPGStatType type) const {
    using enum RPGStatType;
    // With a `RatePower` of 1.5, an attack of 20 reads as 30, while a move speed of 4 stays 4.
    const bool isPower = type == Attack || type == Health || type == MeleeDamage || type == RangeDamage;
    return Stats().Value(type) * (isPower ? RatePower : 1);
}

void TroopsDataContainer::OverrideStatBase(RPGStatType type, float value) {
    // A stat that the collection lacks is left alone.
    if (RPGAttribute* stat = Stats().GetStat(type == RPGStatType::Attack ? U::GetRPGDamageType(GetDamageType()) : type))
        stat->SetStatBaseValue(value);
    // Must come before `ResetHealth`, so that full health is taken from the new base.
    Stats().UpdateStatModifiers();
    if (type == RPGStatType::Health)
        ResetHealth();
}

void TroopsDataContainer::HealthChange(float health, bool isShowVfx) {
    CharacterDataContainer::HealthChange(WithHealBonus(health), isShowVfx);
}

void TroopsDataContainer::StartRegen() {
    hpRegen = ThreadService::IntervalInBattle(1).Subscribe([this] { Regen(); }).AddTo(GetUnit().Owner()).Start();
}

void TroopsDataContainer::Regen() {
    // Calls the base method, so the heal bonus of the override is not added. A share of 0.02 on
    // 500 health restores 10 at each tick.
    if (const float share = GetStat(RPGStatType::HealthRegen); share != 0)
        CharacterDataContainer::HealthChange(MaxHealth() * share);
}

void TroopsDataContainer::RegisterWithBattle() {
    BattleManager::AddUnitBattle(shared_from_this());
    QuestService::AddQuestCache(SubjectType::SpawnTroopInBattle);
    engine::Run(this, BuffPowerInTutorial());
}

engine::Task<> TroopsDataContainer::BuffPowerInTutorial() {
    co_await engine::WaitFrames(2);
    if (!BattleManager::CanBuffTutorial())
        co_return;
    for (const RPGStatType type : {RPGStatType::Attack, RPGStatType::Health})
        BattleManager::BonusStats(shared_from_this(), type,
                                  U::GetRpgStatModifier(RPGStatModType::BasePercent, TutorialBuff));
}

void TroopsDataContainer::OnDie() {
    // Stops now and not only at the despawn, so no tick heals the troop while its death is
    // playing.
    StopRegen();
    BattleManager::RemoveUnitBattle(shared_from_this());
    BattleManager::RemoveAlly(shared_from_this());
    // With no animator, no death clip will end and bring `DieEnd`.
    if (!anim)
        DespawnUnit();
}

void TroopsDataContainer::DespawnUnit() {
    // Keeps the record alive through the unbinding and serves as the event's argument, whoever
    // else lets go of it meanwhile.
    const UnitPtr self = shared_from_this();
    StopRegen();
    UnbindAll();
    BattleBus().Emit(Battle::TroopsDie, self);
    GetUnit().Owner().SetActive(false);
}

// Ends a life without `TroopsDie`, so listeners do not take it for a death.
void TroopsDataContainer::ResetAll() {
    StopRegen();
    UnbindAll();
    GetUnit().Owner().SetActive(false);
}

} // namespace duskhold
