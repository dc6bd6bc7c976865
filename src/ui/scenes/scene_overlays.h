/// The two pictures that hide a change of scene: the splash for the first, and the loading screen for all others.
#pragma once

#include "engine/ui/controls.h"
#include "ui/widgets/fades.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

/// A backdrop and a progress bar. While it is up, no press gets through.
class SceneOverlay : public engine::Component, public ILoadingOverlay {
protected:
    engine::Widget& BuildCanvas(std::string_view backdropPath);
    /// Answers the column that holds the bar and its text.
    engine::Widget& BuildProgress();

    void SetEnable(bool isFade);
    void SetDisable(bool isFade);
    void SetProgress(float value);

    engine::Ref<engine::Widget> canvas;
    engine::Ref<engine::Widget> backdrop;

private:
    void OnUpdate() final { fade.Step(); }

    FadeAnim fade;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Widget> rider;
    engine::Ref<engine::Label> text;
};

/// Up from the moment it is made. Its bar appears with `Show`.
class ScreenSplash final : public SceneOverlay {
public:
    static void Create();
    /// Null before `Create`.
    static engine::Ref<ScreenSplash> Instance();

    void Show(bool isFade) override;
    /// It always fades.
    void Hide(bool) override { SetDisable(true); }

private:
    void OnAttach() override;
    engine::Task<> FakeProgress();

    engine::Ref<engine::Widget> progress;
};

/// Hidden until `UILoader::ShowLoading`.
class ScreenLoading final : public SceneOverlay {
public:
    static void Create();

    void Show(bool isFade) override;
    void Hide(bool isFade) override;

private:
    void OnAttach() override;

    engine::Ref<engine::Label> tip;
    engine::Tween filling;
    int tipNumber = 0;
};

} // namespace duskhold
