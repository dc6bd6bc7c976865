/*
 * Puts the cloud save in front of the player: a sign-in window, a window that chooses between two
 * copies of the progress, and the account and community cards of the settings. The widgets keep no
 * copy of the sync state. They read CloudStorageManager and CloudUtility anew on each refresh, and
 * the AppBus events or a timer tell them when to do so. The manager may be absent, so its users
 * test the reference first. Work that has to go on after its window has closed is handed to
 * engine::RunInApp, while Run serves what belongs to the component itself.
 */
#include "online/views/account_views.h"

#include "core/economy/resource.h"
#include "core/events/events.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "engine/base/log.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/world_map_service.h"
#include "online/cloud_save.h"
#include "online/cloud_utility.h"
#include "online/community_link.h"
#include "platform/cloud_storage.h"
#include "ui/screen.h"
#include "ui/widgets/notification.h"
#include "ui/windows/screen_confirm.h"

namespace duskhold {
namespace {

std::string Common(const std::string& key) {
    return Localization::Get("common", key);
}

/// The player signs in with the folder of a WebDAV server, a user name and an app password.
class ScreenCloudSignIn final : public ModalCommon {
    void OnAttach() override {
        auto& window = Theme::Window(*this, Common("cloud_sign_in"), Theme::WindowWidth::Medium);
        Theme::Text(window, Common("cloud_sign_in_des"));
        auto& fields = Theme::Column(window, Theme::Gap::Small).FillX();
        // Each field has its name above it, which stays when the field is filled in.
        const auto labelled = [&fields](const char* name, const char* label, std::string hint, bool secret = false) {
            Theme::Caption(fields, Common(label)).AlignLeft();
            return engine::Ref<engine::TextField>(&Theme::Field(fields, name, std::move(hint), secret));
        };
        server = labelled("server_field", "cloud_server_hint", "https://");
        user = labelled("user_field", "cloud_user_hint", {});
        password = labelled("password_field", "cloud_password_hint", {}, true);
        // Made empty here. The ShowProblem call at the end of this method decides whether it is
        // seen at all.
        problem = Theme::Caption(window);
        problem->SetColor(engine::Color::Rgb(0xb3261e));
        Theme::Button(window, "sign_in_btn", Common("cloud_sign_in_btn"), Theme::Tone::Green).Large().OnClick([this] {
            Run(Submit());
        });

        // What was tried last in this run goes before the remembered account, so a mistyped
        // address can be corrected instead of typed again. The password field stays empty in both
        // cases.
        if (const auto filled = tried_ ? tried_ : LoginManager::Remembered()) {
            server->SetText(filled->server);
            user->SetText(filled->user);
        }
        // The three fields form a ring: from the last one, (2 + 1) % 3 is 0, which leads back to
        // the server. Submitting from any of them does the same as the button.
        engine::TextField* order[] = {server.Get(), user.Get(), password.Get()};
        for (std::size_t i = 0; i < std::size(order); ++i) {
            order[i]->next.Add([next = order[(i + 1) % std::size(order)]] { next->Focus(); });
            order[i]->submitted.Add([this] { Run(Submit()); });
        }
        (server->GetText().empty() ? *server : user->GetText().empty() ? *user : *password).Focus();
        // Opened because the server turned the password away: the window says so.
        const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing();
        // Only a refusal is told on opening. Any other problem passes the empty key, which hides
        // the line.
        ShowProblem(manager && manager->Problem() == CloudProblem::Refused ? "cloud_refused" : std::string());
    }

    // Takes a key of the "common" table, not a text. An empty key is never looked up: it clears
    // the label and switches its object off, so that no old message stays behind.
    void ShowProblem(const std::string& key) {
        problem->SetText(key.empty() ? std::string() : Common(key));
        problem->Owner().SetActive(!key.empty());
    }

    // Checks what was typed before the window goes. Each early return leaves the window open with
    // its fields as they are and the reason shown, and the server is judged before the empty
    // fields are.
    engine::Task<> Submit() {
        // The texts are copied out while the fields still exist. After Close they can no longer be
        // relied on.
        platform::CloudAccount account{server->GetText(), user->GetText(), password->GetText()};
        // The answer is itself the key of the message to show, and empty means that the address is
        // accepted.
        if (const std::string refused = platform::RefusedServer(account.server); !refused.empty()) {
            ShowProblem(refused);
            co_return;
        }
        if (account.user.empty() || account.password.empty()) {
            ShowProblem("cloud_fill_in");
            co_return;
        }
        // The sign-in starts only when Close reports success, and the account is moved into it, so
        // nothing here may use the account afterwards.
        if (co_await Close())
            engine::RunInApp(SignIn(std::move(account)));
    }

