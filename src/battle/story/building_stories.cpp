// The stories that act on the buildings of the map: free builds and upgrades, and cheaper builds and upgrades. a is
// the picked row's first value; a price change is a `BaseAdd` on the building's `BuildingCost`, so a negative a is a
// discount.

#include <algorithm>

#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/core/units/unit.h"
#include "battle/story/story_buffs.h"
#include "battle/story/story_lists.h"
#include "core/base/game_constant.h"
#include "core/events/events.h"

namespace duskhold {
namespace {

namespace Own = UnitEventName::BuildingEvent;
using enum RPGStatModType;
using enum RPGStatType;

template <std::size_t N>
std::vector<int> IdsOf(const std::array<int, N>& ids) {
    return {ids.begin(), ids.end()};
}

std::vector<int> Joined(std::vector<int> first, const std::vector<int>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

bool IsOneOf(const std::vector<int>& ids, int id) {
    return std::ranges::count(ids, id) > 0;
}

/// Every registered building of the ids, id by id, each in registry order.
BuildingList BuildingsOf(const std::vector<int>& ids) {
    BuildingList buildings;
    for (const int id : ids) {
        const BuildingList ofId = BuildingService::GetBuildings(id);
        buildings.insert(buildings.end(), ofId.begin(), ofId.end());
    }
    return buildings;
}

void UpdateView(const BuildingPtr& building) {
    if (building->HasObject())
        building->Observer().Emit(Own::UpdateView);
}

// Free builds and upgrades.

/// The buildings that a free step takes.
enum class Step {
    /// Unbuilt, on a plot that is open in the scene.
    Build,
    /// From level 1 to level 2.
    Raise,
};

/// Builds or raises up to a buildings of its kinds for free over the battle: at the pick, at every dawn and whenever
/// its event says that a building has risen, a building reaching the condition later is taken at the next of them.
class FreeUpgradeStory final : public StoryBase {
public:
    struct Rules {
        std::vector<int> kinds;
        Step step = Step::Raise;
        /// After which a step runs again.
        engine::Event<UnitPtr> trigger;
        /// Whether the free level keeps the trait of the level below.
        bool keepsTrait = false;
        /// The place of the count in the text.
        int shownAs = 0;
    };

    explicit FreeUpgradeStory(Rules rules) : rules(std::move(rules)) {}

private:
    float CountMax() const { return config.aStat; }

    std::string GetDescription() const override {
        constexpr float Own = GameConstant::NULL_NUMBER;
        const float left = std::max(0.f, CountMax() - static_cast<float>(count));
        return rules.shownAs == 1 ? config.GetLocalizeStoryInTooltip(type, Own, left, Own, Own, Own)
                                  : config.GetLocalizeStoryInTooltip(type, left, Own, Own, Own, Own);
    }
    void OnExecute() override { Later(); }
    void OnStartDay() override { Later(); }
    void OnStartListening() override { BattleBus().Listen(rules.trigger, this, &FreeUpgradeStory::Later); }
    void OnStopListening() override { BattleBus().Stop(rules.trigger, this, &FreeUpgradeStory::Later); }

    void Later() { engine::Run(this, FreeStep()); }
    bool Takes(const BuildingDataContainer& building) const {
        if (rules.step == Step::Build)
            return building.Level() == 0 && building.HasObject() && building.GetUnit().Owner().IsActive();
        return building.Level() == 1;
    }
    engine::Task<> FreeStep() {
        co_await engine::WaitFrames(2);
        for (const BuildingPtr& building : BuildingsOf(rules.kinds)) {
            if (!(CountMax() > static_cast<float>(count)))
                co_return;
            if (!Takes(*building))
                continue;
            const int trait = building->buildingPack.GetStraitWithLevel(building->Level());
            building->Observer().Emit(Own::Upgrade);
            if (rules.keepsTrait)
                building->Observer().Emit(Own::PickStraitBuilding, trait);
            building->Observer().Emit(Own::UpdateView);
            ++count;
        }
    }

    const Rules rules;
    int count = 0;
};

/// Built houses cost 1 silver less to upgrade; houses built later have it once they stand.
class ReduceHouseUpgradeCostStory final : public StoryBase {
    void OnInit() override {
        buildings = BuildingsOf(IdsOf(BattleManager::HouseList));
        if (!modifier)
            modifier = U::GetRpgStatModifier(BaseAdd, -1, this);
        Apply();
    }
    void OnStartListening() override {
        BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &ReduceHouseUpgradeCostStory::Apply);
    }
    void OnStopListening() override {
        BattleBus().Stop(Battle::Building::BuildOrUpgradeSuccess, this, &ReduceHouseUpgradeCostStory::Apply);
    }
    void Apply() {
        for (const BuildingPtr& house : buildings)
            if (house->Level() > 0 && !BuildingService::BuildingIsUpgradeMax(house->UniqueId(), house->UnitId()))
                BattleManager::BonusStats(house, BuildingCost, modifier);
    }

    ModifierPtr modifier;
    /// As registered at the pick.
    BuildingList buildings;
};

// Cheaper builds.

/// A discount of a on the price of its kinds, given as a building buff at the pick and at every dawn; what ends it
/// is the kind's own.
class DiscountStory : public StoryBuffBuilding {
public:
    explicit DiscountStory(std::vector<int> kinds) : kinds(std::move(kinds)) {}

protected:
    void InitBuff() override { buffs = {{BaseAdd, BuildingCost, config.aStat, kinds}}; }
    void OnStartListening() override {
        BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &DiscountStory::OnBuilt);
    }
    void OnStopListening() override {
        BattleBus().Stop(Battle::Building::BuildOrUpgradeSuccess, this, &DiscountStory::OnBuilt);
    }
    virtual void Built(const BuildingPtr& building) = 0;

