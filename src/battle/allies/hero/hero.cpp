#include "battle/allies/hero/hero.h"

#include "battle/allies/hero/hero_animator.h"
#include "battle/allies/hero/hero_config.h"
#include "battle/allies/hero/hero_lure.h"
#include "battle/allies/hero/hero_move.h"
#include "battle/allies/hero/hero_targeting.h"
#include "battle/allies/weapons/weapon_service_in_game.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_base_view.h"
#include "battle/core/damage.h"
#include "core/events/events.h"
#include "engine/draw/sprites.h"
#include "engine/physics/body.h"

namespace duskhold {
namespace {

namespace Battle = EventName::GamePlay;

constexpr float NightSlow = -0.3f;
/// Seconds without a hit before he recovers, and then the share of his health that each tick gives back.
constexpr float RegenPause = 2;
constexpr float RegenInterval = 0.05f;
constexpr float RegenShare = 0.01f;
/// Narrower than his hit box, so that he slips through the gaps that look wide enough.
constexpr float BodyRadius = 0.35f;
constexpr float LanternRadius = 5;
/// World units: a little wider than the mount's shadow.
constexpr engine::Vec2 HeroMarkRadii{0.95f, 0.48f};
constexpr engine::Color HeroMarkColor = engine::Color::Rgb(0xffd34d);

class HeroView final : public CharacterBaseView {
    void FinishNight() override { HideHpBar(); }
};

/// The hero has no blow of his own: each swing is the weapon's.
class HeroAbility final : public ICharacterAbility {
    void OnInit() override { ListenUnit(UnitEventName::CharacterEvent::DoAttack, WeaponServiceInGame::OnPassive); }
};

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
    self->ReInitStats();
    self->ResetHealth();
    self->Bind({self->view, self->anim, self->physic, self->detectTarget, self->detectToAttackTarget, self->move,
                self->ability, self->lure});
    BattleBus().Listen(Battle::HeroRevive, self, &HeroDataContainer::Revive);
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
    CharacterDataContainer::HealthChange(WithHealBonus(health), isShowVfx);
}

void HeroDataContainer::ResetAll() {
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
    hpRegen = ThreadService::IntervalInBattle(RegenInterval)
                  .Subscribe([this] { Regen(MaxHealth() * RegenShare); })
                  .AddTo(GetUnit().Owner())
                  .Start();
}

void HeroDataContainer::Regen(float amount) {
    if (currentHp <= 0)
        return hpRegen.Dispose();
    currentHp = std::min(currentHp + amount, MaxHealth());
    EmitHealthChange();
}

void HeroDataContainer::TakeDamageSuccess() {
    hpRegen.Dispose();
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
    BattleManager::RemoveStat(shared_from_this(), RPGStatType::MoveSpeed, speedModifier);
    hpRegen.Dispose();
}

void BuildHero(engine::Object& root) {
    engine::Object& body = BuildCharacterFrame(root, RiderLooks::Get().rider, GameLayers::Hero, "Hero");
    root.Add<engine::Body>(BodyRadius, engine::MaskOf(GameLayers::Building));
    root.Add<engine::Light>(LanternRadius);
    // A gold ring on the ground tells him from his troops in a crowd.
    AddGroundMark(root, "hero_mark", HeroMarkRadii, HeroMarkColor);
    body.Add<HeroAnimator>();
    root.Add<HeroView>();
    root.Add<ICharacterPhysic>();
    root.Add<HeroDetectTarget>();
    root.Add<HeroDetectToAttack>();
    root.Add<HeroMove>();
    root.Add<HeroAbility>();
    root.Add<HeroLure>();
    Hero& hero = root.Add<Hero>(HeroUnitId, DamageType::RangedDamage);
    root.AddChild("obstacle").Add<PlayerObstacle>(hero);
}

} // namespace duskhold
