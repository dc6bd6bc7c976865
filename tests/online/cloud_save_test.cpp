#include "core/economy/money_service.h"
#include "core/economy/player_money.h"
#include "core/events/events.h"
#include "core/player/data_player.h"
#include "core/text/number_text.h"
#include "core/time/player_time.h"
#include "driver/await.h"
#include "driver/webdav_server.h"
#include "engine/application.h"
#include "engine/data/record.h"
#include "meta/gacha/gacha_service.h"
#include "online/cloud_file.h"
#include "online/cloud_save.h"
#include "online/cloud_sync.h"
#include "online/cloud_utility.h"
#include "online/player_account.h"
#include "online/player_save_load.h"
#include "online/views/account_views.h"
#include "platform/cloud_storage.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/secret_store.h"
#include "platform/settings.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/scratch.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using Status = platform::CloudReply::Status;
using Result = LoginManager::SignInResult;
namespace fs = std::filesystem;

/// The real storage, with faults to order: a download or an upload that fails as a broken server's would, or every
/// request failing in one way, as the transport tells them apart.
class FaultyStorage final : public platform::CloudStorage {
public:
    static inline bool failDownloads = false;
    static inline bool failUploads = false;
    static inline std::optional<Status> everything;
    static inline int uploads = 0;
    static inline bool unconditional = false;

    std::shared_ptr<const platform::CloudReply> CheckAccount(const platform::CloudAccount& account) override {
        return everything ? Failure(*everything) : CloudStorage::CheckAccount(account);
    }
    std::shared_ptr<const platform::CloudReply> Download(const platform::CloudAccount& account, Path path,
                                                         std::size_t maxBytes) override {
        if (everything || failDownloads)
            return Failure(everything.value_or(Status::Failed));
        return CloudStorage::Download(account, std::move(path), maxBytes);
    }
    std::shared_ptr<const platform::CloudReply> Upload(const platform::CloudAccount& account, Path path,
                                                       std::vector<std::uint8_t> bytes,
                                                       std::optional<std::string> expected) override {
        ++uploads;
        if (everything || failUploads)
            return Failure(everything.value_or(Status::Failed));
        // A server that honours no conditions, and names no versions: the game must still get along with it.
        if (unconditional)
            expected.reset();
        return CloudStorage::Upload(account, std::move(path), std::move(bytes), std::move(expected));
    }
    std::shared_ptr<const platform::CloudReply> Move(const platform::CloudAccount& account, Path from,
                                                     Path to) override {
        return everything ? Failure(*everything) : CloudStorage::Move(account, std::move(from), std::move(to));
    }

private:
    static std::shared_ptr<const platform::CloudReply> Failure(Status status) {
        auto reply = std::make_shared<platform::CloudReply>();
        reply->detail = "the server failed";
        reply->Finish(status);
        return reply;
    }
};

/// Keeps secrets in memory, as a desktop's store would.
class MemorySecrets final : public platform::SecretStore {
public:
    bool Keep(const std::string&, const std::string&, const std::string& secret) override {
        kept = secret;
        return true;
    }
    std::optional<std::string> Find(const std::string&, const std::string&) override { return kept; }
    void Forget(const std::string&, const std::string&) override { kept.reset(); }

    static inline std::optional<std::string> kept;
};

/// Runs a flow as the game would, and steps until it has ended.
template <class T>
T Await(engine::Task<T> task) {
    const std::optional<T> result = AwaitFlow(std::move(task));
    EXPECT_TRUE(result.has_value());
    return result.value_or(T());
}

void Await(engine::Task<> task) {
    EXPECT_TRUE(AwaitFlow(std::move(task)));
}

/// Lets queued uploads land.
void Settle() {
    SettleCloud();
}

float Gold() {
    return MoneyService::Balance(MoneyType::Gold);
}

/// A field of a copy's module record, read from its "ALL_DATA" text.
template <class Record>
Record RecordIn(const std::string& allData, DataPlayerType type) {
    const engine::Json document = engine::Json::Parse(allData);
    return engine::FromJson<Record>(engine::Json::Parse(*document.Find(engine::EnumName(type))->If<std::string>()),
                                    engine::Strictness::Lenient, "test");
}

float GoldIn(const std::string& allData) {
    const auto money = RecordIn<MoneyData>(allData, DataPlayerType::PlayerMoney);
    for (const Resource& balance : money.dataList)
        if (balance.type == ResourceType::MoneyType && balance.id == static_cast<int>(MoneyType::Gold))
            return balance.number;
    return -1;
}

/// The local progress as another device or build would have uploaded it, with its own gold.
std::string CopyWritten(std::optional<std::string> deviceId, std::optional<std::string> packageName, double gold) {
    engine::Json document = engine::Json::Parse(DataPlayer::GetAllData());
    auto saveLoad = RecordIn<PlayerSaveLoadData>(document.Dump(), DataPlayerType::PlayerSaveLoad);
    if (deviceId != platform::CurrentDevice().UniqueId())
        saveLoad.lastDeviceName.reset();
    saveLoad.lastDeviceId = std::move(deviceId);
    saveLoad.packageName = std::move(packageName);
    saveLoad.lastLoadTime = 0;
    auto money = RecordIn<MoneyData>(document.Dump(), DataPlayerType::PlayerMoney);
    for (Resource& balance : money.dataList)
        if (balance.type == ResourceType::MoneyType && balance.id == static_cast<int>(MoneyType::Gold))
            balance.number = gold;
    document.Set("PlayerSaveLoad", engine::Json(engine::ToJson(saveLoad).Dump()));
    document.Set("PlayerMoney", engine::Json(engine::ToJson(money).Dump()));
    return document.Dump();
}

class CloudSave : public GameTest {
protected:
    void SetUp() override {
        server = std::make_unique<WebDavServer>(ScratchFolder() / "dav");
        platform::ReplaceCloudStorage(std::make_unique<FaultyStorage>());
        FaultyStorage::failDownloads = FaultyStorage::failUploads = FaultyStorage::unconditional = false;
        FaultyStorage::everything.reset();
        AppBus().Listen(LoginEvent::CloseWaiting, &closings, [this] { ++closed; });
    }

    /// As `Game::BootToHome`, with secrets kept in memory in place of the desktop's store.
    static void BootToHome() {
        Game::Boot();
        platform::ReplaceSecretStore(std::make_unique<MemorySecrets>());
        Game::SkipTutorials();
        Game::Until("screen_main_menu");
        Player::WaitUntilReady();
    }

    platform::CloudAccount Account(std::string password = WebDavServer::Password) const {
        return {server->Url(), WebDavServer::User, std::move(password)};
    }

