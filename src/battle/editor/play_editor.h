/// The play-test: a battle on the map that the editor hands over, with the stage's own waves, which ends with the
/// normal result screens and goes back to the editor.
#pragma once

#include "engine/scene/component.h"

namespace duskhold {

/// Lays the map out and runs the opening of the battle; decides the outcome.
class SetupBattleEditor final : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    engine::Task<> InitMap();
    void OnWinWave();
    void OnLoseInNight();

    engine::Ref<engine::Object> lurePoint;
    bool decided = false;
    bool started = false;
};

/// Puts the hero where the editor says, pays the test's silver and goes back to the editor on request.
class PlayEditorManager final : public engine::Component {
public:
    /// Silver for building everything one wants to try.
    static constexpr float TestSilver = 10000;

private:
    void OnFirstFrame() override;
    engine::Task<> PaySilver();
};

} // namespace duskhold
