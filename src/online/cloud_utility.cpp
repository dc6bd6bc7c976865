/*
 * Puts the cloud save's account actions and the remote configuration behind free functions. The
 * configuration is fetched in the background, and its values are kept in one map that
 * GetRemoteValue reads. PushData, GetDatas and GetDatasWarning forward to the CloudStorageManager
 * when one exists, while LoginManager holds who is signed in. SignIn and GoogleLogout string these
 * together: sign in, record the account, then pull; or pull if needed, upload, then sign out and
 * wipe. AskAtHome picks at most one question to open on each call.
 */
#include "online/cloud_utility.h"

#include "core/base/game_constant.h"
#include "core/base/game_global_variable.h"
#include "core/events/events.h"
#include "core/text/format.h"
#include "engine/base/log.h"
#include "online/cloud_save.h"
#include "online/cloud_sync.h"
#include "online/player_account.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "ui/windows/ui_loader.h"

namespace duskhold::CloudUtility {
namespace {

using Status = platform::BackendReply::Status;

std::map<std::string, std::string> remoteValues;

bool Succeeded(const platform::BackendReply& reply) {
    switch (reply.status) {
    case Status::Success: engine::Log::Info("Fetch completed successfully!"); return true;
    case Status::Throttled: engine::Log::Info("Fetch throttled until " + reply.detail); return false;
    case Status::Cancelled: engine::Log::Info("Fetch canceled."); return false;
    default: engine::Log::Error("Fetch encountered an error. " + reply.detail); return false;
    }
}

engine::Task<> FetchRemoteConfig() {
    engine::Log::Info("start Init RemoteConfig");
    const auto reply = platform::CurrentBackend().FetchRemoteConfig();
    // The reply is filled in while this routine sleeps; its status and values are only meaningful
    // after this wait.
    co_await Answer(reply);
    if (!Succeeded(*reply))
        co_return;
    engine::Log::Info(Format("Remote data loaded and ready (last fetch time {0}).", platform::Clock::UnixSeconds()));

    // The premium key is used only when the two flags agree; with both set, the build counts as
    // normal and reads "app_version_normal".
    const bool isPremium = GameGlobalVariable::IsPremiumVersion() && !GameGlobalVariable::IsNormalVersion();
    const auto version = reply->values.find(isPremium ? "app_version_premium" : "app_version_normal");
    // Without a version the whole reply is dropped: no value is stored and nothing is announced,
    // so GetRemoteValue goes on answering none for every key.
    if (version == reply->values.end()) {
        engine::Log::Error("the remote configuration names no version for this build");
        co_return;
    }
    AppVersionRemote = version->second;
    // Stored before the event goes out, so that a listener can already call GetRemoteValue.
    remoteValues = reply->values;
    // A key that is absent leaves its flag as it was. One that is present sets it, and only the
    // exact text "true" counts: "True" or "1" turns the flag off.
    for (const auto& [key, flag] : {std::pair{"google_review", &GameGlobalVariable::IsGoogleReview},
                                    {"ios_review", &GameGlobalVariable::IsIOSReview}})
        if (const auto found = remoteValues.find(key); found != remoteValues.end())
            *flag = found->second == "true";
    AppBus().Emit(RemoteConfig::InitRemoteConfig);
}

} // namespace

void InitRemoteConfig() {
    engine::RunInApp(FetchRemoteConfig());
}

std::optional<std::string> GetRemoteValue(const std::string& key) {
    const auto found = remoteValues.find(key);
    return found == remoteValues.end() ? std::nullopt : std::optional(found->second);
}

// Takes the shared pointer by value, so the routine's own copy keeps the reply alive between
// frames. The wait comes before the first look at the status, so even a reply that is already
// finished costs one frame.
engine::Task<> Answer(std::shared_ptr<const platform::BackendReply> reply) {
    do
        co_await engine::WaitFrames();
    while (reply->status == Status::Pending);
}

const std::optional<BackendUser>& GetBackendUser() {
    return LoginManager::BackendUserOf();
}

// The checks run from the outside in: a manager, a user, then the manager's consent. Each refusal
// answers false, which GoogleLogout takes as progress that did not go up. Only the missing user
// can be told to the player.
engine::Task<bool> PushData(bool isMausualSave, bool isFirstTimeInDay, bool isForce, std::string deviceId,
                            bool isShowNoti) {
    const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing();
    if (!manager)
        co_return false;
    if (!GetBackendUser()) {
        if (isShowNoti)
            LoginActionWrapper::ShowNotification("not_login_yet");
        co_return false;
    }
    // This holds back a forced push too, since isForce is handed on only after the check.
    if (!manager->CanPush()) {
        engine::Log::Info("Upload put off: the account's cloud copy is not known yet in this run");
        co_return false;
    }
    co_return co_await manager->PushData(isMausualSave, isFirstTimeInDay, isForce, std::move(deviceId));
}

engine::Task<> GetDatas() {
    if (const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing())
        co_await manager->GetDatas(false);
}

engine::Task<> GetDatasWarning() {
    if (const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing())
        co_await manager->GetDatasWarning();
}

engine::Task<> GoogleLogin() {
    if (!LoginManager::HasAuthentication()) {
        AppBus().Emit(LoginEvent::CloseWaiting);
        co_return;
    }
    // With a user nothing is emitted here; closing the waiting is left to the pull.
    if (GetBackendUser()) {
        co_await GetDatas();
        co_return;
    }
    UILoader::ShowModal(SignInKey);
    AppBus().Emit(LoginEvent::CloseWaiting);
}

engine::Task<LoginManager::SignInResult> SignIn(platform::CloudAccount account) {
    using Result = LoginManager::SignInResult;
    if (!LoginManager::HasAuthentication() || !CloudStorageManager::Existing()) {
        AppBus().Emit(LoginEvent::CloseWaiting);
        co_return Result::Failed;
    }
    const Result result = co_await LoginManager::SignIn(std::move(account));
    if (result != Result::Success) {
        engine::Log::Error("The sign-in to the cloud storage did not succeed");
        // A bad address is turned down before the server is asked, so LastFailure would still hold
        // the result of some earlier attempt.
        if (result != Result::BadAddress)
            CloudStorageManager::Instance().Report(LoginManager::LastFailure());
        AppBus().Emit(LoginEvent::CloseWaiting);
        co_return result;
    }
    // Comes before the pull below, so that the new account starts without what the manager held
    // for an earlier one.
    CloudStorageManager::Instance().ForgetCloud();
    // Must stay a reference, or the edits would go to a copy and Save would miss them. The user
    // can be read unchecked, because LoginManager sets it before it answers Success.
    auto& record = DataPlayer::GetModule<PlayerAccount>();
    record.dataBase.accountEmail = GetBackendUser()->email;
    record.dataBase.accountName = GetBackendUser()->displayName;
    record.Save();
    // Listeners find the record already saved, but the cloud copy has not been pulled yet.
    AppBus().Emit(LoginEvent::LoginSuccess);
    co_await GetDatasWarning();
    AppBus().Emit(LoginEvent::CloseWaiting);
    LoginActionWrapper::ShowNotification("login_success");
    co_return result;
}

namespace {

/// Signs out and wipes the local progress, first setting it aside where it could not go up; where it cannot be set
/// aside either, the player stays signed in with everything as it was.
void SignOutAndWipe(bool setAside) {
    // Setting aside has to come first, while the data and the user are still there; a failure
    // returns before anything has been touched.
    if (setAside && !CloudSync::SetAside(LoginActionWrapper::GetAllData(), LoginActionWrapper::GetCurrentTime())) {
        LoginActionWrapper::ShowNotification("cloud_set_aside_failed");
        return;
    }
    LoginManager::GoogleLogout();
    CloudSync::Forget();
    if (const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing())
        manager->ForgetCloud();
    engine::RunInApp(LoginActionWrapper::ResetScene());
    engine::RunInApp(LoginActionWrapper::ResetAllData());
}

} // namespace

engine::Task<> GoogleLogout() {
    const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing();
    if (!manager || !GetBackendUser())
        co_return;
    UILoader::ShowWaitingScreenLogin();
    // PushData refuses while the cloud copy is unknown, so a run that has not seen it pulls first.
    // An unreadable copy or a choice still open skips the pull and goes straight to the upload
    // attempt.
    if (!manager->HasSeenCloud() && manager->Problem() != CloudProblem::Unreadable && !manager->PendingChoice()) {
        // The pull closes the waiting as it ends; it stays up for the upload.
        co_await manager->GetDatas(false);
        UILoader::ShowWaitingScreenLogin();
    }
    // Forced, and without a notification, because the question below tells the player of a
    // failure.
    if (!co_await PushData(false, false, true, "none", false)) {
        // Nothing is lost either way: the player may stay signed in, or go with the progress kept on this computer.
        co_await engine::WaitFrames(2);
        UILoader::CloseWaitingScreenLogin();
        // The question opens only after the overlay has finished its transition.
        co_await engine::WaitUntil([] { return !UILoader::IsInTransition(); });
        LoginActionWrapper::ShowScreenConfirmGetData("cloud_logout_title", "cloud_logout_unsaved",
                                                     [] { SignOutAndWipe(true); }, {});
        co_return;
    }
    co_await engine::WaitFrames(2);
    UILoader::CloseWaitingScreenLogin();
    // The upload has reached the storage, so no local copy needs setting aside.
    SignOutAndWipe(false);
}

bool AskAtHome() {
    // These flags last for the whole run; signing out or in does not reset them.
    static bool offeredKeep = false;
    static bool askedRefused = false;
    static bool askedRemembered = false;
    const engine::Ref<CloudStorageManager> manager = CloudStorageManager::Existing();
    if (!manager || !LoginManager::HasAuthentication())
        return false;
    if (manager->OfferChoice(true))
        return true;
    if (!offeredKeep && manager->Problem() == CloudProblem::Unreadable) {
        // Set before the offer is made, so it counts as used even when no window opens.
        offeredKeep = true;
        return manager->OfferKeepThisComputer(true);
    }
    // The sign-in window opens by itself, at a quiet moment; asked once, unless it could not open.
    if (!askedRefused && GetBackendUser() && manager->Problem() == CloudProblem::Refused)
        return askedRefused = UILoader::ShowModalByItself(SignInKey);
    // Remembered reads a file, so it is asked last. It finds an account without a user when, for
    // instance, Start had no password for it.
    if (askedRemembered || GetBackendUser() || !LoginManager::Remembered())
        return false;
    // Stores whether the window opened: a false leaves the flag clear, and the next call tries
    // again.
    return askedRemembered = UILoader::ShowModalByItself(SignInKey);
}

} // namespace duskhold::CloudUtility
