/// A weapon in battle: a passive, which is its carrier's basic hit, and an active skill with a cooldown. The carrier is
/// the hero or a hero-like troop.
///
/// A cast runs over the carrier's bus: "ActiveSkillStart" asks for it, "StartActiveSkill" and "ActiveSkillSuccess"
/// answer, "FinishDurationActiveSkill" ends a lasting effect, and "ActiveSkillFinish" says that it is ready again.
#pragma once

#include "battle/allies/weapons/weapon_events.h"
#include "battle/core/damage.h"
#include "battle/core/play_test.h"
#include "battle/core/units/unit_battle_interface.h"
#include "core/events/events.h"
#include "core/sources/source.h"
#include "core/time/thread_service.h"
#include "engine/base/event.h"
#include "meta/items/item_config.h"

namespace duskhold {

class BattleComponent;
struct BattleDelivery;

/// The value is the weapon's item id.
enum class WeaponType {
    WeaponDefault = 1000,
    Weapon1,
    Weapon2,
    Weapon3,
    Weapon4,
    Weapon5,
    Weapon6,
    Weapon7,
    Weapon9 = 1009,
    Weapon12 = 1012,
    Weapon13,
};

/// One blow, ready to land on whoever it is called with. It is a value, so a missile may outlive its weapon.
struct WeaponHit {
    void operator()(const UnitPtr& target) const;

    int attackerId;
    int weaponId;
    float damage;
    DamageType damageType;
    AttackType attackType;
};

/// What the two parts of a weapon share. A part's listeners and routines end when it is removed.
class WeaponPart : public ISource {
public:
    std::string GetIconPath() const override;
    std::string GetLocalizeName() const override;
    SourceType GetSourceType() const override { return SourceType::Item; }
    int GetRarity() const override { return static_cast<int>(rarity); }
    /// The path of the part's effect template.
    const std::string& TemplateKey() const { return templateKey; }

protected:
    WeaponPart(DamageType damageType, AttackType attackType) : damageType(damageType), attackType(attackType) {}

    /// `kind` ends the path of the part's effect template.
    void Attach(const ItemConfig& config, UnitPtr carrier, Rarity itemRarity, std::string_view kind);
    void Detach();

    /// The carrier's attack, as it is now.
    float LastAttack() const { return unit->GetStat(RPGStatType::Attack); }
    /// A blow of `share` times that.
    WeaponHit Hit(float share) const { return {unit->UniqueId(), id, share * LastAttack(), damageType, attackType}; }
    engine::Object& Point(UnitView point) const { return unit->View().Transform(point); }
    /// The callback takes the event's payload, or nothing.
    template <class T, class Callback>
    void ListenUnit(engine::Event<T> event, Callback callback) {
        unit->Observer().Listen(event, this, std::move(callback));
    }
    template <class T, class Callback>
    void ListenBattle(engine::Event<T> event, Callback callback) {
        BattleBus().Listen(event, this, std::move(callback));
    }

    /// Starts the template at `path` for the carrier. The handle goes stale when the effect ends.
    engine::Ref<BattleComponent> Spawn(std::string_view path, engine::Vec2 position, BattleDelivery delivery) const;
    /// The same at the carrier's feet, where it moves with him.
    engine::Ref<BattleComponent> SpawnAround(std::string_view path, BattleDelivery delivery) const;

    /// The item id.
    int id = 0;
    UnitPtr unit;
    std::string templateKey;

private:
    DamageType damageType;
    AttackType attackType;
    Rarity rarity = Rarity::Common;
};

/// Sends an effect back to the pool, if it is still out.
void PutAway(engine::Ref<BattleComponent>& effect);

class ActiveWeaponBase : public WeaponPart, public ITest {
public:
    void InitData(const ItemConfig& config, UnitPtr carrier, Rarity itemRarity);
    void Remove();

    /// Casts, and starts a new cooldown whether or not one is running.
    void Active();
    /// The skill alone, outside the cooldown.
    void Execute();
    void PlayTest() override { Execute(); }
    /// Ends the cooldown without "ActiveSkillFinish".
    virtual void Dispose() { cooldownThread.Dispose(); }

