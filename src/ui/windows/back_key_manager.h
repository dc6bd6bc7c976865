/// The back key: it closes the top window, asks whether to quit at home, and pauses a battle.
#pragma once

#include "engine/scene/component.h"

namespace duskhold {

/// It sits on the persistent root, above the window containers.
class BackKeyManager final : public engine::Component {
public:
    /// Null before start-up has made it.
    static engine::Ref<BackKeyManager> Instance();

    /// Pauses the battle and asks whether to go home, as the key does when there is nothing to close.
    static engine::Task<> AskToGoHome();

    /// While either is set, or input is held, the key does nothing.
    bool StopBackey = false;
    bool HaveTutorial = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    engine::Task<> PopCurrentScreen();
    engine::Task<> PopInBattleScene();
    /// Drops presses until `work` has ended, however it ends.
    engine::Task<> WhileBusy(engine::Task<> work);
    static void BackHome();

    int busy = 0;
};
} // namespace duskhold
