#include "online/cloud_save.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "core/text/localization.h"
#include "core/time/player_time.h"
#include "engine/base/log.h"
#include "meta/quests/publisher_service.h"
#include "meta/quests/quest_service.h"
#include "online/cloud_file.h"
#include "online/cloud_sync.h"
#include "online/cloud_utility.h"
#include "online/login_manager.h"
#include "online/player_account.h"
#include "online/player_save_load.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "tutorial/tutorial_container.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/screen_confirm.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

using Status = platform::CloudReply::Status;

PlayerSaveLoad& SaveLoad() {
    return LoginActionWrapper::GetPlayerSaveLoadData();
}

std::string ThisDevice() {
    return platform::CurrentDevice().UniqueId();
}

std::string ThisApplication() {
    return platform::CurrentDevice().ApplicationId();
}

/// Empty while nobody is signed in, as after a logout during a pull.
std::string CurrentUserId() {
    const std::optional<BackendUser>& user = LoginManager::BackendUserOf();
    return user ? user->userId : std::string();
}

void CloseWaiting() {
    AppBus().Emit(LoginEvent::CloseWaiting);
}

/// Stamps the progress as this device's and this build's.
void Stamp(const std::string& deviceId) {
    PlayerSaveLoad& module = SaveLoad();
    module.dataBase.lastDeviceId = deviceId == "none" ? ThisDevice() : deviceId;
    module.dataBase.packageName = ThisApplication();
    module.dataBase.lastDeviceName = platform::CurrentDevice().ComputerName();
    module.Save();
}

/// Counts a pull as under way for as long as it lives, however the pull ends.
class Pending {
public:
    explicit Pending(int& count) : count(count) { ++count; }
    Pending(const Pending&) = delete;
    ~Pending() { --count; }

private:
    int& count;
};

/// How many names an unreadable copy tries before moving it aside counts as failed.
constexpr int maxUnreadableTies = 100;

engine::Task<> WaitFor(std::shared_ptr<const platform::CloudReply> reply) {
    co_await engine::WaitUntil([reply] { return reply->Poll() != Status::Pending; });
}

} // namespace

std::string CloudStorageManager::SafeName(std::string_view text) {
    std::string name;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) && byte < 0x80)
            name += letter;
        else if (letter == '.' || letter == '-' || letter == '@' || letter == '+')
            name += letter;
        else
            name += fmt::format("_{:02x}", byte);
    }
    return name;
}

std::optional<platform::CloudStorage::Path> CloudStorageManager::CloudPath() {
    const std::optional<BackendUser>& user = LoginManager::BackendUserOf();
    return user ? CloudPath(user->email) : std::nullopt;
}

std::optional<platform::CloudStorage::Path> CloudStorageManager::CloudPath(std::string_view email) {
    platform::CloudStorage::Path path;
    const std::string& bucket = platform::CurrentSettings().cloudBucket;
    for (std::size_t start = 0; start <= bucket.size();) {
        const std::size_t end = std::min(bucket.find('/', start), bucket.size());
        if (end > start)
            path.push_back(SafeName(std::string_view(bucket).substr(start, end - start)));
        start = end + 1;
    }
    const std::string folder = SafeName(email);
    const std::string file = SafeName(PlayerAccountData::LocalPart(email));
    for (const std::string& name : {folder, file})
        if (name.empty() || name == "." || name == "..")
            return std::nullopt;
    for (const std::string& name : path)
        if (name == "." || name == "..")
            return std::nullopt;
    // Each address has a folder of its own, so that a@x and a@y never share a file.
    path.insert(path.end(), {folder, "PlayersData", file});
    return path;
}

bool CloudStorageManager::CanPush() const {
    // An unreadable copy is never written over: it only moves aside, when the player says so.
    return LoginManager::BackendUserOf() && cloudSeen && pending == 0 && !choice && !unreadable;
}

void CloudStorageManager::ForgetCloud() {
    cloudSeen = false;
    cloudVersion.reset();
    choice.reset();
    MarkUnreadable(false);
    SetProblem(CloudProblem::None);
}

