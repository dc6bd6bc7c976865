/// A real battle in which the hero and the troops meet enemies that stand still and never strike back, and in which
/// every blow of theirs is written down.
#pragma once

#include "battle/core/damage.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/enemy_service.h"
#include "meta/items/item_service.h"
#include "support/battle_test.h"

namespace test {

class AlliesBattle : public BattleTest {
public:
    struct Blow {
        int defenderId;
        duskhold::AttackType attackType;
        float baseDamage;
        /// What attributes and perks added, as a fraction.
        float bonus;
    };

    static std::vector<Blow> OfType(const std::vector<Blow>& blows, duskhold::AttackType type) {
        std::vector<Blow> kept;
        std::ranges::copy_if(blows, std::back_inserter(kept),
                             [type](const Blow& blow) { return blow.attackType == type; });
        return kept;
    }

    /// How many it hit.
    static std::size_t Struck(const std::vector<Blow>& blows) {
        std::vector<int> ids;
        for (const Blow& blow : blows)
            if (std::ranges::count(ids, blow.defenderId) == 0)
                ids.push_back(blow.defenderId);
        return ids.size();
    }

protected:
    /// Starts a stage with `weaponId` equipped if it is given. By default its nights stay open.
    static void StartArmed(int weaponId = 0,
                           std::vector<duskhold::SpawnDataConfig> waves = {QuietWave(), QuietWave()}) {
        for (int number = 0; duskhold::SpawnDataConfig & wave : waves)
            wave.waveNumber = number++;
        EditLevel(PlainStage, [&](duskhold::WorldMapConfig& level) { level.dataRounds = waves; });
        Game::Boot();
        Game::SkipTutorials();
        if (weaponId != 0) {
            using namespace duskhold;
            const int slot = static_cast<int>(ItemType::Weapon);
            if (const auto old = ItemService::GetEquipped(ItemType::Weapon))
                ItemService::UnEquip(slot, old->inventoryId);
            ItemService::Equip(slot, ItemService::AddNewItem(weaponId).inventoryId);
        }
        Battlefield::Start(PlainStage);
    }

    /// An enemy that stands where it is put, never attacks, and lives through anything that a test does to it.
    static duskhold::CharacterPtr Foe(engine::Vec2 at, int enemyId = 11001) {
        using namespace duskhold;
        const CharacterPtr enemy = EnemyService::SpawnEnemy(enemyId, 1, at);
        RPGStatCollection& stats = enemy->Stats();
        stats.Health().SetStatBaseValue(1e6f);
        for (const RPGStatType type : {RPGStatType::MoveSpeed, RPGStatType::AttackSpeed})
            stats.GetStat(type)->SetStatBaseValue(0);
        stats.UpdateStatModifiers();
        enemy->ResetHealth();
        enemy->Observer().Emit(UnitEventName::EffectEvent::UpdateMoveSpeed);
        return enemy;
    }

    /// Writes down every blow that `attacker` lands from now on.
    std::vector<Blow>& BlowsOf(const duskhold::UnitPtr& attacker) {
        auto& blows = *ledgers.emplace_back(std::make_unique<std::vector<Blow>>());
        attacker->Observer().Listen(duskhold::UnitEventName::Common::AttackTarget, &listening,
                                    [&blows](const duskhold::DamagePtr& hit) {
                                        blows.push_back({hit->defender->UniqueId(), hit->attackType, hit->baseDamage,
                                                         hit->totalPercentDamageStatMod});
                                    });
        return blows;
    }

    /// Counts the emissions of an event on a unit's bus from now on.
    template <class T>
    const int& CountOn(duskhold::UnitObserver& bus, engine::Event<T> event) {
        int& count = *counts.emplace_back(std::make_unique<int>());
        bus.Listen(event, &listening, [&count] { ++count; });
        return count;
    }

    static float Lost(const duskhold::UnitPtr& unit) { return unit->MaxHealth() - unit->CurrentHealth(); }

    engine::Lifetime listening;

private:
    std::vector<std::unique_ptr<std::vector<Blow>>> ledgers;
    std::vector<std::unique_ptr<int>> counts;
};

} // namespace test
