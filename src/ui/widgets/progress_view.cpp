/*
 * Shows a Progress as a bar, a countdown text or both, and runs a callback once when it is full.
 * SetSource listens to the current and the max value, and a change of either goes through
 * UpdateView. TimeToNextReset feeds such a view from a timer that starts its own successor.
 * FillSpriteRenderer stands apart and fills an image at a steady pace.
 */
#include "ui/widgets/progress_view.h"

#include "core/time/time_utils.h"
#include "ui/theme/theme.h"

namespace duskhold {

using namespace engine;

void ProgressView::SetSource(std::shared_ptr<Progress> source) {
    // The same source again just redraws, without a second pair of listeners.
    if (source != progress) {
        if (const auto old = std::exchange(progress, source)) {
            old->current.RemoveListener(this);
            old->max.RemoveListener(this);
        }
        if (source) {
            source->current.AddListener(this, [this](float) { UpdateView(); });
            source->max.AddListener(this, [this](float) { UpdateView(); });
        }
    }
    UpdateView();
}

float ProgressView::FillAmount() const {
    if (parts.slider)
        return parts.slider->Value();
    // Reads back through the mapping that SetFillAmount writes with, so that mapping has to be its
    // own inverse.
    return parts.image ? GetReversibleFill(parts.image->FillAmount()) : 0;
}

void ProgressView::SetFillAmount(float fill) {
    if (parts.slider)
        parts.slider->SetValue(fill);
    else if (parts.image)
        parts.image->SetFillAmount(GetReversibleFill(fill));
}

void ProgressView::SetTimeError() {
    if (parts.timeCountDown)
        parts.timeCountDown->SetText("##########");
}

void ProgressView::OnDisable() {
    // Takes this view off the source's listeners, since the source is shared and may live on.
    SetSource(nullptr);
    callback = nullptr;
}

void ProgressView::UpdateView() {
    if (!progress || progress->max.Value() == 0)
        return UpdateViewDefault();

    const TimeRange range = progress->range;
    const float left = progress->max.Value() - progress->current.Value();
    float whole = progress->max.Value();
    // Max 10 and current 4 leave 6, a fill of 4/10. With a range from 100 to 200 the whole is 100
    // and the fill 94/100, so a wait joined late starts partly filled. A set maxRangeTime goes
    // before both.
    if (parts.isSetRangeTime)
        whole = static_cast<float>(range.maxRangeTime);
    else if (range.startTime != -1)
        whole = static_cast<float>(range.endTime - range.startTime);

    if (parts.timeCountDown)
        parts.timeCountDown->SetText(
            TimeUtils::ToTimeSpanString2(Truncate<std::int64_t>(parts.isSetRangeTime ? whole - left : left)));
    SetFillAmount(Fraction(whole - left, whole));
    // The callback is emptied before it runs, so an update that it sets off cannot run it twice.
    if (callback && FillAmount() >= 1)
        std::exchange(callback, nullptr)();
}

void TimeToNextReset::OnAttach() {
    Image& pill = Theme::Pill(*this);
    Theme::Icon(pill, Theme::Glyph("clock"), Theme::IconSize::Small);
    view = Owner().Add<ProgressView>(ProgressView::Parts{.timeCountDown = Theme::Value(pill)});
}

void TimeToNextReset::StartCountdown() {
    const std::optional<std::int64_t> seconds = TimeService::SecondsUntil(period);
    if (!seconds)
        return view->SetTimeError();
    // In the period's last second, wait for the next one to begin.
    const auto length = static_cast<float>(std::max<std::int64_t>(*seconds, 1));
    thread = ThreadService::Timer(length, engine::TimeBase::Real, "TimeToNextReset")
                 .Subscribe([this] { StartCountdown(); })
                 .Start();
    view->SetSource(thread.Adapter());
}

void FillSpriteRenderer::OnCreate() {
    image = Owner().Get<Image>();
    if (!image)
        Log::Error("Please assign a Sprite Renderer component to this script in the Inspector.");
}

void FillSpriteRenderer::OnEnable() {
    // Each enabling starts the fill over.
    currentFillAmount = 0;
    if (!image)
        image = Owner().Get<Image>();
    if (image)
        image->SetFillAmount(0);
}

void FillSpriteRenderer::OnUpdate() {
    if (!image)
        return;
    // A fillSpeed of 0.5 fills the image in 2 seconds of game time.
    currentFillAmount += fillSpeed * Time::Delta(engine::TimeBase::Game);
    image->SetFillAmount(currentFillAmount);
}

} // namespace duskhold
