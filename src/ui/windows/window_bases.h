/// The bases of the game's windows. A window is the root widget of its own tree, which it builds in `OnAttach`; the
/// bases use none of a component's hooks, so a window may override any.
#pragma once

#include "engine/base/log.h"
#include "ui/widgets/fades.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

/// Anything that the back key can close.
struct IPressPopHandler {
    virtual engine::Task<> OnPressPop() = 0;

protected:
    ~IPressPopHandler() = default;
};

class GameModal : public engine::ModalBase, public IPressPopHandler {
public:
    /// What the close button and the back key do.
    engine::Task<> OnPressPop() override;

protected:
    /// Pops the top modal, and is refused once this one is on its way out. So what follows `if (co_await Close())`
    /// runs once at most; it must not wait again, because the modal ends with that frame.
    engine::Transition Close();
    void SetupBtn();
    /// Fades `container` in, when there is one.
    void FadeInContainer(float seconds);

    /// The content that stays hidden until it is ready.
    engine::Ref<engine::Widget> container;

private:
    engine::Task<> StepFade();

    FadeAnim fadeAnim;
    bool closing = false;
};

/// A modal that is opened with a `T`, which reaches it when the push is over. Set `container` to what it fills.
template <class T>
class ModalGeneric : public GameModal, public IPropertyTaker<T> {
public:
    void Initialize() override {
        SetupBtn();
        OnPrepareSet();
        if (container)
            container->Hide();
    }

    /// The views are filled while hidden, so that each is enabled with its data in place.
    void SetProperty(T property) final {
        Hide();
        Property = std::move(property);
        FadeInContainer(FadeAnim::DefaultDuration);
        engine::Log::Guarded(Owner().GetName(), [this] { OnPropertySet(); });
        Show();
    }

protected:
    virtual void OnPrepareSet() {}
    virtual void OnPropertySet() {}

    T Property{};
};

/// A modal without a property. It shows at once, unless it has a `container`: that one follows after a pause.
class ModalCommon : public GameModal {
public:
    void Initialize() override;
    engine::Task<> OnPressPop() override;

protected:
    virtual engine::Task<> RunAnimation();

    float fadeDuration = FadeAnim::DefaultDuration;
    /// Emitted on both buses when it has closed.
    engine::Event<> eventId = NoEvent;
};

class GameScreen : public engine::ScreenBase, public IPressPopHandler {
public:
    void Initialize() override;
    engine::Task<> OnPressPop() override;
};

template <class T>
class ScreenGeneric : public GameScreen, public IPropertyTaker<T> {
public:
    void Initialize() override {
        GameScreen::Initialize();
        OnPrepareSet();
    }
    void SetProperty(T property) final {
        Property = std::move(property);
        OnPropertySet();
    }

protected:
    virtual void OnPrepareSet() {}
    virtual void OnPropertySet() {}

    T Property{};
};

class ScreenCommon : public GameScreen {
public:
    engine::Task<> OnPressPop() override;

protected:
    /// Emitted on the application's bus when it has closed.
    engine::Event<> eventId = NoEvent;
};

} // namespace duskhold
