/*
 * Each press raises a count that nothing here sets back, so press 21 and the later ones all open
 * the panel.
 */
#include "ui/widgets/cheat_btn.h"

#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

void CheatBtn::OnCreate() {
    if (!btn)
        btn = Owner().Get<engine::Button>();
    if (btn)
        btn->OnClick([this] { Press(); });
}

void CheatBtn::Press() {
    if (++count >= PressesToOpen)
        UILoader::ShowModal(ModalKey::Cheat);
}

} // namespace duskhold
