/*
 * Ties a window's back button to its `OnPressPop` coroutine, and fades a modal's content in.
 * Closing goes through `UILoader`, and an event set in `eventId` goes out only after the awaited
 * pop has succeeded. The fade is advanced once a frame by a coroutine that the window runs.
 */
#include "ui/windows/window_bases.h"

#include "core/events/events.h"
#include "core/time/delay_service.h"
#include "ui/theme/top_container_popup.h"

namespace duskhold {

using namespace engine;

namespace {

void BindBackButton(WindowBase& window, IPressPopHandler& handler) {
    const Ref<TopContainerPopup> header = window.Owner().GetInChildren<TopContainerPopup>();
    if (header && header->btnBack)
        header->btnBack->OnClick([&window, &handler] { window.Run(handler.OnPressPop()); });
}

} // namespace

Task<> GameModal::OnPressPop() {
    co_await Close();
}

Transition GameModal::Close() {
    if (closing)
        return Transition::Refused();
    // Read before the pop, which starts at once and may change what is current.
    const bool onTop = UILoader::Modals() && UILoader::Modals()->Current().Get() == this;
    const Transition pop = UILoader::PopModal(Owner().GetName());
    // A refused pop, or one that took another modal off the top, leaves this one free to be closed
    // later.
    closing = onTop && !pop.WasRefused();
    return pop;
}

void GameModal::SetupBtn() {
    BindBackButton(*this, *this);
}

void GameModal::FadeInContainer(float seconds) {
    if (!container)
        return;
    // Asked before `Animate` restarts the fade: a `StepFade` still looping carries the new one on,
    // where a second loop would step it twice a frame.
    const bool stepping = fadeAnim.IsAnimating();
    fadeAnim.fadeDuration = seconds;
    fadeAnim.Animate(container);
    container->Show();
    if (container == panel) {
        panel->Owner().SetLocalScale(0.85f);
        Tweens::Scale(panel->Owner(), 1, RealSeconds(0.25f)).SetEase(Ease::OutBack);
    }
    if (!stepping)
        Run(StepFade());
}

Task<> GameModal::StepFade() {
    while (fadeAnim.IsAnimating()) {
        co_await WaitFrames();
        fadeAnim.Step();
    }
}

void ModalCommon::Initialize() {
    SetupBtn();
    Run(RunAnimation());
}

Task<> ModalCommon::RunAnimation() {
    if (!container)
        co_return;
    // Hidden through the pause, until `FadeInContainer` shows it again.
    container->Hide();
    co_await WaitRealSeconds(0.4f);
    FadeInContainer(fadeDuration);
}

Task<> ModalCommon::OnPressPop() {
    if (co_await Close() && eventId != NoEvent) {
        AppBus().Emit(eventId);
        BattleBus().Emit(eventId);
    }
}

void GameScreen::Initialize() {
    BindBackButton(*this, *this);
}

Task<> GameScreen::OnPressPop() {
    co_await UILoader::PopScreen();
}

Task<> ScreenCommon::OnPressPop() {
    if (co_await UILoader::PopScreen() && eventId != NoEvent)
        AppBus().Emit(eventId);
}

} // namespace duskhold
