/// Who is signed in to the cloud save. The player signs in with the address of a WebDAV folder, a user name and an
/// app password, which the server must take. The user is remembered across runs, in `account.json` of the data
/// folder, apart from the progress; the password only in the desktop's store of secrets, and where none runs, for
/// this run alone.
#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "platform/cloud_storage.h"
#include "ui/windows/overlays.h"

namespace duskhold {

namespace LoginEvent {
/// At every end of a sign-in and of a pull; the waiting overlay closes.
inline constexpr engine::Event<> CloseWaiting = ScreenWaiting::LoginCloseWaiting;
/// When the login manager starts while the device has no network.
inline constexpr engine::Event<> InternetNotReach = "LoginEvent_InternetNotReach";
} // namespace LoginEvent

/// A user whom the server has taken.
struct BackendUser {
    /// Says nothing of the address, so that the player can show it when asking for help.
    std::string userId;
    /// The user name where it has an at sign, otherwise the user name, an at sign and the server's host.
    std::string email;
    std::string displayName;
};

namespace LoginManager {

/// Once a run, before the splash asks for the user. Without a network there is no sign-in until the next run.
void Start();
/// Whether `Start` found a network, so that a sign-in can be tried.
bool HasAuthentication();

/// The signed-in user, or none.
const std::optional<BackendUser>& BackendUserOf();
/// Where the user's files are; only while someone is signed in.
const platform::CloudAccount& Account();

/// The address and user of the last sign-in that this folder remembers, to fill in the sign-in window, even when its
/// password is not known in this run.
std::optional<platform::CloudAccount> Remembered();

enum class SignInResult { Success, BadAddress, Refused, Failed };
/// Asks the server whether it takes the account, and signs the user in when it does. Nothing is kept otherwise.
engine::Task<SignInResult> SignIn(platform::CloudAccount account);
/// How the last sign-in that the server did not take failed.
platform::CloudReply::Status LastFailure();
/// Forgets the user, the password and the remembered account.
void GoogleLogout();

/// The address that a user name stands for on a server.
std::string EmailOf(const std::string& user, const std::string& server);

} // namespace LoginManager
} // namespace duskhold