    /// Where the server keeps the signed-in user's copy.
    fs::path ServerFile() const {
        return server->Folder() / "duskhold" / "keeper@127.0.0.1" / "PlayersData" / "keeper";
    }
    void PutOnServer(const std::string& allData) const {
        fs::create_directories(ServerFile().parent_path());
        const auto bytes = CloudFile::Write(allData);
        std::ofstream(ServerFile(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> ServerBytes() const {
        std::ifstream stream(ServerFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    /// The copy on the server, which must always read whole.
    std::string ServerCopy() const {
        const auto text = CloudFile::Read(ServerBytes());
        EXPECT_TRUE(text) << "the server's copy does not read";
        return text.value_or("{}");
    }
    PlayerSaveLoadData ServerRecord() const {
        return RecordIn<PlayerSaveLoadData>(ServerCopy(), DataPlayerType::PlayerSaveLoad);
    }

    Result SignIn(platform::CloudAccount account) {
        const Result result = Await(CloudUtility::SignIn(std::move(account)));
        Settle();
        return result;
    }

    std::unique_ptr<WebDavServer> server;
    engine::Lifetime closings;
    int closed = 0;
};

TEST_F(CloudSave, AFirstSignInUploadsTheLocalProgressWithoutAsking) {
    BootToHome();
    MoneyService::AddOne(MoneyType::Gold, 400);
    ASSERT_EQ(SignIn(Account()), Result::Success);

    EXPECT_FALSE(Game::IsPresent(ModalKey::Confirm));
    Game::Wait(0.5f);
    EXPECT_TRUE(Player::Sees("Signed in.")) << testing::PrintToString(Player::VisibleTexts());
    EXPECT_EQ(GoldIn(ServerCopy()), Gold());
    EXPECT_EQ(ServerRecord().lastDeviceId, platform::CurrentDevice().UniqueId());
    EXPECT_EQ(ServerRecord().packageName, platform::CurrentDevice().ApplicationId());
    EXPECT_EQ(DataPlayer::GetModule<PlayerAccount>().dataBase.accountEmail, "keeper@127.0.0.1");
    EXPECT_GE(closed, 1);

    // The user is remembered, the password is not written anywhere of the game's own.
    std::ifstream remembered(platform::Paths::DataFolder() / "account.json");
    const std::string text{std::istreambuf_iterator<char>(remembered), {}};
    EXPECT_THAT(text, testing::HasSubstr("keeper"));
    for (const auto& entry : fs::recursive_directory_iterator(platform::Paths::DataFolder()))
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(file), {}};
            EXPECT_EQ(bytes.find(WebDavServer::Password), std::string::npos) << entry.path();
        }
    EXPECT_EQ(MemorySecrets::kept, WebDavServer::Password);
}

TEST_F(CloudSave, ARefusedSignInKeepsNothing) {
    BootToHome();
    EXPECT_EQ(SignIn(Account("wrong")), Result::Refused);
    EXPECT_FALSE(CloudUtility::GetBackendUser());
    EXPECT_FALSE(fs::exists(platform::Paths::DataFolder() / "account.json"));
    EXPECT_FALSE(MemorySecrets::kept);
    EXPECT_FALSE(fs::exists(ServerFile()));
    EXPECT_EQ(DataPlayer::GetModule<PlayerAccount>().dataBase.accountEmail,
              platform::CurrentSettings().placeholderEmail);
    EXPECT_EQ(closed, 1);

    EXPECT_EQ(SignIn({"http://dav.example.org/", "keeper", "x"}), Result::BadAddress);

    // From the window: it closes, the waiting closes, and no message comes; the next window is filled in but for the
    // password.
    Player::Tap("setting_btn");
    Player::Tap("login_btn");
    Game::Until(CloudUtility::SignInKey);
    Player::Type("server_field", server->Url());
    Player::Type("user_field", WebDavServer::User);
    Player::Type("password_field", "wrong");
    Player::Tap("sign_in_btn");
    Game::Wait(3);
    EXPECT_FALSE(Game::IsPresent(CloudUtility::SignInKey));
    EXPECT_FALSE(Game::IsPresent(OverlayKey::WAITING));
    EXPECT_FALSE(CloudUtility::GetBackendUser());
    EXPECT_TRUE(Player::Sees(LoginActionWrapper::GetLocalize("sign_in_with_google")));
    Player::Tap("login_btn");
    Game::Until(CloudUtility::SignInKey);
    EXPECT_TRUE(Player::Sees(server->Url()));
    EXPECT_FALSE(Player::Sees("wrong"));
}

/// The copy with one module's record changed by `edit`, which takes and gives the record's text.
std::string Edited(const std::string& allData, DataPlayerType type, std::function<std::string(std::string)> edit) {
    engine::Json document = engine::Json::Parse(allData);
    const std::string name = engine::EnumName(type);
    document.Set(name, engine::Json(edit(*document.Find(name)->If<std::string>())));
    return document.Dump();
}

/// The record's text with one of its members set to a number written as it stands.
std::function<std::string(std::string)> Member(std::string name, std::string number) {
    return [name, number](std::string record) {
        engine::Json json = engine::Json::Parse(record);
        json.Set(name, engine::Json(std::int64_t{12345}));
        const std::string text = json.Dump();
        const std::size_t at = text.find("\"" + name + "\":12345");
        return text.substr(0, at) + "\"" + name + "\":" + number + text.substr(at + name.size() + 8);
    };
}

TEST_F(CloudSave, TheSilentPullTakesOnlyWhatAnotherDeviceOrBuildWrote) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    const std::string device = platform::CurrentDevice().UniqueId();
    const std::string application = platform::CurrentDevice().ApplicationId();
    auto& saveLoad = DataPlayer::GetModule<PlayerSaveLoad>().dataBase;
    const float localGold = Gold();

    // This device's own copy: nothing changes, and nothing goes up.
    PutOnServer(CopyWritten(device, application, 777));
    Await(CloudUtility::GetDatas());
    Settle();
    EXPECT_EQ(Gold(), localGold);
    EXPECT_EQ(GoldIn(ServerCopy()), 777);

    // A copy that names no build, and one of another device: taken, stamped and sent back.
    const std::pair<std::optional<std::string>, std::optional<std::string>> writers[] = {
        {device, std::nullopt}, {"another-device", application}, {device, "org.duskhold.game.premium"}};
    float gold = 800;
    for (const auto& [writer, build] : writers) {
        saveLoad.lastLoadTime = 0;
        PutOnServer(CopyWritten(writer, build, ++gold));
        const int closedBefore = closed;
        Await(CloudUtility::GetDatas());
        Settle();
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(GoldIn(ServerCopy()), gold);
        EXPECT_EQ(ServerRecord().lastDeviceId, device);
        EXPECT_EQ(ServerRecord().packageName, application);
        EXPECT_EQ(closed, closedBefore + 1);
    }
    // This device's id and build, from another computer, as when the data folder was copied there: not its own.
    saveLoad.lastLoadTime = 0;
    PutOnServer(
        Edited(CopyWritten(device, application, ++gold), DataPlayerType::PlayerSaveLoad, [](std::string record) {
            engine::Json json = engine::Json::Parse(record);
            json.Set("lastDeviceName", engine::Json(std::string("the-old-computer")));
            return json.Dump();
        }));
    Await(CloudUtility::GetDatas());
    Settle();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(ServerRecord().lastDeviceName, platform::CurrentDevice().ComputerName());

    // A copy that does not read, or that the records refuse, leaves the local progress and the server's file alone.
    saveLoad.lastLoadTime = 0;
    const std::string broken = CopyWritten("another-device", application, 5);
    const std::string unfit = broken.substr(0, broken.find("\"PlayerMoney\"")) + R"("PlayerMoney":"[1]"})";
    for (const std::string& bad : {unfit, std::string(R"({"PlayerMoney":"{}"})")}) {
        PutOnServer(bad);
        Await(CloudUtility::GetDatas());
        Settle();
        EXPECT_EQ(Gold(), gold);
    }
    fs::resize_file(ServerFile(), fs::file_size(ServerFile()) - 3);
    const auto truncated = ServerBytes();
    Await(CloudUtility::GetDatas());
    Settle();
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(ServerBytes(), truncated);
}

TEST_F(CloudSave, AHostileCopyIsRefusedWholeWithNothingLocalChanged) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    MoneyService::AddOne(MoneyType::Gold, 55);
    Settle();
    // Any device may write to the folder, and may not know the pass phrase is no secret.
    const std::string fair = CopyWritten("another-device", platform::CurrentDevice().ApplicationId(), 123456);
    const auto gold = [](std::string number) {
        return [number](std::string record) {
            const std::size_t at = record.find("123456.0");
            return record.replace(at, 8, number);
        };
    };
    const auto only = [&](std::vector<DataPlayerType> kept) {
        engine::Json document = engine::Json::Parse("{}");
        const engine::Json all = engine::Json::Parse(fair);
        for (const DataPlayerType type : kept)
            document.Set(engine::EnumName(type), *all.Find(engine::EnumName(type)));
        return document.Dump();
    };
    std::vector<DataPlayerType> allButCards;
    for (const DataPlayerBase* module : DataPlayer::GetRegisteredModules())
        if (module->type != DataPlayerType::PlayerCard)
            allButCards.push_back(module->type);
    const std::pair<std::string, std::string> hostile[] = {
        {"negative gold", Edited(fair, DataPlayerType::PlayerMoney, gold("-4990"))},
        {"huge gold", Edited(fair, DataPlayerType::PlayerMoney, gold("1e308"))},
        {"infinite gold", Edited(fair, DataPlayerType::PlayerMoney, gold("1e999"))},
        {"gold not a number", Edited(fair, DataPlayerType::PlayerMoney, gold("NaN"))},
        {"a negative total", Edited(fair, DataPlayerType::PlayerMoney, Member("SpentDict", R"({"1":-5})"))},
        {"a negative count", Edited(fair, DataPlayerType::PlayerGacha, Member("gachaCount", "-3"))},
        {"a huge count", Edited(fair, DataPlayerType::PlayerAds, Member("2", "1e300"))},
        {"two modules", only({DataPlayerType::PlayerSaveLoad, DataPlayerType::PlayerMoney})},
        {"a module missing", only(allButCards)},
        {"an empty module", Edited(fair, DataPlayerType::PlayerCard, [](std::string) { return std::string(); })},
    };
    const std::string before = DataPlayer::GetAllData();
    for (const auto& [what, copy] : hostile) {
        EXPECT_THROW(LoginActionWrapper::SetNewData(copy), engine::DataError) << what;
        EXPECT_FALSE(LoginActionWrapper::ConvertToDataDict(copy)) << what;
        DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastLoadTime = 0;
        PutOnServer(copy);
        Await(CloudUtility::GetDatas());
        Settle();
        EXPECT_EQ(DataPlayer::GetAllData(), before) << what;
        // Refused as unreadable, not taken for a copy to ask about: a question would leave the progress as it is too.
        EXPECT_EQ(CloudStorageManager::Instance().Problem(), CloudProblem::Unreadable) << what;
        EXPECT_FALSE(CloudStorageManager::Instance().PendingChoice()) << what;
    }
    // Bytes after the end mark of the file's one record.
    PutOnServer(fair);
    std::ofstream(ServerFile(), std::ios::binary | std::ios::app) << '\x0b';
    DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastLoadTime = 0;
    Await(CloudUtility::GetDatas());
    Settle();
    EXPECT_EQ(DataPlayer::GetAllData(), before);
    EXPECT_EQ(CloudStorageManager::Instance().Problem(), CloudProblem::Unreadable);
    EXPECT_FALSE(CloudStorageManager::Instance().PendingChoice());

    // The same copy, fair, may be taken; this computer played since it signed in, so the player is asked first.
    PutOnServer(fair);
    Await(CloudUtility::GetDatas());
    Game::Until(CloudUtility::ChoiceKey);
    Player::WaitUntilReady();
    Player::Tap("keep_cloud_btn");
    Game::Wait(5);
    Settle();
    EXPECT_EQ(Gold(), 123456);
}

TEST_F(CloudSave, APullSoonAfterTheLastIsRefused) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    auto& saveLoad = DataPlayer::GetModule<PlayerSaveLoad>().dataBase;
    const std::int64_t now = LoginActionWrapper::GetCurrentTime();
    for (const auto& [since, taken] : {std::pair{4, false}, {-30, false}, {5, true}}) {
        PutOnServer(CopyWritten("another-device", std::nullopt, 600.f + static_cast<float>(since)));
        saveLoad.lastLoadTime = now - since;
        Await(CloudUtility::GetDatas());
        Settle();
        Game::Wait(0.5f);
        EXPECT_EQ(Gold() == 600.f + static_cast<float>(since), taken) << since;
        if (!taken)
            EXPECT_TRUE(Player::Sees("Easy there!"));
    }
}

