/*
 * Counts passed stages in the player's data and opens the rating window once the count and the
 * other conditions allow it. Init and Destroy only attach and detach the bus listener. The review
 * runs apart from that as a coroutine, guarded by a flag that StartRequestReview sets and the
 * coroutine clears.
 */
#include "meta/rating/rating_service.h"

#include "core/events/events.h"
#include "core/text/localization.h"
#include "engine/scene/routine.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/world_map_service.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "tutorial/tutorial_container.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

PlayerRating& Module() {
    return DataPlayer::GetModule<PlayerRating>();
}

void CountPass() {
    Module().CountPassStage(Module().CountPassStage() + 1);
}

bool reviewRunning = false;

engine::Task<> Review(std::function<void()> done) {
    // Let the press that asked for it end before the browser takes the focus.
    co_await engine::WaitFrames(1);
    const bool opened = platform::CurrentDevice().OpenLink(platform::CurrentSettings().storePage);
    co_await engine::WaitFrames(1);
    // Cleared before either outcome, so a callback may itself start the next review.
    reviewRunning = false;
    if (!opened) {
        UILoader::ShowNotification(Localization::Get("common", "cannot_open_link"));
        co_return;
    }
    if (done)
        done();
}

} // namespace

namespace RatingService {

void Init() {
    AppBus().Listen(PlayerWorldMap::PassedStage, &CountPass);
}

void Destroy() {
    AppBus().Stop(PlayerWorldMap::PassedStage, &CountPass);
}

bool ShowRating() {
    // The window is requested last because that test has an effect: with a count of 1 the third
    // test already ends the call.
    if (Module().IsRating() || TutorialContainer::isRunning || Module().CountPassStage() < numberTrigger ||
        WorldMapService::GetStageStatus(stageToPass) != StageStatus::Passed ||
        !UILoader::ShowModalByItself(ModalKey::ScreenRating))
        return false;
    // Reset only once the window is up, so a refused attempt keeps the count for the next call.
    Module().CountPassStage(0);
    return true;
}

void SetRated(bool rated) {
    Module().IsRating(rated);
}

} // namespace RatingService

namespace ReviewClient {

void StartRequestReview(std::function<void()> done) {
    if (reviewRunning)
        return;
    reviewRunning = true;
    engine::RunInApp(Review(std::move(done)));
}

bool IsRunning() {
    return reviewRunning;
}

} // namespace ReviewClient
} // namespace duskhold
