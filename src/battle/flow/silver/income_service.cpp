/*
 * Collects income bonuses in pools and works out a building's displayed income from its kind's
 * pool and its own. Each pool keeps its sums beside its list and recomputes them on every addition
 * or removal, so reading a figure only combines ready sums. Owners hold the same shared pointer
 * that the pool does and remove a bonus by it.
 */
#include "battle/flow/silver/income_service.h"

#include "battle/buildings/building_events.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_events.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"

#include <algorithm>

namespace duskhold::IncomeService {
namespace {

struct IncomeSources {
    void Add(const IncomeSourcePtr& container) {
        if (std::ranges::find(sources, container) == sources.end())
            sources.push_back(container);
        // Runs even for a bonus already held, so adding it again picks up a value that its owner
        // has changed.
        UpdateStat();
    }
    /// Answers whether the pool held it.
    bool Remove(const IncomeSourcePtr& container) {
        // Compares pointers, not contents: an equal copy of a bonus removes nothing.
        const bool held = std::erase(sources, container) > 0;
        UpdateStat();
        return held;
    }
    void UpdateStat() {
        // Summed afresh rather than adjusted, so no rounding error builds up over many changes.
        multiplierIncome = bonusIncome = 0;
        for (const IncomeSourcePtr& each : sources)
            (each->type == IncomeSourceContainer::Kind::Flat ? bonusIncome : multiplierIncome) += each->value;
    }

    float multiplierIncome = 0;
    float bonusIncome = 0;
    std::vector<IncomeSourcePtr> sources;
};

struct OwnPool {
    engine::Ref<const Unit> building;
    IncomeSources pool;
};

struct Pools {
    IncomeSources farm;
    IncomeSources windMild;
    IncomeSources house;
    std::vector<OwnPool> incomeForOne;
};

Pools pools;

IncomeSources* PoolOf(IncomeType type) {
    switch (type) {
    case IncomeType::Farm: return &pools.farm;
    case IncomeType::WindMild: return &pools.windMild;
    case IncomeType::House: return &pools.house;
    default: return nullptr;
    }
}

const IncomeSources& KindPoolOf(const Unit& unit) {
    if (std::ranges::count(BattleManager::FarmList, unit.unitId) > 0)
        return pools.farm;
    // Whatever is in neither list counts as a house.
    return std::ranges::count(BattleManager::WindMillList, unit.unitId) > 0 ? pools.windMild : pools.house;
}

// The pointer leads into a vector, so it holds only until the next building gets a pool.
IncomeSources* OwnPoolOf(const Unit& unit) {
    const auto own = std::ranges::find(pools.incomeForOne, engine::Ref<const Unit>(unit), &OwnPool::building);
    return own == pools.incomeForOne.end() ? nullptr : &own->pool;
}

engine::Task<> AnnounceSoon(engine::Ref<Unit> unit) {
    co_await engine::WaitFrames(2);
    unit->Observer().Emit(UnitEventName::BuildingEvent::UpdateIncome);
}

} // namespace

void Reset() {
    pools = {};
}

void Add(IncomeType type, const IncomeSourcePtr& container) {
    if (IncomeSources* pool = PoolOf(type))
        pool->Add(container);
}

void Remove(IncomeType type, const IncomeSourcePtr& container) {
    if (IncomeSources* pool = PoolOf(type)) {
        pool->Remove(container);
        // Sent for any real kind, even when its pool did not hold the bonus.
        BattleBus().Emit(Battle::IncomeChanged);
    }
}

void AddForOne(Unit& unit, const IncomeSourcePtr& container) {
    if (!OwnPoolOf(unit))
        pools.incomeForOne.push_back({unit, {}});
    // Looked up again, because the push may have moved the pools.
    OwnPoolOf(unit)->Add(container);
    unit.Run(AnnounceSoon(unit));
}

void RemoveForOneStat(Unit& unit, const IncomeSourcePtr& container) {
    // Silent when the building did not hold the bonus, unlike Remove.
    if (IncomeSources* own = OwnPoolOf(unit); own && own->Remove(container))
        unit.Observer().Emit(UnitEventName::BuildingEvent::UpdateIncome);
}

float GetLastIncomeDisplay(const Unit& unit, float configuredIncome) {
    const IncomeSources& kind = KindPoolOf(unit);
    // The kind's multipliers replace the 1 and the building's own are added on top. With a kind
    // multiplier of 1.2, an own one of 0.5 and a flat bonus of 2, an income of 10 shows (10 + 2) *
    // 1.7 = 20.4.
    float multiplier = kind.multiplierIncome > 0 ? kind.multiplierIncome : 1;
    float bonus = kind.bonusIncome;
    if (const IncomeSources* own = OwnPoolOf(unit)) {
        multiplier += own->multiplierIncome;
        bonus += own->bonusIncome;
    }
    return (configuredIncome + bonus) * multiplier;
}

std::vector<IncomeSourcePtr> GetIncomeSourceContainer(const Unit& unit) {
    return KindPoolOf(unit).sources;
}

std::vector<IncomeSourcePtr> GetOwnIncomeSources(const Unit& unit) {
    const IncomeSources* own = OwnPoolOf(unit);
    return own ? own->sources : std::vector<IncomeSourcePtr>{};
}

} // namespace duskhold::IncomeService