TEST_F(CloudSave, TheQuestionAfterASignInDecidesAndNoPushGoesWhileItIsOpen) {
    BootToHome();
    const float localGold = Gold();
    PutOnServer(CopyWritten("another-device", platform::CurrentDevice().ApplicationId(), 4321));
    engine::RunInApp(CloudUtility::SignIn(Account()));
    Game::Until(CloudUtility::ChoiceKey);
    Settle();
    // Each side as the player knows it.
    Player::WaitUntilReady();
    EXPECT_TRUE(Player::Sees("4321")) << testing::PrintToString(Player::VisibleTexts());
    EXPECT_TRUE(Player::Sees("Played just now on another computer"));
    EXPECT_TRUE(Player::Sees("Played just now on this computer"));
    // Losing the focus and drawing now must not overwrite the copy being asked about.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_FALSE(Await(CloudUtility::PushData(false, false, true, "none", false)));
    Settle();
    EXPECT_EQ(GoldIn(ServerCopy()), 4321);

    Player::Tap("keep_cloud_btn");
    Settle();
    Game::Wait(5);
    Settle();
    EXPECT_EQ(Gold(), 4321);
    // This computer's side is set aside.
    ASSERT_TRUE(CloudSync::NewestSetAside());
    EXPECT_EQ(GoldIn(CloudSync::NewestSetAside()->allData), localGold);
    // The copy taken goes back up as this device's, or the next start would take it again.
    EXPECT_EQ(ServerRecord().lastDeviceId, platform::CurrentDevice().UniqueId());
    EXPECT_EQ(GoldIn(ServerCopy()), 4321);
    EXPECT_NE(localGold, 4321);

    // And from now on the pushes go.
    MoneyService::AddOne(MoneyType::Gold, 9);
    EXPECT_TRUE(Await(CloudUtility::PushData(false, false, true, "none", false)));
    EXPECT_EQ(GoldIn(ServerCopy()), 4330);
}

