/// Enemies that bring others into the battle: by calling them, by dying, or by turning into one. The letters are the
/// values of their rows in the ability table, where a fraction of a count is a whole one more.
#pragma once

#include "battle/enemies/abilities/enemy_ability.h"
#include "engine/base/event.h"

namespace duskhold {

/// Every a seconds it calls b minions, c units away.
class SummonerAbility : public EnemyMeleeAbility {
public:
    using EnemyMeleeAbility::EnemyMeleeAbility;

private:
    void OnInit() final;
    engine::Task<> SummonNowAndThen();
    /// `circle` is where the summoning circle shows.
    virtual void Summon(engine::Vec2 circle) = 0;
};

/// The necromancer's skeletons all rise from the circle, a moment later.
class Enemy11103Ability final : public SummonerAbility {
public:
    using SummonerAbility::SummonerAbility;

private:
    void Summon(engine::Vec2 circle) override;
};

/// The lich king calls any of the kinds in his list, one after another and all around him.
class Enemy19001Ability final : public SummonerAbility {
public:
    using SummonerAbility::SummonerAbility;

private:
    void Summon(engine::Vec2 circle) override;
    engine::Task<> CallOneByOne();
};

/// The mother slime dies of her own attack, and at any death bursts into a minions, b units away.
class Enemy11004Ability : public EnemyAbility {
public:
    using EnemyAbility::EnemyAbility;

private:
    void OnInit() final;
    void OnAttack() final;
    virtual void Burst();
};

/// The blimp does the same, and its crew bails out one in a frame.
class Enemy13002Ability final : public Enemy11004Ability {
public:
    using Enemy11004Ability::Enemy11004Ability;

private:
    void Burst() override;
};

/// The siege tower does the same with a blast of radius b, and unloads on the spot.
class Enemy17002Ability final : public Enemy11004Ability {
public:
    using Enemy11004Ability::Enemy11004Ability;

private:
    void Burst() override;
};

/// The skydiver's attack is his descent, at the end of which a raider stands in his place.
class Enemy11005Ability final : public EnemyAbility {
public:
    using EnemyAbility::EnemyAbility;

private:
    void OnInit() override;
    void OnAttack() override;
};

/// The boar's rider fights on at once.
class Enemy11010Ability final : public EnemyMeleeAbility {
public:
    using EnemyMeleeAbility::EnemyMeleeAbility;

private:
    void OnInit() override;
};

/// The raptor's rider fights on when the dust has settled.
class Enemy12004Ability final : public EnemyRangeAbility {
public:
    using EnemyRangeAbility::EnemyRangeAbility;

private:
    void OnInit() override;
};

/// The watcher releases a minions, c units away, when it comes within b of the first thing it set out for.
class Enemy13004Ability final : public EnemyRangeAbility {
public:
    using EnemyRangeAbility::EnemyRangeAbility;

private:
    void OnInit() override;
    engine::Task<> CheckDistance();
};

/// The bloatcap leaves a minions at the end of its death.
class Enemy18003Ability final : public EnemyExploderAbility {
public:
    using EnemyExploderAbility::EnemyExploderAbility;

private:
    void OnDie() override;
};

/// The captain of a block of members, who fight for him and whose wounds he bears. While the block holds only he can
/// be touched; his attack breaks it up, and then only they can.
class Enemy11006Ability final : public EnemyAbility {
public:
    using EnemyAbility::EnemyAbility;

private:
    void OnAttach() override;
    void OnInit() override;
    void OnRemoveUnit() override { listUnits.clear(); }
    void OnAttack() override { SendRegroup(false); }
    engine::Task<> Form();
    engine::Task<> RegroupWhenIdle();
    void SendRegroup(bool holds);

    std::vector<engine::Ref<engine::Object>> points;
    UnitList listUnits;
};

} // namespace duskhold

namespace duskhold::UnitEventName::EnemyEvent {

/// Whether the member holds its place in the formation.
inline constexpr engine::Event<bool> SetActiveRegroup11006 = "SetActiveRegroup11006";
/// The member's slot in the formation.
inline constexpr engine::Event<engine::Ref<engine::Object>> SetPoint11006 = "SetPoint11006";
/// The formation's leader.
inline constexpr engine::Event<UnitPtr> SetUnitParent11006 = "SetUnitParent11006";

} // namespace duskhold::UnitEventName::EnemyEvent