CloudProblem CloudStorageManager::Problem() const {
    if (problem != CloudProblem::None)
        return problem;
    return unreadable ? CloudProblem::Unreadable : choice ? CloudProblem::BothMovedOn : CloudProblem::None;
}

void CloudStorageManager::MarkUnreadable(bool to) {
    if (unreadable == to)
        return;
    unreadable = to;
    AppBus().Emit(SyncChanged);
}

std::int64_t CloudStorageManager::SyncedAt() const {
    const std::optional<BackendUser>& user = LoginManager::BackendUserOf();
    return user ? CloudSync::Recall(user->userId).syncedAt : 0;
}

void CloudStorageManager::SetProblem(CloudProblem to) {
    if (problem == to)
        return;
    problem = to;
    AppBus().Emit(SyncChanged);
}

void CloudStorageManager::Report(Status status) {
    switch (status) {
    case Status::Refused: SetProblem(CloudProblem::Refused); break;
    case Status::Untrusted: SetProblem(CloudProblem::Untrusted); break;
    case Status::Unreachable: SetProblem(CloudProblem::Unreachable); break;
    case Status::TimedOut: SetProblem(CloudProblem::TimedOut); break;
    case Status::ServerError: SetProblem(CloudProblem::ServerError); break;
    case Status::Full: SetProblem(CloudProblem::Full); break;
    default: SetProblem(CloudProblem::Failed); break;
    }
}

std::shared_ptr<const platform::CloudReply> CloudStorageManager::StartDownload(std::int64_t now) {
    const std::optional<platform::CloudStorage::Path> path = CloudPath();
    if (!path) {
        CloseWaiting();
        return nullptr;
    }
    if (Refused(now))
        return nullptr;
    return platform::CurrentCloudStorage().Download(LoginManager::Account(), *path, CloudFile::maxAllowedSize);
}

bool CloudStorageManager::Refused(std::int64_t now) {
    const std::int64_t last = SaveLoad().dataBase.lastLoadTime;
    if (last == 0 || now - last >= PlayerSaveLoadData::DelayGetDatas)
        return false;
    LoginActionWrapper::ShowNotification("calm_down_bro");
    CloseWaiting();
    return true;
}

engine::Task<bool> CloudStorageManager::PushData(bool isMausualSave, bool isFirstTimeInDay, bool isForce,
                                                 std::string deviceId) {
    (void)isFirstTimeInDay;
    (void)isForce;
    const std::optional<platform::CloudStorage::Path> path = CloudPath();
    if (!path) {
        engine::Log::Warning("Upload skipped: the signed-in address names no file");
        co_return false;
    }
    Stamp(deviceId);
    const std::string text = LoginActionWrapper::GetAllData();
    const std::vector<std::uint8_t> bytes = CloudFile::Write(text);
    if (bytes.empty()) {
        engine::Log::Warning("Upload skipped: the progress could not be enciphered");
        co_return false;
    }
    const std::string userId = CurrentUserId();
    // Never over a copy that this run has not seen: another computer's, that came after the last pull.
    const auto reply = platform::CurrentCloudStorage().Upload(LoginManager::Account(), *path, bytes, cloudVersion);
    uploads.push_back({reply, userId, CloudSync::Digest(text)});
    co_await WaitFor(reply);
    std::erase_if(uploads, [&reply](const Upload& upload) { return upload.reply == reply; });
    if (reply->Poll() == Status::Changed && changedPulls == 0) {
        engine::Log::Info("The cloud copy moved on since this computer last saw it: it is pulled, not written over");
        co_return co_await PullChanged();
    }
    if (reply->Poll() != Status::Success) {
        engine::Log::Warning("Upload failed");
        engine::Log::Warning(reply->detail);
        // The player hears of it where they asked for it, and the first time a sync that went well fails.
        if (isMausualSave || problem == CloudProblem::None)
            LoginActionWrapper::ShowNotification("cloud_upload_failed");
        Report(reply->Poll());
        co_return false;
    }
    // Only while the same account is signed in: a logout or another sign-in meanwhile has its own memory.
    if (const auto& user = LoginManager::BackendUserOf(); user && user->userId == userId) {
        cloudVersion = reply->version;
        CloudSync::Agreed(userId, CloudSync::Digest(text), LoginActionWrapper::GetCurrentTime());
        SetProblem(CloudProblem::None);
        AppBus().Emit(SyncChanged);
    }
    if (isMausualSave)
        LoginActionWrapper::ShowNotification("sync_data_success");
    co_return true;
}