TEST_F(CloudSave, NoKeepsTheLocalProgressAndAFailedDownloadUploadsNothing) {
    BootToHome();
    PutOnServer(CopyWritten("another-device", std::nullopt, 4321));
    engine::RunInApp(CloudUtility::SignIn(Account()));
    Game::Until(CloudUtility::ChoiceKey);
    Player::Tap("keep_local_btn");
    Game::Wait(1);
    Settle();
    EXPECT_EQ(GoldIn(ServerCopy()), Gold());
    EXPECT_NE(Gold(), 4321);
    ASSERT_TRUE(CloudSync::NewestSetAside());
    EXPECT_EQ(GoldIn(CloudSync::NewestSetAside()->allData), 4321);

    // Signed in again on a server that fails: the account's copy is not overwritten.
    LoginManager::GoogleLogout();
    PutOnServer(CopyWritten("another-device", std::nullopt, 4321));
    DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastLoadTime = 0;
    FaultyStorage::failDownloads = true;
    FaultyStorage::uploads = 0;
    ASSERT_EQ(SignIn(Account()), Result::Success);
    EXPECT_EQ(FaultyStorage::uploads, 0);
    EXPECT_EQ(GoldIn(ServerCopy()), 4321);
    // Nor by the moments that push by themselves, until a pull has reached the storage.
    engine::Application::SetPaused(true);
    Settle();
    EXPECT_FALSE(Await(CloudUtility::PushData(false, false, true, "none", false)));
    EXPECT_EQ(FaultyStorage::uploads, 0);
    FaultyStorage::failDownloads = false;
    engine::Application::SetPaused(false);
    Settle();
    EXPECT_EQ(Gold(), 4321) << "coming back tries the pull again";
}

TEST_F(CloudSave, ALogoutWipesOnlyAfterAGoodUpload) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    MoneyService::AddOne(MoneyType::Gold, 250);
    const float gold = Gold();

    FaultyStorage::failUploads = true;
    Await(CloudUtility::GoogleLogout());
    Game::Wait(4);
    EXPECT_TRUE(CloudUtility::GetBackendUser());
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(fs::exists(platform::Paths::DataFolder() / "account.json"));

    FaultyStorage::failUploads = false;
    Await(CloudUtility::GoogleLogout());
    EXPECT_EQ(GoldIn(ServerCopy()), gold);
    Game::Wait(4);
    Game::Until("screen_main_menu");
    EXPECT_FALSE(CloudUtility::GetBackendUser());
    EXPECT_LT(Gold(), gold);
    EXPECT_FALSE(fs::exists(platform::Paths::DataFolder() / "account.json"));
    EXPECT_FALSE(MemorySecrets::kept);
    EXPECT_EQ(DataPlayer::GetModule<PlayerAccount>().dataBase.accountEmail,
              platform::CurrentSettings().placeholderEmail);
}

TEST_F(CloudSave, EveryDrawPushesItsResultAndNothingWithoutAUser) {
    BootToHome();
    auto draw = [] {
        return GachaService::OnGachaFree(GachaMode::Item, GachaType::Normal, GachaLocation::InShop,
                                         GachaCountType::Gacha1);
    };
    FaultyStorage::uploads = 0;
    ASSERT_TRUE(draw());
    Settle();
    EXPECT_EQ(FaultyStorage::uploads, 0);

    ASSERT_EQ(SignIn(Account()), Result::Success);
    const auto before = ServerCopy();
    MoneyService::AddOne(MoneyType::Gem, 1000);
    const Resource gems =
        *GachaService::System(GachaMode::Item).GetGachaGem(GachaType::Premium, GachaCountType::Gacha1);
    ASSERT_TRUE(GachaService::OnGachaResource(GachaMode::Item, GachaType::Premium, GachaLocation::InShop,
                                              GachaCountType::Gacha1, gems));
    Settle();
    EXPECT_EQ(ServerCopy(), DataPlayer::GetAllData());
    EXPECT_NE(ServerCopy(), before);
}

/// Keeps what the game copies.
class Clipboard final : public platform::Device {
public:
    void CopyToClipboard(const std::string& text) override { copied.push_back(text); }
    static inline std::vector<std::string> copied;
};

TEST_F(CloudSave, TheVersionLabelShowsTheUserAndCopiesItAndTheDeviceByTurns) {
    BootToHome();
    platform::ReplaceDevice(std::make_unique<Clipboard>());
    ASSERT_EQ(SignIn(Account()), Result::Success);
    const std::string user = CloudUtility::GetBackendUser()->userId;
    const std::string device = platform::CurrentDevice().UniqueId();
    EXPECT_EQ(user.find("keeper"), std::string::npos) << "the id tells nothing of the address";
    UILoader::ShowModal(ModalKey::Setting);
    Game::Until("copy_btn");
    Player::WaitUntilReady();
    EXPECT_TRUE(Player::Sees(user.substr(0, 9) + "...")) << testing::PrintToString(Player::VisibleTexts());
    for (int press = 0; press < 3; ++press)
        Player::Tap("copy_btn");
    EXPECT_THAT(Clipboard::copied, testing::ElementsAre(user, device, user));
    // The settings show the masked address, the logout and the sync button.
    EXPECT_TRUE(Player::Sees("kee...@127.0.0.1"));
    EXPECT_TRUE(Game::IsPresent("logout_btn") && Game::IsPresent("sync_btn") && !Game::IsPresent("login_btn"));
}

