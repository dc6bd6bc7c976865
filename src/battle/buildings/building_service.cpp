/*
 * Holds the battle's list of registered buildings and answers questions about them from three
 * sources: that list, the building table and the research locks. AddBuilding makes a record, lists
 * it and then binds it to its unit; RemoveBuilding and Destroy undo this through Release.
 * Questions by battle id go through GetBuilding and those by level through GetBuildingStatConfig,
 * whose misses come out as null or an empty row, which later steps turn into 0, no card or a
 * fallback text. Asking for a price also writes to the building's price stat.
 */
#include "battle/buildings/building_service.h"

#include <fmt/format.h>

#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/data/paths.h"
#include "core/text/localization.h"
#include "engine/scene/scene.h"
#include "meta/campaign/research/research_in_game_service.h"

namespace duskhold::BuildingService {
namespace {

constexpr int UnknownPrice = 999;

BuildingList buildings;

// The unit's data is reset before the record lets go of the unit. When the object is already gone
// there is no unit to reset, but the record must still be detached.
void Release(const BuildingPtr& building) {
    if (building->HasObject())
        building->GetUnit().ResetData();
    building->RemoveUnit();
}

// The result is a new list in the order of adding, so a caller may walk it while the registry
// changes.
template <class Test>
BuildingList Select(Test test) {
    BuildingList chosen;
    std::ranges::copy_if(buildings, std::back_inserter(chosen), test);
    return chosen;
}

// An unregistered building counts as having picked 0, the index that GetStraitInfo also uses where
// no choice has come up yet.
int PickOf(int uniqueId, int level) {
    const BuildingPtr building = GetBuilding(uniqueId);
    return building ? building->buildingPack.GetStraitWithLevel(level) : 0;
}

// Takes the id and looks the building up after the wait, because it may be removed during those
// four frames; then there is nothing to reload.
engine::Task<> RefreshStats(int uniqueId) {
    co_await engine::WaitFrames(4);
    if (const BuildingPtr building = GetBuilding(uniqueId))
        building->LoadBaseStats();
}

// The pointer leads into the table's own row, not to a copy. If a level lists the trait twice, the
// first one counts.
const StraitInfo* FindTrait(int id, int level, Trait trait) {
    const auto& options = GetBuildingStatConfig(id, level).straitInfo;
    const auto option = std::ranges::find(options, trait, &StraitInfo::strait);
    return option == options.end() ? nullptr : &*option;
}

std::string NameOf(const StraitInfo* option) {
    return Localization::Get("trait",
                             option ? fmt::format("trait_name_{}", static_cast<int>(option->strait)) : "empty_name");
}

// Without an option the key is made from the caller's number: 4 reads "trait_des_4".
std::string DescriptionOf(const StraitInfo* option, int fallbackNumber) {
    return option ? option->GetDescriptionLocalizeStats()
                  : Localization::Get("trait", fmt::format("trait_des_{}", fallbackNumber));
}

// The card keeps the option's address, so pass an option that lives in the table, not a temporary.
TraitInfoContainer TraitCard(const StraitInfo& option) {
    return {true, &option, NameOf(&option), option.GetDescriptionLocalizeStats(),
            PathOf(PathResourceUtils::iconStrait, option.iconPath)};
}

} // namespace

void Init() {
    Destroy();
}

void Destroy() {
    // The list is emptied before the first release, so a lookup made during a release finds no
    // building and this loop cannot be disturbed by changes to the registry.
    for (const BuildingPtr& building : std::exchange(buildings, {}))
        Release(building);
}

void AddBuilding(Unit& unit, int level) {
    // A second call for the same battle id does nothing, which keeps one record per unit.
    if (!U::IsUnitType(unit.unitId, UnitType::Build) || GetBuilding(unit.uniqueId))
        return;
    const BuildingData data{.level = unit.unitId == BuildingId::Farm ? 1 : level,
                            .isMain = U::IsMainBuilding(unit.unitId)};
    const auto building = std::make_shared<BuildingDataContainer>(unit, unit.Owner().Get<IBuildingView>(),
                                                                  GetBuildingLogic(unit.unitId), data);
    // Listed, and made the castle if it is one, before the unit is bound and its data loaded, so
    // that code run by those two steps can already find the building by its id.
    buildings.push_back(building);
    if (data.isMain)
        BattleManager::SetMainBuilding(building);
    building->SetUnit();
    unit.LoadData();
}

void RemoveBuilding(Unit& unit) {
    if (const BuildingPtr building = GetBuilding(unit.uniqueId); building && unit.unitType == UnitType::Build) {
        // Released while still listed, unlike in Destroy, so lookups during the release still find
        // it. The local pointer keeps the record alive past the erase.
        Release(building);
        std::erase(buildings, building);
    }
}

const BuildingList& AllBuildings() {
    return buildings;
}

UnitList GetOpenBuildings() {
    const BuildingList open = Select(&BuildingDataContainer::IsOpen);
    return {open.begin(), open.end()};
}

BuildingPtr GetBuilding(int uniqueId) {
    const auto building = std::ranges::find(buildings, uniqueId, &BuildingDataContainer::UniqueId);
    return building == buildings.end() ? nullptr : *building;
}

BuildingList GetBuildings(int id) {
    return Select([id](const BuildingPtr& building) { return building->UnitId() == id; });
}

BuildingList GetBuildingsBuilt(int id) {
    return Select([id](const BuildingPtr& building) { return building->UnitId() == id && building->IsStanding(); });
}

engine::Ref<Unit> GetUnitNearest(engine::Vec2 point) {
    const BuildingList built = Select([](const BuildingPtr& each) { return each->Level() > 0 && each->IsOpen(); });
    // Squared distances give the same order as real ones without a root. On a tie the building
    // added first wins.
    const auto nearest = std::ranges::min_element(
        built, {}, [point](const BuildingPtr& building) { return DistanceSquared(point, building->Position()); });
    return nearest == built.end() ? nullptr : &(*nearest)->GetUnit();
}

int GetLevelBuilding(int uniqueId) {
    const BuildingPtr building = GetBuilding(uniqueId);
    return building ? building->Level() : 0;
}

const BuildingStatConfig& GetBuildingStatConfig(int id, int level) {
    // Static, so that the reference handed out stays valid after the return.
    static const BuildingStatConfig none;
    const auto& rows = DataManager::BuildingStats().GetLevels(id);
    // The level is used as the row's index: with four rows, levels 0 to 3 are answered, while -1
    // and 4 get the empty row.
    return level >= 0 && level < std::ssize(rows) ? rows[level] : none;
}

float GetBaseStatWithType(int id, int level, int indexPick, BuildingStatTypeInCsv statType) {
    const StraitInfo* option = GetBuildingStatConfig(id, level).GetOption(indexPick);
    return option ? option->GetStat(statType) : 0;
}

float GetBaseStatWithType(int uniqueId, BuildingStatTypeInCsv statType) {
    const BuildingPtr building = GetBuilding(uniqueId);
    const StraitInfo* option = building ? building->Option() : nullptr;
    return option ? option->GetStat(statType) : 0;
}

float GetBuildingStat(int uniqueId, BuildingStatTypeInCsv statType) {
    const BuildingPtr building = GetBuilding(uniqueId);
    return building ? building->GetStat(U::ConvertBuildingStatCsvTo(statType)) : 0;
}

CharacterStats GetCharacterStats(int uniqueId, int id, int level) {
    using enum BuildingStatTypeInCsv;
    // The pick is the one recorded for the level asked about, which may differ from the building's
    // present option.
    const auto stat = [&](auto type) { return GetBaseStatWithType(id, level, PickOf(uniqueId, level), type); };
    return {.rangeDamage = stat(Attack),
            .attackSpeed = stat(AttackSpeed),
            .attackRange = stat(AttackRange),
            .health = stat(Hp),
            .defense = stat(Defense),
            .SpawnTime = stat(SpawnTime)};
}

void UpdateBuildingStats(int uniqueId) {
    engine::RunInScene(RefreshStats(uniqueId));
}

bool IsLevelLocked(int id, const BuildingStatConfig& row) {
    // Research is asked only about levels that the table marks as locked; the others are open from
    // the start.
    return row.isLockLevel && !BuildingResearchInGameService::IsUnlockBuildingLevel(id, row.level);
}

bool IsOptionLocked(int id, int level, const StraitInfo& option) {
    return option.isLock && !BuildingResearchInGameService::IsUnlockBuildingTrait(id, level, option.indexStrait);
}

// Stops at the first lock, even if later levels are open: with levels 1, 2 and 3 and only 2
// locked, the answer is 1. No rows, or a locked first row, give 0.
int GetLevelMaxBuilding(int id) {
    int highest = 0;
    for (const BuildingStatConfig& row : DataManager::BuildingStats().GetLevels(id)) {
        if (IsLevelLocked(id, row))
            break;
        highest = row.level;
    }
    return highest;
}

bool BuildingIsUpgradeMax(int uniqueId, int id) {
    return GetLevelBuilding(uniqueId) >= GetLevelMaxBuilding(id);
}

// With the castle at level 2, a house at 1 may rise to 2, but a house at 2 must wait. The castle
// is exempt from that comparison, since its level is never below itself and it could not rise.
// Without a castle nothing can be upgraded.
bool CanShowUpgradeBuilding(int uniqueId, int id, int level) {
    const UnitPtr& castle = BattleManager::MainBuilding();
    return castle && level < GetLevelMaxBuilding(id) && (uniqueId == castle->UniqueId() || level < castle->Level());
}

bool HasToShowPickStrait(int id, int level) {
    return GetBuildingStatConfig(id, level).haveChooseType;
}

bool HasToNewTrait(int id, int level) {
    return GetBuildingStatConfig(id, level).isNewTrait;
}

int GetUpgradeCost(int uniqueId, BuildingStatTypeInCsv statType) {
    const BuildingPtr building = GetBuilding(uniqueId);
    RPGAttribute* price = building ? building->Stats().GetStat(U::ConvertBuildingStatCsvTo(statType)) : nullptr;
    // A registered building that lacks this stat gets the same price as an unregistered one.
    if (!price)
        return UnknownPrice;
    // The base is written first, then the modifiers are applied, then the value is read; in
    // another order the price would lag behind the present option or its discounts. Fractions are
    // dropped, so 37.5 costs 37, and a discount below zero makes the level free.
    price->SetStatBaseValue(GetBaseStatWithType(uniqueId, statType));
    price->UpdateModifiers();
    return std::max(0, engine::Truncate(price->StatValue()));
}

bool CanAffordUpgrade(int uniqueId) {
    return EconomyInGameService::GetCoin() >= static_cast<float>(GetUpgradeCost(uniqueId));
}

int GetNumberSpawn(const BuildingDataContainer& building, int level, int indexPick) {
    const StraitInfo* option = GetBuildingStatConfig(building.UnitId(), level).GetOption(indexPick);
    // An unbuilt plot keeps no troops, even when a bonus would give it some.
    if (!option || level == 0)
        return 0;
    // The bonus loses its fraction before it is added: 3 troops and a bonus of 1.7 make 4. The sum
    // has no upper limit here; LogicTroopsBuilding::Count sets one.
    return option->numberSpawn + engine::Truncate(building.GetStat(RPGStatType::BuildingSpawnBonus));
}

std::vector<TraitInfoContainer> GetStraitInfos(int id, int level) {
    std::vector<TraitInfoContainer> cards;
    for (const StraitInfo& option : GetBuildingStatConfig(id, level).straitInfo)
        cards.push_back(TraitCard(option));
    return cards;
}

std::optional<TraitInfoContainer> GetStraitInfo(int uniqueId, int id, int level) {
    // Asks whether a choice between options has come up at this level or below. From then on the
    // pick of the level before selects the option: if level 2 offered two and the second was
    // taken, level 3 goes on with the second. Before that, option 0 stands for the plain step.
    const bool choiceSeen = std::ranges::any_of(DataManager::BuildingStats().GetLevels(id), [level](const auto& row) {
        return row.level <= level && row.straitInfo.size() > 1;
    });
    const StraitInfo* option = GetBuildingStatConfig(id, level).GetOption(choiceSeen ? PickOf(uniqueId, level - 1) : 0);
    if (!option)
        return std::nullopt;
    if (choiceSeen)
        return TraitCard(*option);
    // The picture's number is one below the level reached, so the step to level 3 uses the one
    // ending in "_2".
    return TraitInfoContainer{false, option, GetBuildingName(id), GetLevelDescription(id, level),
                              fmt::format("{}{}_{}", PathResourceUtils::iconBuilding, id, level - 1)};
}

std::string GetDesLocalize(int id, int level, Trait trait) {
    return DescriptionOf(FindTrait(id, level, trait), static_cast<int>(trait));
}

std::string GetTraitNameLocalize(int id, int level, Trait trait) {
    return NameOf(FindTrait(id, level, trait));
}

std::string GetDesBuildingResearchLocalize(int id, int level, int indexPick) {
    return DescriptionOf(GetBuildingStatConfig(id, level).GetOption(indexPick), indexPick);
}

std::string GetTraitNameBuildingResearchLocalize(int id, int level, int indexPick) {
    return NameOf(GetBuildingStatConfig(id, level).GetOption(indexPick));
}

std::string GetBuildingName(int id) {
    return Localization::Get("building", fmt::format("building_name_{}", id));
}

std::string GetLevelDescription(int id, int level) {
    return Localization::Get("building", fmt::format("building_des_{}_{}", id, level));
}

void CheatAllBuilding() {
    namespace Own = UnitEventName::BuildingEvent;
    for (const BuildingPtr& building : BuildingList(AllBuildings())) {
        if (!building->HasObject())
            continue;
        // The same free rise as a story's: each level as it would come, then one look at the last.
        for (const int top = GetLevelMaxBuilding(building->UnitId()); building->Level() < top;) {
            const int before = building->Level();
            building->Observer().Emit(Own::Upgrade);
            // An upgrade that leaves the level as it was would repeat forever, so the building is
            // left at the level it got to.
            if (building->Level() == before)
                break;
        }
        UpdateBuildingStats(building->UniqueId());
        building->Observer().Emit(Own::UpdateView);
    }
}

} // namespace duskhold::BuildingService
