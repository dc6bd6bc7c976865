/// The record from which a battle could be taken back to the start of a day. It lives as long as the battle; so far
/// nothing captures a day in it.
#pragma once

#include "battle/buildings/building_data_container.h"

namespace duskhold {

class TraitBase;

struct RevertCampaignData {
    int wave = 0;
    float currentCoin = 0;
    /// Both by the building's battle id.
    engine::OrderedMap<int, BuildingData> buildingDataDict;
    engine::OrderedMap<int, std::vector<engine::Ref<TraitBase>>> traitReverts;
};

namespace RevertCampaignService {

/// Empty between two battles.
inline std::optional<RevertCampaignData> DataRevert;

inline void Init() {
    DataRevert = RevertCampaignData{};
}
inline void Destroy() {
    DataRevert.reset();
}

} // namespace RevertCampaignService
} // namespace duskhold