/// The local progress with this much gold, and the server's copy as another computer left it.
void PlayOffline(float gold) {
    FaultyStorage::failUploads = true;
    MoneyService::AddOne(MoneyType::Gold, gold - Gold());
    EXPECT_FALSE(Await(CloudUtility::PushData(false, false, true, "none", false)));
    FaultyStorage::failUploads = false;
}

TEST_F(CloudSave, WhereBothComputersPlayedThePlayerChoosesAndTheOtherSideCanBeBroughtBack) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    auto& saveLoad = DataPlayer::GetModule<PlayerSaveLoad>().dataBase;

    // This computer played on while its uploads failed, and only then did another computer write: its copy goes up
    // at the next pull, and nothing is asked.
    PlayOffline(1500);
    saveLoad.lastLoadTime = 0;
    Await(CloudUtility::GetDatas());
    Settle();
    EXPECT_FALSE(Game::IsPresent(CloudUtility::ChoiceKey));
    EXPECT_EQ(GoldIn(ServerCopy()), 1500);

    for (const bool keepCloud : {false, true}) {
        SCOPED_TRACE(keepCloud);
        const float mine = keepCloud ? 2100 : 1900, theirs = keepCloud ? 1770 : 1670;
        PlayOffline(mine);
        PutOnServer(CopyWritten("another-device", platform::CurrentDevice().ApplicationId(), theirs));
        DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastLoadTime = 0;
        Await(CloudUtility::GetDatas());
        Game::Until(CloudUtility::ChoiceKey);
        Player::WaitUntilReady();
        EXPECT_TRUE(Player::Sees(U::FormatNumber(theirs))) << testing::PrintToString(Player::VisibleTexts());
        EXPECT_TRUE(Player::Sees("Played just now on another computer"));
        EXPECT_TRUE(Player::Sees("Played just now on this computer"));
        // Nothing goes up, and nothing is taken, until the player has chosen.
        EXPECT_FALSE(Await(CloudUtility::PushData(false, false, true, "none", false)));
        EXPECT_EQ(Gold(), mine);
        EXPECT_EQ(GoldIn(ServerCopy()), theirs);

        Player::Tap(keepCloud ? "keep_cloud_btn" : "keep_local_btn");
        Game::Wait(5);
        Settle();
        Game::Until("screen_main_menu");
        const float kept = keepCloud ? theirs : mine, other = keepCloud ? mine : theirs;
        EXPECT_EQ(Gold(), kept);
        EXPECT_EQ(GoldIn(ServerCopy()), kept);
        ASSERT_TRUE(CloudSync::NewestSetAside());
        EXPECT_EQ(GoldIn(CloudSync::NewestSetAside()->allData), other);
        // The answer holds: the next pull asks nothing.
        DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastLoadTime = 0;
        Await(CloudUtility::GetDatas());
        Settle();
        EXPECT_FALSE(Game::IsPresent(CloudUtility::ChoiceKey));
        EXPECT_EQ(Gold(), kept);
    }

    // The settings bring the other side back, and set the present one aside in its place.
    Player::WaitUntilReady();
    Player::Tap("setting_btn");
    Game::Until("bring_back_btn");
    Player::WaitUntilReady();
    Player::Tap("bring_back_btn");
    Game::Until(ModalKey::Confirm);
    Game::Wait(1);
    Player::WaitUntilReady();
    EXPECT_TRUE(Player::Sees("2100 gold")) << testing::PrintToString(Player::VisibleTexts());
    Player::Tap("yes_btn");
    Game::Wait(5);
    Settle();
    Game::Until("screen_main_menu");
    EXPECT_EQ(Gold(), 2100);
    EXPECT_EQ(GoldIn(ServerCopy()), 2100);
    EXPECT_EQ(GoldIn(CloudSync::NewestSetAside()->allData), 1770);
}

TEST_F(CloudSave, TheQuestionThatAPullBringsNeverTakesATapBegunBeforeIt) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    PlayOffline(1900);
    PutOnServer(CopyWritten("another-device", platform::CurrentDevice().ApplicationId(), 1670));
    DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastLoadTime = 0;
    Player::WaitUntilReady();
    const engine::Vec2 settings = Player::Reach("setting_btn");
    Player::Touch(platform::PointerEvent::Phase::Down, settings);
    Await(CloudUtility::GetDatas());
    Game::Wait(1);
    EXPECT_FALSE(Game::IsPresent(CloudUtility::ChoiceKey)) << "not while a finger is down";
    Player::Touch(platform::PointerEvent::Phase::Up, settings);
    Game::Until(ModalKey::Setting);
    Game::Wait(1);
    EXPECT_FALSE(Game::IsPresent(CloudUtility::ChoiceKey)) << "it waits behind the window that the tap opened";
    EXPECT_FALSE(Await(CloudUtility::PushData(false, false, true, "none", false))) << "and nothing goes up meanwhile";
    Player::Back();
    Game::Until(CloudUtility::ChoiceKey);
    EXPECT_EQ(GoldIn(ServerCopy()), 1670);
    EXPECT_EQ(Gold(), 1900);
}

/// Against each make of server, with the storage sending its conditions or, as a server that honours none would
/// have it, sending none.
class CloudRace : public CloudSave, public testing::WithParamInterface<WebDavServer::Make> {
protected:
    void SetUp() override {
        CloudSave::SetUp();
        server = std::make_unique<WebDavServer>(GetParam(), ScratchFolder() / "dav-of-a-make");
    }

    /// Another computer's upload of its progress, through the server, as its game sends it.
    void UploadFromAnotherComputer(double gold) const {
        platform::CloudStorage other;
        const auto reply = other.Upload(
            Account(), *CloudStorageManager::CloudPath(),
            CloudFile::Write(CopyWritten("another-device", platform::CurrentDevice().ApplicationId(), gold)));
        while (reply->Poll() == Status::Pending)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(reply->Poll(), Status::Success) << reply->detail;
    }
};

