/// The one way to open and close windows, and to show toasts and overlays.
///
/// Every push and pop starts at once, so its answer may be dropped; `co_await` it to learn whether it was carried out.
/// One that is asked for while another is under way in the same container is refused.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene.h"
#include "engine/ui/containers.h"
#include "ui/windows/modal_key.h"

namespace duskhold {

namespace ContainerKey {
inline constexpr char MainContainerLayer[] = "Main_Container";
inline constexpr char ModalContainerLayer[] = "Modal_Container";
inline constexpr char TutorialContainerLayer[] = "Tutorial_Container";
} // namespace ContainerKey

/// The orders of the game's canvases, from back to front.
namespace CanvasOrder {
inline constexpr int Scene = 0, Screens = 10, Modals = 20, Tutorial = 30, Loading = 40, Notices = 50;
}

enum class ScreenType { Modal, Screen };

/// The property of a window that needs no data.
struct IModalProperty {};

/// A window that is opened with a `T`.
template <class T>
struct IPropertyTaker {
    virtual void SetProperty(T property) = 0;

protected:
    ~IPropertyTaker() = default;
};

/// What hides a change of scene.
struct ILoadingOverlay {
    virtual void Show(bool isFade) = 0;
    virtual void Hide(bool isFade) = 0;

protected:
    ~ILoadingOverlay() = default;
};

namespace UILoader {

/// On the application's bus: every waiting overlay closes.
inline constexpr engine::Event<> CloseWaiting = "Waiting";

using OnPushed = std::function<void(engine::WindowBase&)>;

std::string PathOfKey(std::string_view screenKey);
/// Makes `screenKey` open a `Window`, which builds itself in `OnAttach`.
template <class Window, class... Arguments>
void Register(std::string_view screenKey, Arguments... arguments) {
    engine::Templates::Register(PathOfKey(screenKey), [=](engine::Object& root) { root.Add<Window>(arguments...); });
}
bool Exists(std::string_view screenKey);

/// Adds the main screen and modal containers to the persistent root.
void CreateContainers(engine::Object& root);
engine::Ref<engine::ScreenContainer> Screens();
engine::Ref<engine::ModalContainer> Modals();
bool IsInTransition();

engine::Transition Push(ScreenType type, std::string_view screenKey, OnPushed onPushed = {});

/// A window that takes another type of property opens without one.
template <class T>
OnPushed HandOver(T property) {
    return [property](engine::WindowBase& window) {
        if (auto* taker = dynamic_cast<IPropertyTaker<T>*>(&window))
            taker->SetProperty(property);
    };
}

inline engine::Transition ShowModal(std::string_view screenKey) {
    return Push(ScreenType::Modal, screenKey);
}
/// The modal receives the property when it has arrived.
template <class T>
engine::Transition ShowModal(std::string_view screenKey, T property) {
    return Push(ScreenType::Modal, screenKey, HandOver(std::move(property)));
}
inline engine::Transition ShowModalWithDataDefault(std::string_view screenKey) {
    return ShowModal(screenKey, IModalProperty{});
}
inline engine::Transition ShowScreen(std::string_view screenKey) {
    return Push(ScreenType::Screen, screenKey);
}
template <class T>
engine::Transition ShowScreen(std::string_view screenKey, T property) {
    return Push(ScreenType::Screen, screenKey, HandOver(std::move(property)));
}

/// Opens a modal that the player did not ask for (an offer, a notice, the way back to where he was) once the window
/// that is on top now is on top and at rest again: nothing moving, input on and no finger down. So it never takes a
/// tap that began before it was there, and it waits behind a window that the player opens meanwhile. At most one
/// such window is waiting or open at a time; while one is, another is refused and the answer is false. The wait ends
/// with the window it waits over, and nothing opens then.
bool ShowModalByItself(std::string_view screenKey, OnPushed onPushed = {});
/// The same, answering once the wait is over whether the window opened: refused at once where `ShowModalByItself`
/// answers false, and false too where the wait ended with the window under it.
engine::Transition OpenByItself(std::string_view screenKey, OnPushed onPushed = {});
/// Whether a window that opened by itself is open, or one is waiting to.
bool IsShowingByItself();
/// Whether what is on screen has settled, as a window that opens by itself waits for: nothing moving, input on and no
/// finger down. A tutorial step that comes up by itself waits for it too.
bool IsSettled();

/// Closes the top modal, whichever it is; `location` only names the caller in the log.
engine::Transition PopModal(std::string_view location = {});
engine::Transition PopScreen();
/// Closes every screen, then every modal.
engine::Transition RemoveAll();

void ShowNotification(std::string localizedText);
void ShowNotificationWithIcon(std::string localizedText, std::string iconPath);
/// Blocks the screen until the next `CloseWaitingScreenLogin`, or the next opening of a window.
void ShowWaitingScreenLogin();
void CloseWaitingScreenLogin();

void SetLoadingScene(engine::Ref<ILoadingOverlay> loading);
/// They answer whether there is a loading overlay.
bool ShowLoading(bool isFade);
bool HideLoading(bool isFade);

} // namespace UILoader
} // namespace duskhold