    /// Seconds, after the carrier's reduction.
    float LastCooldown() const;
    bool WasCast() const { return wasCast; }
    std::string GetLocalizeDes() const override;

protected:
    explicit ActiveWeaponBase(DamageType damageType) : WeaponPart(damageType, AttackType::Active) {}

    /// For a skill with a lasting effect, in place of one that is running.
    void StartDuration(float seconds);

    /// The item's active values, in order.
    float aActive = 0, bActive = 0, cActive = 0, dActive = 0, eActive = 0, fActive = 0;
    /// Seconds, before the carrier's reduction.
    float cooldown = 0;
    ProgressThread durationThread;

private:
    /// Sets `cooldown`, and takes up the part's own events.
    virtual void OnInitData() = 0;
    virtual bool CanSkill() const { return true; }
    virtual void OnActive() = 0;
    virtual void OnFinishDuration() {}
    virtual void OnDie() {}
    virtual void FinishNight() {}
    virtual void OnRemove() {}

    void FinishDuration();
    void SkillFinish();
    void CoolDownReduction(float seconds);

    ProgressThread cooldownThread;
    bool wasCast = false;
};

class PassiveWeaponBase : public WeaponPart, public ITest {
public:
    void InitData(const ItemConfig& config, UnitPtr carrier, Rarity itemRarity);
    void Remove();
    void FinishNight();

    /// Once for each swing of the carrier. By default it goes for the target of his last "Attack".
    virtual void Passive();
    /// The basic hit at his current target, from his passive point; nothing without a target.
    void PlayTest() override;
    std::string GetLocalizeDes() const override;

protected:
    explicit PassiveWeaponBase(DamageType damageType) : WeaponPart(damageType, AttackType::BasicAttack) {}

    /// The item's passive values, in order.
    float aPassive = 0, bPassive = 0, cPassive = 0, dPassive = 0, ePassive = 0;
    /// From a cast until its lasting effect ends; for a skill without one, until its cooldown does.
    bool isInDurationActive = false;

private:
    virtual void Execute(const UnitPtr& /*target*/, engine::Object& /*point*/) {}
    virtual void OnInitData() {}
    virtual void OnCastSkillSuccess() {}
    virtual void OnDurationFinish() {}
    virtual void OnFinishNight() {}
    virtual void OnRemove() {}
};

struct WeaponParts {
    std::unique_ptr<ActiveWeaponBase> active;
    std::unique_ptr<PassiveWeaponBase> passive;
};

class WeaponBase final : public engine::Tracked {
public:
    explicit WeaponBase(WeaponParts parts) : active(std::move(parts.active)), passive(std::move(parts.passive)) {}

    void Init(int itemLevel, Rarity itemRarity, const ItemConfig& itemConfig, UnitPtr carrier);
    /// Afterwards no event reaches it, and its lasting effects are gone.
    void Remove();

    void Active() { active->Active(); }
    void Passive() { passive->Passive(); }
    /// Whether its skill has yet to be cast in this battle.
    bool CastFirstTime() const { return !active->WasCast(); }
    WeaponForm Form() const;

    const std::unique_ptr<ActiveWeaponBase> active;
    const std::unique_ptr<PassiveWeaponBase> passive;
    int id = 0;
    int level = 0;
    Rarity rarity = Rarity::Common;

private:
    void FinishNight();

    const ItemConfig* config = nullptr;
    UnitPtr unit;
};

namespace WeaponInGameFactory {
/// A new weapon, yet to be given to a carrier; null for an id that is no weapon's.
std::unique_ptr<WeaponBase> Get(WeaponType type);
} // namespace WeaponInGameFactory

} // namespace duskhold

namespace duskhold::UnitEventName::ActiveSkill {

inline constexpr engine::Event<> ActiveSkillFinish = "ActiveSkillFinish";
inline constexpr engine::Event<ProgressThreadActiveSkill> ActiveSkillSuccess = "ActiveSkillSuccess";
/// With the timer of the skill's duration.
inline constexpr engine::Event<ProgressThread> FinishDurationActiveSkill = "FinishDurationActiveSkill";

} // namespace duskhold::UnitEventName::ActiveSkill

namespace duskhold::UnitEventName::WeaponEvent {

inline constexpr engine::Event<> StartActiveSkill = "StartActiveSkill";

} // namespace duskhold::UnitEventName::WeaponEvent
