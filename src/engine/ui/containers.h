/// Stacks of windows: full screens in one container, and modals over them in another. Both animate on real time.
/// A layer that is filled by hand, such as the tutorial's, is a plain `Canvas`.
#pragma once

#include <memory>

#include "engine/ui/canvas.h"

namespace engine {

/// A push or pop that is already under way. Drop it, or await it to learn whether it was carried out.
///
/// A window that awaits its own pop goes on in the frame in which it closes, and is destroyed when that frame ends: it
/// may act on the answer, but not wait again.
class Transition {
public:
    static Transition Refused() { return Transition().Settle(false); }

    bool IsOver() const { return outcome->has_value(); }
    bool WasRefused() const { return *outcome == false; }
    const Transition& Settle(bool carriedOut) const { return *outcome = carriedOut, *this; }

    bool await_ready() const noexcept { return IsOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().Park(WaitUntil([self = *this] { return self.IsOver(); }));
    }
    bool await_resume() const noexcept { return outcome->value_or(false); }

private:
    std::shared_ptr<std::optional<bool>> outcome = std::make_shared<std::optional<bool>>();
};

/// The root widget of a screen or a modal. It is as large as the screen and swallows the presses that reach it.
class WindowBase : public Widget {
public:
    /// Called while it is pushed, after its objects' hooks.
    virtual void Initialize() {}

    /// The part that pops in and out while the whole fades.
    Ref<Widget> panel;

protected:
    WindowBase();
};

class ScreenBase : public WindowBase {};

class ModalBase : public WindowBase {
public:
    /// How dark it makes what lies behind it.
    float dim = 0.66f;

private:
    void Draw(const Painter& painter) final;
};

/// While a push or pop is under way it takes no input and refuses any other, with a line in the log.
class WindowContainer : public Canvas {
public:
    /// `onPushed` runs when the window has arrived, before anyone who awaits the answer.
    Transition Push(std::string_view templatePath, std::function<void(WindowBase&)> onPushed = {});
    /// `location` says in the log who asked for a refused pop.
    Transition Pop(std::string_view location = {});
    /// Pops until none is left, after any transition that is under way.
    Task<> RemoveAll();

    /// The top window, from the start of its push to the end of its pop.
    Ref<WindowBase> Current() const { return windows.empty() ? nullptr : windows.back(); }
    int Count() const { return static_cast<int>(windows.size()); }
    bool IsInTransition() const { return change.has_value(); }
    bool IsBusy() const final { return IsInTransition(); }

protected:
    WindowContainer(int order, bool modal) : Canvas(order), modal(modal) {}

private:
    struct Change {
        bool pushing = false;
        std::function<void(WindowBase&)> onPushed;
        Transition answer;
        float elapsed = 0;
    };

    void OnUpdate() final;
    void OnDestroy() final;
    Transition Refuse(std::string_view request, std::string_view reason) const;
    void Pose(float presence) const;
    void Finish();

    std::vector<Ref<WindowBase>> windows;
    std::optional<Change> change;
    bool modal;
};

/// Shows only its top screen.
class ScreenContainer final : public WindowContainer {
public:
    explicit ScreenContainer(int order) : WindowContainer(order, false) {}
};

/// Children that are no windows, such as toasts, stay over every modal.
class ModalContainer final : public WindowContainer {
public:
    explicit ModalContainer(int order) : WindowContainer(order, true) {}
};

} // namespace engine