    /// Outlives the window. A sign-in that the server does not take ends with the waiting closed and nothing kept,
    /// but the address and the user (never the password) fill in the window when it next opens in this run.
    static engine::Task<> SignIn(platform::CloudAccount account) {
        LoginActionWrapper::ShowWaitingScreen();
        // Has to come before the next line, which moves the account away. The third member is the
        // password, left empty on purpose. Success clears the whole entry again, so the next
        // window falls back on LoginManager::Remembered().
        tried_ = platform::CloudAccount{account.server, account.user, {}};
        if (co_await CloudUtility::SignIn(std::move(account)) == LoginManager::SignInResult::Success)
            tried_.reset();
    }

    // Static, because each opening of the window makes a new object and the last attempt has to
    // reach the next one. It lives in memory only.
    static inline std::optional<platform::CloudAccount> tried_;

    engine::Ref<engine::TextField> server;
    engine::Ref<engine::TextField> user;
    engine::Ref<engine::TextField> password;
    engine::Ref<engine::Label> problem;
};

/// Which progress to keep, where the cloud and this computer have both moved on: each side as the player knows it.
/// The side not kept is set aside on this computer. The back key keeps this computer's.
class ScreenCloudChoice final : public ModalCommon {
public:
    engine::Task<> OnPressPop() override { return Answer(false); }

private:
    void OnAttach() override {
        auto& window = Theme::Window(*this, Common("cloud_choice_title"), Theme::WindowWidth::Medium);
        Theme::Text(window, Common("cloud_choice_des"));
        const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing();
        // Gives the manager a reference to this window, so that it knows the question is already
        // on the screen.
        if (manager)
            manager->ChoiceShown(engine::Ref<engine::Component>(this));
        // Without a manager or a pending choice the window is still built, with an empty text for
        // each side.
        const auto choice = manager ? manager->PendingChoice() : std::nullopt;
        auto& sides = Theme::Row(window, Theme::Gap::Large).FillX();
        Side(sides, "cloud_in_cloud", choice ? choice->cloud : std::string(), "keep_cloud_btn", true);
        Side(sides, "cloud_on_computer", choice ? choice->local : std::string(), "keep_local_btn", false);
    }

    // Builds one side's card. The flag keepCloud decides the summary's second argument, the
    // button's colour and the answer that the button gives, so the three cannot disagree. A copy
    // that yields no summary is shown with the default values and can still be chosen.
    void Side(Theme::Parent parent, const char* heading, const std::string& allData, const char* button,
              bool keepCloud) {
        auto& card = Theme::Card(parent).FillX();
        auto& column = Theme::Column(card, Theme::Gap::Small).FillX();
        Theme::Heading(column, Common(heading));
        const CopySummary summary = CloudSync::Summarize(allData, !keepCloud).value_or(CopySummary{});
        Theme::StatRow(column, Theme::Glyph("flag"), Common("cloud_stage"), Stage(summary.stageMax));
        // The amount of 0 does not matter here: the Money object is made only to ask for the
        // icon's key, and the real amount is the last argument.
        Theme::StatRow(column, Resource::Money(MoneyType::Gold, 0).ResourceKey(), Common("cloud_gold"),
                       U::FormatNumber(summary.gold));
        Theme::StatRow(column, Resource::Money(MoneyType::Gem, 0).ResourceKey(), Common("cloud_gems"),
                       U::FormatNumber(summary.gems));
        Theme::Caption(column, CloudSyncStatus::Played(summary, LoginActionWrapper::GetCurrentTime()));
        Theme::Button(column, button, Common("cloud_keep_btn"), keepCloud ? Theme::Tone::Blue : Theme::Tone::Green)
            .OnClick([this, keepCloud] { Run(Answer(keepCloud)); });
    }

    // Stage numbers below FirstStage have no name to look up, so they get a text of their own.
    // CloudSyncStatus::Progress draws the same line.
    static std::string Stage(int stageMax) {
        return stageMax < FirstStage ? Common("cloud_no_stage") : WorldMapService::GetFullLocalizeWithoutDiff(stageMax);
    }

