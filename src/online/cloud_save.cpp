#include "online/cloud_save.h"

#include <fmt/format.h>

#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "core/text/localization.h"
#include "core/time/player_time.h"
#include "engine/base/log.h"
#include "meta/quests/publisher_service.h"
#include "meta/quests/quest_service.h"
#include "online/cloud_file.h"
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

void CloseWaiting() {
    AppBus().Emit(LoginEvent::CloseWaiting);
}

/// Stamps the progress as this device's and this build's.
void Stamp(const std::string& deviceId) {
    PlayerSaveLoad& module = SaveLoad();
    module.dataBase.lastDeviceId = deviceId == "none" ? ThisDevice() : deviceId;
    module.dataBase.packageName = ThisApplication();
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
    return LoginManager::BackendUserOf() && cloudSeen && pending == 0;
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
    const std::vector<std::uint8_t> bytes = CloudFile::Write(LoginActionWrapper::GetAllData());
    if (bytes.empty()) {
        engine::Log::Warning("Upload skipped: the progress could not be enciphered");
        co_return false;
    }
    const auto reply = platform::CurrentCloudStorage().Upload(LoginManager::Account(), *path, bytes);
    co_await WaitFor(reply);
    if (reply->Poll() != Status::Success) {
        engine::Log::Warning("Upload failed");
        engine::Log::Warning(reply->detail);
        co_return false;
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

engine::Task<> CloudStorageManager::OnGetBytesAsync(std::shared_ptr<const platform::CloudReply> reply) {
    if (reply->Poll() != Status::Success) {
        engine::Log::Warning("The cloud copy could not be downloaded: " + reply->detail);
        // No file is a clear answer: this run's pushes may make one.
        cloudSeen |= reply->Poll() == Status::NotFound;
        CloseWaiting();
        co_return;
    }
    const std::optional<std::string> text = CloudFile::Read(reply->bytes);
    const std::optional<PlayerSaveLoadData> cloud = text ? LoginActionWrapper::ConvertToDataDict(*text) : std::nullopt;
    if (!cloud) {
        engine::Log::Warning("The cloud copy does not read, and the local progress stays");
        CloseWaiting();
        co_return;
    }
    engine::Log::Info("cloud copy of device " + cloud->lastDeviceId.value_or("(none)") + ", this device " +
                      ThisDevice());
    if (cloud->lastDeviceId == ThisDevice() && cloud->packageName == ThisApplication()) {
        cloudSeen = true;
        CloseWaiting();
        co_return;
    }
    try {
        LoginActionWrapper::SetNewData(*text);
    } catch (const engine::DataError& error) {
        engine::Log::Warning(std::string("The cloud copy does not fit, and the local progress stays: ") + error.what());
        CloseWaiting();
        co_return;
    }
    SaveLoad().dataBase.lastLoadTime = LoginActionWrapper::GetCurrentTime();
    Stamp("none");
    cloudSeen = true;
    co_await PushData(false, false, true, "none");
    if (isReloadScene)
        engine::RunInApp(LoginActionWrapper::ResetScene());
    QuestService::SyncQuest();
    PublisherService::NotifyListener(SubjectType::Login);
    CloseWaiting();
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
    if (reply->Poll() == Status::NotFound) {
        // The account has no copy yet: the local progress becomes it.
        --pending;
        cloudSeen = true;
        CloseWaiting();
        Run(PushData(false, true, true, "none"));
        co_return;
    }
    if (!text || !LoginActionWrapper::ConvertToDataDict(*text)) {
        --pending;
        engine::Log::Warning(reply->Poll() == Status::Success
                                 ? std::string("The cloud copy does not read")
                                 : "The cloud copy could not be downloaded: " + reply->detail);
        CloseWaiting();
        co_return;
    }
    const engine::Transition question = LoginActionWrapper::ShowScreenConfirmGetData(
        "warning", "warning_override_data", [text = *text, now] { Instance().Run(Instance().AnswerYes(text, now)); },
        [now] { Instance().Run(Instance().AnswerNo(now)); });
    if (question.IsOver() && question.WasRefused()) {
        // Another window was on its way: nothing is decided, and nothing goes up.
        --pending;
        engine::Log::Warning("The question about the cloud copy could not be opened");
        CloseWaiting();
    }
}

engine::Task<> CloudStorageManager::AnswerYes(std::string text, std::int64_t askedAt) {
    try {
        LoginActionWrapper::SetNewData(text);
    } catch (const engine::DataError& error) {
        --pending;
        engine::Log::Warning(std::string("The cloud copy does not fit, and the local progress stays: ") + error.what());
        CloseWaiting();
        co_return;
    }
    SaveLoad().dataBase.lastLoadTime = askedAt;
    Stamp("none");
    cloudSeen = true;
    --pending;
    // The copy taken is stamped and goes back up, or the next start would take it again over all played since.
    Run(PushData(false, false, true, "none"));
    CloseWaiting();
    engine::RunInApp(LoginActionWrapper::ResetScene());
    TutorialContainer::ClearData();
    co_await engine::WaitRealSeconds(2.1f);
    QuestService::SyncQuest();
    TutorialContainer::Init();
}

engine::Task<> CloudStorageManager::AnswerNo(std::int64_t askedAt) {
    DataPlayer::UpdateAllDataToSave();
    cloudSeen = true;
    --pending;
    Run(PushData(false, false, true, "none"));
    SaveLoad().dataBase.lastLoadTime = askedAt;
    SaveLoad().Save();
    CloseWaiting();
    co_return;
}

void CloudStorageManager::OnApplicationPause(bool paused) {
    if (!LoginManager::BackendUserOf() || pending > 0)
        return;
    if (cloudSeen)
        Run(PushData(false, false, paused, "none"));
    else if (!paused)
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
}

std::optional<PlayerSaveLoadData> ConvertToDataDict(const std::string& text) {
    try {
        CloudFile::CheckWhole(text);
        const engine::Json document = engine::Json::Parse(text);
        const engine::Json* entry = document.Find(engine::EnumName(DataPlayerType::PlayerSaveLoad));
        if (!entry || !entry->If<std::string>())
            return std::nullopt;
        return engine::FromJson<PlayerSaveLoadData>(engine::Json::Parse(*entry->If<std::string>()),
                                                    engine::Strictness::Lenient, "PlayerSaveLoad");
    } catch (const engine::DataError&) {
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
