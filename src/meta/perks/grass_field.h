/// The grass that the stag's perk grows under a wounded ally: a circle that heals all allies inside it every second,
/// and, as the higher tiers of the perk have it, makes them Vanguards and raises the healing they receive.
///
/// It lives until its time has run out in real seconds, or until it is disposed, whichever comes first; its look goes
/// by its own timer in game time.
#pragma once

#include <memory>
#include <vector>

#include "battle/core/hits/battle_component.h"
#include "battle/core/stats/stat.h"
#include "battle/core/units/unit_attribute.h"
#include "core/sources/source.h"
#include "core/time/thread_service.h"

namespace duskhold {

class PerkRare3002Grass {
public:
    /// `source` names the perk in the stat breakdowns of those it helps.
    explicit PerkRare3002Grass(engine::Ref<const ISource> source) : source(source) {}
    PerkRare3002Grass(const PerkRare3002Grass&) = delete;
    PerkRare3002Grass& operator=(const PerkRare3002Grass&) = delete;
    ~PerkRare3002Grass() { Dispose(false); }

    /// Returns at once.
    void CreateGrass(const UnitPtr& allyLowestHp, const std::string& prefabKey, bool isTriggerPerkUnique,
                     float percentHealing, float buffAllEffectHeal, float duration, float radius);
    void OnEndTrigger(const UnitPtr& target);
    /// Ends its healing and its grants. A second time does nothing.
    void Dispose() { Dispose(true); }

    const UnitList& Inside() const { return listAllyInGrass; }

private:
    engine::Task<> LiveFor(float duration);
    void OnTrigger(const UnitPtr& target);
    void Healing();
    void RemoveAll();
    void Dispose(bool disposing);

    bool m_Disposed = false;
    ProgressThread healingAlly;
    UnitList listAllyInGrass;
    float _percentHealing = 0;
    float _buffAllEffectHeal = 0;
    bool _isTriggerPerkUnique = false;
    std::vector<std::pair<UnitPtr, ModifierPtr>> cacheBuffAllyDict;
    std::vector<std::pair<UnitPtr, std::unique_ptr<UnitAttributeBase>>> cacheAttributeDict;
    engine::Ref<const ISource> source;
    /// Owns the wait and the callbacks of its look, which end with it.
    engine::Lifetime life;
};

} // namespace duskhold
