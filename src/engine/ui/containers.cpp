/*
 * Stacks windows and animates one push or pop at a time per container. A request creates `change`
 * and hands out its answer, OnUpdate advances it on real time, Pose turns the progress into
 * opacity and panel scale, and Finish settles the answer. While `change` is set, further requests
 * are refused.
 */
#include "engine/ui/containers.h"

#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/draw/painter.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float PushSeconds = 0.18f;
constexpr float PopSeconds = 0.12f;
constexpr float AbsentScale = 0.8f;

} // namespace

WindowBase::WindowBase() {
    Cover().BlockPresses();
}

void ModalBase::Draw(const Painter& painter) {
    painter.Fill(Bounds().Grown(1), {.color = InkColor.WithAlpha(dim)});
}

Transition WindowContainer::Refuse(std::string_view request, std::string_view reason) const {
    Log::Error(Owner().GetName() + " refused " + std::string(request) + ": " + std::string(reason));
    return Transition::Refused();
}

Transition WindowContainer::Push(std::string_view templatePath, std::function<void(WindowBase&)> onPushed) {
    if (change)
        return Refuse(templatePath, "it is in a transition");

    // The window's own hooks already find the container busy.
    change = Change{true, std::move(onPushed)};
    Ref<Object> object;
    Log::Guarded(templatePath, [&] { object = Templates::Instantiate(templatePath, Owner()); });
    Ref<WindowBase> window;
    if (object)
        window = modal ? Ref<WindowBase>(object->Get<ModalBase>()) : Ref<WindowBase>(object->Get<ScreenBase>());
    // The window is null when the template failed or its root is of the wrong kind, such as a
    // screen pushed on a modal container. In the second case the object exists and has to go
    // again.
    if (!window) {
        if (object)
            object->Destroy();
        change.reset();
        return Refuse(templatePath, "there is no such window");
    }

    // This must come before the window joins the list, while Current is still the old top. With
    // that at sibling index 2 the new one goes to 3, and children after it stay in front.
    object->SetSiblingIndex(Current() ? Current()->Owner().SiblingIndex() + 1 : 0);
    windows.push_back(window);
    Pose(0);
    Log::Guarded(templatePath, [&] { window->Initialize(); });
    return change->answer;
}

Transition WindowContainer::Pop(std::string_view location) {
    if (change || windows.empty())
        return Refuse("the pop of \"" + std::string(location) + '"', change ? "it is in a transition" : "it is empty");
    change = Change{};
    // The screen below has to show from the start of the pop, because the top one fades out over
    // it.
    if (!modal && windows.size() > 1 && windows[windows.size() - 2])
        windows[windows.size() - 2]->Show();
    return change->answer;
}

Task<> WindowContainer::RemoveAll() {
    while (change || !windows.empty()) {
        if (!change)
            Pop();
        // The copy shares the outcome with `change`, so it can still be read once Finish has
        // cleared that.
        co_await Transition(change->answer);
    }
}

void WindowContainer::Pose(float presence) const {
    if (const Ref<WindowBase> window = Current()) {
        window->SetOpacity(Eased(Ease::OutQuad, presence));
        if (window->panel)
            window->panel->Owner().SetLocalScale(AbsentScale + (1 - AbsentScale) * Eased(Ease::OutBack, presence));
    }
}

void WindowContainer::OnUpdate() {
    if (!change) {
        // Windows that died elsewhere are dropped between transitions only, since Finish counts on
        // the last entry being the one that moves. Until then an entry may be null.
        std::erase_if(windows, [](const Ref<WindowBase>& window) { return !window; });
        return;
    }
    change->elapsed += Time::RealDelta;
    // A push that is 0.09 s old stands at 0.5. The clamp makes a long frame land on exactly 1, for
    // which the test below waits.
    const float progress = Clamp01(change->elapsed / (change->pushing ? PushSeconds : PopSeconds));
    Pose(change->pushing ? progress : 1 - progress);
    if (progress == 1)
        Finish();
}

void WindowContainer::Finish() {
    // The change is taken out first, so `onPushed` finds the container idle and may push or pop at
    // once.
    const Change done = *std::exchange(change, std::nullopt);
    const Ref<WindowBase> window = Current();
    done.answer.Settle(true);
    if (!done.pushing) {
        windows.pop_back();
        if (window) {
            window->Hide();
            window->Owner().Destroy();
        }
        return;
    }
    if (!modal && windows.size() > 1 && windows[windows.size() - 2])
        windows[windows.size() - 2]->Hide();
    if (window && done.onPushed)
        done.onPushed(*window);
}

void WindowContainer::OnDestroy() {
    // Whoever awaits the answer would otherwise wait for good; the outcome outlives the container
    // through its shared pointer.
    if (change)
        change->answer.Settle(false);
}

} // namespace engine
