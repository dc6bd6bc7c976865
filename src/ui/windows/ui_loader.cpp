/*
 * Holds the two window containers and routes opening and closing to them. CreateContainers has to
 * run first; until then Push and the pops log an error and come back refused. Besides direct
 * pushes, one window at a time can open by itself: OpenByItself waits until the window on top is
 * at rest, then pushes a modal over it. Notifications and the waiting overlay go to pooled views,
 * and loading calls to the overlay given to SetLoadingScene.
 */
#include "ui/windows/ui_loader.h"

#include "core/data/paths.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"
#include "engine/ui/input.h"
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

/// The window that opened by itself and is still open, and whether one is waiting to open.
struct ByItself {
    Ref<engine::WindowBase> open;
    bool waiting = false;
};
ByItself byItself;

// Modals lie over screens, so the current screen counts only when no modal is open. Null before
// there are containers.
Ref<engine::WindowBase> Top() {
    if (modals && modals->Count() > 0)
        return modals->Current();
    return screens ? screens->Current() : nullptr;
}

// `under` must still be the top window: if another has opened over it, the wait goes on until that
// one has gone. A held press also counts as unrest, so no window comes up under a finger.
bool AtRest(const Ref<engine::WindowBase>& under) {
    const auto busy = [](const Ref<engine::Canvas>& canvas) {
        return canvas && canvas->Owner().IsActive() && canvas->IsBusy();
    };
    return Top() == under && !IsInTransition() && engine::Input::IsEnabled() && !engine::Input::IsPressing() &&
           std::ranges::none_of(engine::Interface::AllCanvases(), busy);
}

/// Held by the window it waits over, so that it ends with it; `answer` is settled either way.
engine::Task<> OpenAtRest(Ref<engine::WindowBase> under, std::string screenKey, OnPushed onPushed, Transition answer) {
    // Its destructor also runs when the coroutine is destroyed during its wait. The caller then
    // gets false, and `waiting` does not stay set, which would refuse every later window. After a
    // normal end the answer is already settled and is left alone.
    struct Done {
        Transition answer;
        ~Done() {
            byItself.waiting = false;
            if (!answer.IsOver())
                answer.Settle(false);
        }
    } done{answer};
    co_await engine::WaitUntil([under] { return AtRest(under); });
    const bool opened = co_await Push(ScreenType::Modal, screenKey, std::move(onPushed));
    // Set before `waiting` drops, so IsShowingByItself sees no gap between the two.
    if (opened)
        byItself.open = modals->Current();
    answer.Settle(opened);
}

// The answer is settled only after both removals, screens first.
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

bool IsShowingByItself() {
    // A window that has closed is hidden at once, though it goes only at the end of the frame; what comes after it
    // may open in the same frame.
    return byItself.waiting || (byItself.open && byItself.open->IsShown());
}

Transition OpenByItself(std::string_view screenKey, OnPushed onPushed) {
    const Ref<engine::WindowBase> under = Top();
    if (IsShowingByItself() || !under || !Exists(screenKey))
        return Transition::Refused();
    // Set before the coroutine runs, so a second call made meanwhile is refused.
    byItself.waiting = true;
    const Transition answer;
    // The key is copied because the wait can outlive the text behind the view. `answer` is a
    // shared handle: settling the coroutine's copy settles the one returned here.
    engine::Run(under.Get(), OpenAtRest(under, std::string(screenKey), std::move(onPushed), answer));
    return answer;
}

// True says that the window was accepted, not that it is open; it may still be waiting.
bool ShowModalByItself(std::string_view screenKey, OnPushed onPushed) {
    return !OpenByItself(screenKey, std::move(onPushed)).WasRefused();
}

bool IsSettled() {
    return AtRest(Top());
}

Transition PopModal(std::string_view location) {
    // The sound comes first, so it plays even when the pop is refused.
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
    // Without a modal container Take gives null, and the text is dropped.
    ShowOverlay<ShortNotificationView>(OverlayKey::SHORT_NOTI, {.noti = std::move(localizedText)});
}

void ShowNotificationWithIcon(std::string localizedText, std::string iconPath) {
    ShowOverlay<ShortNotificationView>(OverlayKey::SHORT_NOTI_WITH_ICON,
                                       {.noti = std::move(localizedText), .iconPath = std::move(iconPath)});
}

void ShowWaitingScreenLogin() {
    // Stays up until CloseWaiting or LoginCloseWaiting is sent; a Push that finds its containers
    // sends the first itself.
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
    // Tells whether there is an overlay at all, not whether it has finished showing.
    return static_cast<bool>(loadingScene);
}

bool HideLoading(bool isFade) {
    if (loadingScene)
        loadingScene->Hide(isFade);
    return static_cast<bool>(loadingScene);
}

} // namespace duskhold::UILoader
