/// The cloud save: one enciphered copy of the whole progress for each signed-in account, in the player's own storage.
/// It is pushed at fixed moments and pulled at start-up and after a sign-in; a copy that another device or another
/// build of the game wrote wins over the local one, silently or after a question.
///
/// Nothing that reached the storage is lost to a push: no push goes out before this run has seen the account's copy
/// (or learned that there is none), nor while a pull or its question is under way, and a copy is taken only once all
/// of it reads.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/objects/singleton.h"
#include "engine/scene/routine.h"
#include "engine/ui/containers.h"
#include "online/player_account.h"
#include "online/player_save_load.h"
#include "platform/cloud_storage.h"

namespace duskhold {

class CloudStorageManager final : public SingletonBehaviour<CloudStorageManager> {
public:
    /// Uploads the progress stamped with this device and this build; "none" stands for this device's id. Answers
    /// whether it reached the storage. `isMausualSave` shows a toast when it did.
    engine::Task<bool> PushData(bool isMausualSave, bool isFirstTimeInDay, bool isForce, std::string deviceId);
    /// The silent pull.
    engine::Task<> GetDatas(bool isReloadScene);
    /// The pull after a sign-in, which asks before it replaces the local progress.
    engine::Task<> GetDatasWarning();

    /// Whether a push may go out now: someone is signed in, this run has seen the account's copy, and no pull or
    /// question is under way.
    bool CanPush() const;
    bool HasSeenCloud() const { return cloudSeen; }
    /// Another account's copy is still to be seen, after a sign-in or a logout.
    void ForgetCloud() { cloudSeen = false; }

    /// Where the signed-in user's copy lies under the storage folder, or none for an address that names no file.
    static std::optional<platform::CloudStorage::Path> CloudPath();
    static std::optional<platform::CloudStorage::Path> CloudPath(std::string_view email);
    /// A name that stands alone in a path: letters, digits and ".-@+" as they are, every other byte as "_" and two
    /// hexadecimal digits.
    static std::string SafeName(std::string_view text);

private:
    void OnApplicationPause(bool paused) override;

    /// The rest of a silent pull, once the download has ended.
    engine::Task<> OnGetBytesAsync(std::shared_ptr<const platform::CloudReply> reply);
    engine::Task<> AnswerYes(std::string text, std::int64_t askedAt);
    engine::Task<> AnswerNo(std::int64_t askedAt);
    /// The download of a pull, or none when there is nothing to pull or it comes too soon; either closes the waiting.
    static std::shared_ptr<const platform::CloudReply> StartDownload(std::int64_t now);
    /// Whether a pull at `now` comes too soon after the last, which it then says.
    static bool Refused(std::int64_t now);

    bool isReloadScene = false;
    bool cloudSeen = false;
    /// Pulls under way, and their questions.
    int pending = 0;
};

namespace LoginActionWrapper {

void ShowNotification(const std::string& key);
std::string GetLocalize(const std::string& key);
/// The waiting overlay, which closes on `LoginEvent::CloseWaiting`.
void ShowWaitingScreen();
PlayerAccountData& GetAccountData();
PlayerSaveLoad& GetPlayerSaveLoadData();
std::int64_t GetCurrentTime();
/// The whole progress as one text, refreshed from every module.
std::string GetAllData();
/// Takes the text as the whole progress; throws `engine::DataError`, and changes nothing, when any of it does not read
/// or it is not a whole copy that the game could have written (`CloudFile::CheckWhole`).
void SetNewData(const std::string& text);
/// The save record of a whole-progress text, or none when the text does not read, has none, or would be refused by
/// `SetNewData`.
std::optional<PlayerSaveLoadData> ConvertToDataDict(const std::string& text);
/// The question whether to take a copy, with the "common" texts of both keys; No and the back key run `no`.
engine::Transition ShowScreenConfirmGetData(const std::string& titleKey, const std::string& contentKey,
                                            std::function<void()> yes, std::function<void()> no);
/// Reloads the home scene behind the loading screen.
engine::Task<> ResetScene();
/// The second half of the reload: every window goes and the home scene loads.
engine::Task<> LoadingTut();
/// Wipes all local progress.
engine::Task<> ResetAllData();

} // namespace LoginActionWrapper

} // namespace duskhold
