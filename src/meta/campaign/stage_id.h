/// The difficulty digit of a stage id: 1010031 is the hard form of the normal stage 101003.
#pragma once

#include "core/util/ids.h"

namespace duskhold {

enum class StageStatus { Lock, Open, Passed };

inline constexpr int FirstStage = 101001;

namespace WorldMapService {

/// The normal form.
constexpr int StageDifficultyOriginId(int stageId) {
    return stageId < GameConstant::STAGE_DIFFICULTY_CONVERT ? stageId : stageId / 10;
}

constexpr Difficulty GetDifficulty(int stageId) {
    return stageId < GameConstant::STAGE_DIFFICULTY_CONVERT ? Difficulty::Easy : static_cast<Difficulty>(stageId % 10);
}

/// `stageId` is a normal one.
constexpr int StageDifficultyId(int stageId, Difficulty difficulty) {
    return difficulty == Difficulty::Easy ? stageId : stageId * 10 + static_cast<int>(difficulty);
}

constexpr int WorldId(int stageId) {
    return U::GetMode(StageDifficultyOriginId(stageId));
}

constexpr int MapId(int stageId) {
    return U::GetMap(StageDifficultyOriginId(stageId));
}

} // namespace WorldMapService
} // namespace duskhold
