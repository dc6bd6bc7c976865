/// The windows of the campaign between battles: research, the unlock pop-ups and the world map.
#pragma once

namespace duskhold {

void RegisterCampaignTemplates();

} // namespace duskhold