engine::Task<> CloudStorageManager::GetDatas(bool reloadScene) {
    isReloadScene = reloadScene;
    const std::int64_t now = LoginActionWrapper::GetCurrentTime();
    const Pending pull(pending);
    const auto reply = StartDownload(now);
    if (!reply)
        co_return;
    co_await WaitFor(reply);
    co_await OnGetBytesAsync(reply);
}

engine::Task<bool> CloudStorageManager::PullChanged() {
    const std::optional<platform::CloudStorage::Path> path = CloudPath();
    if (!path)
        co_return false;
    ++changedPulls;
    const Pending pull(pending);
    const auto reply =
        platform::CurrentCloudStorage().Download(LoginManager::Account(), *path, CloudFile::maxAllowedSize);
    co_await WaitFor(reply);
    // A copy taken shows at once, as after any pull that takes one.
    isReloadScene = true;
    co_await OnGetBytesAsync(reply);
    --changedPulls;
    const std::string userId = CurrentUserId();
    co_return !userId.empty() && !choice && !unreadable && problem == CloudProblem::None &&
        CloudSync::Recall(userId).agreed == CloudSync::Digest(LoginActionWrapper::GetAllData());
}

engine::Task<> CloudStorageManager::OnGetBytesAsync(std::shared_ptr<const platform::CloudReply> reply) {
    if (reply->Poll() == Status::Success || reply->Poll() == Status::NotFound)
        cloudVersion = reply->version;
    if (reply->Poll() == Status::NotFound) {
        // No file is a clear answer: this run's pushes may make one, and the first goes now where this computer has
        // something the cloud lacks.
        cloudSeen = true;
        MarkUnreadable(false);
        SetProblem(CloudProblem::None);
        CloseWaiting();
        const CloudSync::Memory memory = CloudSync::Recall(CurrentUserId());
        if (memory.agreed.empty() || memory.agreed != CloudSync::Digest(LoginActionWrapper::GetAllData()))
            co_await PushData(false, false, true, "none");
        co_return;
    }
    if (reply->Poll() != Status::Success) {
        engine::Log::Warning("The cloud copy could not be downloaded: " + reply->detail);
        Report(reply->Poll());
        CloseWaiting();
        co_return;
    }
    // The storage answered: what it failed before is over.
    SetProblem(CloudProblem::None);
    const std::optional<std::string> text = CloudFile::Read(reply->bytes);
    const std::optional<PlayerSaveLoadData> cloud = text ? LoginActionWrapper::ConvertToDataDict(*text) : std::nullopt;
    if (!cloud) {
        engine::Log::Warning("The cloud copy does not read, and the local progress stays");
        MarkUnreadable(true);
        CloseWaiting();
        co_return;
    }
    co_await Decide(*text, *cloud, LoginActionWrapper::GetCurrentTime(), false);
}

