/// Covers the game with a panel for as long as the network that it needs is missing.
#pragma once

#include "engine/ui/canvas.h"

namespace duskhold {

class CheckNetworkManager final : public engine::Canvas {
public:
    CheckNetworkManager();

private:
    void OnUpdate() override;
    void OnDisable() override { OpenNetworkSuccess(); }

    void CheckNetwork();
    void ShowPanel();
    void ClickPanelOke();
    void OpenNetworkSuccess();
    /// Floats the hint up the screen, unless it is on its way already.
    void ShowTxt();

    /// Seconds of game time since it started.
    float time = 0;
    // These exist only while they show, so that their texts are in the language of the moment.
    engine::Ref<engine::Widget> cover;
    engine::Ref<engine::Widget> showTxt;
};

} // namespace duskhold
