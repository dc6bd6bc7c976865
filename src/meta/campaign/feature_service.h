/// The features that open as stages are played and won, and the queue of the pop-ups that announce them.
///
/// Every change is saved, and announced as `Feature::UnlockFeature`.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base/feature_type.h"
#include "engine/scene/routine.h"

namespace duskhold {

/// Bit flags: what a battle's result must include. A win counts as having played.
enum class Condition { Win = 2, Play = 4 };
BOOST_DESCRIBE_ENUM(Condition, Win, Play)

struct FeatureUnlockReward {
    FeatureType featureType{};
    int id = 0;

    bool operator==(const FeatureUnlockReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(FeatureUnlockReward, (), (featureType, id))

struct ConditionData {
    Condition condition{};
    std::vector<FeatureUnlockReward> unlockRewards;
};
BOOST_DESCRIBE_STRUCT(ConditionData, (), (condition, unlockRewards))

struct UnlockFeatureData {
    int stage = 0;
    std::vector<ConditionData> datas;
};
BOOST_DESCRIBE_STRUCT(UnlockFeatureData, (), (stage, datas))

/// Which stage unlocks which features, in table order; a stage is listed once.
struct UnlockFeatureConfig {
    static constexpr std::string_view file = "Collection/unlock_feature/unlock_feature";

    std::vector<UnlockFeatureData> dataGroups;
};
BOOST_DESCRIBE_STRUCT(UnlockFeatureConfig, (), (dataGroups))

/// What the modal "screen_noti_unlock_feature" is opened with.
struct NotiUnlockFeatureProperty {
    FeatureType feature{};
};

namespace FeatureService {

bool IsUnlockFeature(FeatureType feature);
/// Never locks what is unlocked.
void SetUnlockFeature(FeatureType feature, bool isUnlock = true);
/// Its pop-up will show again after the next unlock.
void LockFeature(FeatureType feature);

/// Unlocks what this result of exactly this stage unlocks.
void CheckUnlockFeature(int stage, Condition result);
/// The same, and everything of the lower stages: the catch-up for a save that is older than the table.
void CheckUnlockFeature2(int stage, Condition result);

/// Tells the player which stage opens the feature.
std::string GetUnlockCondition(FeatureUnlockReward reward);
/// What only a win of the stage unlocks.
std::vector<FeatureUnlockReward> GetFeatureUnlockReward(int stage);
/// The first stage from this one on that unlocks anything; null for none.
const UnlockFeatureData* GetNextUnlockFeatures(int stage);
/// The name of the object that the pop-up's icon flies to; empty for none.
std::string GetTargetNameForUnlockFeature(FeatureType feature);

/// Whether its pop-up has been closed.
bool IsShowedFeature(FeatureType feature);
void AddFeatureShowed(FeatureType feature);
bool ContainInQueueFeature(FeatureType feature);
void AddQueueUnlockFeature(FeatureType feature);
/// Opens the next pop-up, and answers whether it did. In the home scene it waits for the other modals to close; while
/// one request is under way, any other answers false.
engine::Task<bool> DequeueUnlockFeature();

/// For development. No pop-up follows.
void UnlockAllFeature();
void LockAllFeature();
/// Empties the queue.
void Destroy();

} // namespace FeatureService
} // namespace duskhold
