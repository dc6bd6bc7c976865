/*
 * Gathers the campaign's window registration behind one call, which hands over to the feature,
 * enemy, research and world map screens in turn.
 */
#include "meta/campaign/views/campaign_templates.h"

#include "meta/campaign/views/enemy_show.h"
#include "meta/campaign/views/feature_views.h"
#include "meta/campaign/views/screen_building_research.h"
#include "meta/campaign/views/screen_world_map.h"

namespace duskhold {

void RegisterCampaignTemplates() {
    RegisterFeatureScreens();
    RegisterEnemyScreens();
    RegisterBuildingResearchScreens();
    RegisterWorldMapScreens();
}

} // namespace duskhold
