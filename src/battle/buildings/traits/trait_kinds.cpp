/*
 * Gives each pickable trait its behaviour, with the factory at the end choosing a class for every
 * trait but `None`. Many rows name the plain base, since their option's data is the whole effect.
 * The other classes work in one of three ways: they lay modifiers on the hero or on other
 * buildings, act for their own building, or emit an event on the battle bus and leave the work to
 * its listener. The base drives them all: `OnInit` runs once the building is set, and the day and
 * night hooks follow for as long as the trait is held.
 */
#include "battle/buildings/traits/trait_base.h"

#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/buildings/traits/trait_kinds.h"
#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/hits/movers.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/silver/income_service.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "core/registry/registry.h"
#include "engine/base/random.h"

namespace duskhold {
namespace {

using Stat = BuildingStatTypeInCsv;

/// Raises the hero's stats. Those are built anew at dusk and at dawn, so the bonuses are laid on again after each.
class HeroTrait : public TraitBase {
public:
    // Ties one of the hero's stats to the column of the building's option that holds its
    // percentage.
    struct Bonus {
        RPGStatType stat;
        Stat percent;
        // Null until `OnInit`, because the percentage can be read only once the trait has its
        // building.
        ModifierPtr modifier = {};
    };
    using Bonuses = std::vector<Bonus>;

    explicit HeroTrait(Bonuses bonuses) : bonuses(std::move(bonuses)) {}

protected:
    void OnInit() override {
        // The percentages are read once, from the option that the building has at the pick. The
        // same modifier objects are then laid on at every dusk and dawn, so a later level of the
        // building does not change them.
        for (Bonus& bonus : bonuses)
            bonus.modifier = PercentOf(bonus.percent);
        Apply();
    }
    void OnStartDay() override { Apply(); }
    void OnStartNight() override { Apply(); }

private:
    void Apply() const {
        for (const Bonus& bonus : bonuses)
            BattleManager::BonusStats(BattleManager::MainHero(), bonus.stat, bonus.modifier);
    }

    Bonuses bonuses;
};

/// Every morning one of the smallest houses grows for free.
class BuilderGuildTrait final : public HeroTrait {
public:
    using HeroTrait::HeroTrait;

private:
    // Overrides the hero's morning step, so it must call it first, or the health bonus would be
    // missing for the day.
    void OnStartDay() override {
        HeroTrait::OnStartDay();
        BuildingList houses = BuildingService::GetBuildings(BuildingId::House);
        // Level 0 is a slot that is not built yet, so it is dropped along with the grown houses.
        // Levels 0, 1, 1 and 3 leave two candidates.
        std::erase_if(houses, [](const BuildingPtr& house) { return house->Level() != 1; });
        if (houses.empty())
            return;
        // The house is told through its own observer to grow, and then to update its view. No
        // silver is taken on this path.
        UnitObserver& house = houses[engine::Random().Range(0, static_cast<int>(houses.size()))]->Observer();
        house.Emit(UnitEventName::BuildingEvent::Upgrade);
        house.Emit(UnitEventName::BuildingEvent::UpdateView);
    }
};

/// Whoever strikes the hero takes a share of the blow.
class MagicArmorTrait final : public HeroTrait {
public:
    using HeroTrait::HeroTrait;

private:
    // Listens on the hero that exists at the pick. The share is read here once and kept, so that a
    // blow needs no lookup.
    void OnInit() override {
        HeroTrait::OnInit();
        percentTakeDamage = Configured(Stat::PercentTakeDamage);
        if (const UnitPtr& hero = BattleManager::MainHero())
            hero->Observer().Listen(UnitEventName::Common::WasAttacked, this, &MagicArmorTrait::Reflect);
    }

    // A blow without a known attacker has nobody to pay it back, and is ignored. The share
    // multiplies the final damage directly, so it is a fraction: 0.3 of a blow of 50 returns 15.
    void Reflect(const DamagePtr& hit) {
        const UnitPtr attacker = hit ? hit->GetAttacker() : nullptr;
        if (!attacker)
            return;
        ShowEffect("reflect_damage", U::AimPoint(*attacker).Position());
        BattleManager::TakeDamageRaw(percentTakeDamage * hit->finalDamage, attacker->UniqueId());
    }

