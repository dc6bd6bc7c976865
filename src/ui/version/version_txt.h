/// The installed version and the device's id, which the player can copy when asking for help. While someone is signed
/// in to the cloud save it shows the user's id, and the copy button copies that and the device's id by turns.
#pragma once

#include "engine/ui/widget.h"

namespace duskhold {

class VersionTxt final : public engine::WidgetOf<VersionTxt> {
public:
    /// The version as the player reads it.
    static std::string Version();
    /// An id as short as the player reads it: its first nine characters and "..." when it is longer than ten. The copy
    /// button copies it whole.
    static std::string ShortId(std::string_view id);

private:
    void OnAttach() override;
    void CopyToClipboard();

    /// Whether the next copy is of the user's id.
    bool toggleCopy = false;
};

} // namespace duskhold
