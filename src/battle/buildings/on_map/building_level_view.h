/// The look of a building: its plot, the picture of its level and trait, its lit windows, its ruin, and the ghost of
/// what it could become.
#pragma once

#include "engine/anim/tween.h"
#include "engine/draw/sprites.h"

namespace duskhold {

/// Where things are on one picture of a building, in world units from its position.
struct BuildingMeasure {
    float top = 0;
    engine::Vec2 muzzle;
    engine::Vec2 hub;
};

namespace BuildingMeasures {
/// Of the footprint, a diamond.
float HalfWidth(int unitId);
/// A level or an option without a picture of its own has that of the nearest one.
const BuildingMeasure& Of(int unitId, int level, int pick);
} // namespace BuildingMeasures

class BuildingLevelView final : public engine::Component {
public:
    explicit BuildingLevelView(int unitId) : unitId(unitId) {}

    /// Level 0 is the pale miniature on the plot.
    void UpdateView(int level, int pick);
    /// Half transparent, until the next `UpdateView`.
    void ShowGhost(int level, int pick);
    void ShowDieView();
    bool IsRuin() const { return isRuin; }
    void SetLights(bool on);
    void SetDoorOpen(bool open);

    /// It springs out of the ground in a cloud of dust.
    void Appear();
    /// It rises again from its ruin.
    void Respawn();
    void Flash();

private:
    void OnAttach() override;
    void OnUpdate() override;
    void Show(int level, int pick, float opacity);
    void Spring(engine::Vec2 from, float seconds);
    bool IsFlippedGate() const;

    const int unitId;
    /// Of the standing building; empty on a plot or a ruin.
    std::string picturePath;
    bool isRuin = false;
    bool isDoorOpen = false;
    engine::Ref<engine::SortingGroup> group;
    engine::Ref<engine::Sprite> body;
    engine::Ref<engine::Sprite> windows;
    engine::Ref<engine::Sprite> sails;
    engine::Ref<engine::Light> light;
    engine::Ref<engine::Object> smoke;
    engine::Tween spring;
    engine::Tween flash;
};

} // namespace duskhold
