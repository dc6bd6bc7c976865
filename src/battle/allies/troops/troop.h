/// A troop: an allied fighter that a building, a perk or a story puts on the map. Its object is pooled, and each of its
/// lives has a new record, which joins the registry at nightfall and does not outlive the night.
#pragma once

#include "battle/core/characters/character_data_container.h"
#include "core/time/thread_service.h"
#include "engine/base/event.h"

namespace duskhold {

class Troop : public Unit {
public:
    using Unit::Unit;

    CharacterPtr CreateRecord() override;
};

class TroopsDataContainer : public CharacterDataContainer {
public:
    TroopsDataContainer(Unit& troop, float ratePower) : CharacterDataContainer(troop), RatePower(ratePower) {}

    /// Begins its life, once the record is shared.
    void Init();

    float GetStat(RPGStatType type) const override;
    void ReInitStats() override;
    /// For troops that borrow their stats. `Attack` stands for its damage stat; new health is full health.
    void OverrideStatBase(RPGStatType type, float value);
    void HealthChange(float health, bool isShowVfx = false) override;
    engine::Object& UnitTransform() const override { return View().Transform(UnitView::ActivePoint); }
    void ResetAll() override;

    void StartRegen();
    void StopRegen() { hpRegen.Dispose(); }

    /// A factor on its attack, its damage and its health.
    const float RatePower;

private:
    void Regen();
    void RegisterWithBattle();
    engine::Task<> BuffPowerInTutorial();
    void OnDie();
    void DespawnUnit();

    ProgressThread hpRegen;
};

/// The stats that the ally table gives a troop or a scarecrow.
std::unique_ptr<RPGStatCollection> AllyStats(int unitId);

} // namespace duskhold

namespace duskhold::Battle {

inline constexpr engine::Event<UnitPtr> TroopsDie = "TroopsDie";

} // namespace duskhold::Battle
