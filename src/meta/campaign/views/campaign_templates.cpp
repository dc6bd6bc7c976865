#include "meta/campaign/views/campaign_templates.h"

#include "meta/campaign/views/feature_views.h"
#include "meta/campaign/views/screen_building_research.h"

namespace duskhold {

void RegisterCampaignTemplates() {
    RegisterFeatureScreens();
    RegisterBuildingResearchScreens();
}

} // namespace duskhold
