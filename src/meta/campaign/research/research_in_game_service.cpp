/*
 * Carries the researched nodes into a battle. `InitBuildingResearch` fills three lists shared by
 * this code: the sources, of which the buffs act by listening to the battle's events, the options
 * that research has opened, and the options held back by locked nodes. The three queries read only
 * these lists, so they answer false before the first call and do not see research bought after it
 * until the next one.
 */
#include "meta/campaign/research/research_in_game_service.h"

#include <algorithm>

#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/roster_events.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "core/sources/source.h"
#include "core/util/ids.h"
#include "meta/campaign/research/building_research_service.h"

namespace duskhold::BuildingResearchInGameService {
namespace {

using enum BuildingResearchNodeType;

/// A researched node, as the battle's list of bonuses shows it.
class BuildingResearchBase : public ISource {
public:
    // Keeps a reference, so the node in the table must outlive this object. The texts are looked
    // up by cell on each request.
    explicit BuildingResearchBase(const BuildingResearchConfig& node) : node(node) {}

    std::string GetIconPath() const override { return node.iconName; }
    std::string GetLocalizeName() const override {
        return BuildingResearchService::GetNodeNameLocalize(node.row, node.column);
    }
    std::string GetLocalizeDes() const override {
        return BuildingResearchService::GetNodeDesLocalize(node.row, node.column);
    }
    SourceType GetSourceType() const override { return SourceType::BuildingResearch; }

protected:
    const BuildingResearchConfig& node;
};

/// Lays the node's bonuses on its troops or buildings at nightfall, and takes them off at dawn.
class BuffResearch final : public BuildingResearchBase {
public:
    // Each stat gets one modifier, made here and shared by all units that receive it. Dawn can
    // therefore take off exactly what nightfall laid on. The modifiers and the listeners both hold
    // `this`, so the object must not move; the list owns it through a pointer for that reason.
    BuffResearch(const BuildingResearchConfig& node, const NodeStatContainer& level) : BuildingResearchBase(node) {
        for (const NodeStatConfig& stat : level.nodeStatConfig)
            bonuses.push_back({stat.statType, U::GetRpgStatModifier(RPGStatModType::BasePercent, stat.value, this)});
        BattleBus().Listen(Battle::StartNight, this, &BuffResearch::OnStartNight);
        BattleBus().Listen(Battle::FinishNight, this, &BuffResearch::OnFinishNight);
        BattleBus().Listen(Battle::TroopsSpawn, this, &BuffResearch::TroopsSpawn);
    }

private:
    struct Bonus {
        RPGStatType statType;
        ModifierPtr modifier;
    };

    /// Troops that a hero or a story brings are not the buildings' own, and get nothing.
    bool Trains(const UnitPtr& troop) const {
        // False for a node that buffs buildings, so no troop ever matches one.
        const bool ofItsKind = (node.nodeType == BuffTroopMelee && U::IsMeleeTroop(troop->UnitId())) ||
                               (node.nodeType == BuffTroopRange && U::IsRangeTroop(troop->UnitId()));
        // A troop counts only if the building that spawned it can still be found by its unique id.
        return ofItsKind && troop->HasObject() && BuildingService::GetBuilding(troop->BuildingSpawnUniqueId());
    }

    // Gathered anew at each nightfall and each dawn, so units that came or went in between are
    // taken as they stand at that moment.
    UnitList Targets() const {
        UnitList units;
        std::ranges::copy_if(BattleManager::AllyList(), std::back_inserter(units),
                             [this](const UnitPtr& troop) { return Trains(troop); });
        if (node.nodeType == BuffBuilding)
            for (const UnitConditionConfig& kind : node.unitCondition)
                std::ranges::copy(BuildingService::GetBuildings(kind.unitId), std::back_inserter(units));
        return units;
    }

    void Apply(const UnitPtr& unit) const {
        for (const Bonus& bonus : bonuses)
            BattleManager::BonusStats(unit, bonus.statType, bonus.modifier);
    }

    void OnStartNight() {
        for (const UnitPtr& unit : Targets())
            Apply(unit);
    }

    // Nightfall reaches only the troops already in the ally list; those that spawn later get their
    // bonuses here.
    void TroopsSpawn(const UnitPtr& troop) {
        if (troop && Trains(troop))
            Apply(troop);
    }

    void OnFinishNight() {
        for (const UnitPtr& unit : Targets())
            for (const Bonus& bonus : bonuses)
                BattleManager::RemoveStat(unit, bonus.statType, bonus.modifier);
    }

    std::vector<Bonus> bonuses;
};

// One building level together with one of its options. In `heldBack` an index of -1 stands for a
// level that names no option.
struct Option {
    int buildingId;
    int level;
    int index;

    bool operator==(const Option&) const = default;
};

std::vector<std::unique_ptr<BuildingResearchBase>> buildingResearchInGame;
std::vector<Option> opened;
std::vector<Option> heldBack;

void AddOptions(std::vector<Option>& options, const BuildingResearchConfig& node, int level, int index) {
    // A node may act on several buildings, and each gets an entry of its own.
    for (const UnitConditionConfig& kind : node.unitCondition)
        options.push_back({kind.unitId, level, index});
}

} // namespace

void InitBuildingResearch() {
    // Starting from empty lists keeps a second call from doubling the sources and options.
    RemoveBuildingResearch();
    // Takes every level of a locked unlock node, researched or not. With -1 as the fallback, a
    // plain level is not mistaken for the first option.
    for (const BuildingResearchConfig& node : BuildingResearchService::GetBuildingResearchConfigs())
        if (node.isLockNode && node.nodeType == UnlockLevelOrTrait)
            for (const NodeStatContainer& level : node.nodeContainerConfigs)
                AddOptions(heldBack, node, level.BuildingLevel(), level.TraitOption(-1));

    for (const BuildingResearchConfig* node : BuildingResearchService::GetResearchedNodes()) {
        // Only the level that acts is used. An unlock node raised from its first level to its
        // second lists the second alone, and a buff does not add up its levels.
        const NodeStatContainer& level = *BuildingResearchService::GetNodeStatConfigs(node->row, node->column);
        if (node->nodeType == UnlockLevelOrTrait) {
            // Here the fallback is 0, so researching a plain level 3 also opens option 0 of level
            // 3.
            AddOptions(opened, *node, level.BuildingLevel(), level.TraitOption());
            buildingResearchInGame.push_back(std::make_unique<BuildingResearchBase>(*node));
        } else {
            buildingResearchInGame.push_back(std::make_unique<BuffResearch>(*node, level));
        }
        buildingResearchInGame.back()->AddSource();
    }
}

void RemoveBuildingResearch() {
    buildingResearchInGame.clear();
    opened.clear();
    heldBack.clear();
}

bool IsUnlockBuildingLevel(int buildingId, int level) {
    // An entry for level 3 opens levels 1 to 3 of that building, but not 4.
    return std::ranges::any_of(
        opened, [=](const Option& option) { return option.buildingId == buildingId && option.level >= level; });
}

bool IsUnlockBuildingTrait(int buildingId, int level, int indexStrait) {
    // Building, level and option must all match; unlike above, a higher level does not open the
    // options of a lower one.
    return std::ranges::count(opened, Option{buildingId, level, indexStrait}) > 0;
}

bool IsLockedBuildingLevel(int buildingId, int level, int index) {
    // Passing -1 as `index` asks about a level held back without an option.
    return std::ranges::count(heldBack, Option{buildingId, level, index}) > 0;
}

} // namespace duskhold::BuildingResearchInGameService
