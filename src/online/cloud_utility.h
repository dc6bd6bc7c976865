/// The game's side of its backend: whether it is ready, and what its remote configuration said.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "online/login_manager.h"

namespace platform {
struct BackendReply;
}

namespace duskhold::RemoteConfig {
/// On the application's bus once the remote configuration is in.
inline constexpr engine::Event<> InitRemoteConfig = "InitRemoteConfig";
} // namespace duskhold::RemoteConfig

namespace duskhold::CloudUtility {

/// Set once in a run, some frames after `TrackingService::Init`.
inline bool IsBackendInited = false;
/// The newest version of the game that is known of.
inline std::string AppVersionRemote = "1.0.1";

/// Fetches the remote configuration, once. When that succeeds, and names the newest version, it is announced as
/// `RemoteConfig::InitRemoteConfig`.
void InitRemoteConfig();
/// Nothing before the announcement, and for a key that the configuration lacks.
std::optional<std::string> GetRemoteValue(const std::string& key);

/// Waits for the backend's reply, for one frame at least.
engine::Task<> Answer(std::shared_ptr<const platform::BackendReply> reply);

/// The key of the window in which the player signs in to the cloud save.
inline constexpr char SignInKey[] = "screen_cloud_sign_in";
/// The key of the question which progress to keep, where the cloud and this computer have both moved on.
inline constexpr char ChoiceKey[] = "screen_cloud_choice";

/// The signed-in user, or none. Pushes and pulls go ahead only with one.
const std::optional<BackendUser>& GetBackendUser();

/// Uploads the progress (`CloudStorageManager::PushData`), and answers whether it reached the storage. Without a
/// signed-in user nothing goes, and `isShowNoti` tells the player so.
engine::Task<bool> PushData(bool isMausualSave, bool isFirstTimeInDay, bool isForce, std::string deviceId,
                            bool isShowNoti);
/// The silent pull.
engine::Task<> GetDatas();
/// The pull that asks first.
engine::Task<> GetDatasWarning();

/// The account button: with a user, the silent pull; otherwise the sign-in window. Ends with
/// `LoginEvent::CloseWaiting`.
engine::Task<> GoogleLogin();
/// The sign-in window's answer: the server must take the account, whose copy in the cloud is then offered.
engine::Task<LoginManager::SignInResult> SignIn(platform::CloudAccount account);
/// Uploads the progress, and once that has reached the storage, signs out and wipes the local progress. Where it
/// cannot go up, asks whether to log out all the same, with the progress set aside on this computer.
engine::Task<> GoogleLogout();
/// What the cloud save has to ask when the home screen is up, one thing at a time: which progress to keep, whether
/// to keep this computer's over an unreadable cloud copy (once a run), and a password again where the server turned
/// it away or no store of secrets kept it (once a run each). Answers whether it opened a window.
bool AskAtHome();

} // namespace duskhold::CloudUtility

namespace duskhold::LoginEvent {

/// Once a sign-in has reached the server and the account record is saved.
inline constexpr engine::Event<> LoginSuccess = "LoginEvent_LoginSuccess";

} // namespace duskhold::LoginEvent
