/*
 * Carries a weapon from its setup through casts and swings to its removal. The owner sets up the
 * passive part before the active one, and a cast's events on the carrier's bus then raise and
 * clear the passive's flag for an active skill. Two timers drive the active part, one for the
 * cooldown and one for a lasting effect, and each reports its end as an event. Setup must come
 * first, since nearly every call goes through the carrier it stores. Removal stops the timers
 * before the listeners.
 */
#include "battle/allies/weapons/weapon.h"

#include "battle/allies/weapons/weapon_events.h"
#include "battle/core/damage.h"
#include "battle/core/hits/battle_component.h"
#include "battle/flow/battle_events.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "meta/cheat/cheat_service.h"
#include "meta/items/item_service.h"
#include "meta/perks/perk_events.h"

namespace duskhold {
namespace {

namespace Skill = UnitEventName::ActiveSkill;

/// Values beyond the fields are ignored, and fields beyond the values stay 0.
template <class Row>
void ReadValues(const std::vector<Row>& rows, float Row::* value, std::initializer_list<float*> fields) {
    for (std::size_t i = 0; i < std::min(rows.size(), fields.size()); ++i)
        *fields.begin()[i] = rows[i].*value;
}

} // namespace

// The blow carries ids and a damage figure fixed when it was made, so a later change of the
// carrier's attack does not alter it. The target must not be null.
void WeaponHit::operator()(const UnitPtr& target) const {
    BattleManager::TakeDamageByWeapon(attackerId, target->UniqueId(), weaponId, damage, damageType, 1, attackType);
}

void PutAway(engine::Ref<BattleComponent>& effect) {
    if (const auto out = std::exchange(effect, nullptr))
        out->SwitchOff();
}

std::string WeaponPart::GetIconPath() const {
    return ItemService::GetIconResourcePath(id);
}

std::string WeaponPart::GetLocalizeName() const {
    return ItemService::GetNameLocalize(id);
}

void WeaponPart::Attach(const ItemConfig& config, UnitPtr carrier, Rarity itemRarity, std::string_view kind) {
    id = config.id;
    unit = std::move(carrier);
    rarity = itemRarity;
    // For id 1009 and kind "active" the pattern is filled with 41009 and 41009_active.
    templateKey = Format(PathResourceUtils::pathWeapon, Format("4{0}", id), Format("4{0}_{1}", id, kind));
    AddSource();
}

void WeaponPart::Detach() {
    RemoveSource();
    engine::Routines::StopAll(this);
    BattleBus().StopAll(this);
    if (unit->HasObject())
        unit->Observer().StopAll(this);
}

engine::Ref<BattleComponent> WeaponPart::Spawn(std::string_view path, engine::Vec2 position,
                                               BattleDelivery delivery) const {
    delivery.unit = unit->GetUnit();
    return BattleExtension::Spawn(path, position, std::move(delivery));
}

engine::Ref<BattleComponent> WeaponPart::SpawnAround(std::string_view path, BattleDelivery delivery) const {
    engine::Object& feet = Point(UnitView::EffectLeg);
    const engine::Ref<BattleComponent> effect = Spawn(path, feet.Position(), std::move(delivery));
    if (effect)
        effect->RideOn(feet);
    return effect;
}

void ActiveWeaponBase::InitData(const ItemConfig& config, UnitPtr carrier, Rarity itemRarity) {
    Attach(config, std::move(carrier), itemRarity, "active");
    ReadValues(config.activeStatConfigs, &ActiveStatConfig::activeValue,
               {&aActive, &bActive, &cActive, &dActive, &eActive, &fActive});
    ListenUnit(UnitEventName::Common::Die, [this] { OnDie(); });
    ListenBattle(Battle::FinishNight, [this] { FinishNight(); });
    ListenUnit(UnitEventName::PerkEvent::ReductionActiveCooldown,
               [this](float seconds) { CoolDownReduction(seconds); });
    // Comes last, so that the part finds its values read and its carrier set; the sun prism takes
    // its cooldown from cActive here.
    OnInitData();
}

void ActiveWeaponBase::Remove() {
    cooldownThread.Dispose();
    durationThread.Dispose();
    Detach();
    OnRemove();
}

std::string ActiveWeaponBase::GetLocalizeDes() const {
    return ItemService::GetLocalizeActive(id);
}

float ActiveWeaponBase::LastCooldown() const {
    const float reduction = unit->GetStat(RPGStatType::ReductionActiveCooldown);
    // A base of 10 seconds with a reduction of 0.3 gives 7. From a reduction of 1 upward the
    // result is fixed at 1 second, where the formula would give zero or less.
    return reduction >= 1 ? 1 : (1 - reduction) * cooldown;
}

void ActiveWeaponBase::Active() {
    wasCast = true;
    // The skill button holds the old timer too, so dropping it would not end it.
    cooldownThread.Dispose();
    // The no-cooldown cheat still starts a timer, of 0 seconds, so the end arrives through
    // SkillFinish as usual.
    cooldownThread = ThreadService::TimerInBattle(CheatService::IsSkillNoCooldown() ? 0 : LastCooldown())
                         .Subscribe([this] { SkillFinish(); })
                         .Start();
    // The skill runs before the event goes out, so a duration it starts is already in
    // durationThread when listeners receive both timers.
    Execute();
    unit->Observer().Emit(Skill::ActiveSkillSuccess, ProgressThreadActiveSkill{cooldownThread, durationThread});
}

void ActiveWeaponBase::Execute() {
    if (!CanSkill())
        return;
    unit->Observer().Emit(UnitEventName::WeaponEvent::StartActiveSkill);
    OnActive();
}

void ActiveWeaponBase::StartDuration(float seconds) {
    durationThread.Dispose();
    durationThread =
        ThreadService::Timer(seconds, engine::TimeBase::Game).Subscribe([this] { FinishDuration(); }).Start();
}

void ActiveWeaponBase::FinishDuration() {
    OnFinishDuration();
    durationThread.Dispose();
    unit->Observer().Emit(Skill::FinishDurationActiveSkill, durationThread);
}

void ActiveWeaponBase::SkillFinish() {
    cooldownThread.Dispose();
    unit->Observer().Emit(Skill::ActiveSkillFinish);
}

void ActiveWeaponBase::CoolDownReduction(float seconds) {
    // Without a running cooldown the reduction is dropped, not saved for the next cast.
    if (cooldownThread.IsRunning())
        cooldownThread.SetDirtyChangeCoolDown(seconds);
}

void PassiveWeaponBase::InitData(const ItemConfig& config, UnitPtr carrier, Rarity itemRarity) {
    Attach(config, std::move(carrier), itemRarity, "passive");
    ReadValues(config.passiveStatConfigs, &PassiveStatConfig::passiveValue,
               {&aPassive, &bPassive, &cPassive, &dPassive, &ePassive});
    ListenUnit(Skill::ActiveSkillSuccess, [this] {
        isInDurationActive = true;
        OnCastSkillSuccess();
    });
    // The cooldown's end clears the flag too, which serves skills that start no duration. With a
    // duration of 8 seconds and a cooldown of 5, the flag falls at 5.
    ListenUnit(Skill::ActiveSkillFinish, [this] { isInDurationActive = false; });
    ListenUnit(Skill::FinishDurationActiveSkill, [this] {
        isInDurationActive = false;
        OnDurationFinish();
    });
    OnInitData();
}

void PassiveWeaponBase::Remove() {
    Detach();
    OnRemove();
}

void PassiveWeaponBase::FinishNight() {
    // The hook runs while the flag still tells whether a skill was in effect.
    OnFinishNight();
    isInDurationActive = false;
}

std::string PassiveWeaponBase::GetLocalizeDes() const {
    return ItemService::GetLocalizePassive(id);
}

void PassiveWeaponBase::Passive() {
    // The last "Attack" on the bus names the target, so a swing does nothing while there is none.
    if (const UnitPtr target = unit->Observer().Latest(UnitEventName::CharacterEvent::Attack))
        Execute(target, Point(UnitView::PassivePoint));
}

void PassiveWeaponBase::PlayTest() {
    if (const UnitPtr target = unit->GetTargetToAttack())
        Execute(target, Point(UnitView::PassivePoint));
}

void WeaponBase::Init(int itemLevel, Rarity itemRarity, const ItemConfig& itemConfig, UnitPtr carrier) {
    id = itemConfig.id;
    level = itemLevel;
    rarity = itemRarity;
    // Kept as a pointer, so the config must outlive the weapon; Form reads it later.
    config = &itemConfig;
    unit = std::move(carrier);
    BattleBus().Listen(Battle::FinishNight, this, &WeaponBase::FinishNight);
    unit->Observer().Listen(Skill::ActiveSkillStart, this, &WeaponBase::Active);
    // The passive listens first, so nothing the active part sends during its setup is missed.
    passive->InitData(itemConfig, unit, rarity);
    active->InitData(itemConfig, unit, rarity);
}

void WeaponBase::Remove() {
    active->Remove();
    passive->Remove();
    BattleBus().StopAll(this);
    if (unit->HasObject())
        unit->Observer().StopAll(this);
}

WeaponForm WeaponBase::Form() const {
    return config->form;
}

void WeaponBase::FinishNight() {
    // The active part hears the night's end for itself, so only its cooldown is stopped from here.
    active->Dispose();
    passive->FinishNight();
}

} // namespace duskhold