// Another computer uploads after this computer's last pull, and then this computer uploads: the other's copy was
// written over unseen. Now the upload finds the copy moved on and pulls it instead.
TEST_P(CloudRace, AnUploadNeverLandsOverACopyThisComputerHasNotSeen) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);

    // This computer's own uploads, one queued behind the other, each find what the one before left.
    FaultyStorage::uploads = 0;
    MoneyService::AddOne(MoneyType::Gold, 10);
    engine::RunInApp(CloudUtility::PushData(false, false, true, "none", false));
    MoneyService::AddOne(MoneyType::Gold, 10);
    EXPECT_TRUE(Await(CloudUtility::PushData(false, false, true, "none", false)));
    Settle();
    EXPECT_EQ(FaultyStorage::uploads, 2) << "no pull came between";
    EXPECT_EQ(GoldIn(ServerCopy()), Gold());

    // Nothing new here: the other computer's copy is taken without a question, and goes back up stamped.
    UploadFromAnotherComputer(1670);
    EXPECT_TRUE(Await(CloudUtility::PushData(false, false, true, "none", false)));
    Settle();
    Game::Until("screen_main_menu");
    EXPECT_EQ(Gold(), 1670);
    EXPECT_EQ(GoldIn(ServerCopy()), 1670);
    EXPECT_EQ(ServerRecord().lastDeviceId, platform::CurrentDevice().UniqueId());
    EXPECT_FALSE(Game::IsPresent(CloudUtility::ChoiceKey));

    // Both played: the player is asked, and until then the other computer's copy stays on the server.
    PlayOffline(1900);
    UploadFromAnotherComputer(1770);
    EXPECT_FALSE(Await(CloudUtility::PushData(false, false, true, "none", false)));
    Game::Until(CloudUtility::ChoiceKey);
    Settle();
    EXPECT_EQ(GoldIn(ServerCopy()), 1770);
    EXPECT_EQ(Gold(), 1900);
    Player::WaitUntilReady();
    Player::Tap("keep_local_btn");
    Game::Wait(2);
    Settle();
    EXPECT_EQ(GoldIn(ServerCopy()), 1900);
    ASSERT_TRUE(CloudSync::NewestSetAside());
    EXPECT_EQ(GoldIn(CloudSync::NewestSetAside()->allData), 1770);

    // A copy that came where there was none is not written over either.
    fs::remove(ServerFile());
    DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastLoadTime = 0;
    Await(CloudUtility::GetDatas());
    Settle();
    ASSERT_FALSE(fs::exists(ServerFile()));
    UploadFromAnotherComputer(2200);
    MoneyService::AddOne(MoneyType::Gold, 5);
    EXPECT_FALSE(Await(CloudUtility::PushData(false, false, true, "none", false)));
    Game::Until(CloudUtility::ChoiceKey);
    EXPECT_EQ(GoldIn(ServerCopy()), 2200);
}

// A server that honours no conditions and names no versions still takes every upload, and none goes twice.
TEST_P(CloudRace, UploadsWithoutConditionsStillGo) {
    BootToHome();
    FaultyStorage::unconditional = true;
    ASSERT_EQ(SignIn(Account()), Result::Success);
    FaultyStorage::uploads = 0;
    for (const float gold : {300.0f, 400.0f}) {
        MoneyService::AddOne(MoneyType::Gold, gold - Gold());
        EXPECT_TRUE(Await(CloudUtility::PushData(false, false, true, "none", false)));
        Settle();
        EXPECT_EQ(GoldIn(ServerCopy()), gold);
    }
    EXPECT_EQ(FaultyStorage::uploads, 2);
}

INSTANTIATE_TEST_SUITE_P(EachMake, CloudRace, testing::Values(WebDavServer::Make::Rclone, WebDavServer::Make::Lighttpd),
                         [](const auto& info) {
                             return info.param == WebDavServer::Make::Rclone ? "Rclone" : "Lighttpd";
                         });

/// The gold of the progress played and of every copy set aside.
std::multiset<float> GoldKept() {
    std::multiset<float> kept{Gold()};
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(platform::Paths::DataFolder() / "set_aside", error))
        if (entry.path().extension() == ".json") {
            std::ifstream file(entry.path(), std::ios::binary);
            kept.insert(GoldIn({std::istreambuf_iterator<char>(file), {}}));
        }
    return kept;
}

// Where this computer's side cannot be set aside, as on a full disk, the step that would replace it does not go:
// taking the cloud's side, bringing a copy back, and logging out without the upload. Replaced first, that side lived
// only in memory, and then nowhere.
TEST_F(CloudSave, NothingReplacesAProgressThatCouldNotBeSetAside) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    const auto contains = [](const std::multiset<float>& kept, float gold) { return kept.contains(gold); };

    PlayOffline(1900);
    PutOnServer(CopyWritten("another-device", platform::CurrentDevice().ApplicationId(), 1670));
    DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastLoadTime = 0;
    Await(CloudUtility::GetDatas());
    Game::Until(CloudUtility::ChoiceKey);
    Player::WaitUntilReady();
    const std::string cannotKeep = "This computer's progress could not be kept aside: the disk is full or cannot be "
                                   "written.";
    {
        const FullDisk full;
        Player::Tap("keep_cloud_btn");
        Game::Wait(0.5f);
        EXPECT_TRUE(Player::Sees(cannotKeep)) << testing::PrintToString(Player::VisibleTexts());
        Game::Wait(2.5f);
        EXPECT_EQ(Gold(), 1900);
    }
    Game::Wait(1);
    EXPECT_TRUE(CloudStorageManager::Instance().PendingChoice()) << "the question comes again";
    ASSERT_TRUE(CloudUtility::AskAtHome());
    Game::Until(CloudUtility::ChoiceKey);
    Player::WaitUntilReady();
    Player::Tap("keep_cloud_btn");
    Game::Wait(5);
    Settle();
    Game::Until("screen_main_menu");
    EXPECT_EQ(Gold(), 1670);
    EXPECT_TRUE(contains(GoldKept(), 1900));

    // The copy of 1900 comes back only where the present 1670 can be set aside.
    {
        const FullDisk full;
        Await(CloudStorageManager::Instance().BringBack());
        Game::Wait(0.5f);
        EXPECT_TRUE(Player::Sees(cannotKeep)) << testing::PrintToString(Player::VisibleTexts());
        Game::Wait(0.5f);
        EXPECT_TRUE(contains(GoldKept(), 1670) && contains(GoldKept(), 1900));
    }
    Game::Wait(4);
    Game::Until("screen_main_menu");
    EXPECT_TRUE(contains(GoldKept(), 1670) && contains(GoldKept(), 1900));

    // Logging out anyway while nothing can be kept leaves the player signed in with the progress.
    const float gold = Gold();
    FaultyStorage::everything = Status::Unreachable;
    engine::RunInApp(CloudUtility::GoogleLogout());
    Game::Until(ModalKey::Confirm);
    Player::WaitUntilReady();
    {
        const FullDisk full;
        Player::Tap("yes_btn");
        Game::Wait(0.5f);
        EXPECT_TRUE(Player::Sees(cannotKeep)) << testing::PrintToString(Player::VisibleTexts());
        Game::Wait(0.5f);
    }
    Game::Wait(4);
    EXPECT_TRUE(CloudUtility::GetBackendUser());
    EXPECT_EQ(Gold(), gold);
}

