/// The cloud save: one enciphered copy of the whole progress for each signed-in account, in the player's own storage.
/// It is pushed at fixed moments and pulled at start-up and after a sign-in. A pull takes a copy that another device
/// or build wrote silently only where this computer has nothing new since its last sync; where both have moved on,
/// the player chooses, and the side not kept stays on this computer as a copy set aside.
///
/// Nothing that reached the storage is lost to a push: no push goes out before this run has seen the account's copy
/// (or learned that there is none), nor while a pull or its question is under way, nor over a copy other than the
/// version this run last saw or left, which is pulled instead; and a copy is taken only once all of it reads. A copy
/// that does not read stays where it is until the player keeps this computer's progress, and then only moves aside.
/// What went wrong last is kept for the settings to show.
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

/// What stands in the way of syncing, as the settings tell it.
enum class CloudProblem {
    None,
    /// The server turned the password away.
    Refused,
    Untrusted,
    Unreachable,
    TimedOut,
    ServerError,
    Full,
    Failed,
    /// The cloud copy does not read; nothing goes up until the player keeps this computer's progress.
    Unreadable,
    /// The cloud copy and this computer have both moved on since their last sync; the player is to choose.
    BothMovedOn,
};

class CloudStorageManager final : public SingletonBehaviour<CloudStorageManager> {
public:
    /// On the application's bus whenever the problem, the choice or the last sync changes.
    static constexpr engine::Event<> SyncChanged = "CloudSyncChanged";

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
    void ForgetCloud();

    /// A failure of the storage first, then an unreadable copy, then a question waiting.
    CloudProblem Problem() const;
    /// Unix seconds of the signed-in account's last sync on this computer, 0 for none.
    std::int64_t SyncedAt() const;

    /// The two sides to choose between, while the player is to choose; the cloud's is the first.
    struct Choice {
        std::string cloud;
        std::string local;
    };
    std::optional<Choice> PendingChoice() const;
    /// Opens the question, while there is one and it is not open already. Answers whether it opened, or will: asked
    /// `byItself`, as after a pull, it opens as any window that the player did not ask for, at a quiet moment.
    bool OfferChoice(bool byItself = false);
    /// The question's window, while it is open.
    void ChoiceShown(engine::Ref<engine::Component> window) { choiceWindow = window; }
    /// Keeps the chosen side, and sets the other aside on this computer.
    engine::Task<> Choose(bool keepCloud);
    /// Where the cloud copy does not read: opens the question whether to keep this computer's progress, `byItself` as
    /// `OfferChoice` does.
    bool OfferKeepThisComputer(bool byItself = false);
    /// Moves the unreadable cloud copy aside under a name that says so, and uploads this computer's progress.
    engine::Task<> KeepThisComputer();
    /// Takes the newest copy set aside as the progress, and sets the present one aside in its place.
    engine::Task<> BringBack();
    /// Takes a failure of the storage, or of a sign-in, as the problem to show.
    void Report(platform::CloudReply::Status status);

    /// The name that an unreadable copy moves to, beside the file: the time in UTC tells one from another, and where
    /// that name is taken (two in one second, or a clock set back), the `tie`-th try after the first adds "-" and its
    /// number.
    static std::string UnreadableName(const std::string& file, std::int64_t now, int tie = 0);

    /// Where the signed-in user's copy lies under the storage folder, or none for an address that names no file.
    static std::optional<platform::CloudStorage::Path> CloudPath();
    static std::optional<platform::CloudStorage::Path> CloudPath(std::string_view email);
    /// A name that stands alone in a path: letters, digits and ".-@+" as they are, every other byte as "_" and two
    /// hexadecimal digits.
    static std::string SafeName(std::string_view text);

private:
    bool QuestionComing() const;
    /// Opens a question's window, at once or `byItself`.
    engine::Transition Ask(std::string_view key, std::function<void(engine::WindowBase&)> onPushed, bool byItself);

    void OnApplicationPause(bool paused) override;
    /// The uploads still going out as the game ends land while it closes: what reached the cloud is remembered.
    void OnApplicationQuit() override;

    /// The pull that an upload brings on where it found the copy moved on: it goes at once, and the copy goes the way
    /// of any pull's. Answers whether this computer's progress is then the copy's.
    engine::Task<bool> PullChanged();
    /// The rest of a silent pull, once the download has ended.
    engine::Task<> OnGetBytesAsync(std::shared_ptr<const platform::CloudReply> reply);
    engine::Task<> AnswerYes(std::string text, std::int64_t askedAt);
    engine::Task<> AnswerNo(std::string text, std::int64_t askedAt);
    /// The rule between a copy that reads and the local progress: keeps, takes or asks. `ask` asks wherever this
    /// computer has not synced with the account before.
    engine::Task<> Decide(std::string text, PlayerSaveLoadData cloud, std::int64_t now, bool ask);
    void SetProblem(CloudProblem to);
    void MarkUnreadable(bool to);
    /// The download of a pull, or none when there is nothing to pull or it comes too soon; either closes the waiting.
    static std::shared_ptr<const platform::CloudReply> StartDownload(std::int64_t now);
    /// Whether a pull at `now` comes too soon after the last, which it then says.
    static bool Refused(std::int64_t now);

    bool isReloadScene = false;
    bool cloudSeen = false;
    /// The last failure of the storage, until a request goes through.
    CloudProblem problem = CloudProblem::None;
    bool unreadable = false;
    /// The cloud's side of the question, while it waits for the player.
    std::optional<std::string> choice;
    std::int64_t choiceAskedAt = 0;
    engine::Ref<engine::Component> choiceWindow;
    /// A question that waits for a quiet moment to open by itself.
    std::optional<engine::Transition> questionComing;
    /// Pulls under way, and their questions.
    int pending = 0;
    /// The version of the account's copy that this run last saw or left, which an upload may replace: empty for no
    /// copy, none where the server names no versions or this run has not seen the copy.
    std::optional<std::string> cloudVersion;
    /// Pulls under way because an upload found the copy moved on: where another push finds it moved on again during
    /// one, that push gives up rather than chase a server whose versions never hold.
    int changedPulls = 0;
    /// The uploads under way, with the account and the progress that each carries.
    struct Upload {
        std::shared_ptr<const platform::CloudReply> reply;
        std::string userId;
        std::string digest;
    };
    std::vector<Upload> uploads;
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
