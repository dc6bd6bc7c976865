/// A real battle with items of chosen rarities equipped, and the means to read what their perks do to it.
#pragma once

#include "battle/allies/allies_battle.h"
#include "battle/core/battle_manager.h"
#include "core/sources/source.h"
#include "meta/perks/perk_service.h"

namespace test {

class PerksBattle : public AlliesBattle {
public:
    using AlliesBattle::BeginNight;
    using AlliesBattle::BlowsOf;
    using AlliesBattle::CountOn;
    using AlliesBattle::Foe;
    using AlliesBattle::Lost;

    struct Worn {
        int itemId;
        duskhold::Rarity rarity;
    };

    /// Starts the plain stage with each of `items` in its slot. Each night brings one foot soldier, or with `quiet` one
    /// enemy who comes only after an hour, so that the night stays open.
    static void StartWearing(const std::vector<Worn>& items, bool quiet = false) {
        using namespace duskhold;
        const SpawnDataConfig wave =
            quiet ? QuietWave() : SpawnDataConfig{.enemies = {{.enemyId = 11001, .enemyLevel = 1, .spawnNumber = 1}}};
        std::vector<SpawnDataConfig> waves{wave, wave, wave};
        for (int number = 0; SpawnDataConfig & wave : waves)
            wave.waveNumber = number++;
        EditLevel(PlainStage, [&](WorldMapConfig& level) { level.dataRounds = waves; });
        Game::Boot();
        Game::SkipTutorials();
        for (const Worn& item : items) {
            const ItemType type = ItemService::ItemTypeEnum(item.itemId);
            const int slot = static_cast<int>(type);
            if (const auto old = ItemService::GetEquipped(type))
                ItemService::UnEquip(slot, old->inventoryId);
            ItemService::Equip(slot, ItemService::AddNewItem(item.itemId, 0, item.rarity).inventoryId);
        }
        Battlefield::Start(PlainStage);
    }

    static const duskhold::UnitPtr& Hero() { return duskhold::BattleManager::MainHero(); }

    /// The perk tiers registered as bonus sources.
    static std::size_t PerkSources() {
        const auto* sources = duskhold::SourceService::GetSourceListWithType(duskhold::SourceType::Perk);
        return sources ? sources->size() : 0;
    }

    /// The tiers of the hero's managers, in order.
    static std::vector<const duskhold::PerkRarityLogicBase*> HeroTiers() {
        std::vector<const duskhold::PerkRarityLogicBase*> tiers;
        if (const auto* managers = duskhold::PerkInGamePlayService::PerksOf(Hero()))
            for (const auto& manager : *managers)
                if (const auto* list = manager->PerkList())
                    for (const auto& tier : *list)
                        tiers.push_back(tier.get());
        return tiers;
    }

    /// A tier's configured values.
    static std::vector<float> Values(int itemId, duskhold::Rarity rarity) {
        std::vector<float> values;
        for (const auto& row : duskhold::ItemService::GetItemConfig(itemId)->GetItemPerkConfig(rarity)->statConfigs)
            values.push_back(row.value);
        return values;
    }

    /// How much the perks' modifiers add to a stat of `unit` now.
    static float PerkShare(const duskhold::UnitPtr& unit, duskhold::RPGStatType type) {
        using namespace duskhold;
        const float with = unit->GetStat(type);
        std::vector<ModifierPtr> perks;
        for (const ModifierPtr& modifier : unit->Stats().GetStatModifiers(type))
            if (const auto source = modifier->Source(); source && source->GetSourceType() == SourceType::Perk)
                perks.push_back(modifier);
        for (const ModifierPtr& modifier : perks)
            BattleManager::RemoveStat(unit, type, modifier);
        const float without = unit->GetStat(type);
        for (const ModifierPtr& modifier : perks)
            BattleManager::BonusStats(unit, type, modifier);
        return with - without;
    }

    static float Base(const duskhold::UnitPtr& unit, duskhold::RPGStatType type) {
        return unit->Stats().GetStat(type)->StatBaseValue();
    }
};

using namespace duskhold;

/// Sets one value of a tier before the battle, so that a case reads its own numbers.
inline void SetValue(int itemId, Rarity rarity, std::size_t row, float value) {
    auto& config = const_cast<ItemConfig&>(*ItemService::GetItemConfig(itemId));
    for (ItemPerkConfig& tier : config.perkConfigs)
        if (tier.rarityUnlock == rarity)
            tier.statConfigs.at(row).value = value;
}

/// One value of a tier set before the battle: a chance made certain, so that a case does not hang on a roll.
struct Setting {
    int itemId;
    Rarity rarity;
    std::size_t row;
    float value;
};

/// What an effect on the field must show: one row per tier whose numbers a player can see move.
struct TierCase {
    const char* name;
    std::vector<PerksBattle::Worn> items;
    std::function<void(PerksBattle&)> check;
    std::vector<Setting> settings = {};
    /// What the case needs in place before the night begins.
    std::function<void()> prepare = {};
};

/// A hit of `attacker` on `defender` as the unit bus carries it.
inline DamagePtr HitOn(const UnitPtr& attacker, const UnitPtr& defender, AttackType type = AttackType::BasicAttack,
                float finalDamage = 0) {
    const auto hit = std::make_shared<TakeDamageByUnitDelivery>();
    hit->attacker = attacker;
    hit->defender = defender;
    hit->attackType = type;
    hit->finalDamage = finalDamage;
    return hit;
}

inline float Value(int itemId, Rarity rarity, std::size_t row) {
    return PerksBattle::Values(itemId, rarity).at(row);
}

inline float Attack() {
    return PerksBattle::Hero()->GetStat(RPGStatType::Attack);
}

/// The base damage of the blows of a kind that the hero has landed on `foe`.
inline std::vector<float> BlowsOn(const std::vector<AlliesBattle::Blow>& blows, const UnitPtr& foe, AttackType type) {
    std::vector<float> damage;
    for (const AlliesBattle::Blow& blow : AlliesBattle::OfType(blows, type))
        if (blow.defenderId == foe->UniqueId())
            damage.push_back(blow.baseDamage);
    return damage;
}

/// Lays the hero low, so that a heal shows.
inline void Hurt(float fraction = 0.5f) {
    const UnitPtr& hero = PerksBattle::Hero();
    hero->HealthChange(-hero->MaxHealth() * fraction);
}

/// A troop of the first barracks put down by hand, with room for any heal: left at `fraction` of a thousand health.
inline CharacterPtr Troop(engine::Vec2 at, float fraction = 1) {
    const CharacterPtr troop = BattleManager::SpawnAlly(21001, at);
    troop->Stats().Health().SetStatBaseValue(1000);
    troop->Stats().UpdateStatModifiers();
    troop->ResetHealth();
    troop->HealthChange(-troop->MaxHealth() * (1 - fraction));
    return troop;
}

/// Sets the case's values, starts the battle wearing its items, begins the night and lets the perks' hooks run.
/// `quiet` keeps the night open as long as the case needs.
inline void Play(PerksBattle& battle, const TierCase& tier, bool quiet = false) {
    if (!tier.settings.empty())
        Game::Boot();
    for (const Setting& setting : tier.settings)
        SetValue(setting.itemId, setting.rarity, setting.row, setting.value);
    PerksBattle::StartWearing(tier.items, quiet);
    if (tier.prepare)
        tier.prepare();
    PerksBattle::BeginNight();
    Game::Step(6);
    tier.check(battle);
}

} // namespace test
