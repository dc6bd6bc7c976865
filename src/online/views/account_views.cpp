#include "online/views/account_views.h"

#include "core/events/events.h"
#include "core/text/localization.h"
#include "engine/base/log.h"
#include "online/cloud_save.h"
#include "online/cloud_utility.h"
#include "online/community_link.h"
#include "platform/cloud_storage.h"
#include "ui/screen.h"
#include "ui/widgets/notification.h"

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
        problem = Theme::Caption(window);
        problem->SetColor(engine::Color::Rgb(0xb3261e));
        Theme::Button(window, "sign_in_btn", Common("cloud_sign_in_btn"), Theme::Tone::Green).Large().OnClick([this] {
            Run(Submit());
        });

        if (const auto filled = tried_ ? tried_ : LoginManager::Remembered()) {
            server->SetText(filled->server);
            user->SetText(filled->user);
        }
        engine::TextField* order[] = {server.Get(), user.Get(), password.Get()};
        for (std::size_t i = 0; i < std::size(order); ++i) {
            order[i]->next.Add([next = order[(i + 1) % std::size(order)]] { next->Focus(); });
            order[i]->submitted.Add([this] { Run(Submit()); });
        }
        (server->GetText().empty() ? *server : user->GetText().empty() ? *user : *password).Focus();
        ShowProblem({});
    }

    void ShowProblem(const std::string& key) {
        problem->SetText(key.empty() ? std::string() : Common(key));
        problem->Owner().SetActive(!key.empty());
    }

    engine::Task<> Submit() {
        platform::CloudAccount account{server->GetText(), user->GetText(), password->GetText()};
        if (const std::string refused = platform::RefusedServer(account.server); !refused.empty()) {
            ShowProblem(refused);
            co_return;
        }
        if (account.user.empty() || account.password.empty()) {
            ShowProblem("cloud_fill_in");
            co_return;
        }
        if (co_await Close())
            engine::RunInApp(SignIn(std::move(account)));
    }

    /// Outlives the window. A sign-in that the server does not take ends with the waiting closed and nothing kept,
    /// but the address and the user (never the password) fill in the window when it next opens in this run.
    static engine::Task<> SignIn(platform::CloudAccount account) {
        LoginActionWrapper::ShowWaitingScreen();
        tried_ = platform::CloudAccount{account.server, account.user, {}};
        if (co_await CloudUtility::SignIn(std::move(account)) == LoginManager::SignInResult::Success)
            tried_.reset();
    }

    static inline std::optional<platform::CloudAccount> tried_;

    engine::Ref<engine::TextField> server;
    engine::Ref<engine::TextField> user;
    engine::Ref<engine::TextField> password;
    engine::Ref<engine::Label> problem;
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

void ShowAccountInfoButton::OnEnable() {
    UpdateText();
    AppBus().Listen(LoginEvent::LoginSuccess, this, &ShowAccountInfoButton::UpdateText);
}

void ShowAccountInfoButton::OnDisable() {
    AppBus().Stop(LoginEvent::LoginSuccess, this, &ShowAccountInfoButton::UpdateText);
}

std::string ShowAccountInfoButton::MaskedAddress(std::string_view email) {
    const std::size_t at = email.find('@');
    const std::string_view first = email.substr(0, at);
    std::string masked = std::string(first.substr(0, first.size() > 3 ? first.size() - 3 : 0)) + "...";
    if (at == std::string_view::npos)
        return masked;
    const std::string_view rest = email.substr(at + 1);
    return masked + "@" + std::string(rest.substr(0, rest.find('@')));
}

void ShowAccountInfoButton::UpdateText() {
    const std::optional<BackendUser>& user = CloudUtility::GetBackendUser();
    // Neither the address nor the name goes into the log.
    engine::Log::Info(user ? "the account widget shows a signed-in user" : "the account widget shows no user");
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

void SyncButton::OnCreate() {
    Owner().Get<engine::Button>()->OnClick([] { engine::RunInApp(SyncData()); });
}

engine::Task<> SyncButton::SyncData() {
    UILoader::ShowWaitingScreenLogin();
    // Where this run has not seen the account's copy yet, it is pulled first, so that the upload overwrites nothing
    // that another device wrote.
    if (const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing();
        manager && CloudUtility::GetBackendUser() && !manager->HasSeenCloud()) {
        co_await manager->GetDatas(true);
        UILoader::ShowWaitingScreenLogin();
    }
    co_await CloudUtility::PushData(true, false, false, "none", true);
    co_await engine::WaitFrames(2);
    UILoader::CloseWaitingScreenLogin();
}

void SyncButton::OnEnable() {
    if (!CloudUtility::GetBackendUser())
        Owner().SetActive(false);
}

void AccountCards(Theme::Parent parent) {
    auto& row = Theme::Row(parent, Theme::Gap::Medium).FillX();

    auto& account = Theme::Card(row).MinSize(0, Theme::IconSize::Cell).FillX(2.2f);
    account.Named("account_card");
    Theme::Emblem(account, Theme::Glyph("cloud"));
    auto& text = Theme::Text(account).AlignLeft();
    text.Named("account_info");
    auto& login = Theme::Button(account, "login_btn", Common("sign_in"), Theme::Tone::Blue).Small();
    auto& logout = Theme::Button(account, "logout_btn", Common("logout"), Theme::Tone::Red).Small();
    Theme::RoundButton(account, "sync_btn", Theme::Glyph("cloud_sync"), Theme::Tone::Green, 56).With<SyncButton>();
    account.With<ShowAccountInfoButton>(engine::Ref<engine::Button>(&login), engine::Ref<engine::Button>(&logout),
                                        engine::Ref<engine::Label>(&text));

    auto& community = Theme::Card(row).MinSize(0, Theme::IconSize::Cell).FillX(1);
    Theme::Emblem(community, Theme::Glyph("community"));
    Theme::Heading(community, Common("community")).AlignLeft();
    Theme::RoundButton(community, "discord_btn", Theme::Glyph("arrow_right"), Theme::Tone::Blue, 56)
        .OnClick([] { CommunityLink::OpenDiscordInvite(); })
        .With<NotificationView>(NotificationType::Discord, std::vector<engine::AnyEvent>{CommunityLink::ClickDiscord});
}

void RegisterAccountScreens() {
    UILoader::Register<ScreenCloudSignIn>(CloudUtility::SignInKey);
}

} // namespace duskhold
