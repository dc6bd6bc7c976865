/*
 * Looks up relic rows in the loaded table, builds their texts, and keeps one flag for uses not yet
 * saved. The lookups share `relicCollection` and differ in what an unknown id gives: null, the
 * last row or an error text.
 */
#include "meta/adventure/relic_config.h"

#include <algorithm>

#include "core/data/res_loader.h"
#include "core/text/localization.h"
#include "engine/data/record.h"

namespace duskhold {

std::string RelicConfig::GetLocalize(std::string_view hexa) const {
    return Words("relic", "relic_des_" + std::to_string(id), hexa);
}

namespace RelicAdventureService {
namespace {

// Set by `UseOne`; cleared by `SaveRelicNumber`, `Init` and `OnDestroy`.
bool useRelic = false;

} // namespace

const RelicAdventureCollection& relicCollection() {
    return ResLoader::Load<RelicAdventureCollection>();
}

const RelicConfig* FindRelicConfig(int relicId) {
    const std::vector<RelicConfig>& rows = relicCollection().dataGroups;
    const auto row = std::ranges::find(rows, relicId, &RelicConfig::id);
    return row == rows.end() ? nullptr : &*row;
}

const RelicConfig& GetRelicConfig(int relicId) {
    if (const RelicConfig* row = FindRelicConfig(relicId))
        return *row;
    const std::vector<RelicConfig>& rows = relicCollection().dataGroups;
    if (rows.empty())
        throw engine::DataError(std::string(RelicAdventureCollection::file) + " has no rows");
    // With rows 1 to 4, id 9 gives row 4, so a caller that must refuse an unknown id asks
    // `FindRelicConfig` first, as `BuyRelic` does.
    return rows.back();
}

const std::vector<RelicConfig>& GetAllRelicConfig() {
    return relicCollection().dataGroups;
}

std::string GetNameLocalize(int id) {
    return Localization::Get("relic", "name_" + std::to_string(id));
}

std::string GetDesLocalize(int id) {
    const RelicConfig* row = FindRelicConfig(id);
    return row ? row->GetLocalize(valueColour) : "Localize-Error";
}

bool UseRelic() {
    return useRelic;
}

void SetUseRelic(bool used) {
    useRelic = used;
}

} // namespace RelicAdventureService
} // namespace duskhold
