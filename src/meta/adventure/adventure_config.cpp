/*
 * Answers lookups in the adventure's tables and offers the accessors that load them. Some tables
 * have a `Convert` step, which either builds a map from key to row position or checks the rows; a
 * lookup through such a map finds nothing until that step has run. Answers given as references or
 * pointers to rows lie inside the table's own storage, so the rows must stay put while they are in
 * use, whereas reward lists and slot details are handed out as copies.
 */
#include "meta/adventure/adventure_config.h"

#include <algorithm>

#include "core/base/game_constant.h"
#include "core/data/res_loader.h"
#include "core/text/format.h"
#include "engine/data/record.h"
#include "meta/campaign/world_map_service.h"

namespace duskhold {
namespace {

// The shared fallback of lookups that return a reference: they need some row to refer to, so with
// an empty table the only way out is to throw. `table` serves the error text alone.
template <class Row>
const Row& LastRow(const std::vector<Row>& rows, std::string_view table) {
    if (rows.empty())
        throw engine::DataError(std::string(table) + " has no rows");
    return rows.back();
}

} // namespace

bool AdventureProgressModel::Has(AdventureSlotTypes type) const {
    return std::ranges::any_of(details, [type](const AdventureSlotDetail& slot) { return slot.slotType == type; });
}

void AdventureProgressCollection::Convert() {
    dataDict.clear();
    // Positions are stored instead of pointers, so the map stays right when the collection is
    // copied or moved with its rows. Assignment overwrites, so of two rows with the same order the
    // later one is found.
    for (std::size_t index = 0; index < dataGroups.size(); ++index)
        dataDict[dataGroups[index].order] = index;
}

const AdventureProgressModel* AdventureProgressCollection::Find(int nodeId) const {
    const auto found = dataDict.find(nodeId);
    return found == dataDict.end() ? nullptr : &dataGroups[found->second];
}

const AdventureProgressModel& AdventureProgressCollection::GetNodeConfig(int nodeId) const {
    const AdventureProgressModel* row = Find(nodeId);
    return row ? *row : LastRow(dataGroups, AdventureProgressCollection::file);
}

AdventureSlotDetail AdventureProgressCollection::GetNodeConfig(int nodeId, int slotId) const {
    const AdventureProgressModel* row = Find(nodeId);
    // No last-row fallback here, unlike the overload above: the answer is a value, so an empty
    // detail of kind `Null` can stand for a miss.
    if (!row || slotId < 0 || static_cast<std::size_t>(slotId) >= row->details.size())
        return {};
    return row->details[static_cast<std::size_t>(slotId)];
}

std::vector<const AdventureProgressModel*> AdventureProgressCollection::GetAllNodeType(AdventureSlotTypes type) const {
    std::vector<const AdventureProgressModel*> rows;
    for (const AdventureProgressModel& row : dataGroups)
        if (row.Has(type))
            rows.push_back(&row);
    return rows;
}

void AdventureNodeTemplateCollection::Convert() {
    dataDict.clear();
    for (std::size_t index = 0; index < dataGroups.size(); ++index)
        dataDict[dataGroups[index].adventureSlotType] = index;
}

int AdventureNodeTemplateCollection::GetRealId(AdventureSlotTypes type, int templateId, int id) const {
    const auto found = dataDict.find(type);
    if (found == dataDict.end())
        return 0;
    const std::vector<NodeTemplate>& templates = dataGroups[found->second].nodeTemplates;
    if (templates.empty())
        return 0;
    // The search runs from the back, which is how the later of two equal ids wins; reaching `rend`
    // means that no template has the id.
    const auto named = std::ranges::find(templates.rbegin(), templates.rend(), templateId, &NodeTemplate::id);
    const std::vector<IntArray>& entries = (named == templates.rend() ? templates.back() : *named).templates;
    if (entries.empty())
        return 0;
    // With three entries, id 5 is clamped to 2. A negative id becomes 0 before the cast, which
    // would otherwise make it a huge number and pick the last entry. The check for an empty list
    // above keeps `size() - 1` from wrapping around.
    const std::size_t index = std::clamp<std::size_t>(id < 0 ? 0 : static_cast<std::size_t>(id), 0, entries.size() - 1);
    return entries[index].idTemplate;
}

const GateTimeConfig& GateTimeConfigCollection::GetGateTimeConfig(int gateId) const {
    // Fetched first, so that an empty table throws before `front()` is reached.
    const GateTimeConfig& last = LastRow(dataGroups, GateTimeConfigCollection::file);
    if (gateId < 0)
        return dataGroups.front();
    return static_cast<std::size_t>(gateId) < dataGroups.size() ? dataGroups[static_cast<std::size_t>(gateId)] : last;
}

std::vector<Reward> AdventureRewardCollection::GetRewards(int id) const {
    const auto found = std::ranges::find(dataGroups, id, &AdventureRewardData::id);
    return found == dataGroups.end() ? std::vector<Reward>{} : found->rewards;
}

void AdventureStageRewardCollection::Convert() {
    dataDict.clear();
    // `try_emplace` leaves an existing key alone, so the first row of a repeated stage counts,
    // whereas the assignments in the other index-building `Convert` methods let the last one win.
    for (std::size_t index = 0; index < dataGroups.size(); ++index)
        dataDict.try_emplace(dataGroups[index].stageId, index);
}

std::vector<Reward> AdventureStageRewardCollection::GetRewards(int id) const {
    const auto found = dataDict.find(id);
    return found == dataDict.end() ? std::vector<Reward>{} : dataGroups[found->second].rewards;
}

const SpawnDataConfig* AdventureConfig::GetSpawnData(int wave) const {
    const auto found = std::ranges::find(dataRounds, wave, &SpawnDataConfig::waveNumber);
    if (found == dataRounds.end())
        return nullptr;
    // The row is copied only on the first request for its wave; later requests find the same copy
    // and just set its enemies' levels again. A pointer from an earlier request therefore sees the
    // new levels too.
    SpawnDataConfig& copy = leveled.try_emplace(wave, *found).first->second;
    const int level = WorldMapService::GetEnemyLevelMax();
    for (EnemyData& enemy : copy.enemies)
        enemy.enemyLevel = level;
    return &copy;
}

void AdventureModeCollection::Convert() const {
    // Called for its check alone: it throws on an empty table, and the row it returns is not used.
    LastRow(dataGroups, AdventureModeCollection::file);
    for (const AdventureConfig& level : dataGroups) {
        if (level.dataRounds.empty())
            throw engine::DataError(
                Format("{0}: stage {1} has no waves", AdventureModeCollection::file, level.stageId));
        // Number and position must agree: waves numbered 0, 1, 3 throw at position 2.
        for (std::size_t wave = 0; wave < level.dataRounds.size(); ++wave)
            if (level.dataRounds[wave].waveNumber != static_cast<int>(wave))
                throw engine::DataError(Format("{0}: the waves of stage {1} are not numbered from 0",
                                               AdventureModeCollection::file, level.stageId));
    }
}

const AdventureConfig& AdventureModeCollection::GetAdventureConfig(int stageId) const {
    const auto found = std::ranges::find(dataGroups, stageId, &AdventureConfig::stageId);
    return found == dataGroups.end() ? LastRow(dataGroups, AdventureModeCollection::file) : *found;
}

int AdventureModeCollection::GetNextStage(int stagePlaying) const {
    const auto found = std::ranges::find(dataGroups, stagePlaying, &AdventureConfig::stageId);
    // Next means the following row, not the next higher id: with stages 10, 30, 20 in that order,
    // 10 leads to 30. The test for an absent stage must come first, since `std::next` may not step
    // past the end.
    if (found == dataGroups.end() || std::next(found) == dataGroups.end())
        return GameConstant::NULL_NUMBER;
    return std::next(found)->stageId;
}

AdventurePowerStageConfig AdventurePowerStageCollection::GetNormalPowerStage() const {
    return dataGroups.empty() ? AdventurePowerStageConfig{} : dataGroups[0];
}

AdventurePowerStageConfig AdventurePowerStageCollection::GetHardPowerStage() const {
    // The hard row is known by its position as the second one; its `difficulty` field is not
    // consulted.
    return dataGroups.size() < 2 ? AdventurePowerStageConfig{} : dataGroups[1];
}

int AdventureLevelStageCollection::GetAdventureLevel(int stageId) const {
    // Guards the `back()` below, which needs at least one row.
    if (dataGroups.empty())
        return 0;
    const auto found = std::ranges::find(dataGroups, stageId, &AdventureLevelStageConfig::stageId);
    return (found == dataGroups.end() ? dataGroups.back() : *found).level;
}

namespace DataManager {

const AdventureProgressCollection& AdventureProgress() {
    return ResLoader::Load<AdventureProgressCollection>();
}
const AdventureNodeTemplateCollection& AdventureNodeTemplates() {
    return ResLoader::Load<AdventureNodeTemplateCollection>();
}
const GateTimeConfigCollection& GateTimeConfigs() {
    return ResLoader::Load<GateTimeConfigCollection>();
}
const AdventureChestRewardCollection& AdventureChestRewards() {
    // Chests and heroes share one collection type, so the file name passed here is what tells
    // their tables apart.
    return ResLoader::Load<AdventureChestRewardCollection>(AdventureRewardCollection::chestFile);
}
const AdventureHeroRewardCollection& AdventureHeroRewards() {
    return ResLoader::Load<AdventureHeroRewardCollection>(AdventureRewardCollection::heroFile);
}
const AdventureStageRewardCollection& AdventureStageRewards() {
    return ResLoader::Load<AdventureStageRewardCollection>();
}
const AdventureCommonConfig& AdventureCommonConfigs() {
    // `dataGroups` is the single row itself here, not a list of rows.
    return ResLoader::Load<AdventureCommonConfigCollection>().dataGroups;
}
const AdventureModeCollection& AdventureModes() {
    return ResLoader::Load<AdventureModeCollection>();
}
const AdventurePowerStageCollection& AdventurePowerStages() {
    return ResLoader::Load<AdventurePowerStageCollection>();
}
const AdventureLevelStageCollection& AdventureLevelStages() {
    return ResLoader::Load<AdventureLevelStageCollection>();
}

} // namespace DataManager
} // namespace duskhold
