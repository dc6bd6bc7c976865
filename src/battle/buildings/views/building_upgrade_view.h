/// The hold-to-pay display: a grid of cells over the map that fill one after another, each for one silver. What a hold
/// has taken goes back to the purse, once, if it is cancelled or if the build that follows it fails.
#pragma once

#include "core/objects/singleton.h"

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
    /// Gives back a silver for each position, and empties the list.
    static void Refund(std::vector<engine::Vec2>& cells);

    std::vector<engine::Ref<engine::Object>> views;
    /// The cells that have been paid for: in the hold under way, and in the last one completed.
    std::vector<engine::Vec2> filled;
    std::vector<engine::Vec2> awaitingBuild;
};

} // namespace duskhold
