/*
 * Binds modal keys to screen classes in the UI loader, so that later calls can open a window by
 * its key, and then hands the core two callbacks that raise notifications and reward toasts.
 */
#include "ui/ui_templates.h"

#include "core/links.h"
#include "ui/economy/reward_screens.h"
#include "ui/settings/language.h"
#include "ui/settings/screen_setting.h"
#include "ui/version/screen_force_update.h"
#include "ui/widgets/touch_highlight.h"
#include "ui/windows/overlays.h"
#include "ui/windows/screen_confirm.h"

namespace duskhold {

void RegisterUiTemplates() {
    RegisterOverlays();
    TouchHighlight::RegisterTemplate();
    UILoader::Register<ScreenConfirm>(ModalKey::Confirm);
    UILoader::Register<ScreenForceUpdate>(ModalKey::ScreenForceUpdate);
    UILoader::Register<ScreenForceQuit>(ModalKey::ForceQuit);
    UILoader::Register<ScreenShowReward>(ModalKey::Toast);
    UILoader::Register<ScreenShowScrollToast>(ModalKey::ScrollToast);
    UILoader::Register<ScreenResourceInfo>(ModalKey::ResourceInfo);
    UILoader::Register<ScreenListResource>(ModalKey::ListResources);
    UILoader::Register<ScreenSetting>(ModalKey::Setting);
    UILoader::Register<LanguageScroller>(ModalKey::Language);

    CoreLinks::Windows().showNotification = UILoader::ShowNotification;
    // The rewards go out under the key that ScreenShowReward is registered for above, so a change
    // of that key has to be made in both places.
    CoreLinks::Windows().showRewards = [](const ToastRewardProperties& rewards) {
        UILoader::ShowModal(ModalKey::Toast, rewards);
    };
}

} // namespace duskhold
