/// A timer or a cooldown as the player sees it: a bar or a filled picture, and the time that is left.
#pragma once

#include "core/time/progress.h"
#include "core/time/thread_service.h"
#include "core/time/time_service.h"
#include "engine/ui/controls.h"

namespace duskhold {

/// `view.SetSource(timer.Adapter())`. It lets go of its source whenever it is hidden.
class ProgressView final : public engine::Component {
public:
    /// Each part is optional. A slider takes the place of the image.
    struct Parts {
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Label> timeCountDown;
        /// The image empties instead of filling.
        bool isReverse = false;
        /// The source counts down the last stretch of its `maxRangeTime`, and the view shows the whole range.
        bool isSetRangeTime = false;
    };

    explicit ProgressView(Parts parts) : parts(parts) {}

    void SetSource(std::shared_ptr<Progress> source);
    /// Runs once, when the bar is next full.
    void SetCallBack(std::function<void()> whenFull) { callback = std::move(whenFull); }

    float FillAmount() const;
    void SetFillAmount(float fill);
    void UpdateViewDefault() { SetFillAmount(parts.isReverse ? 1 : 0); }
    /// For a clock that is not synchronised.
    void SetTimeError();

private:
    void OnDisable() override;
    void UpdateView();
    float GetReversibleFill(float fill) const { return parts.isReverse ? 1 - fill : fill; }

    Parts parts;
    std::shared_ptr<Progress> progress;
    std::function<void()> callback;
};

/// A clock and the time until the next daily, weekly or monthly reset.
class TimeToNextReset final : public engine::WidgetOf<TimeToNextReset> {
public:
    explicit TimeToNextReset(ResetPeriod period) : period(period) {}

private:
    void OnAttach() override;
    void OnEnable() override { StartCountdown(); }
    void OnDisable() override { thread = {}; }
    void StartCountdown();

    ResetPeriod period;
    engine::Ref<ProgressView> view;
    ProgressThread thread;
};

/// Fills the image of its object on game time, starting from empty whenever it is shown.
class FillSpriteRenderer final : public engine::Component {
public:
    /// In fills a second.
    explicit FillSpriteRenderer(float fillSpeed = 0.1f) : fillSpeed(fillSpeed) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    float fillSpeed;
    /// Grows on after the image is full.
    float currentFillAmount = 0;
    engine::Ref<engine::Image> image;
};

} // namespace duskhold