engine::Task<> CloudStorageManager::Decide(std::string text, PlayerSaveLoadData cloud, std::int64_t now, bool ask) {
    engine::Log::Info("cloud copy of device " + cloud.lastDeviceId.value_or("(none)") + ", this device " +
                      ThisDevice());
    const std::string userId = CurrentUserId();
    if (userId.empty()) {
        CloseWaiting();
        co_return;
    }
    const CloudSync::Memory memory = CloudSync::Recall(userId);
    const std::string cloudDigest = CloudSync::Digest(text);
    const std::string localDigest = CloudSync::Digest(LoginActionWrapper::GetAllData());
    SetProblem(CloudProblem::None);
    if (cloudDigest.empty()) {
        // Its records do not read as progress: it is as good as unreadable, and is never written over.
        engine::Log::Warning("The cloud copy does not hold progress that reads");
        MarkUnreadable(true);
        CloseWaiting();
        co_return;
    }
    MarkUnreadable(false);
    if (cloudDigest == localDigest) {
        // Both hold the same progress, whoever stamped it.
        cloudSeen = true;
        CloudSync::Agreed(userId, cloudDigest, now);
        AppBus().Emit(SyncChanged);
        CloseWaiting();
        co_return;
    }
    // A copy that this device and build wrote came from this computer's progress, which has only gone on since. The
    // device's id lives in the data folder, and a folder copied to another computer takes it along: the computer's
    // name must match as well, or the two would write over each other's progress without a word.
    const bool ownCopy = cloud.lastDeviceId == ThisDevice() && cloud.packageName == ThisApplication() &&
                         cloud.lastDeviceName == platform::CurrentDevice().ComputerName();
    const bool known = !memory.agreed.empty();
    const bool cloudMovedOn = !ownCopy && (!known || cloudDigest != memory.cloudSeen);
    const bool localMovedOn = !known || localDigest != memory.agreed;
    if (!cloudMovedOn && !(ask && !known)) {
        cloudSeen = true;
        CloseWaiting();
        if (localMovedOn)
            co_await PushData(false, false, true, "none");
        co_return;
    }
    if (!localMovedOn && !(ask && !known)) {
        try {
            LoginActionWrapper::SetNewData(text);
        } catch (const engine::DataError& error) {
            engine::Log::Warning(std::string("The cloud copy does not fit, and the local progress stays: ") +
                                 error.what());
            MarkUnreadable(true);
            CloseWaiting();
            co_return;
        }
        SaveLoad().dataBase.lastLoadTime = LoginActionWrapper::GetCurrentTime();
        Stamp("none");
        cloudSeen = true;
        CloudSync::Agreed(userId, cloudDigest, now);
        AppBus().Emit(SyncChanged);
        // The quests catch up with the copy first, so that what goes back up is all of it.
        QuestService::SyncQuest();
        PublisherService::NotifyListener(SubjectType::Login);
        co_await PushData(false, false, true, "none");
        if (isReloadScene)
            engine::RunInApp(LoginActionWrapper::ResetScene());
        CloseWaiting();
        co_return;
    }
    // Both have moved on, or this computer never synced with the account: the player chooses, and until then nothing
    // goes up.
    choice = std::move(text);
    choiceAskedAt = now;
    AppBus().Emit(SyncChanged);
    CloseWaiting();
    OfferChoice(true);
}

std::optional<CloudStorageManager::Choice> CloudStorageManager::PendingChoice() const {
    if (!choice)
        return std::nullopt;
    return Choice{*choice, LoginActionWrapper::GetAllData()};
}

bool CloudStorageManager::QuestionComing() const {
    return questionComing && !questionComing->IsOver();
}

engine::Transition CloudStorageManager::Ask(std::string_view key, UILoader::OnPushed onPushed, bool byItself) {
    if (!byItself)
        return UILoader::Push(ScreenType::Modal, key, std::move(onPushed));
    engine::Transition opened = UILoader::OpenByItself(key, std::move(onPushed));
    if (!opened.IsOver())
        questionComing = opened;
    return opened;
}

bool CloudStorageManager::OfferChoice(bool byItself) {
    if (QuestionComing())
        return static_cast<bool>(choice);
    if (!choice || choiceWindow)
        return false;
    const engine::Transition opened = Ask(CloudUtility::ChoiceKey, {}, byItself);
    if (opened.IsOver() && opened.WasRefused()) {
        engine::Log::Warning("The question about the cloud copy could not be opened");
        return false;
    }
    return true;
}

engine::Task<> CloudStorageManager::Choose(bool keepCloud) {
    if (!choice)
        co_return;
    std::string text = std::move(*choice);
    choice.reset();
    if (keepCloud)
        co_await AnswerYes(std::move(text), choiceAskedAt);
    else
        co_await AnswerNo(std::move(text), choiceAskedAt);
}

