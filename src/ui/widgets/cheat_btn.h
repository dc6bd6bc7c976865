/// The hidden way into the designers' panel: a button that opens it from its 21st press on. The count starts afresh
/// with each new button.
#pragma once

#include "engine/ui/controls.h"

namespace duskhold {

class CheatBtn final : public engine::Component {
public:
    static constexpr int PressesToOpen = 21;

    /// Without a button it takes the one on its own object.
    explicit CheatBtn(engine::Ref<engine::Button> button = {}) : btn(button) {}

    int Count() const { return count; }

private:
    void OnCreate() override;
    void Press();

    int count = 0;
    engine::Ref<engine::Button> btn;
};

} // namespace duskhold
