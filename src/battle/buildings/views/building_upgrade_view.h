/// The hold-to-pay display: a grid of cells over the map that fill one after another, each paid for with a silver
/// through `BuildHoldService`, which gives it back if the hold is cancelled or the build that follows it fails.
#pragma once

#include "core/objects/singleton.h"
#include "engine/base/event.h"

namespace duskhold {

class BuildingUpgradeView final : public SingletonBehaviour<BuildingUpgradeView, Lasts::Scene> {
public:
    static constexpr int Cells = 30;

    /// Only lays the cells out, above its object.
    void Show(int count);
    /// Runs a hold. When the silver runs out it stops and stays as it is, until it is hidden.
    void Show(int count, std::function<void()> callback);
    /// Ends the display, and with it a hold that has not been completed.
    void Hide();

private:
    void OnAttach() override;
    engine::Task<> Hold(int count, std::function<void()> callback);

    std::vector<engine::Ref<engine::Object>> views;
};

} // namespace duskhold

namespace duskhold::Battle::Building {

inline constexpr engine::Event<> HoldSuccess = "HoldSuccess";

} // namespace duskhold::Battle::Building
