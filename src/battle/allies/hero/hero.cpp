/*
 * Carries the hero's record through the days and nights of a battle. Waking creates the record and
 * makes it the main hero, and each StartNight event registers it. The end of a day slows and heals
 * him, and the end of a night takes the slow away. In between, two timers work in turn: a hit
 * stops the recovery and starts the pause, and the end of the pause starts the recovery again.
 */
#include "battle/allies/hero/hero.h"

#include "battle/allies/hero/hero_config.h"
#include "battle/allies/hero/hero_lure.h"
#include "battle/allies/hero/hero_revive_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"

namespace duskhold {
namespace {

constexpr float NightSlow = -0.3f;
/// Seconds without a hit before he recovers, and then the share of his health that each tick gives back.
constexpr float RegenPause = 2;
constexpr float RegenInterval = 0.05f;
// At 20 ticks a second this gives back a fifth of his full health per second, so he needs about
// five seconds from almost nothing to full.
constexpr float RegenShare = 0.01f;

} // namespace

void Hero::OnAwake() {
    BattleManager::SetMainHero(HeroDataContainer::Create(*this));
    BattleBus().Listen(Battle::StartNight, this, &Hero::RegisterWithBattle);
}

void Hero::RegisterWithBattle() {
    BattleManager::AddUnitBattle(BattleManager::MainHero());
}

HeroDataContainer::HeroDataContainer(Hero& hero)
    : CharacterDataContainer(hero), lure(hero.Owner().GetInChildren<HeroLure>()),
      speedModifier(U::GetRpgStatModifier(RPGStatModType::BasePercent, NightSlow)) {}

std::shared_ptr<HeroDataContainer> HeroDataContainer::Create(Hero& hero) {
    const auto record = std::make_shared<HeroDataContainer>(hero);
    HeroDataContainer* self = record.get();
    // The stats come before the health, which is filled up according to them.
    self->ReInitStats();
    self->ResetHealth();
    self->Bind({self->view, self->anim, self->physic, self->detectTarget, self->detectToAttackTarget, self->move,
                self->ability, self->lure});
    BattleBus().Listen(Battle::HeroRevive, self, &HeroDataContainer::Revive);
    // FinishDay is a coroutine and has to be handed to engine::Run, whereas the other handlers are
    // plain functions.
    BattleBus().Listen(Battle::FinishDay, self, [self] { engine::Run(self, self->FinishDay()); });
    BattleBus().Listen(Battle::FinishNight, self, &HeroDataContainer::FinishNight);
    hero.Observer().Listen(UnitEventName::EffectEvent::AddBuffHp, self, &HeroDataContainer::BuffHp);
    hero.Observer().Listen(UnitEventName::Common::TakeDamageSuccess, self, &HeroDataContainer::TakeDamageSuccess);
    return record;
}

void HeroDataContainer::ReInitStats() {
    SetStats(StatManager::InitNewStatCollection(DataManager::HeroConfigCollection().GetById(UnitId()).stats));
}

void HeroDataContainer::HealthChange(float health, bool isShowVfx) {
    // The bonus is added here, so callers pass the plain amount; one that already held the bonus
    // would get it twice.
    CharacterDataContainer::HealthChange(WithHealBonus(health), isShowVfx);
}

void HeroDataContainer::ResetAll() {
    // Both timers call back into this record, so they are stopped before its parts are unbound.
    hpRegen.Dispose();
    dontHpRegen.Dispose();
    UnbindAll();
    if (lure)
        lure->RemoveUnit();
}

void HeroDataContainer::OnKilled() {
    hpRegen.Dispose();
    BattleBus().Emit(Battle::HeroDie);
}

void HeroDataContainer::Revive() {
    ResetHealth();
    StartRegen();
}

void HeroDataContainer::StartRegen() {
    // The full health is read again at every tick, so a change in the stats counts from the next
    // tick on.
    hpRegen = ThreadService::IntervalInBattle(RegenInterval)
                  .Subscribe([this] { Regen(MaxHealth() * RegenShare); })
                  .AddTo(GetUnit().Owner())
                  .Start();
}

void HeroDataContainer::Regen(float amount) {
    if (currentHp <= 0)
        return hpRegen.Dispose();
    // Written directly, not through HealthChange, so the heal bonus does not touch these ticks.
    // The sum is capped: with 200 full health a tick gives 2, and 199 becomes 200, not 201.
    currentHp = std::min(currentHp + amount, MaxHealth());
    EmitHealthChange();
}

void HeroDataContainer::TakeDamageSuccess() {
    hpRegen.Dispose();
    // A kill stops the recovery but not this pause, which can therefore run out on a dead hero.
    // The test keeps him from healing until he is revived.
    const auto recover = [this] {
        if (currentHp > 0)
            StartRegen();
    };
    dontHpRegen = ThreadService::TimerInBattle(RegenPause).Subscribe(recover).AddTo(GetUnit().Owner()).Start();
}

engine::Task<> HeroDataContainer::FinishDay() {
    // The registry rebuilds the stats on the same event, and the slow must land on the new ones.
    co_await engine::WaitFrames(5);
    BattleManager::BonusStats(shared_from_this(), RPGStatType::MoveSpeed, speedModifier);
    ResetHealth();
}

void HeroDataContainer::FinishNight() {
    // Takes the same modifier object that FinishDay added, which is why it is kept as a member.
    BattleManager::RemoveStat(shared_from_this(), RPGStatType::MoveSpeed, speedModifier);
    hpRegen.Dispose();
}

} // namespace duskhold
