/// The stats that the hero has before any item, which the hero-like troops share.
#pragma once

#include <vector>

#include "battle/core/stats/stat_type.h"

namespace duskhold {

inline constexpr int HeroUnitId = 41001;

struct HeroConfigModel {
    int heroId = 0;
    std::vector<StatModel> stats;
};
BOOST_DESCRIBE_STRUCT(HeroConfigModel, (), (heroId, stats))

struct HeroConfigCollection {
    static constexpr std::string_view file = "Collection/gameplay/hero/hero_config";

    const std::vector<HeroConfigModel>& GetAll() const { return dataGroups; }
    /// A record without stats for an id that has none.
    const HeroConfigModel& GetById(int heroId) const;

    std::vector<HeroConfigModel> dataGroups;
};
BOOST_DESCRIBE_STRUCT(HeroConfigCollection, (), (dataGroups))

namespace DataManager {
const duskhold::HeroConfigCollection& HeroConfigCollection();
}

} // namespace duskhold
