/// The battle's camera, which follows the hero.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace duskhold {

class CameraStory final : public engine::Component {
public:
    /// Whether the camera is showing something else, so that the hero is to hold still.
    static bool IsZoom();

    /// While set, the camera stays where it is.
    bool isZoom = false;

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnUpdate() override;
    void JumpToHero();

    engine::Ref<engine::Camera> cameraMain;
};

} // namespace duskhold
