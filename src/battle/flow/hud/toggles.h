/// The switches of the battle screen: lure, run, and the upgrade marks.
#pragma once

#include "engine/base/event.h"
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

/// A switch for an order that the battle keeps: it shows what the battle answers and asks it for a change, which the
/// battle may refuse.
class OrderToggle : public RoundToggle {
protected:
    using RoundToggle::RoundToggle;

private:
    void OnCreate() final;
    void Refresh();

    virtual bool IsGiven() const = 0;
    virtual bool CanChange() const { return true; }
    virtual void Ask(bool on) const = 0;
};

/// Whether the hero lures the troops along; the battle calls it off at the night's end.
class LureContainer final : public OrderToggle {
public:
    LureContainer();

private:
    bool IsGiven() const override;
    bool CanChange() const override;
    void Ask(bool on) const override;
};

/// Whether the hero runs; every dawn finds him walking.
class PlayerRunningController final : public OrderToggle {
public:
    PlayerRunningController();

private:
    bool IsGiven() const override;
    void Ask(bool on) const override;
};

/// Shows or hides what can be upgraded. It is offered from the third map on.
class ShowHideUpgradeGamePlayContainer final : public RoundToggle {
public:
    ShowHideUpgradeGamePlayContainer();

private:
    void OnCreate() override;
};

} // namespace duskhold

namespace duskhold::Battle {

inline constexpr engine::Event<> OnHideUpgrade = "OnHideUpgrade";
inline constexpr engine::Event<> OnShowUpgrade = "OnShowUpgrade";

} // namespace duskhold::Battle
