/// The saved statuses of the tutorial's steps.
#pragma once

#include "core/player/data_player.h"
#include "tutorial/tutorial_step.h"

namespace duskhold {

struct TutorialData {
    TutorialStep type{};
    TutorialStatus status = TutorialStatus::Lock;

    void Describe(engine::Fields& fields) { fields("type", type)("1", status); }
};

struct PlayerTutorialData {
    engine::OrderedMap<TutorialStep, TutorialData> stepDict;
    bool isCompletedTut = false;

    void Describe(engine::Fields& fields) { fields("1", stepDict)("2", isCompletedTut); }
};

class PlayerTutorial final : public DataPlayerBaseGeneric<PlayerTutorialData> {
public:
    PlayerTutorial() : DataPlayerBaseGeneric(DataPlayerType::PlayerTutorial) {}

    /// A step that the record lacks is added, locked. The reference is good until the next call.
    TutorialStatus& Status(TutorialStep step) {
        TutorialData& entry = dataBase.stepDict[step];
        entry.type = step;
        return entry.status;
    }

    void PassAll() {
        for (const auto& step : engine::Enumerators<TutorialStep>)
            Status(step.value) = TutorialStatus::Passed;
    }

private:
    /// Whoever had a record has seen the beginning, and is not led through it again.
    void Recover() override { PassAll(); }
};

} // namespace duskhold
