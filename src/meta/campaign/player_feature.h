/// The saved unlocks behind `FeatureService`.
#pragma once

#include "core/base/feature_type.h"
#include "core/player/data_player.h"

namespace duskhold {

struct PlayerFeatureData {
    engine::OrderedMap<FeatureType, bool> unlockFeatures;
    /// Those whose pop-up has been closed.
    std::vector<FeatureType> showedFeature;
    /// Only part of the stored form.
    std::vector<int> lockedParts;
};
BOOST_DESCRIBE_STRUCT(PlayerFeatureData, (), (unlockFeatures, showedFeature, lockedParts))

class PlayerFeature final : public DataPlayerBaseGeneric<PlayerFeatureData> {
public:
    PlayerFeature() : DataPlayerBaseGeneric(DataPlayerType::PlayerFeature) {}
};

} // namespace duskhold
