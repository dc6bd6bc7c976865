/*
 * Plays the part of an ad network without any ad: it shows a window that counts down five seconds
 * and reports the outcome as ad events. Show starts a routine that opens the window, waits until
 * it is gone and queues the events, which the caller collects through TakeEvents. The window and
 * the routine share one flag, which tells whether the countdown was finished.
 */
#include "online/views/ad_interlude.h"

#include "ui/screen.h"

namespace duskhold {
namespace {

using Kind = platform::AdEvent::Kind;

constexpr char interludeKey[] = "screen_ad_interlude";
constexpr float interludeSeconds = 5;

struct InterludeProperty {
    /// Set once it has been watched to its end.
    std::shared_ptr<bool> watched;
};

class ScreenAdInterlude final : public ModalGeneric<InterludeProperty> {
    void OnAttach() override {
        dim = 0.92f;
        auto& window = Theme::Window(*this, Localization::Get("ads", "title"), Theme::WindowWidth::Medium,
                                     {.ribbon = Theme::Tone::Violet, .dark = true});
        container = window;
        Theme::Icon(window, Theme::Glyph("video"), Theme::IconSize::Huge);
        Theme::Text(window, Localization::Get("ads", "stand_in"));
        bar = Theme::ProgressBar(window, Theme::Tone::Gold);
        hint = Theme::Caption(window);
        collect = Theme::Button(window, "collect_btn", Localization::Get("common", "collect"), Theme::Tone::Grey);
        // Can be clicked from the start, but does nothing until the countdown has set the flag.
        collect->OnClick([this] {
            if (*Property.watched)
                Close();
        });
    }

    // The countdown starts here and not in OnAttach, because it writes to the flag that the
    // property brings.
    void OnPropertySet() override { Run(Play()); }

    engine::Task<> Play() {
        for (float elapsed = 0; elapsed < interludeSeconds; elapsed += engine::Time::RealDelta) {
            bar->SetValue(elapsed / interludeSeconds);
            // Rounded up, so with 4.2 seconds gone the 0.8 left read as 1, and 0 is never shown.
            hint->SetText(Localization::Get("ads", "seconds_left", engine::CeilToInt(interludeSeconds - elapsed)));
            co_await engine::WaitFrames();
        }
        *Property.watched = true;
        bar->SetValue(1);
        hint->SetText(Localization::Get("ads", "earned"));
        collect->SetTone(Theme::Tone::Gold);
    }

    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::Label> hint;
    engine::Ref<Theme::TextButton> collect;
};

class InterludeNetwork final : public platform::AdNetwork, public engine::Tracked {
public:
    void Start(const std::string&, platform::AdPolicy) override {}
    void Load(const std::string&) override { events.push_back({Kind::Loaded}); }
    // Depends only on whether a window is being presented, not on Load.
    bool IsReady(const std::string&) const override { return !showing.IsRunning(); }
    void Show(const std::string& adUnit, const std::string& placement) override {
        showing = engine::Run(this, Present(adUnit, placement));
    }
    // Hands the queue over and leaves it empty, so each event is delivered once.
    std::vector<platform::AdEvent> TakeEvents() override { return std::exchange(events, {}); }

private:
    // The texts are taken by value, as the routine runs on after the references given to Show may
    // have ended.
    engine::Task<> Present(std::string adUnit, std::string placement) {
        const auto watched = std::make_shared<bool>(false);
        if (!co_await UILoader::ShowModal(interludeKey, InterludeProperty{watched})) {
            // Nothing was shown, so neither Displayed nor Hidden follows.
            events.push_back({Kind::DisplayFailed});
            co_return;
        }
        events.push_back({Kind::Displayed});

        // The reward waits until the window is gone, so that it is free to open one of its own.
        co_await engine::WaitUntil([window = engine::Scene::Find<ScreenAdInterlude>()] { return !window; });
        // Leaving early yields Displayed and Hidden alone. After a full countdown the payment and
        // the reward come between them.
        if (*watched) {
            events.push_back({Kind::RevenuePaid, 0, "interlude", adUnit, placement, "REWARDED"});
            events.push_back({Kind::RewardReceived});
        }
        events.push_back({Kind::Hidden});
    }

    std::vector<platform::AdEvent> events;
    engine::Routine showing;
};

} // namespace

void RegisterAdInterlude() {
    UILoader::Register<ScreenAdInterlude>(interludeKey);
}

std::unique_ptr<platform::AdNetwork> MakeInterludeNetwork() {
    return std::make_unique<InterludeNetwork>();
}

} // namespace duskhold
