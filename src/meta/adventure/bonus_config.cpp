#include "meta/adventure/bonus_config.h"

#include <algorithm>

#include "core/data/res_loader.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "engine/data/record.h"

namespace duskhold {
namespace {

std::string Describe(const BonusValues& values, std::string_view category, std::string_view key,
                     std::string_view hexa) {
    const std::array<std::string, 4> texts = values.Texts(hexa);
    return Localization::Get(category, key, texts[0], texts[1], texts[2], texts[3]);
}

} // namespace

float BonusValues::Value(std::size_t index) const {
    switch (index) {
    case 0: return a;
    case 1: return b;
    case 2: return c;
    case 3: return d;
    default: return 0;
    }
}

std::array<std::string, 4> BonusValues::Texts(std::string_view hexa) const {
    return {U::GetValueLocalize(a, aType, hexa), U::GetValueLocalize(b, bType, hexa),
            U::GetValueLocalize(c, cType, hexa), U::GetValueLocalize(d, dType, hexa)};
}

std::string BlessingCurseAdventureConfig::GetLocalize(std::string_view hexa) const {
    return Describe(*this, "blessing", Format("blessing_des_{0}", id), hexa);
}

std::string BlessingCurseAdventureConfig::GetLocalizeName() const {
    return Localization::Get("blessing", Format("blessing_name_{0}", id));
}

std::string BlessingCurseAdventureConfig::IconPath() const {
    return Format(AdventurePaths::blessingIcons, static_cast<int>(type));
}

void BlessingCurseAdventureCollection::Convert() {
    buffs.clear();
    debuffs.clear();
    for (const BlessingCurseAdventureConfig& row : dataGroups)
        (row.IsCurse() ? debuffs : buffs).push_back(row);
}

const BlessingCurseAdventureConfig& BlessingCurseAdventureCollection::GetConfig(int id) const {
    if (dataGroups.empty())
        throw engine::DataError(std::string(AdventurePaths::blessings) + " has no rows");
    const auto found = std::ranges::find(dataGroups, id, &BlessingCurseAdventureConfig::id);
    return found == dataGroups.end() ? dataGroups.back() : *found;
}

std::string ShrineBuffConfig::GetLocalize(std::string_view hexa) const {
    return Describe(*this, "shrine", Format("shrine_des_{0}", id), hexa);
}

std::string ShrineBuffConfig::GetLocalizeName() const {
    return Localization::Get("shrine", Format("shrine_{0}", id));
}

std::string ShrineBuffConfig::IconPath() const {
    return Format(AdventurePaths::shrineIcons, static_cast<int>(shrineBuffType));
}

const ShrineBuffConfig* ShrineBuffCollection::GetShrineConfig(int shrineId) const {
    const auto found = std::ranges::find(dataGroups, shrineId, &ShrineBuffConfig::id);
    return found == dataGroups.end() ? nullptr : &*found;
}

namespace DataManager {

const BlessingCurseAdventureCollection& BlessingCurses() {
    return ResLoader::Load<BlessingCurseAdventureCollection>(AdventurePaths::blessings);
}

const ShrineBuffCollection& ShrineBuffs() {
    return ResLoader::Load<ShrineBuffCollection>(AdventurePaths::shrines);
}

} // namespace DataManager
} // namespace duskhold