TEST_F(CloudSave, AnUnreadableCopyIsToldAndMovedAsideOnlyWhenThePlayerKeepsThisComputer) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    MoneyService::AddOne(MoneyType::Gold, 77);
    const std::string garbage = "not a copy of anything";
    std::ofstream(ServerFile(), std::ios::binary | std::ios::trunc) << garbage;
    DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastLoadTime = 0;
    Await(CloudUtility::GetDatas());
    Settle();
    EXPECT_EQ(CloudStorageManager::Instance().Problem(), CloudProblem::Unreadable);
    EXPECT_FALSE(Await(CloudUtility::PushData(false, false, true, "none", false)));

    UILoader::ShowModal(ModalKey::Setting);
    Game::Until("cloud_action_btn");
    Player::WaitUntilReady();
    EXPECT_TRUE(Player::Sees("The copy in your cloud cannot be read."))
        << testing::PrintToString(Player::VisibleTexts());
    EXPECT_TRUE(Player::Sees("Keep mine"));
    EXPECT_FALSE(Player::Sees("Signed in as")) << "the problem is told in its place";
    // The logout asks whether to go without the upload; staying keeps everything as it is.
    Player::Tap("logout_btn");
    Game::Until(ModalKey::Confirm);
    Game::Wait(1);
    Player::WaitUntilReady();
    EXPECT_TRUE(Player::Sees("Log out anyway?")) << testing::PrintToString(Player::VisibleTexts());
    Player::Tap("no_btn");
    Player::WaitUntilReady();
    EXPECT_TRUE(CloudUtility::GetBackendUser());

    // Copies moved aside in this second already, or at a clock set back: the move takes the next free name, and
    // leaves theirs as they are.
    const std::int64_t now = LoginActionWrapper::GetCurrentTime();
    std::set<std::string> taken;
    for (std::int64_t second = now - 1; second <= now + 3; ++second)
        for (const int tie : {0, 1}) {
            taken.insert(CloudStorageManager::UnreadableName("keeper", second, tie));
            std::ofstream(ServerFile().parent_path() / *taken.rbegin(), std::ios::binary) << "moved before";
        }
    Player::Tap("cloud_action_btn");
    Game::Until(ModalKey::Confirm);
    Player::WaitUntilReady();
    Player::Tap("yes_btn");
    Settle();
    Game::Wait(1);
    const float gold = Gold();
    EXPECT_EQ(GoldIn(ServerCopy()), gold);
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(ServerFile().parent_path())) {
        const std::string name = entry.path().filename().string();
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        if (taken.contains(name))
            EXPECT_EQ(bytes, "moved before") << name;
        else if (name.starts_with("keeper.unreadable-"))
            aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    std::set<std::string> third;
    for (std::int64_t second = now; second <= now + 3; ++second)
        third.insert(CloudStorageManager::UnreadableName("keeper", second, 2));
    EXPECT_TRUE(third.contains(aside.front().filename().string())) << aside.front();
    std::ifstream moved(aside.front(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), garbage);
    EXPECT_EQ(CloudStorageManager::Instance().Problem(), CloudProblem::None);
    EXPECT_TRUE(Player::Sees("Saved to the cloud just now")) << testing::PrintToString(Player::VisibleTexts());
    EXPECT_TRUE(Await(CloudUtility::PushData(false, false, true, "none", false)));
}

TEST_F(CloudSave, ALogoutThatCannotUploadCanStillGoAndSetsTheProgressAside) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    MoneyService::AddOne(MoneyType::Gold, 321);
    const float gold = Gold();
    FaultyStorage::everything = Status::Unreachable;
    engine::RunInApp(CloudUtility::GoogleLogout());
    Game::Until(ModalKey::Confirm);
    Player::WaitUntilReady();
    Player::Tap("yes_btn");
    Game::Wait(5);
    Game::Until("screen_main_menu");
    EXPECT_FALSE(CloudUtility::GetBackendUser());
    EXPECT_LT(Gold(), gold);
    ASSERT_TRUE(CloudSync::NewestSetAside());
    EXPECT_EQ(GoldIn(CloudSync::NewestSetAside()->allData), gold);
}

TEST_F(CloudSave, AnUploadThatLandsAsTheGameClosesAfterALogoutIsNoSyncOfThisComputer) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    Settle();
    const std::string user = CloudUtility::GetBackendUser()->userId;
    MoneyService::AddOne(MoneyType::Gold, 40);
    // An upload goes, the player logs out before it is answered, and the game closes as it lands.
    engine::RunInApp(CloudUtility::PushData(false, false, true, "none", false));
    ASSERT_TRUE(platform::CloudStorageBusy());
    LoginManager::GoogleLogout();
    CloudSync::Forget();
    while (platform::CloudStorageBusy())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    engine::Application::ShutDown();
    EXPECT_EQ(GoldIn(ServerCopy()), Gold());
    // Remembered, it would let the next sign-in here upload the wiped progress over the account's without a word.
    EXPECT_TRUE(CloudSync::Recall(user).agreed.empty());
}

TEST_F(CloudSave, APasswordChangedOnTheServerIsShownAndAskedForAgain) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    FaultyStorage::everything = Status::Refused;
    CloudStorageManager::Instance().ForgetCloud();
    Await(CloudUtility::GetDatas());
    EXPECT_EQ(CloudStorageManager::Instance().Problem(), CloudProblem::Refused);

    // At home, the sign-in window comes once, filled in, and says why.
    ASSERT_TRUE(CloudUtility::AskAtHome());
    Game::Until(CloudUtility::SignInKey);
    Player::WaitUntilReady();
    EXPECT_TRUE(Player::Sees("Your cloud turned the password away.")) << testing::PrintToString(Player::VisibleTexts());
    EXPECT_TRUE(Player::Sees(server->Url()));
    Player::Back();
    Player::WaitUntilReady();
    EXPECT_FALSE(CloudUtility::AskAtHome());

    // The settings say it too, and offer the sign-in again.
    UILoader::ShowModal(ModalKey::Setting);
    Game::Until("cloud_action_btn");
    Player::WaitUntilReady();
    EXPECT_TRUE(Player::Sees("Your cloud turned the password away."));
    EXPECT_TRUE(Player::Sees("Sign in again"));
    FaultyStorage::everything.reset();
    Player::Tap("cloud_action_btn");
    Game::Until(CloudUtility::SignInKey);
    Player::WaitUntilReady();
    Player::Type("password_field", WebDavServer::Password);
    Player::Tap("sign_in_btn");
    Game::Wait(3);
    Settle();
    EXPECT_EQ(CloudStorageManager::Instance().Problem(), CloudProblem::None);
    // This computer had synced with the account: no question comes for the same progress.
    EXPECT_FALSE(Game::IsPresent(CloudUtility::ChoiceKey));
    EXPECT_TRUE(Await(CloudUtility::PushData(false, false, true, "none", false)));
}

