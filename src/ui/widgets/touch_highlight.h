/// The ripple that marks every press on the screen.
#pragma once

#include "core/objects/singleton.h"
#include "engine/ui/canvas.h"

namespace duskhold {

/// Asking for its instance brings it about.
class TouchHighlight final : public SingletonBehaviour<TouchHighlight> {
public:
    static void RegisterTemplate();

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::Canvas> layer;
};

} // namespace duskhold