engine::Task<> CloudStorageManager::GetDatasWarning() {
    const std::int64_t now = LoginActionWrapper::GetCurrentTime();
    const auto reply = StartDownload(now);
    if (!reply)
        co_return;
    ++pending;
    co_await WaitFor(reply);
    const std::optional<std::string> text =
        reply->Poll() == Status::Success ? CloudFile::Read(reply->bytes) : std::nullopt;
    const std::optional<PlayerSaveLoadData> cloud = text ? LoginActionWrapper::ConvertToDataDict(*text) : std::nullopt;
    --pending;
    if (reply->Poll() == Status::Success || reply->Poll() == Status::NotFound)
        cloudVersion = reply->version;
    if (reply->Poll() == Status::NotFound) {
        // The account has no copy yet: the local progress becomes it.
        cloudSeen = true;
        MarkUnreadable(false);
        SetProblem(CloudProblem::None);
        CloseWaiting();
        Run(PushData(false, true, true, "none"));
        co_return;
    }
    if (reply->Poll() != Status::Success) {
        engine::Log::Warning("The cloud copy could not be downloaded: " + reply->detail);
        Report(reply->Poll());
        CloseWaiting();
        co_return;
    }
    SetProblem(CloudProblem::None);
    if (!cloud) {
        engine::Log::Warning("The cloud copy does not read");
        MarkUnreadable(true);
        CloseWaiting();
        OfferKeepThisComputer(true);
        co_return;
    }
    co_await Decide(*text, *cloud, now, true);
}

engine::Task<> CloudStorageManager::AnswerYes(std::string text, std::int64_t askedAt) {
    const std::string local = LoginActionWrapper::GetAllData();
    const auto refuse = [this](std::string_view why) {
        engine::Log::Warning(std::string("The cloud copy does not fit, and the local progress stays: ") +
                             std::string(why));
        MarkUnreadable(true);
        CloseWaiting();
    };
    try {
        CloudFile::CheckWhole(text);
    } catch (const engine::DataError& error) {
        refuse(error.what());
        co_return;
    }
    // This computer's side is on disk before the copy replaces it, or a crash between the two would lose it. Where
    // it cannot be kept, nothing is taken and the question stays.
    if (!CloudSync::SetAside(local, askedAt)) {
        choice = std::move(text);
        CloseWaiting();
        LoginActionWrapper::ShowNotification("cloud_set_aside_failed");
        co_return;
    }
    try {
        LoginActionWrapper::SetNewData(text);
    } catch (const engine::DataError& error) {
        refuse(error.what());
        co_return;
    }
    SaveLoad().dataBase.lastLoadTime = askedAt;
    Stamp("none");
    cloudSeen = true;
    CloudSync::Agreed(CurrentUserId(), CloudSync::Digest(text), askedAt);
    SetProblem(CloudProblem::None);
    AppBus().Emit(SyncChanged);
    CloseWaiting();
    engine::RunInApp(LoginActionWrapper::ResetScene());
    TutorialContainer::ClearData();
    co_await engine::WaitRealSeconds(2.1f);
    QuestService::SyncQuest();
    TutorialContainer::Init();
    // The copy taken is stamped and goes back up, with what the quests and tutorials made of it.
    Run(PushData(false, false, true, "none"));
}

engine::Task<> CloudStorageManager::AnswerNo(std::string text, std::int64_t askedAt) {
    // The cloud's side stays on this computer, and what it held counts as seen: only what comes after is new.
    CloudSync::SetAside(text, askedAt);
    CloudSync::SeenCloud(CurrentUserId(), CloudSync::Digest(text));
    DataPlayer::UpdateAllDataToSave();
    cloudSeen = true;
    SetProblem(CloudProblem::None);
    AppBus().Emit(SyncChanged);
    Run(PushData(false, false, true, "none"));
    SaveLoad().dataBase.lastLoadTime = askedAt;
    SaveLoad().Save();
    CloseWaiting();
    co_return;
}

std::string CloudStorageManager::UnreadableName(const std::string& file, std::int64_t now, int tie) {
    const auto seconds = std::chrono::sys_seconds(std::chrono::seconds(now));
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(seconds - day);
    return fmt::format("{}.unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}{}", file, static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), tie > 0 ? fmt::format("-{}", tie + 1) : "");
}

