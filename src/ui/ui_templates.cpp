#include "ui/ui_templates.h"

#include "core/base/links.h"
#include "ui/windows/overlays.h"
#include "ui/windows/screen_confirm.h"

namespace duskhold {

void RegisterUiTemplates() {
    RegisterOverlays();
    UILoader::Register<ScreenConfirm>(ModalKey::Confirm);

    CoreLinks::Windows().showNotification = UILoader::ShowNotification;
}

} // namespace duskhold