    /// No more discount for this one.
    void EndFor(const BuildingPtr& building) {
        BuildingIgnoreAdd(*building);
        RemoveStat(building, 0);
    }

    const std::vector<int> kinds;

private:
    void OnBuilt(const UnitPtr& unit) {
        if (const BuildingPtr building = AsBuilding(unit))
            Built(building);
    }
};

/// Each building of the kinds loses the discount once it is built; those already built at the pick keep it, on their
/// upgrades.
class UntilEachBuiltStory final : public DiscountStory {
public:
    using DiscountStory::DiscountStory;

private:
    void Built(const BuildingPtr& building) override {
        if (building->Level() <= 1 && IsOneOf(kinds, building->UnitId()))
            EndFor(building);
    }
};

/// Only the plots of the kinds have the discount, and only until the first building of a kind is built: then that
/// kind has it no more. `groups` split the kinds into those that end together.
class UntilFirstBuiltStory final : public DiscountStory {
public:
    explicit UntilFirstBuiltStory(std::vector<std::vector<int>> groups)
        : DiscountStory(Joined(groups.front(), groups.size() > 1 ? groups[1] : std::vector<int>{})),
          groups(std::move(groups)) {}

private:
    void InitBuff() override {
        DiscountStory::InitBuff();
        engine::Run(this, SparePlotsOnly());
    }
    /// By then the base has given the discount and filled `cacheList`.
    engine::Task<> SparePlotsOnly() {
        co_await engine::WaitFrames(2);
        for (const BuildingPtr& building : std::vector(cacheList)) {
            if (building->Level() > 0)
                EndFor(building);
            UpdateView(building);
        }
    }
    void Built(const BuildingPtr& building) override {
        if (building->Level() > 1)
            return;
        for (const std::vector<int>& group : groups) {
            if (!IsOneOf(group, building->UnitId()))
                continue;
            for (std::size_t index = cacheList.size(); index-- > 0;) {
                const BuildingPtr each = cacheList[index];
                if (!IsOneOf(group, each->UnitId()))
                    continue;
                cacheList.erase(cacheList.begin() + static_cast<std::ptrdiff_t>(index));
                EndFor(each);
                UpdateView(each);
            }
        }
        if (groups.size() == 1 && IsOneOf(groups.front(), building->UnitId()))
            OnStopListening();
    }

