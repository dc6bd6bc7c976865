/// The banner that tells the player of trouble with the saved progress: for as long as writing fails, and for a
/// while after a start that found the file damaged.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/views.h"

namespace duskhold {

class StoreNotice final : public engine::Canvas {
public:
    StoreNotice();

private:
    void OnAttach() override;
    void OnUpdate() override;

    engine::Ref<engine::Widget> banner;
    engine::Ref<engine::Label> text;
    /// Real seconds since it was made.
    float age = 0;
};

} // namespace duskhold
