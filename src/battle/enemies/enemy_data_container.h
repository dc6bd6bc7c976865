/// One life of an enemy: its stats and health, its death, and its way back to the pool. It decides nothing: the night
/// loop asks it for targets and sends orders, which its parts carry out.
#pragma once

#include "battle/core/characters/character_data_container.h"
#include "engine/base/event.h"

namespace duskhold {

class EnemyMove;

class EnemyDataContainer : public CharacterDataContainer {
public:
    EnemyDataContainer(Unit& unit, int level);
    /// Binds the parts: the sensors a frame later, the others at once.
    void Init();

    int Level() const override { return enemyLevel; }
    engine::Object& UnitTransform() const override { return View().Transform(UnitView::ActivePoint); }
    /// `Attack` stands for the stat of its damage type. The two speeds change only when their update is announced.
    float GetStat(RPGStatType type) const override;
    /// With nothing else in reach, it attacks what bars its way, even what it would otherwise spare.
    UnitPtr GetTargetToAttack() override;
    void ResetAll() override;

private:
    void OnKilled() override;
    void OnDie();
    void CacheSpeeds();
    engine::Task<> FinishInit();

    int enemyLevel;
    float attackSpeed = 0;
    float moveSpeed = 0;
    bool isDespawned = false;
    engine::Ref<EnemyMove> walker;
};

/// A member of a formation. Its leader takes every hit for it, and once he is dead the next one kills it.
class Enemy11012DataContainer final : public EnemyDataContainer {
public:
    Enemy11012DataContainer(Unit& unit, int level, const UnitPtr& leader)
        : EnemyDataContainer(unit, level), parent(leader) {}

    void HealthChange(float health, bool isShowVfx) override;

private:
    std::weak_ptr<UnitBattleInterface> parent;
};

/// The change of health that nothing survives.
inline constexpr float Lethal = -std::numeric_limits<float>::max();

} // namespace duskhold

namespace duskhold::Battle {

inline constexpr engine::Event<UnitPtr> EnemyDie = "EnemyDie";

} // namespace duskhold::Battle
