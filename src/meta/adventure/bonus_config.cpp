/*
 * Looks up bonus rows and builds their text keys and icon paths. Blessings and curses are also
 * split into the two pools that the draw uses, which stay empty until `Convert` has run.
 */
#include "meta/adventure/bonus_config.h"

#include <algorithm>

#include "core/data/res_loader.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "engine/data/record.h"

namespace duskhold {

std::string BlessingCurseAdventureConfig::GetLocalize(std::string_view hexa) const {
    return Words("blessing", Format("blessing_des_{0}", id), hexa);
}

std::string BlessingCurseAdventureConfig::GetLocalizeName() const {
    return Localization::Get("blessing", Format("blessing_name_{0}", id));
}

std::string BlessingCurseAdventureConfig::IconPath() const {
    // The enum's number names the icon: `BlessCurse3` gives "Graphics/IconBlessCurse/3", because
    // `None` holds 0. Reordering the enum would change the icons.
    return Format("Graphics/IconBlessCurse/{0}", static_cast<int>(type));
}

void BlessingCurseAdventureCollection::Convert() {
    // Cleared first, so a second run does not double the rows. The pools hold copies, and a later
    // change to `dataGroups` needs another `Convert`.
    buffs.clear();
    debuffs.clear();
    for (const BlessingCurseAdventureConfig& row : dataGroups)
        (row.IsCurse() ? debuffs : buffs).push_back(row);
}

const BlessingCurseAdventureConfig& BlessingCurseAdventureCollection::GetConfig(int id) const {
    // The fallback below takes the last row, which an empty table does not have.
    if (dataGroups.empty())
        throw engine::DataError(std::string(BlessingCurseAdventureCollection::file) + " has no rows");
    // The first match wins if an id occurs twice.
    const auto found = std::ranges::find(dataGroups, id, &BlessingCurseAdventureConfig::id);
    return found == dataGroups.end() ? dataGroups.back() : *found;
}

std::string ShrineBuffConfig::GetLocalize(std::string_view hexa) const {
    return Words("shrine", Format("shrine_des_{0}", id), hexa);
}

std::string ShrineBuffConfig::GetLocalizeName() const {
    return Localization::Get("shrine", Format("shrine_{0}", id));
}

std::string ShrineBuffConfig::IconPath() const {
    // Numbered by the enum as well: `SharpenSword` is 3.
    return Format("Graphics/IconShrines/{0}", static_cast<int>(shrineBuffType));
}

// The pointer leads into `dataGroups`, so it holds while the table is loaded and unchanged;
// callers must check for null.
const ShrineBuffConfig* ShrineBuffCollection::GetShrineConfig(int shrineId) const {
    const auto found = std::ranges::find(dataGroups, shrineId, &ShrineBuffConfig::id);
    return found == dataGroups.end() ? nullptr : &*found;
}

namespace DataManager {

const BlessingCurseAdventureCollection& BlessingCurses() {
    return ResLoader::Load<BlessingCurseAdventureCollection>();
}

const ShrineBuffCollection& ShrineBuffs() {
    return ResLoader::Load<ShrineBuffCollection>();
}

} // namespace DataManager
} // namespace duskhold
