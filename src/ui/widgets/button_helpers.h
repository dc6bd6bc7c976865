/// Ready-made jobs and feedback for plain buttons: `button.OnClick(ButtonShowScreenHelper(ModalKey::Setting))`.
#pragma once

#include "core/sound/sound_manager.h"
#include "engine/ui/controls.h"
#include "ui/widgets/fades.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using ClickHandler = std::function<void()>;

/// On the application's bus and on the battle's, in order and without payload.
ClickHandler ButtonEmitEvent(std::vector<engine::Event<>> eventIdList);
ClickHandler ButtonEmitEventGamePlay(std::vector<engine::Event<>> eventIdList);
/// Shows a text as a toast.
ClickHandler ButtonShortNotiHelper(std::string category, std::string key);
ClickHandler ButtonShowScreenHelper(std::string screenKey, ScreenType screenType = ScreenType::Modal);
ClickHandler ButtonSoundHelper(SoundUI sound = SoundUI::sfx_ui_select);

/// Emits on the battle's bus when the button goes down and when it comes up.
void UIEventButtonDownUpHelper(engine::Button& button, engine::Event<> eventDown, engine::Event<> eventUp = NoEvent);

/// Scales the button of its object in place of the usual squash, and leaves it at scale 1 when it is hidden.
class ButtonFeedback : public engine::Component {
protected:
    engine::Button& TakeOverButton();
    /// Through each scale in turn, in place of any motion under way.
    void ScaleThrough(std::vector<float> scales, float secondsEach, engine::Ease ease = engine::Ease::OutQuad);

private:
    void OnDisable() final;

    engine::Tween tween;
};

/// A bounce after each click.
class ButtonScaleHelper final : public ButtonFeedback {
public:
    explicit ButtonScaleHelper(engine::Ease type = engine::Ease::Linear) : type(type) {}

private:
    void OnCreate() override;

    engine::Ease type;
};

/// A wobble on the press and on the release, and a highlight in between.
class UIScaleHelper final : public ButtonFeedback {
public:
    explicit UIScaleHelper(engine::Ref<engine::Widget> highLight = {}) : highLight(highLight) {}

private:
    void OnCreate() override;

    engine::Ref<engine::Widget> highLight;
};

/// A slow sinking under the finger, for a button that is held.
class UI_ButtonExtensions final : public ButtonFeedback {
public:
    explicit UI_ButtonExtensions(float onDownScalePercent = 0.9f, float holdDuration = 0.2f)
        : onDownScalePercent(onDownScalePercent), holdDuration(holdDuration) {}

private:
    void OnCreate() override;

    float onDownScalePercent;
    float holdDuration;
};

} // namespace duskhold
