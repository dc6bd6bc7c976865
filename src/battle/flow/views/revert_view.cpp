/*
 * Runs a countdown on a red bar: `Setup` shows the view, waits one real second, then starts a
 * ten-second real-time timer that feeds the bar and, at its end, clicks `no` as the player would.
 */
#include "battle/flow/views/revert_view.h"

#include "ui/theme/theme.h"
#include "ui/widgets/progress_view.h"

namespace duskhold {
namespace {

constexpr float SecondsToAnswer = 10;

} // namespace

void RevertView::OnAttach() {
    bar = Theme::ProgressBar(FillX().Hidden(), Theme::Tone::Red);
    bar->With<ProgressView>(ProgressView::Parts{.slider = bar});
}

engine::Task<> RevertView::Setup() {
    bar->Hide();
    Show();
    co_await engine::WaitRealSeconds(1);
    thread = ThreadService::Timer(SecondsToAnswer, engine::TimeBase::Real, "revert").AddTo(this);
    thread.Subscribe([this] {
        bar->Hide();
        if (no)
            no->Click();
    });
    thread.Start();
    bar->Show();
    bar->Owner().Get<ProgressView>()->SetSource(thread.Adapter());
}

} // namespace duskhold
