#include "ui/windows/ui_loader.h"

#include "core/data/paths.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "ui/windows/overlays.h"

namespace duskhold::UILoader {

using engine::Ref;
using engine::Transition;

namespace {

Ref<engine::ScreenContainer> screens;
Ref<engine::ModalContainer> modals;
Ref<ILoadingOverlay> loadingScene;

Transition WithoutContainers() {
    engine::Log::Error("There are no window containers yet");
    return Transition::Refused();
}

engine::Task<> CloseEverything(Transition answer) {
    co_await screens->RemoveAll();
    co_await modals->RemoveAll();
    answer.Settle(true);
}

} // namespace

std::string PathOfKey(std::string_view screenKey) {
    return PathOf(PathResourceUtils::pathScreen, screenKey);
}

bool Exists(std::string_view screenKey) {
    return engine::Templates::Exists(PathOfKey(screenKey));
}

void CreateContainers(engine::Object& root) {
    screens = root.AddChild(ContainerKey::MainContainerLayer).Add<engine::ScreenContainer>(CanvasOrder::Screens);
    modals = root.AddChild(ContainerKey::ModalContainerLayer).Add<engine::ModalContainer>(CanvasOrder::Modals);
}

Ref<engine::ScreenContainer> Screens() {
    return screens;
}

Ref<engine::ModalContainer> Modals() {
    return modals;
}

bool IsInTransition() {
    return (screens && screens->IsInTransition()) || (modals && modals->IsInTransition());
}

Transition Push(ScreenType type, std::string_view screenKey, OnPushed onPushed) {
    if (!screens || !modals)
        return WithoutContainers();
    // A template is at hand at once, so there is nothing to wait behind; but whatever was waiting has ended.
    CloseWaitingScreenLogin();
    engine::WindowContainer& container =
        type == ScreenType::Modal ? static_cast<engine::WindowContainer&>(*modals) : *screens;
    return container.Push(PathOfKey(screenKey), std::move(onPushed));
}

Transition PopModal(std::string_view location) {
    SoundManager::Play(SoundUI::sfx_ui_back);
    return modals ? modals->Pop(location) : WithoutContainers();
}

Transition PopScreen() {
    return screens ? screens->Pop() : WithoutContainers();
}

Transition RemoveAll() {
    if (!screens || !modals)
        return WithoutContainers();
    const Transition answer;
    engine::RunInApp(CloseEverything(answer));
    return answer;
}

void ShowNotification(std::string localizedText) {
    ShowOverlay<ShortNotificationView>(OverlayKey::SHORT_NOTI, {.noti = std::move(localizedText)});
}

void ShowNotificationWithIcon(std::string localizedText, std::string iconPath) {
    ShowOverlay<ShortNotificationView>(OverlayKey::SHORT_NOTI_WITH_ICON,
                                       {.noti = std::move(localizedText), .iconPath = std::move(iconPath)});
}

void ShowWaitingScreenLogin() {
    ShowOverlay<ScreenWaiting>(OverlayKey::WAITING, {});
}

void CloseWaitingScreenLogin() {
    AppBus().Emit(UILoader::CloseWaiting);
}

void SetLoadingScene(Ref<ILoadingOverlay> loading) {
    loadingScene = loading;
}

bool ShowLoading(bool isFade) {
    if (loadingScene)
        loadingScene->Show(isFade);
    return static_cast<bool>(loadingScene);
}

bool HideLoading(bool isFade) {
    if (loadingScene)
        loadingScene->Hide(isFade);
    return static_cast<bool>(loadingScene);
}

} // namespace duskhold::UILoader