bool CloudStorageManager::OfferKeepThisComputer(bool byItself) {
    if (QuestionComing())
        return unreadable;
    if (!unreadable)
        return false;
    const engine::Transition opened =
        Ask(ModalKey::Confirm,
            UILoader::HandOver(ConfirmProperty{LoginActionWrapper::GetLocalize("cloud_unreadable_title"),
                                               LoginActionWrapper::GetLocalize("cloud_unreadable_des"),
                                               [] { engine::RunInApp(Instance().KeepThisComputer()); },
                                               {}}),
            byItself);
    return !(opened.IsOver() && opened.WasRefused());
}

engine::Task<> CloudStorageManager::KeepThisComputer() {
    const std::optional<platform::CloudStorage::Path> path = CloudPath();
    if (!path || !unreadable)
        co_return;
    UILoader::ShowWaitingScreenLogin();
    platform::CloudStorage::Path aside = *path;
    const std::int64_t now = LoginActionWrapper::GetCurrentTime();
    std::shared_ptr<const platform::CloudReply> reply;
    // The move never overwrites: a name that is taken has the next try at a free one.
    for (int tie = 0; tie < maxUnreadableTies && (!reply || reply->Poll() == Status::Changed); ++tie) {
        aside.back() = UnreadableName(path->back(), now, tie);
        reply = platform::CurrentCloudStorage().Move(LoginManager::Account(), *path, aside);
        co_await WaitFor(reply);
    }
    // A file that is gone meanwhile is out of the way as well.
    if (reply->Poll() != Status::Success && reply->Poll() != Status::NotFound) {
        engine::Log::Warning("The unreadable cloud copy could not be moved aside: " + reply->detail);
        LoginActionWrapper::ShowNotification("cloud_upload_failed");
        UILoader::CloseWaitingScreenLogin();
        co_return;
    }
    engine::Log::Info("The unreadable cloud copy was moved aside");
    cloudSeen = true;
    cloudVersion = std::string();
    MarkUnreadable(false);
    SetProblem(CloudProblem::None);
    co_await PushData(true, false, true, "none");
    UILoader::CloseWaitingScreenLogin();
}

engine::Task<> CloudStorageManager::BringBack() {
    const std::optional<CloudSync::SetAsideCopy> copy = CloudSync::NewestSetAside();
    if (!copy)
        co_return;
    const auto refuse = [](const engine::DataError& error) {
        engine::Log::Warning(std::string("The copy set aside does not fit: ") + error.what());
        LoginActionWrapper::ShowNotification("cloud_bring_back_failed");
    };
    try {
        CloudFile::CheckWhole(copy->allData);
    } catch (const engine::DataError& error) {
        refuse(error);
        co_return;
    }
    // The present progress is kept before the copy replaces it, and the copy goes only once it is the progress.
    if (!CloudSync::SetAside(LoginActionWrapper::GetAllData(), LoginActionWrapper::GetCurrentTime())) {
        LoginActionWrapper::ShowNotification("cloud_set_aside_failed");
        co_return;
    }
    try {
        LoginActionWrapper::SetNewData(copy->allData);
    } catch (const engine::DataError& error) {
        refuse(error);
        co_return;
    }
    CloudSync::DropSetAside(*copy);
    Stamp("none");
    AppBus().Emit(SyncChanged);
    if (CanPush())
        Run(PushData(false, false, true, "none"));
    engine::RunInApp(LoginActionWrapper::ResetScene());
}