    float percentTakeDamage = 0;
};

// Holds no state and does nothing after the pick. The percentages and the duration are read at
// that moment and travel in the payload, with this trait as the modifiers' source.
class CommanderTrait final : public TraitBase {
    void OnInit() override {
        BattleBus().Emit(Battle::Trait::StartCommanderTrait,
                         CommanderDelivery{PercentOf(Stat::MoveSpeedPercent), PercentOf(Stat::AttackPercent),
                                           Configured(Stat::Duration)});
    }
};

/// Each day takes one more silver off the next upgrade of every tower and wall, until that upgrade is bought.
class CastleUpTrait final : public TraitBase {
    // The list is taken once, at the pick, and includes slots that are still empty. Their level is
    // checked anew each morning, so a tower built later starts to gain discounts on the next one.
    void OnInit() override {
        list = BuildingService::GetBuildings(BuildingId::Tower);
        for (const int wall : BattleManager::WallList)
            std::ranges::copy(BuildingService::GetBuildings(wall), std::back_inserter(list));
        BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &CastleUpTrait::UseUpDiscount);
        // Gives the first discount at once, without waiting for the next morning.
        OnStartDay();
    }

    // Each call makes a separate modifier of -1, so discounts pile up on a building that does not
    // upgrade. After the pick and two mornings, a tower with a base cost of 10 is down to 7.
    // Buying the upgrade takes all three off, and the next morning starts again with one.
    void OnStartDay() override {
        stackStats.push_back(U::GetRpgStatModifier(RPGStatModType::BaseAdd, -1, this));
        // An unbuilt slot and a building at its top level gain nothing.
        for (const BuildingPtr& each : list)
            if (each->Level() > 0 && !BuildingService::BuildingIsUpgradeMax(each->UniqueId(), each->UnitId()))
                BattleManager::BonusStats(each, RPGStatType::BuildingCost, stackStats.back());
    }

    // Goes through the whole stack, also the discounts from days on which this building was
    // skipped. The stack itself stays, since other buildings still carry the same modifiers.
    void UseUpDiscount(const UnitPtr& upgraded) {
        for (const ModifierPtr& discount : stackStats)
            BattleManager::RemoveStat(upgraded, RPGStatType::BuildingCost, discount);
    }

    BuildingList list;
    std::vector<ModifierPtr> stackStats;
};

/// Gives the tower the attack of that name.
class TowerTrait final : public TraitBase {
    // One class serves four traits, and `type` in the payload tells the listener which attack to
    // start.
    void OnInit() override {
        BattleBus().Emit(Battle::Trait::StartTowerTrait, TowerTraitDelivery{building->UniqueId(), type});
    }
};

class ProsperousFarmTrait final : public TraitBase {
    void OnInit() override {
        // The income service and this trait share one container, so the amount paid at the end of
        // a night is the one registered, and removal can name the same object.
        container = std::make_shared<IncomeSourceContainer>(IncomeSourceContainer{.value = 1, .source = this});
        IncomeService::AddForOne(building->GetUnit(), container);
    }
    // The extra silver is paid here, and only if the farm is still standing when the night ends.
    void OnFinishNight() override {
        if (building->IsStanding())
            EconomyInGameService::AddCoin(container->value);
    }
    // A trait can outlive its building's object, and then there is no unit to take the income
    // from.
    void OnRemove() override {
        if (building->HasObject())
            IncomeService::RemoveForOneStat(building->GetUnit(), container);
    }

    IncomeSourcePtr container;
};

class ExplodingFarmTrait final : public TraitBase {
    static constexpr float RadiusPerLevel = 0.2f;

    void OnInit() override {
        building->Observer().Listen(UnitEventName::Common::Die, this, &ExplodingFarmTrait::Explode);
    }

