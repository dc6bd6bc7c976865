/*
 * Grows a timed circle under an ally and keeps the list of units inside in step with the healing
 * bonus and the Vanguard attribute that each was given. Entering and leaving the spawned area
 * change that list, a timer heals whoever is on it, and a wait in real seconds ends it all through
 * Dispose. CreateGrass stores the settings before it spawns the area, since OnTrigger reads them.
 * The area may outlast this object, so its callbacks first test that the object still lives.
 */
#include "meta/perks/grass_field.h"

#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "core/time/delay_service.h"
#include "meta/perks/perk_helpers.h"

namespace duskhold {

using namespace PerkHelpers;

void PerkRare3002Grass::CreateGrass(const UnitPtr& allyLowestHp, const std::string& prefabKey, bool isTriggerPerkUnique,
                                    float percentHealing, float buffAllEffectHeal, float duration, float radius) {
    _percentHealing = percentHealing;
    _isTriggerPerkUnique = isTriggerPerkUnique;
    _buffAllEffectHeal = buffAllEffectHeal;
    // With no ally, or one without an object, nothing grows: no area, no timer and no wait.
    if (!allyLowestHp || !allyLowestHp->HasObject())
        return;
    const auto guarded = [alive = engine::Ref<const engine::Tracked>(&life), this](auto method) {
        return [alive, this, method](const UnitPtr& target) {
            if (alive)
                (this->*method)(target);
        };
    };
    const engine::Ref<BattleComponent> field =
        BattleExtension::Spawn(prefabKey, allyLowestHp->Position(),
                               {.unit = &allyLowestHp->GetUnit(),
                                .target = &allyLowestHp->View().Transform(UnitView::EffectLeg),
                                .OnTriggerAction = guarded(&PerkRare3002Grass::OnTrigger),
                                .OnEndTriggerAction = guarded(&PerkRare3002Grass::OnEndTrigger),
                                .radius = radius});
    if (field)
        field->DisableAfter(duration);
    healingAlly.Dispose();
    healingAlly = ThreadService::IntervalInBattle(1)
                      .Subscribe([alive = engine::Ref<const engine::Tracked>(&life), this] {
                          if (alive)
                              Healing();
                      })
                      .AddTo(&allyLowestHp->GetUnit())
                      .Start();
    engine::Run(&life, LiveFor(duration));
}

engine::Task<> PerkRare3002Grass::LiveFor(float duration) {
    // Real time: at a higher game speed the look has gone while the grass still heals.
    co_await engine::WaitRealSeconds(U::Seconds(U::ToMiliseconds(duration)));
    Dispose();
}

void PerkRare3002Grass::OnTrigger(const UnitPtr& target) {
    // The area may still stand after Dispose, and a newcomer must then get nothing, as the grants
    // have already been taken back.
    if (m_Disposed || Contains(listAllyInGrass, target))
        return;
    if (_buffAllEffectHeal > 0) {
        ModifierPtr modifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, _buffAllEffectHeal, source);
        BattleManager::BonusStats(target, RPGStatType::HpHealAllSource, modifier);
        // Kept with its unit because the removal needs this same modifier object.
        cacheBuffAllyDict.emplace_back(target, std::move(modifier));
    }
    if (_isTriggerPerkUnique && target->HasObject()) {
        std::unique_ptr<UnitAttributeBase> vanguard = AttributeUnitFactory::Get(UnitAttributeType::Vanguard);
        vanguard->Init(target->GetUnit());
        cacheAttributeDict.emplace_back(target, std::move(vanguard));
    }
    listAllyInGrass.push_back(target);
}

void PerkRare3002Grass::OnEndTrigger(const UnitPtr& target) {
    // False for a unit that has left already or that RemoveAll has dropped, so its grants are not
    // taken back twice.
    if (!RemoveFrom(listAllyInGrass, target))
        return;
    std::erase_if(cacheBuffAllyDict, [&target](const auto& entry) {
        if (entry.first != target)
            return false;
        BattleManager::RemoveStat(target, RPGStatType::HpHealAllSource, entry.second);
        return true;
    });
    std::erase_if(cacheAttributeDict, [&target](const auto& entry) {
        if (entry.first != target)
            return false;
        entry.second->Remove();
        return true;
    });
}

// A share of 0.05 heals an ally with a maximum of 200 by 10 each time. The fallen may still be
// listed and are skipped.
void PerkRare3002Grass::Healing() {
    for (const UnitPtr& inside : UnitList(listAllyInGrass))
        if (IsAlive(inside))
            inside->HealthChange(_percentHealing * inside->MaxHealth(), true);
}

// Empties the list and each cache before undoing the grants in it, so an end trigger that comes
// meanwhile finds nothing to undo.
void PerkRare3002Grass::RemoveAll() {
    listAllyInGrass.clear();
    for (const auto& [unit, modifier] : std::exchange(cacheBuffAllyDict, {}))
        BattleManager::RemoveStat(unit, RPGStatType::HpHealAllSource, modifier);
    for (const auto& [unit, attribute] : std::exchange(cacheAttributeDict, {}))
        attribute->Remove();
}

void PerkRare3002Grass::Dispose(bool disposing) {
    if (m_Disposed)
        return;
    // True stops the timer and takes the grants back; false, which the destructor passes, only
    // sets the flag.
    if (disposing) {
        healingAlly.Dispose();
        RemoveAll();
    }
    m_Disposed = true;
}

} // namespace duskhold