void CloudStorageManager::OnApplicationQuit() {
    // As long as the storage waits for them anyway; the last to land is the newest.
    const auto deadline = platform::ClosingDeadline();
    for (const Upload& upload : uploads) {
        while (upload.reply->Poll() == Status::Pending && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // As in the push itself: after a logout or another sign-in, what landed is no sync of this computer's, and
        // remembering it would let the next sign-in write this computer's progress over the account's unasked.
        const std::optional<BackendUser>& user = LoginManager::BackendUserOf();
        if (upload.reply->Poll() == Status::Success && user && user->userId == upload.userId)
            CloudSync::Agreed(upload.userId, upload.digest, LoginActionWrapper::GetCurrentTime());
    }
    uploads.clear();
}

void CloudStorageManager::OnApplicationPause(bool paused) {
    if (!LoginManager::BackendUserOf() || pending > 0 || choice || unreadable)
        return;
    if (cloudSeen)
        Run(PushData(false, false, paused, "none"));
    else if (!paused && !unreadable)
        // The pull of this run has not reached the storage yet; coming back is a good moment to try again.
        Run(GetDatas(true));
}

namespace LoginActionWrapper {

void ShowNotification(const std::string& key) {
    UILoader::ShowNotification(GetLocalize(key));
}

std::string GetLocalize(const std::string& key) {
    return Localization::Get("common", key);
}

void ShowWaitingScreen() {
    UILoader::ShowWaitingScreenLogin();
}

PlayerAccountData& GetAccountData() {
    return DataPlayer::GetModule<PlayerAccount>().dataBase;
}

PlayerSaveLoad& GetPlayerSaveLoadData() {
    return DataPlayer::GetModule<PlayerSaveLoad>();
}

std::int64_t GetCurrentTime() {
    return DataPlayer::GetModule<PlayerTime>().GetCurrentTime();
}

std::string GetAllData() {
    return DataPlayer::GetAllData();
}

void SetNewData(const std::string& text) {
    CloudFile::CheckWhole(text);
    DataPlayer::SetJson(text);
    // On disk before anything that follows counts on it: what this computer remembers of its syncing, a copy set
    // aside being dropped. Left to the frame's end, a crash between the two would have this computer take its old
    // progress for new, and upload it over the copy it had taken.
    if (!platform::Preferences::Commit())
        engine::Log::Error("Cannot save the copy taken: " + platform::Preferences::WriteError());
}

std::optional<PlayerSaveLoadData> ConvertToDataDict(const std::string& text) {
    try {
        CloudFile::CheckWhole(text);
        const engine::Json document = engine::Json::Parse(text);
        const engine::Json* entry = document.Find(engine::EnumName(DataPlayerType::PlayerSaveLoad));
        if (!entry || !entry->If<std::string>()) {
            engine::Log::Warning("The cloud copy is refused: it holds no record of its saves");
            return std::nullopt;
        }
        return engine::FromJson<PlayerSaveLoadData>(engine::Json::Parse(*entry->If<std::string>()),
                                                    engine::Strictness::Lenient, "PlayerSaveLoad");
    } catch (const engine::DataError& error) {
        // Why it is refused is worth a line: the player only hears that it does not read.
        engine::Log::Warning(std::string("The cloud copy is refused: ") + error.what());
        return std::nullopt;
    }
}

engine::Transition ShowScreenConfirmGetData(const std::string& titleKey, const std::string& contentKey,
                                            std::function<void()> yes, std::function<void()> no) {
    return UILoader::ShowModal(ModalKey::Confirm, ConfirmProperty{GetLocalize(titleKey), GetLocalize(contentKey),
                                                                  std::move(yes), std::move(no)});
}

engine::Task<> ResetScene() {
    UILoader::ShowLoading(true);
    co_await engine::WaitRealSeconds(2);
    co_await LoadingTut();
}

engine::Task<> LoadingTut() {
    co_await UILoader::RemoveAll();
    co_await engine::WaitRealSeconds(0.2f);
    engine::RunInApp(SceneLoadAsync::LoadAndShowLoading(SceneConstant::HomeScene, {.isFade = false}));
}

engine::Task<> ResetAllData() {
    co_await engine::WaitRealSeconds(2.5f);
    platform::Preferences::DeleteAll();
    platform::Preferences::Save();
    DataPlayer::ClearData();
    TutorialContainer::ClearData();
    DataPlayer::UpdateAllDataToSave();
    co_await engine::WaitRealSeconds(0.1f);
    QuestService::SyncQuest();
    co_await engine::WaitRealSeconds(0.4f);
    TutorialContainer::Init();
    PublisherService::NotifyListener(SubjectType::Login);
}

} // namespace LoginActionWrapper

} // namespace duskhold