TEST_F(CloudSave, EachFailureIsShownInTheSettingsInWordsOfItsOwnAndNeverAsASuccess) {
    BootToHome();
    ASSERT_EQ(SignIn(Account()), Result::Success);
    UILoader::ShowModal(ModalKey::Setting);
    Game::Until("sync_btn");
    Player::WaitUntilReady();
    EXPECT_TRUE(Player::Sees("Saved to the cloud just now")) << testing::PrintToString(Player::VisibleTexts());
    // A refused password comes last: its own button stands in the place of the sync button.
    const std::pair<Status, const char*> failures[] = {
        {Status::Untrusted, "This computer does not trust your cloud's certificate."},
        {Status::Unreachable, "Your cloud cannot be reached. Check the network."},
        {Status::TimedOut, "Your cloud took too long to answer."},
        {Status::ServerError, "Your cloud's server ran into an error. Try again later."},
        {Status::Full, "Your cloud has no room left."},
        {Status::Failed, "Syncing with your cloud did not work."},
        {Status::Refused, "Your cloud turned the password away."},
    };
    for (const auto& [status, words] : failures) {
        SCOPED_TRACE(words);
        FaultyStorage::everything = status;
        Player::Tap("sync_btn");
        Game::Wait(1);
        Settle();
        EXPECT_TRUE(Player::Sees(words)) << testing::PrintToString(Player::VisibleTexts());
        EXPECT_TRUE(Player::Sees("Your progress could not be saved to your cloud."));
        EXPECT_FALSE(Player::Sees("Progress saved to your cloud."));
        // The last sync that went well is still told.
        EXPECT_TRUE(Player::Sees("Saved to the cloud")) << testing::PrintToString(Player::VisibleTexts());
        Game::Wait(3);
    }
    EXPECT_TRUE(Player::Sees("Sign in again"));
    // The next request that goes through ends it.
    FaultyStorage::everything.reset();
    Game::Wait(200);
    DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastLoadTime = 0;
    Await(CloudUtility::GetDatas());
    Player::Tap("sync_btn");
    Game::Wait(1);
    Settle();
    EXPECT_TRUE(Player::Sees("Progress saved to your cloud."));
    EXPECT_TRUE(Player::Sees("Saved to the cloud just now"));
    EXPECT_FALSE(Player::Sees("Syncing with your cloud did not work."));

    // A sign-in that the server does not take says why, though nobody is signed in.
    Await(CloudUtility::GoogleLogout());
    Game::Wait(5);
    Game::Until("screen_main_menu");
    Player::WaitUntilReady();
    EXPECT_EQ(SignIn(Account("wrong")), Result::Refused);
    Player::Tap("setting_btn");
    Game::Until("login_btn");
    Player::WaitUntilReady();
    EXPECT_TRUE(Player::Sees("Your cloud turned the password away.")) << testing::PrintToString(Player::VisibleTexts());
}

TEST(CloudSyncStatus, TellsHowLongAgoAsAPlayerReadsIt) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "just now"},   {59, "just now"},     {180, "3 min ago"},        {3599, "59 min ago"},
        {7200, "2 h ago"}, {86400, "1 day ago"}, {4 * 86400, "4 days ago"},
    };
    for (const auto& [seconds, words] : cases)
        EXPECT_EQ(CloudSyncStatus::Ago(seconds), words) << seconds;
}

TEST_F(CloudSave, TheProgressDigestLeavesOutWhatMovesByItself) {
    BootToHome();
    const std::string before = DataPlayer::GetAllData();
    const std::string digest = CloudSync::Digest(before);
    ASSERT_FALSE(digest.empty());
    // The clock moves on, stamina refills, and the cloud save stamps its record: no new progress.
    DataPlayer::GetModule<PlayerTime>().dataBase.lastTimeOnline += 600;
    DataPlayer::GetModule<PlayerTime>().dataBase.timeStampOnline += 600;
    DataPlayer::GetModule<PlayerMoney>().GetMoney(MoneyType::Stamina).number += 5;
    DataPlayer::GetModule<PlayerSaveLoad>().dataBase.lastDeviceId = "another-device";
    EXPECT_EQ(CloudSync::Digest(DataPlayer::GetAllData()), digest);
    MoneyService::AddOne(MoneyType::Gold, 1);
    EXPECT_NE(CloudSync::Digest(DataPlayer::GetAllData()), digest);
    EXPECT_TRUE(CloudSync::Digest("not json").empty());
}

TEST(CloudPath, NamesOneSafeFileForEachAddress) {
    const std::pair<const char*, const char*> names[] = {
        {"alice", "alice"},      {"a.b-c+d@x.org", "a.b-c+d@x.org"}, {"../../etc", ".._2f.._2fetc"},
        {"a/b\\c", "a_2fb_5cc"}, {"under_score", "under_5fscore"},   {"é", "_c3_a9"},
        {"a b%", "a_20b_25"},
    };
    for (const auto& [text, name] : names)
        EXPECT_EQ(CloudStorageManager::SafeName(text), name);
    using Path = platform::CloudStorage::Path;
    EXPECT_EQ(CloudStorageManager::CloudPath("a@x"), (Path{"duskhold", "a@x", "PlayersData", "a"}));
    EXPECT_NE(CloudStorageManager::CloudPath("a@x"), CloudStorageManager::CloudPath("a@y"));
    EXPECT_EQ(CloudStorageManager::CloudPath("a/../b@x"),
              (Path{"duskhold", "a_2f.._2fb@x", "PlayersData", "a_2f.._2fb"}));
    for (const char* nameless : {"@x", "..@x", ".@x", ""})
        EXPECT_FALSE(CloudStorageManager::CloudPath(nameless)) << nameless;
    EXPECT_EQ(PlayerAccountData::LocalPart("first@second@host"), "first");
    EXPECT_EQ(PlayerAccountData::LocalPart("no-at-sign"), "no-at-sign");
}

TEST(AccountWidget, MasksTheAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {"alexander@example.org", "alexan...@example.org"},
        {"abc@example.org", "...@example.org"},
        {"ab@x", "...@x"},
        {"first@second@third", "fi...@second"},
        {"nodomain", "nodom..."},
        {"", "..."},
    };
    for (const auto& [email, masked] : cases)
        EXPECT_EQ(ShowAccountInfoButton::MaskedAddress(email), masked) << email;
}

} // namespace
} // namespace test
