/// The challenges of a hard or nightmare stage: stronger enemies or less silver, each at a level of a table.
#pragma once

#include "meta/campaign/level_config.h"

#include <string>

namespace duskhold {

struct ChallengeLevelConfig {
    int level = 0;
    /// The battle uses `a` alone. The types say how the three are written in the description.
    float a = 0;
    std::string aType;
    float b = 0;
    std::string bType;
    float c = 0;
    std::string cType;
};
BOOST_DESCRIBE_STRUCT(ChallengeLevelConfig, (), (level, a, aType, b, bType, c, cType))

namespace ChallengeService {

/// Makes the challenges of the campaign stage being played, and lists them among the battle's sources.
void Init();
void Remove();

/// Null when the table has no such row.
const ChallengeLevelConfig* GetChallengeLevelConfig(ChallengeId id, int level);
/// What it does, with its numbers in `highlight`: hexadecimal, without the "#".
std::string GetDescription(const ChallengeConfig& challenge, std::string_view highlight);

} // namespace ChallengeService
} // namespace duskhold
