/// One rarity step of one item's perk: a Rare, Epic, Unique, Legendary or Divine tier, made by the item's perk
/// manager when the item's rarity reaches it. A tier is a bonus source of kind Perk while it lives, hears the day and
/// the night, and may hear and send events on its unit's bus.
///
/// Everything a tier listens to, waits for or times is owned by the tier, so dropping it ends all of that at once: a
/// hook still in its 4-frame wait does not run, and no timer of a removed tier fires again.
#pragma once

#include <string>

#include "battle/allies/weapons/weapon_events.h"
#include "battle/core/damage.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/play_test.h"
#include "core/events/events.h"
#include "core/sources/source.h"
#include "meta/items/item_config.h"

namespace duskhold {

/// The battle's figure for the damage that the perks of an item have dealt.
float& PerkStatistic(int itemId);

class PerkRarityLogicBase : public ISource, public ITest {
public:
    explicit PerkRarityLogicBase(Rarity rarity) : rarity(rarity) {}
    ~PerkRarityLogicBase() override;

    /// Once, right after the factory has made it: the source, the day and night, the values, then `OnInit`.
    void Init(UnitPtr carrier, const ItemPerkConfig& tierConfig);
    /// Its source, its day and night, its own listening, waits and timers, then `OnRemove`.
    void Remove();
    /// Runs the tier's action by hand, as the effect test scene does.
    void PlayTest() override { Execute(); }

    std::string GetIconPath() const override;
    std::string GetLocalizeName() const override;
    std::string GetLocalizeDes() const override;
    SourceType GetSourceType() const override { return SourceType::Perk; }
    int GetRarity() const override { return static_cast<int>(rarity); }

    const std::string& PrefabKey() const { return prefabKey; }
    /// "GamePlay/Item/Item4<id>/4<id>_perk_<rarity>".
    static std::string TemplateKey(int itemId, Rarity rarity);

    /// The item id.
    int id = 0;
    const Rarity rarity;
    /// The tier's values, in the order of its configuration rows; a letter without a row is 0.
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;

protected:
    /// Its unit's Attack as it is now.
    float LastAttack() const;
    bool IsHero() const;
    UnitObserver& Bus() const { return unit->Observer(); }
    engine::Object& Point(UnitView point) const { return unit->View().Transform(point); }
    /// The tier itself, as owner of what it listens to, waits for and times.
    const engine::Tracked* Life() const { return &life; }

    /// Hears `event` on its unit's bus until it is removed. The callback takes the payload or nothing.
    template <class T, class Callback>
    void ListenUnit(engine::Event<T> event, Callback callback) {
        Bus().Listen(event, &life, std::move(callback));
    }
    template <class T, class Callback>
    void ListenBattle(engine::Event<T> event, Callback callback) {
        BattleBus().Listen(event, &life, std::move(callback));
    }
    /// For a template, a flight or a timer that may outlast the tier: once it is removed the callback does nothing.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [alive = engine::Ref<const engine::Tracked>(&life), callback = std::move(callback)](auto&&... args) {
            if (alive)
                callback(std::forward<decltype(args)>(args)...);
        };
    }
    /// A routine that ends when the tier does.
    void Run(engine::Task<> task) const;

    /// Sends `record` on its unit's bus `frames` frames from now, so that the listeners made meanwhile hear it.
    void SendAfter(int frames, engine::Event<PerkDataDelivery> event, PerkDataDelivery record) const;

    /// A hit of `damage` by the unit, with the tier's item as the weapon.
    void DealWeapon(const UnitPtr& target, float damage, DamageType type, AttackType attackType) const;
    /// Straight off the health, past defence and shields.
    void DealStraight(const UnitPtr& target, float damage) const;
    /// Without an attacker, melee, through defence and resistance.
    void DealRaw(const UnitPtr& target, float raw, float rate = 1) const;

    /// Starts the template at `path` (the tier's own when empty) at `position`. The handle goes stale with that use.
    engine::Ref<BattleComponent> SpawnTemplate(engine::Vec2 position, BattleDelivery delivery,
                                               std::string_view path = {}) const;
    /// The same at `point`, aimed at it, riding on it: an aura at the unit's feet, say.
    engine::Ref<BattleComponent> SpawnRiding(engine::Object& point, BattleDelivery delivery,
                                             std::string_view path = {}) const;

    UnitPtr unit;
    const ItemPerkConfig* config = nullptr;
    std::string prefabKey;

private:
    virtual void OnInit() {}
    virtual void OnStartDay() {}
    virtual void OnStartNight() {}
    virtual void OnFinishDay() {}
    virtual void OnFinishNight() {}
    virtual void OnRemove() {}
    virtual void Execute() {}

    engine::Task<> AfterFrames(void (PerkRarityLogicBase::*hook)());
    engine::Task<> Announce(int frames, engine::Event<PerkDataDelivery> event, PerkDataDelivery record) const;

    /// Renewed at removal, which ends every listener, routine and timer that it owns.
    engine::Lifetime life;
    bool removed = false;
};

/// The five tier families, each with a registry of its own.
class PerkRareLogic : public PerkRarityLogicBase {
public:
    PerkRareLogic() : PerkRarityLogicBase(Rarity::Rare) {}
};
class PerkUniqueLogic : public PerkRarityLogicBase {
public:
    PerkUniqueLogic() : PerkRarityLogicBase(Rarity::Unique) {}
};
class PerkDivineLogic : public PerkRarityLogicBase {
public:
    PerkDivineLogic() : PerkRarityLogicBase(Rarity::Divine) {}
};

/// An Epic or Legendary tier: one modifier of `a` on one stat, laid on at each night's start. The hero's stats are
/// rebuilt at the end of every night, which takes it off; a troop keeps it from its first night on.
class PerkStatBonusLogic : public PerkRarityLogicBase {
public:
    PerkStatBonusLogic(Rarity rarity, RPGStatType statType, RPGStatModType modType)
        : PerkRarityLogicBase(rarity), statType(statType), modType(modType) {}

    float Stat() const { return a; }

    const RPGStatType statType;
    const RPGStatModType modType;

private:
    void OnStartNight() override { Execute(); }
    void Execute() override;

    ModifierPtr statModifier;
};

class PerkEpicLogic final : public PerkStatBonusLogic {
public:
    PerkEpicLogic(RPGStatType statType, RPGStatModType modType) : PerkStatBonusLogic(Rarity::Epic, statType, modType) {}
};
class PerkLegendaryLogic final : public PerkStatBonusLogic {
public:
    PerkLegendaryLogic(RPGStatType statType, RPGStatModType modType)
        : PerkStatBonusLogic(Rarity::Legendary, statType, modType) {}
};

} // namespace duskhold
