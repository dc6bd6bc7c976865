/*
 * Finds a hero's base stats by a linear search of the loaded config; the static fallback keeps the
 * returned reference valid on a miss.
 */
#include "battle/allies/hero/hero_config.h"

#include "core/data/res_loader.h"

namespace duskhold {

const HeroConfigModel& HeroConfigCollection::GetById(int heroId) const {
    static const HeroConfigModel none;
    const auto found = std::ranges::find(dataGroups, heroId, &HeroConfigModel::heroId);
    return found != dataGroups.end() ? *found : none;
}

const HeroConfigCollection& DataManager::HeroConfigCollection() {
    return ResLoader::Load<duskhold::HeroConfigCollection>();
}

} // namespace duskhold
