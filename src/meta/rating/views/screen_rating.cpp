/*
 * Builds the rating window once on attach and puts it back to its question on every enable. A
 * picked star arrives over the application's bus and either starts the review or swaps the stars
 * for the apology and the community button. The answer is stored through RatingService, which
 * decides whether the prompt may appear again.
 */
#include "meta/rating/views/screen_rating.h"

#include "core/events/events.h"
#include "meta/rating/rating_service.h"
#include "online/community_link.h"
#include "online/tracking_service.h"
#include "ui/economy/purchase_template.h"
#include "ui/widgets/notification.h"

namespace duskhold {

using namespace engine;

namespace {

std::string RatingText(std::string_view key) {
    return Localization::Get("rating", key);
}

} // namespace

void ScreenRating::OnAttach() {
    // A tap beside the window is a "later": the prompt came unasked, so it is easy to put away.
    AddChild<Button>("background_btn").Cover().SetSquash(1).OnClick([this] { Close(); });
    auto& window = Theme::Window(*this, RatingText("title"), Theme::WindowWidth::Small);
    Theme::Icon(window, Theme::Glyph("castle"), Theme::IconSize::Large);
    panelStar = Theme::Column(window, Theme::Gap::Medium);
    Theme::Text(*panelStar, RatingText("question"));
    Widget& row = Theme::Row(*panelStar, Theme::Gap::Small);
    for (int star = 0; star < 5; ++star)
        stars.push_back(row.AddChild<StarRating>("star_" + std::to_string(star + 1)));
    descRating = Theme::Text(window, RatingText("sorry"));
    buttonDiscord =
        Theme::Button(window, "discord_btn", RatingText("community"), Theme::Tone::Blue)
            .SetIcon(Theme::Glyph("person"))
            .OnClick([this] {
                CommunityLink::OpenDiscordInvite();
                RatingService::SetRated(true);
                Close();
            })
            .With<NotificationView>(NotificationType::Discord, std::vector<AnyEvent>{CommunityLink::ClickDiscord});
    Widget& again = Theme::Row(window, Theme::Gap::Small);
    // Works both ways: switching it off again stores false, and later prompts are possible once
    // more.
    Theme::Toggle(again, "do_not_show_again").OnChange([](bool on) { RatingService::SetRated(on); });
    Theme::Text(again, RatingText("do_not_show_again"));
    Theme::Button(window, "later_btn", RatingText("later"), Theme::Tone::Grey).OnClick([this] { Close(); });
}

void ScreenRating::OnEnable() {
    AppBus().Listen(StarRating::PickStar, this, &ScreenRating::OnPickStar);
    panelStar->Show();
    buttonDiscord->Hide();
    descRating->Hide();
    // Stars lit by an earlier pick would otherwise still show when the window is enabled again.
    for (const Ref<StarRating>& star : stars)
        star->SetActive(false);
}

void ScreenRating::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenRating::OnPickStar(int picked) {
    number = picked;
    TrackingService::Send(AnalyticsEvent::rating, {.star = std::to_string(number), .position = "rating"});
    // Picks count from 1 and places from 0: a pick of 3 lights places 0, 1 and 2.
    for (int star = 0; star < std::ssize(stars); ++star)
        stars[star]->SetActive(star < number);
    if (number > 4) {
        // The rating is stored even if the window has gone by then; if the page fails to open, the
        // callback never runs and nothing is stored.
        ReviewClient::StartRequestReview([self = Ref(this)] {
            RatingService::SetRated(true);
            // Only this prompt, and only while it is still open.
            if (self)
                self->Close();
        });
        return;
    }
    // Nothing is stored for a low pick itself; only the community button or the toggle ends the
    // prompts.
    panelStar->Hide();
    buttonDiscord->Show();
    descRating->Show();
}

void RegisterRatingScreens() {
    UILoader::Register<ScreenRating>(ModalKey::ScreenRating);
}

} // namespace duskhold
