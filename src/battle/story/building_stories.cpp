// The stories that act on the buildings of the map: free builds and upgrades, and cheaper builds and upgrades. a is
// the picked row's first value; a price change is a `BaseAdd` on the building's `BuildingCost`, so a negative a is a
// discount.

#include <algorithm>

#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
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
class FreeUpgradeStory : public StoryBase {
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
class Story8 final : public StoryBase {
    void OnInit() override {
        buildings = BuildingsOf(IdsOf(BattleManager::HouseList));
        if (!modifier)
            modifier = U::GetRpgStatModifier(BaseAdd, -1, this);
        Apply();
    }
    void OnStartListening() override {
        BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &Story8::Apply);
    }
    void OnStopListening() override { BattleBus().Stop(Battle::Building::BuildOrUpgradeSuccess, this, &Story8::Apply); }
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
class DiscountStory : public StoryBuffBase {
public:
    explicit DiscountStory(std::vector<int> kinds)
        : StoryBuffBase(BuffRow{BuffFamily::Building, {{BaseAdd, BuildingCost, kinds}}}), kinds(std::move(kinds)) {}

protected:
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
class UntilEachBuiltStory : public DiscountStory {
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
class UntilFirstBuiltStory : public DiscountStory {
public:
    explicit UntilFirstBuiltStory(std::vector<std::vector<int>> groups)
        : DiscountStory(Joined(groups.front(), groups.size() > 1 ? groups[1] : std::vector<int>{})),
          groups(std::move(groups)) {}

private:
    void InitDelivery() override { engine::Run(this, SparePlotsOnly()); }
    /// By then the base has given the discount, and `cacheList` holds the buildings that have it.
    engine::Task<> SparePlotsOnly() {
        co_await engine::WaitFrames(2);
        for (const BuildingPtr& building : std::vector(buffs.CacheList())) {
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
            std::vector<BuildingPtr>& cacheList = buffs.CacheList();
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
class DailyDiscountStory : public StoryBase {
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

// Each kind by its own name.

std::vector<int> Houses() {
    return IdsOf(BattleManager::HouseList);
}
std::vector<int> Towers() {
    return {BuildingId::Tower};
}
std::vector<int> Barracks() {
    return IdsOf(BattleManager::Barrack);
}
std::vector<int> Ranges() {
    return IdsOf(BattleManager::AcheryRange);
}

constexpr auto Built = Battle::Building::IsBuildSuccess;
constexpr auto Risen = Battle::Building::BuildOrUpgradeSuccess;

/// Houses from level 1 to 2.
class Story7 final : public FreeUpgradeStory {
public:
    Story7() : FreeUpgradeStory({Houses(), Step::Raise, Risen}) {}
};

/// Unbuilt towers built; the count is the text's second value.
class Story9 final : public FreeUpgradeStory {
public:
    Story9() : FreeUpgradeStory({Towers(), Step::Build, Risen, false, 1}) {}
};

/// Towers from level 1 to 2, as they are first built.
class Story10 final : public FreeUpgradeStory {
public:
    Story10() : FreeUpgradeStory({Towers(), Step::Raise, Built}) {}
};

/// Barracks from level 1 to 2, keeping their trait.
class Story12 final : public FreeUpgradeStory {
public:
    Story12() : FreeUpgradeStory({Barracks(), Step::Raise, Built, true}) {}
};

/// Archery ranges from level 1 to 2, keeping their trait.
class Story14 final : public FreeUpgradeStory {
public:
    Story14() : FreeUpgradeStory({Ranges(), Step::Raise, Built, true}) {}
};

class Story11 final : public UntilFirstBuiltStory {
public:
    Story11() : UntilFirstBuiltStory({Barracks()}) {}
};

class Story13 final : public UntilFirstBuiltStory {
public:
    Story13() : UntilFirstBuiltStory({Ranges()}) {}
};

/// The first archery range ends the ranges' discount, the first barrack the barracks'.
class Story15 final : public UntilFirstBuiltStory {
public:
    Story15() : UntilFirstBuiltStory({Ranges(), Barracks()}) {}
};

class Story16 final : public DailyDiscountStory {
public:
    Story16() : DailyDiscountStory(Barracks(), std::nullopt) {}
};

class Story17 final : public DailyDiscountStory {
public:
    Story17() : DailyDiscountStory(Ranges(), std::nullopt) {}
};

/// Always 1 silver a day, the row's values unread.
class Story18 final : public DailyDiscountStory {
public:
    Story18() : DailyDiscountStory(Joined(Ranges(), Barracks()), -1) {}
};

class Story70 final : public UntilEachBuiltStory {
public:
    Story70() : UntilEachBuiltStory(Barracks()) {}
};

class Story71 final : public UntilEachBuiltStory {
public:
    Story71() : UntilEachBuiltStory(Ranges()) {}
};

} // namespace

std::vector<StoryLists::Member> StoryLists::Buildings() {
    using Stories = StoryLists::Stories;
    return {
        Stories::Of<Story7>(StoryType::RandomHouseUpgrade), Stories::Of<Story8>(StoryType::ReduceHouseUpgradeCost),
        Stories::Of<Story9>(StoryType::BuildRandomTower),   Stories::Of<Story10>(StoryType::UpgradeRandomTower),
        Stories::Of<Story11>(StoryType::Story11),           Stories::Of<Story12>(StoryType::Story12),
        Stories::Of<Story13>(StoryType::Story13),           Stories::Of<Story14>(StoryType::Story14),
        Stories::Of<Story15>(StoryType::Story15),           Stories::Of<Story16>(StoryType::Story16),
        Stories::Of<Story17>(StoryType::Story17),           Stories::Of<Story18>(StoryType::Story18),
        Stories::Of<Story70>(StoryType::ReduceBarrack),     Stories::Of<Story71>(StoryType::ReduceAchery),
    };
}

} // namespace duskhold
