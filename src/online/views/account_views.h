/// The account widgets of the settings: who is signed in to the cloud save, with sign-in and logout; the sync button;
/// the community button. And the window in which the player signs in.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/routine.h"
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
