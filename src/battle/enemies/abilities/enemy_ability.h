/// What an enemy does when its attack clip strikes, and the steps that the special kinds share.
#pragma once

#include "battle/core/characters/character_part.h"
#include "battle/core/units/unit_ability_service.h"

namespace duskhold {

class BattleComponent;

/// The paths of the hit templates that an ability uses.
struct AbilityTemplates {
    /// Its blow, its missile or its blast.
    std::string attack;
    /// Whatever else its kind has: a splash, a pulse, an aura, smoke.
    std::string effect;
    /// The smoke of a kind that has an effect as well.
    std::string smoke;
};

/// By itself it attacks without effect.
class EnemyAbility : public ICharacterAbility {
public:
    explicit EnemyAbility(AbilityTemplates templates) : templates(std::move(templates)) {}

protected:
    /// An override calls this too.
    void OnInit() override;
    /// On "DoAttack".
    virtual void OnAttack() {}

    /// Its row of the ability table. Throws a `DataError` when it has none.
    const UnitAbilitySubConfig& Config() const;
    /// The enemy that it releases or favours: the first of the row's list.
    int EnemyId() const;
    /// The target of the latest "Attack" order.
    UnitPtr Target() const;
    bool IsDead() const { return unit->CurrentHealth() <= 0; }

    void Strike(const std::string& blow) const;
    /// A missile on an arc, which hits unless its target dies first, and then calls `onHit`.
    void Shoot(const std::string& missile, const UnitPtr& target, UnitView from = UnitView::PassivePoint,
               std::function<void()> onHit = {}) const;
    /// An area at its feet that deals `damage` to all that its template hits. A radius of 0 keeps the template's.
    engine::Ref<BattleComponent> Blast(const std::string& area, float damage, float radius = 0) const;
    /// Plays its cast and stands for so many seconds.
    void Cast(float seconds) const;

    /// A point on the circle around it, or short of that where a wall or the terrain is in the way.
    engine::Vec2 PointAround(float radius) const;
    void Release(int enemyId, engine::Vec2 position) const;
    /// One minion comes out of a puff of smoke, where the enemy is now, when that has cleared.
    void ReleaseFromSmoke(int enemyId) const;

    const AbilityTemplates templates;

private:
    const UnitAbilitySubConfig* config = nullptr;
};

class EnemyMeleeAbility : public EnemyAbility {
public:
    using EnemyAbility::EnemyAbility;

protected:
    void OnAttack() override { Strike(templates.attack); }
};

class EnemyRangeAbility : public EnemyAbility {
public:
    using EnemyAbility::EnemyAbility;

protected:
    void OnAttack() override { Shoot(templates.attack, Target()); }
};

/// Its attack is a blast that kills it. Killed by others, it blasts at the end of its death.
class EnemyExploderAbility : public EnemyAbility {
public:
    using EnemyAbility::EnemyAbility;

protected:
    void OnInit() override;
    void OnAttack() override;
    /// On "DieEnd".
    virtual void OnDie();

    /// With a share of its melee damage.
    void Explode(float share = 1) const;

private:
    bool isAttack = false;
};

} // namespace duskhold
