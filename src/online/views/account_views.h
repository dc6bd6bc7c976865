/// The account widgets of the settings: who is signed in to the cloud save, with sign-in and logout; the sync button;
/// the community button. And the window in which the player signs in.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "online/cloud_save.h"
#include "online/cloud_sync.h"
#include "ui/theme/theme.h"

namespace duskhold {

/// Builds the account and community cards into the settings.
void AccountCards(Theme::Parent parent);
void RegisterAccountScreens();

/// Shows who is signed in, and offers sign-in or logout.
class ShowAccountInfoButton final : public engine::Component {
public:
    ShowAccountInfoButton(engine::Ref<engine::Button> loginBtn, engine::Ref<engine::Button> logoutBtn,
                          engine::Ref<engine::Label> accountInfoText);

    void UpdateText();
    /// The address as the widget shows it: the part before the at sign less its last three characters, "...", and
    /// the domain. An address without an at sign shows only its first part, masked the same way.
    static std::string MaskedAddress(std::string_view email);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Login();
    static void Logout();

    engine::Ref<engine::Button> loginBtn;
    engine::Ref<engine::Button> logoutBtn;
    engine::Ref<engine::Label> accountInfoText;
};

/// How the syncing goes, under the account: the last sync, or what stands in its way with what the player can do
/// about it; and the button that brings back a copy set aside.
class CloudSyncStatus final : public engine::Component {
public:
    /// Where something stands in the way, it is told in the place of who is signed in, and the button that deals
    /// with it, if any, stands in the place of the sync button.
    struct Parts {
        engine::Ref<engine::Label> accountText;
        engine::Ref<engine::Label> problemText;
        engine::Ref<engine::Label> savedText;
        engine::Ref<Theme::TextButton> actionBtn;
        engine::Ref<engine::Button> syncBtn;
        engine::Ref<engine::Button> bringBackBtn;
    };
    explicit CloudSyncStatus(Parts parts) : parts(std::move(parts)) {}

    void Refresh();
    /// "just now", "3 min ago", "2 h ago", "4 days ago".
    static std::string Ago(std::int64_t seconds);
    /// The "common" key of what a problem tells the player; empty for none.
    static std::string ProblemKey(CloudProblem problem);
    /// The summary of a copy in a line: the stage, the gold and the gems.
    static std::string Progress(const CopySummary& summary);
    /// When and where it was last played.
    static std::string Played(const CopySummary& summary, std::int64_t now);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Act();
    engine::Task<> KeepRefreshing();

    Parts parts;
};

/// Uploads the progress on demand; only there while someone is signed in.
class SyncButton final : public engine::Component {
public:
    /// Uploads and tells the player.
    static engine::Task<> SyncData();

private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace duskhold