    // The damage is read when the farm falls, not at the pick, so it follows the option held at
    // that time. The action keeps its own copies of the building and the damage, because it runs
    // for each foe that the blast touches, after this method has set it up.
    void Explode() {
        const auto hurt = [source = building, damage = Configured(Stat::SkillDamageRaw)](const UnitPtr& foe) {
            BattleManager::TakeDamageByBuilding(source, damage, foe->UniqueId(), 0, DamageType::MeleeDamage);
        };
        const auto blast = BattleExtension::Spawn(PathOf(PathResourceUtils::pathExplosion, "explosion_explodingfarm"),
                                                  building->Position(), {.OnTriggerAction = hurt});
        // The radius grows by 0.2 per level on top of the template's own scale: from 1, a farm of
        // level 3 gives 1.6.
        blast->Owner().SetLocalScale(blast->Owner().LocalScale().x +
                                     static_cast<float>(building->Level()) * RadiusPerLevel);
    }
};

/// The registry sends every scarecrow away at dawn, so each morning needs a new one.
class ScareCrowTrait final : public TraitBase {
    // The first scarecrow comes at the pick, not at the next dawn.
    void OnInit() override { OnStartDay(); }
    void OnStartDay() override { BattleBus().Emit(Battle::Trait::StartScareRowTrait, building->UniqueId()); }
};

} // namespace

std::unique_ptr<TraitBase> TraitFactory::Get(Trait trait) {
    using Traits = FactoryGeneric<Trait, TraitBase>;
    using Bonuses = HeroTrait::Bonuses;
    // Building blocks for the rows below. Each row that takes bonuses lists the hero stats that it
    // raises, such as attack and attack speed for `AssassinTraining`.
    const HeroTrait::Bonus health{RPGStatType::Health, Stat::HpPercent};
    const HeroTrait::Bonus attack{RPGStatType::Attack, Stat::AttackPercent};
    const HeroTrait::Bonus speed{RPGStatType::AttackSpeed, Stat::AtkSpeedPercent};
    // Built on the first call and kept for later ones. A new trait in the enum needs a row here,
    // even if it has no code of its own.
    static const Traits traits("TraitBase", {
                                                Traits::Of<HeroTrait>(Trait::RoyalMastery, Bonuses{health, attack}),
                                                Traits::Of<BuilderGuildTrait>(Trait::BuilderGuild, Bonuses{health}),
                                                Traits::Of<MagicArmorTrait>(Trait::Magic_Armor, Bonuses{health}),
                                                Traits::Of<HeroTrait>(Trait::AssassinTraining, Bonuses{attack, speed}),
                                                Traits::Of<CommanderTrait>(Trait::Commander),
                                                Traits::Of<CastleUpTrait>(Trait::CastleUp),
                                                Traits::Of<TraitBase>(Trait::GodlyCurse),
                                                Traits::Of<TraitBase>(Trait::Knight),
                                                Traits::Of<TraitBase>(Trait::Spear),
                                                Traits::Of<TraitBase>(Trait::Flail),
                                                Traits::Of<TraitBase>(Trait::Berserker),
                                                Traits::Of<TraitBase>(Trait::Longbow),
                                                Traits::Of<TraitBase>(Trait::Crossbow),
                                                Traits::Of<TraitBase>(Trait::Hunter),
                                                Traits::Of<TraitBase>(Trait::FireArrow),
                                                Traits::Of<TowerTrait>(Trait::Fortress),
                                                Traits::Of<TowerTrait>(Trait::Ballista),
                                                Traits::Of<TowerTrait>(Trait::HotOil),
                                                Traits::Of<TowerTrait>(Trait::Church),
                                                Traits::Of<ProsperousFarmTrait>(Trait::ProsperousFarm),
                                                Traits::Of<ExplodingFarmTrait>(Trait::ExplodingFarm),
                                                Traits::Of<ScareCrowTrait>(Trait::ScareCrow),
                                                Traits::Of<TraitBase>(Trait::MagicWinds),
                                            });
    return traits.Get(trait);
}

} // namespace duskhold
