/// The switches of the battle screen: lure, run, and the upgrade marks.
#pragma once

#include "battle/core/stats/stat.h"
#include "engine/ui/controls.h"

namespace duskhold {

/// A round switch with a symbol, gold while it is on.
class RoundToggle : public engine::WidgetOf<RoundToggle, engine::Toggle> {
protected:
    RoundToggle(std::string_view glyph, float size, std::string caption = {}, bool on = false);

private:
    void OnAttach() final;

    std::string iconPath;
    std::string caption;
    float size;
};

/// While it is on, the troops near the hero follow him. Every dawn switches it off.
class LureContainer final : public RoundToggle {
public:
    LureContainer();

private:
    void OnCreate() override;
    engine::Task<> StartDay();
};

/// While it is on, the hero is faster. Every dawn switches it off.
class PlayerRunningController final : public RoundToggle {
public:
    PlayerRunningController();

private:
    void OnCreate() override;
    void ChangeRunning(bool running);

    ModifierPtr modifier;
};

/// Shows or hides what can be upgraded. It is offered from the third map on.
class ShowHideUpgradeGamePlayContainer final : public RoundToggle {
public:
    ShowHideUpgradeGamePlayContainer();

private:
    void OnCreate() override;
};

} // namespace duskhold
