/// The installed version and the device's id, which the player can copy when asking for help.
#pragma once

#include "engine/ui/widget.h"

namespace duskhold {

class VersionTxt final : public engine::WidgetOf<VersionTxt> {
public:
    /// The version as the player reads it.
    static std::string Version();

private:
    void OnAttach() override;
    static void CopyToClipboard();
};

} // namespace duskhold
