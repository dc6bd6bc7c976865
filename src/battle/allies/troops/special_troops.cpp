/*
 * Dresses and arms the troops that fight like a hero. The record takes the hero's configured
 * stats. The animator first clears its rig, then waits, and `InitObject` asks the subclass for a
 * `Kit`, from which come the weapon, the look and the items' stats. Only then does the base
 * animator start, and `OnArmed` lets the subclass choose the events on which the weapon's active
 * skill is cast.
 */
#include "battle/allies/troops/special_troops.h"

#include "battle/allies/hero/hero_config.h"
#include "battle/allies/weapons/weapon.h"
#include "battle/allies/weapons/weapon_service_in_game.h"
#include "battle/core/damage.h"
#include "engine/anim/rig_view.h"
#include "meta/perks/hero_summon_perks.h"
#include "meta/perks/perk_service.h"

namespace duskhold {

using namespace UnitEventName;

CharacterPtr TroopStory::CreateRecord() {
    const auto record = std::make_shared<SpecialTroopsDataContainer>(*this, ratePower);
    record->Init();
    return record;
}

// Runs from the base `Init`, before the items are known; `ReInitStat` adds theirs to this
// collection later.
void SpecialTroopsDataContainer::ReInitStats() {
    SetStats(StatManager::InitNewStatCollection(DataManager::HeroConfigCollection().GetById(HeroUnitId).stats));
}

DamageType SpecialTroopsDataContainer::GetDamageType() const {
    // The search takes in inactive objects, so the weapon is found even while its object is
    // switched off.
    const auto animator = GetUnit().Owner().GetInChildren<ArmedTroopAnimator>(engine::Search::IncludeInactive);
    const WeaponLook* weapon = animator ? animator->Weapon() : nullptr;
    return weapon ? weapon->damageType : TroopsDataContainer::GetDamageType();
}

ArmedTroopAnimator::ArmedTroopAnimator() = default;
ArmedTroopAnimator::~ArmedTroopAnimator() = default;

void ArmedTroopAnimator::OnInit() {
    // Until it is dressed it would show its last life's look.
    Owner().Get<engine::RigView>()->SetRig("");
    RunBound(InitObject());
}

engine::Task<> ArmedTroopAnimator::InitObject() {
    co_await engine::WaitFrames(2);
    const Kit kit = GetKit();
    CurrentWeapon = WeaponServiceInGame::GetWeapon(kit.outfit.weapon, 1, kit.weapon, unit);
    Wear(kit.outfit, kit.turnsToTarget);
    ReInitStat(kit);
    CharacterAnimator::OnInit();
    // It may have been struck down before it could hear of it.
    if (unit->CurrentHealth() <= 0)
        DieAnim();
    // Unarmed, it takes up no attack or cast events, which is why the callbacks and `CastActive`
    // use `CurrentWeapon` without a test.
    if (!CurrentWeapon)
        co_return;
    ListenUnit(CharacterEvent::DoAttack, [this] { CurrentWeapon->Passive(); });
    OnArmed();
}

void ArmedTroopAnimator::ReInitStat(const Kit& kit) {
    constexpr int upgradeCount = 1;
    constexpr int level = 1;
    for (const auto& [id, rarity] : {std::pair(kit.outfit.weapon, kit.weapon), std::pair(kit.outfit.mount, kit.mount),
                                     std::pair(kit.outfit.hero, kit.hero)})
        WeaponServiceInGame::AddItemStats(*unit, id, rarity, upgradeCount, level);
    // Comes after all three items, so that the health and the radius are worked out from the
    // finished stats.
    unit->BuffHp();
    unit->Observer().Emit(TroopEvent::UpdateRadius);
}

void ArmedTroopAnimator::OnRemoveUnit() {
    PerkInGamePlayService::RemovePerk(unit);
    // The move empties `CurrentWeapon` before `Remove` runs, and the local destroys the weapon
    // when this statement ends.
    if (const auto weapon = std::move(CurrentWeapon))
        weapon->Remove();
    RiderAnimator::OnRemoveUnit();
}

void ArmedTroopAnimator::CastActive() {
    if (unit->CurrentHealth() > 0)
        CurrentWeapon->Active();
}

void ArmedTroopAnimator::RunAnimationWithName(engine::Name state, float speed) {
    if (state == "Attack")
        CharacterAnimator::RunAnimationWithName("Idle");
    else
        CharacterAnimator::RunAnimationWithName(state, speed);
}

void ArmedTroopAnimator::AttackAnim() {
    // The product is never less than 1: a duration of 0.5 at attack speed 1.2 gives 0.6 and is
    // raised to 1, while at speed 3 it gives 1.5.
    Swing(std::max(attackDuration * unit->GetStat(RPGStatType::AttackSpeed), 1.f));
}

void ArmedTroopAnimator::DieAnim() {
    lastWeapon->Idle();
    CharacterAnimator::DieAnim();
}

ArmedTroopAnimator::Kit SpecialTroopAnimator::GetKit() const {
    return {Owner().GetInParent<TroopStory>()->outfit, Rarity::Divine, Rarity::Divine, Rarity::Divine, true};
}

void SpecialTroopAnimator::OnArmed() {
    // The champion wears what its story gives it, at the highest rarity, with all the perks of that.
    std::vector<ItemResource> equips;
    for (const int itemId : {GetKit().outfit.weapon, GetKit().outfit.mount, GetKit().outfit.hero}) {
        ItemResource& item = equips.emplace_back();
        item.type = ResourceType::Item;
        item.id = itemId;
        item.number = 1;
        item.level = 1;
        item.rarity = Rarity::Divine;
    }
    PerkInGamePlayService::AddPerk(unit, equips);
    // Asked at each blow, but it casts only when `CastFirstTime` says yes; later casts follow from
    // `ActiveSkillFinish`.
    ListenUnit(CharacterEvent::DoAttack, [this] {
        if (CurrentWeapon->CastFirstTime())
            CastActive();
    });
    ListenUnit(ActiveSkill::ActiveSkillFinish, [this] { CastActive(); });
}

ArmedTroopAnimator::Kit TroopCopyAnimator::GetKit() const {
    // Read once, while the copy is being dressed, so later changes to the outfit or the picks do
    // not reach a copy already in the field.
    const WeaponServiceInGame::Picks& picks = WeaponServiceInGame::GetPicks();
    return {Outfit::Equipped(), picks.WeaponRarityPickCache, picks.HorseRarityPickCache, picks.HeroRarityPickCache,
            false};
}

void TroopCopyAnimator::OnArmed() {
    ListenUnit(PerkEvent::Perk4013DivineCopyActiveSkill, [this] { CastActive(); });
}

} // namespace duskhold