    const std::vector<std::vector<int>> groups;
};

/// At the pick and at every dawn, each built building of the kinds that can still rise costs `value` less to
/// upgrade, one discount more a day, until it is built or upgraded again.
class DailyDiscountStory final : public StoryBase {
public:
    /// Without `value`, the row's a.
    DailyDiscountStory(std::vector<int> kinds, std::optional<float> value) : kinds(std::move(kinds)), value(value) {}

private:
    void OnInit() override {
        buildings = BuildingsOf(kinds);
        DailyStep();
    }
    void OnStartDay() override { DailyStep(); }
    void OnStartListening() override {
        BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &DailyDiscountStory::Built);
    }
    void OnStopListening() override {
        BattleBus().Stop(Battle::Building::BuildOrUpgradeSuccess, this, &DailyDiscountStory::Built);
    }
    void DailyStep() {
        const ModifierPtr& discount =
            stackStats.emplace_back(U::GetRpgStatModifier(BaseAdd, value.value_or(config.aStat), this));
        for (const BuildingPtr& building : buildings) {
            if (building->Level() <= 0 ||
                BuildingService::BuildingIsUpgradeMax(building->UniqueId(), building->UnitId()))
                continue;
            BattleManager::BonusStats(building, BuildingCost, discount);
            UpdateView(building);
        }
    }
    void Built(const UnitPtr& unit) {
        const BuildingPtr building = AsBuilding(unit);
        if (!building || std::ranges::count(buildings, building) == 0)
            return;
        for (const ModifierPtr& discount : stackStats)
            BattleManager::RemoveStat(building, BuildingCost, discount);
        UpdateView(building);
    }

    const std::vector<int> kinds;
    const std::optional<float> value;
    /// Every discount made so far, in order.
    std::vector<ModifierPtr> stackStats;
    BuildingList buildings;
};

} // namespace

std::vector<StoryLists::Member> StoryLists::Buildings() {
    using enum StoryType;
    using Stories = StoryLists::Stories;
    using Rules = FreeUpgradeStory::Rules;
    const std::vector<int> houses = IdsOf(BattleManager::HouseList);
    const std::vector<int> towers = {BuildingId::Tower};
    const std::vector<int> barracks = IdsOf(BattleManager::Barrack);
    const std::vector<int> ranges = IdsOf(BattleManager::AcheryRange);
    const auto built = Battle::Building::IsBuildSuccess;
    const auto risen = Battle::Building::BuildOrUpgradeSuccess;
    return {
        Stories::Of<FreeUpgradeStory>(RandomHouseUpgrade, Rules{houses, Step::Raise, risen}),
        Stories::Of<ReduceHouseUpgradeCostStory>(ReduceHouseUpgradeCost),
        Stories::Of<FreeUpgradeStory>(BuildRandomTower, Rules{towers, Step::Build, risen, false, 1}),
        Stories::Of<FreeUpgradeStory>(UpgradeRandomTower, Rules{towers, Step::Raise, built}),
        Stories::Of<UntilFirstBuiltStory>(Story11, std::vector<std::vector<int>>{barracks}),
        Stories::Of<FreeUpgradeStory>(Story12, Rules{barracks, Step::Raise, built, true}),
        Stories::Of<UntilFirstBuiltStory>(Story13, std::vector<std::vector<int>>{ranges}),
        Stories::Of<FreeUpgradeStory>(Story14, Rules{ranges, Step::Raise, built, true}),
        Stories::Of<UntilFirstBuiltStory>(Story15, std::vector<std::vector<int>>{ranges, barracks}),
        Stories::Of<DailyDiscountStory>(Story16, barracks, std::optional<float>()),
        Stories::Of<DailyDiscountStory>(Story17, ranges, std::optional<float>()),
        Stories::Of<DailyDiscountStory>(Story18, Joined(ranges, barracks), std::optional<float>(-1)),
        Stories::Of<UntilEachBuiltStory>(ReduceBarrack, barracks),
        Stories::Of<UntilEachBuiltStory>(ReduceAchery, ranges),
    };
}

} // namespace duskhold