    // Both buttons and the back key end here. The manager is looked up after the wait, not before
    // it, as the closing takes time. If Close reports false, nothing is chosen.
    engine::Task<> Answer(bool keepCloud) {
        if (co_await Close())
            if (const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing())
                engine::RunInApp(manager->Choose(keepCloud));
    }
};

} // namespace

ShowAccountInfoButton::ShowAccountInfoButton(engine::Ref<engine::Button> loginBtn,
                                             engine::Ref<engine::Button> logoutBtn,
                                             engine::Ref<engine::Label> accountInfoText)
    : loginBtn(loginBtn), logoutBtn(logoutBtn), accountInfoText(accountInfoText) {}

void ShowAccountInfoButton::OnCreate() {
    loginBtn->OnClick(Login);
    logoutBtn->OnClick(Logout);
}

// The text is brought up to date before listening, since a login that happened while the widget
// was disabled was not heard.
void ShowAccountInfoButton::OnEnable() {
    UpdateText();
    AppBus().Listen(LoginEvent::LoginSuccess, this, &ShowAccountInfoButton::UpdateText);
}

// Names the same event, object and method as OnEnable. The two must stay a pair, or a disabled
// widget would still be called and each enabling would add a listener.
void ShowAccountInfoButton::OnDisable() {
    AppBus().Stop(LoginEvent::LoginSuccess, this, &ShowAccountInfoButton::UpdateText);
}

// A first part of "player1" has 7 characters, keeps 7 - 3 = 4 and is shown as "play...". One of
// three characters or fewer shows only the dots.
std::string ShowAccountInfoButton::MaskedAddress(std::string_view email) {
    const std::size_t at = email.find('@');
    // Without an at sign, at is npos and substr takes the whole text.
    const std::string_view first = email.substr(0, at);
    // The test on the size is needed because sizes are unsigned: for two characters, 2 - 3 would
    // wrap to a huge count and substr would then show the name in full.
    std::string masked = std::string(first.substr(0, first.size() > 3 ? first.size() - 3 : 0)) + "...";
    if (at == std::string_view::npos)
        return masked;
    // Ends at a second at sign, if there is one: "b@c" gives "b". With none, find returns npos and
    // the rest is kept whole.
    const std::string_view rest = email.substr(at + 1);
    return masked + "@" + std::string(rest.substr(0, rest.find('@')));
}

void ShowAccountInfoButton::UpdateText() {
    const std::optional<BackendUser>& user = CloudUtility::GetBackendUser();
    // Neither the address nor the name goes into the log.
    engine::Log::Info(user ? "the account widget shows a signed-in user" : "the account widget shows no user");
    // Login and logout are never offered together: each is switched by whether there is a user.
    loginBtn->SetInteractable(!user);
    loginBtn->Owner().SetActive(!user);
    logoutBtn->Owner().SetActive(user.has_value());
    accountInfoText->SetText(user ? Common("signing_as") + " " + MaskedAddress(user->email)
                                  : Common("sign_in_with_google"));
}

void ShowAccountInfoButton::Login() {
    LoginActionWrapper::ShowWaitingScreen();
    engine::RunInApp(CloudUtility::GoogleLogin());
}

void ShowAccountInfoButton::Logout() {
    engine::RunInApp(CloudUtility::GoogleLogout());
}

// Expects a Button on the same object, so the component has to be added to the button itself, as
// AccountCards does.
void SyncButton::OnCreate() {
    Owner().Get<engine::Button>()->OnClick([] { engine::RunInApp(SyncData()); });
}

// Goes through four steps: offer an open decision, pull if the cloud has not been seen, stop if
// pushing is not allowed, and only then upload. The order matters, as an upload before the first
// two could replace progress that the player has not been asked about.
engine::Task<> SyncButton::SyncData() {
    const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing();
    // What stands in the way is asked about first.
    if (manager && (manager->OfferChoice() || manager->OfferKeepThisComputer()))
        co_return;
    UILoader::ShowWaitingScreenLogin();
    // Where this run has not seen the account's copy yet, it is pulled first, so that the upload overwrites nothing
    // that another device wrote.
    if (manager && CloudUtility::GetBackendUser() && !manager->HasSeenCloud()) {
        co_await manager->GetDatas(true);
        // Asked for again after the pull, so that the waiting screen is up during the upload
        // whatever the pull did with it.
        UILoader::ShowWaitingScreenLogin();
    }
    // The user and the permission are read after the pull, because both can have changed during
    // the wait.
    if (manager && CloudUtility::GetBackendUser() && !manager->CanPush()) {
        // The pull found what the player is to decide, or could not reach the cloud: that is said, never a success.
        UILoader::CloseWaitingScreenLogin();
        if (!manager->OfferChoice() && !manager->OfferKeepThisComputer()) {
            // With no problem recorded the key is empty, and the general failure text takes its
            // place, so the player is told something in any case.
            const std::string key = CloudSyncStatus::ProblemKey(manager->Problem());
            LoginActionWrapper::ShowNotification(key.empty() ? "cloud_failed" : key);
        }
        co_return;
    }
    co_await CloudUtility::PushData(true, false, false, "none", true);
    co_await engine::WaitFrames(2);
    UILoader::CloseWaitingScreenLogin();
}

// Only ever switches the button off. CloudSyncStatus::Refresh switches it on again, once someone
// is signed in and no action button takes its place.
void SyncButton::OnEnable() {
    if (!CloudUtility::GetBackendUser())
        Owner().SetActive(false);
}

// The refreshing loop is started once, here, and not in OnEnable, where every enabling would start
// another.
void CloudSyncStatus::OnCreate() {
    parts.actionBtn->OnClick([this] { Act(); });
    Run(KeepRefreshing());
}

void CloudSyncStatus::OnEnable() {
    Refresh();
    AppBus().Listen(CloudStorageManager::SyncChanged, this, &CloudSyncStatus::Refresh);
    AppBus().Listen(LoginEvent::LoginSuccess, this, &CloudSyncStatus::Refresh);
}

void CloudSyncStatus::OnDisable() {
    AppBus().Stop(CloudStorageManager::SyncChanged, this, &CloudSyncStatus::Refresh);
    AppBus().Stop(LoginEvent::LoginSuccess, this, &CloudSyncStatus::Refresh);
}

engine::Task<> CloudSyncStatus::KeepRefreshing() {
    // "3 min ago" goes on counting while the settings are open.
    while (true) {
        // The shortest unit shown is a minute, so a refresh every 20 seconds keeps the text at
        // most about that far behind. Real seconds pass whatever the game's own time does.
        co_await engine::WaitRealSeconds(20);
        Refresh();
    }
}

// Units are whole and rounded down: 59 seconds are "just now", 3599 are 59 minutes, 3600 are 1
// hour. From 86400 up to 172799 seconds the text for a single day is used, and 172800 gives 2
// days.
std::string CloudSyncStatus::Ago(std::int64_t seconds) {
    constexpr std::int64_t minute = 60, hour = 60 * minute, day = 24 * hour;
    if (seconds < minute)
        return Common("cloud_just_now");
    if (seconds < hour)
        return Format(Common("cloud_minutes_ago"), seconds / minute);
    if (seconds < day)
        return Format(Common("cloud_hours_ago"), seconds / hour);
    return seconds < 2 * day ? Common("time_ago_one") : Format(Common("time_ago"), seconds / day);
}

std::string CloudSyncStatus::ProblemKey(CloudProblem problem) {
    switch (problem) {
    case CloudProblem::None: return {};
    case CloudProblem::Refused: return "cloud_refused";
    case CloudProblem::Untrusted: return "cloud_untrusted";
    case CloudProblem::Unreachable: return "cloud_unreachable";
    case CloudProblem::TimedOut: return "cloud_timed_out";
    case CloudProblem::ServerError: return "cloud_server_error";
    case CloudProblem::Full: return "cloud_full";
    case CloudProblem::Failed: return "cloud_failed";
    case CloudProblem::Unreadable: return "cloud_unreadable";
    case CloudProblem::BothMovedOn: return "cloud_both_moved_on";
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // that warns about unhandled enumerators points here when a problem is added.
    return "cloud_failed";
}

std::string CloudSyncStatus::Progress(const CopySummary& summary) {
    const std::string gold = U::FormatNumber(summary.gold), gems = U::FormatNumber(summary.gems);
    // This text takes two arguments, the one below takes three with the stage first. Translations
    // of both have to keep to that order.
    if (summary.stageMax < FirstStage)
        return Format(Common("cloud_progress_no_stage"), gold, gems);
    return Format(Common("cloud_progress"), WorldMapService::GetFullLocalizeWithoutDiff(summary.stageMax), gold, gems);
}

std::string CloudSyncStatus::Played(const CopySummary& summary, std::int64_t now) {
    // This computer's own copy is called so even when it carries a computer name. A copy from
    // elsewhere goes by its name, or by a general text if the name is empty.
    const std::string where = summary.thisComputer       ? Common("cloud_this_computer")
                              : summary.computer.empty() ? Common("cloud_another_computer")
                                                         : summary.computer;
    // A time of zero or less counts as unknown. Subtracting it from now would give an absurdly
    // long age, so only the place is told.
    if (summary.lastPlayed <= 0)
        return Format(Common("cloud_played_on"), where);
    // Another computer's clock may run ahead: played at 1060 with now at 1000 gives -60, which is
    // raised to 0 and reads "just now".
    return Format(Common("cloud_played"), Ago(std::max<std::int64_t>(now - summary.lastPlayed, 0)), where);
}

// Works out every label and button from the current state and depends on nothing from the call
// before, so it can be called at any time and any number of times.
void CloudSyncStatus::Refresh() {
    const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing();
    const CloudProblem problem = manager ? manager->Problem() : CloudProblem::None;
    const bool signedIn = CloudUtility::GetBackendUser().has_value();
    const std::string key = ProblemKey(problem);
    parts.problemText->SetText(key.empty() ? std::string() : Common(key));
    parts.problemText->Owner().SetActive(!key.empty());
    // The problem takes the account line's place only while someone is signed in. Signed out, both
    // lines are shown.
    parts.accountText->Owner().SetActive(key.empty() || !signedIn);

    const std::int64_t now = LoginActionWrapper::GetCurrentTime();
    // Zero stands for never synced and also for no manager, and both read as not saved yet.
    const std::int64_t syncedAt = manager ? manager->SyncedAt() : 0;
    parts.savedText->SetText(syncedAt > 0
                                 ? Format(Common("cloud_saved_at"), Ago(std::max<std::int64_t>(now - syncedAt, 0)))
                                 : Common("cloud_not_saved_yet"));
    parts.savedText->Owner().SetActive(signedIn);

    // Only three problems have something for the player to do, and Act has a case for each of
    // them, so a change here needs one there. With any other problem, such as an unreachable
    // server, the sync button stays and serves to try again.
    const char* action = !signedIn                              ? nullptr
                         : problem == CloudProblem::Refused     ? "cloud_sign_in_again"
                         : problem == CloudProblem::Unreadable  ? "cloud_keep_this_btn"
                         : problem == CloudProblem::BothMovedOn ? "cloud_choose_btn"
                                                                : nullptr;
    // The text is set only when there is one: Common builds a std::string from its argument, which
    // must not be a null pointer.
    if (action)
        parts.actionBtn->SetText(Common(action));
    parts.actionBtn->Owner().SetActive(action != nullptr);
    parts.syncBtn->Owner().SetActive(signedIn && action == nullptr);

    // Beside the action that deals with a problem there is no room, nor the need.
    parts.bringBackBtn->Owner().SetActive(action == nullptr && CloudSync::NewestSetAside().has_value());
}

void CloudSyncStatus::Act() {
    const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing();
    if (!manager)
        return;
    // The problem is read again at the click. If it has gone since the button was drawn, the
    // default case does nothing.
    switch (manager->Problem()) {
    case CloudProblem::Refused: UILoader::ShowModal(CloudUtility::SignInKey); break;
    case CloudProblem::Unreadable: manager->OfferKeepThisComputer(); break;
    case CloudProblem::BothMovedOn: manager->OfferChoice(); break;
    default: break;
    }
}

namespace {

/// Asks first: what is played now is set aside in the place of the copy brought back.
void AskToBringBack() {
    const std::optional<CloudSync::SetAsideCopy> aside = CloudSync::NewestSetAside();
    const std::optional<CopySummary> summary = aside ? CloudSync::Summarize(aside->allData) : std::nullopt;
    // Covers both a missing copy and one that cannot be summarized. Past this point aside holds a
    // value, since a summary is made only from one.
    if (!summary)
        return;
    const std::int64_t now = LoginActionWrapper::GetCurrentTime();
    // The message gives two different ages: how long ago the copy was set aside, and below it when
    // and where that copy was last played.
    UILoader::ShowModal(ModalKey::Confirm,
                        ConfirmProperty{Common("cloud_bring_back_title"),
                                        Common("cloud_bring_back_des") + "\n\n" +
                                            Format(Common("cloud_set_aside"),
                                                   CloudSyncStatus::Ago(std::max<std::int64_t>(now - aside->setAt, 0)),
                                                   CloudSyncStatus::Progress(*summary)) +
                                            "\n" + CloudSyncStatus::Played(*summary, now),
                                        [] {
                                            // The manager is looked up when the player confirms,
                                            // as the window may have been open for a while.
                                            if (const engine::Ref<CloudStorageManager> manager =
                                                    CloudStorageManager::Existing())
                                                engine::RunInApp(manager->BringBack());
                                        }});
}

} // namespace

void AccountCards(Theme::Parent parent) {
    auto& row = Theme::Row(parent, Theme::Gap::Medium).FillX();

    auto& account = Theme::Card(row).MinSize(0, Theme::IconSize::Cell).FillX(2.2f);
    account.Named("account_card");
    Theme::Emblem(account, Theme::Glyph("cloud"));
    auto& lines = Theme::Column(account, Theme::Gap::Small).FillX().Align({0, 0.5f});
    auto& text = Theme::Text(lines).AlignLeft();
    text.Named("account_info");
    auto& problem = Theme::Text(lines).AlignLeft();
    problem.Named("cloud_problem");
    problem.SetColor(engine::Color::Rgb(0xb3261e));
    auto& saved = Theme::Caption(lines).AlignLeft();
    saved.Named("cloud_saved");
    // Under what it deals with, so that the words have the width of the card.
    auto& action = Theme::Button(lines, "cloud_action_btn", {}, Theme::Tone::Blue).Small();
    auto& login = Theme::Button(account, "login_btn", Common("sign_in"), Theme::Tone::Blue).Small();
    auto& logout = Theme::Button(account, "logout_btn", Common("logout"), Theme::Tone::Red).Small();
    auto& sync = Theme::RoundButton(account, "sync_btn", Theme::Glyph("cloud_sync"), Theme::Tone::Green, 56);
    sync.With<SyncButton>();
    // A chest of what was set aside, which asks before it brings it back.
    auto& bringBack = Theme::RoundButton(account, "bring_back_btn", Theme::Glyph("chest_open"), Theme::Tone::Gold, 56);
    bringBack.OnClick(AskToBringBack);
    account.With<ShowAccountInfoButton>(engine::Ref<engine::Button>(&login), engine::Ref<engine::Button>(&logout),
                                        engine::Ref<engine::Label>(&text));

    auto& community = Theme::Card(row).MinSize(0, Theme::IconSize::Cell).FillX(1);
    Theme::Emblem(community, Theme::Glyph("community"));
    Theme::Heading(community, Common("community")).AlignLeft();
    Theme::RoundButton(community, "discord_btn", Theme::Glyph("arrow_right"), Theme::Tone::Blue, 56)
        .OnClick([] { CommunityLink::OpenDiscordInvite(); })
        .With<NotificationView>(NotificationType::Discord, std::vector<engine::AnyEvent>{CommunityLink::ClickDiscord});

    // Comes after all the widgets that its Parts refer to. The account label is shared:
    // ShowAccountInfoButton writes its text, and this component only shows or hides it.
    account.With<CloudSyncStatus>(CloudSyncStatus::Parts{
        .accountText = engine::Ref<engine::Label>(&text),
        .problemText = engine::Ref<engine::Label>(&problem),
        .savedText = engine::Ref<engine::Label>(&saved),
        .actionBtn = engine::Ref<Theme::TextButton>(&action),
        .syncBtn = engine::Ref<engine::Button>(&sync),
        .bringBackBtn = engine::Ref<engine::Button>(&bringBack),
    });
}

// Binds the window classes, which are private to this file, to the keys under which
// UILoader::ShowModal opens them.
void RegisterAccountScreens() {
    UILoader::Register<ScreenCloudSignIn>(CloudUtility::SignInKey);
    UILoader::Register<ScreenCloudChoice>(CloudUtility::ChoiceKey);
}

} // namespace duskhold
