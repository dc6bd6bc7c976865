/// The header of a window. The window's base finds it, and makes its button close the window.
#pragma once

#include "engine/ui/controls.h"

namespace duskhold {

class TopContainerPopup final : public engine::Component {
public:
    explicit TopContainerPopup(engine::Ref<engine::Button> btnBack) : btnBack(btnBack) {}

    engine::Ref<engine::Button> btnBack;
};

} // namespace duskhold
