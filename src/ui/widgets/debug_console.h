/// The game's latest log lines over everything, for the designers: the persistent root keeps it switched off, and the
/// cheat panel shows it. It shows as a button in a corner, which unfolds the lines and folds them again.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

#include <string_view>

namespace duskhold {

class DebugConsole final : public engine::Component {
public:
    /// The name that its object is found by.
    static constexpr std::string_view ObjectName = "debug_console";
    /// How many of the latest lines show.
    static constexpr std::size_t LinesShown = 8;

    /// Makes it on a persistent object of its own, switched on; the persistent root switches it off.
    static engine::Object& Create();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Refresh();

    engine::Ref<engine::Widget> lines;
    engine::Ref<engine::Widget> list;
    std::size_t shownUpTo = 0;
};

} // namespace duskhold
