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
    using AlliesBattle::OfType;
    using AlliesBattle::Struck;
    using AlliesBattle::WinNight;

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

} // namespace test
