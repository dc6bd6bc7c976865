#include "online/cloud_file.h"

#include "core/util/string_record.h"
#include "driver/webdav_server.h"
#include "platform/cloud_storage.h"
#include "platform/crypto.h"
#include "platform/secret_store.h"
#include "platform/settings.h"
#include "support/scratch.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdlib>
#include <fstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using Status = platform::CloudReply::Status;
using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// The cipher texts were made with the command-line tool of the system's cryptography library, as
// `openssl enc -des-ede3 -nosalt -K (MD5 of the phrase, then its first 8 bytes again) | base64`.
TEST(CloudCipher, MatchesTheFormatOfEveryOtherCopyOfTheGame) {
    const auto empty = platform::Crypto::Md5({});
    ASSERT_TRUE(empty);
    EXPECT_EQ(Md5Hash::ToBase64(*empty), "1B2M2Y8AsgTpgAmY7PhCfg==");

    const std::pair<const char*, const char*> cases[][2] = {
        {{"test", "pass"}, {"rnGHH/b9W30=", ""}},
        {{"Duskhold", "duskhold-keep-1"}, {"V2PENqoHnGWRfBzZSZRF1A==", ""}},
        {{R"({"PlayerSaveLoad":"{}"})", "duskhold-keep-1"}, {"WB+9wd73ASp5knAtSMBpFgXN7f7AB9RG", ""}},
    };
    for (const auto& [input, output] : cases) {
        EXPECT_EQ(Md5Hash::Encrypt(input.first, input.second), output.first);
        EXPECT_EQ(Md5Hash::Decrypt(output.first, input.second), input.first);
    }
    EXPECT_EQ(Md5Hash::Decrypt(Md5Hash::Encrypt("naïve ☃ 城", "p"), "p"), "naïve ☃ 城");
}

TEST(CloudCipher, AnswersNothingForWhatDoesNotDecipher) {
    for (const char* text : {"", "rnGHH/b9W30", "rnGHH/b9W30=\n", "rnGHH/b9", "rnGHH*b9W30=", "AAAAAAAAAAA="})
        EXPECT_EQ(Md5Hash::Decrypt(text, "pass"), "") << text;
    // The right length under the wrong key leaves padding that does not read.
    EXPECT_EQ(Md5Hash::Decrypt("rnGHH/b9W30=", "another"), "");
    // Bytes that are no UTF-8.
    EXPECT_EQ(Md5Hash::Decrypt(Md5Hash::Encrypt("\xff\xfe", "p"), "p"), "");
}

TEST(CloudCipher, Base64IsStrict) {
    const std::pair<const char*, const char*> known[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, coded] : known) {
        EXPECT_EQ(Md5Hash::ToBase64(BytesOf(plain)), coded);
        EXPECT_EQ(Md5Hash::FromBase64(coded), BytesOf(plain));
    }
    for (const char* bad : {"Zg=", "Zh==", "Zm9=", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm 9v", "Zm-v"})
        EXPECT_FALSE(Md5Hash::FromBase64(bad)) << bad;
}

TEST(CloudFile, IsOneStringRecordOfTheCipherText) {
    const std::string allData = R"({"PlayerSaveLoad":"{}"})";
    Bytes expected = CoreExtensions::ObjectToByteArray("WB+9wd73ASp5knAtSMBpFgXN7f7AB9RG");
    EXPECT_EQ(expected[22], 32) << "the length, as one byte";
    EXPECT_EQ(CloudFile::Write(allData), expected);
    EXPECT_EQ(CloudFile::Read(expected), allData);
    EXPECT_TRUE(CloudFile::Write("").empty()) << "an empty copy is never uploaded";
}

TEST(CloudFile, TakesOnlyAWholeCopyWithItsSaveRecord) {
    const Bytes good = CloudFile::Write(R"({"PlayerSaveLoad":"{}","PlayerMoney":"{}"})");
    Bytes garbled = good;
    garbled[30] ^= 0x20;
    Bytes trailing = good;
    trailing.push_back(0x0b);
    const Bytes cases[] = {
        {},
        Bytes(good.begin(), good.end() - 1),
        Bytes(good.begin(), good.begin() + good.size() / 2),
        garbled,
        trailing,
        CloudFile::Write(R"({"PlayerMoney":"{}"})"),
        CloudFile::Write(R"({"PlayerSaveLoad":{}})"),
        CloudFile::Write(R"({"PlayerSaveLoad":"{}")"),
        CloudFile::Write("[1, 2]"),
        CoreExtensions::ObjectToByteArray(std::string(CloudFile::maxAllowedSize, 'A')),
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FALSE(CloudFile::Read(cases[i])) << "case " << i;
    EXPECT_TRUE(CloudFile::Read(good));
}

std::shared_ptr<const platform::CloudReply> Finished(std::shared_ptr<const platform::CloudReply> reply) {
    while (reply->Poll() == Status::Pending)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return reply;
}

TEST(CloudStorage, SpeaksHttpsOrLoopbackOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://dav.example.org/remote/files/alice/", ""},
        {"https://[2001:db8::1]:8443/dav", ""},
        {"http://127.0.0.1:8080/", ""},
        {"http://127.3.4.5/dav/", ""},
        {"http://localhost:1/", ""},
        {"http://[::1]:8080/", ""},
        {"http://dav.example.org/", "cloud_address_not_https"},
        {"http://192.168.1.5/dav/", "cloud_address_not_https"},
        {"http://127.0.0.1.example.org/", "cloud_address_not_https"},
        {"ftp://127.0.0.1/", "cloud_address_not_https"},
        {"https://alice:secret@dav.example.org/", "cloud_address_has_user"},
        {"dav.example.org", "cloud_bad_address"},
        {"", "cloud_bad_address"},
    };
    for (const auto& [address, refusal] : cases)
        EXPECT_EQ(platform::RefusedServer(address), refusal) << address;
}

using Make = WebDavServer::Make;
namespace fs = std::filesystem;

/// Each case against each make of server.
class RealServer : public testing::TestWithParam<Make> {};

INSTANTIATE_TEST_SUITE_P(EachMake, RealServer, testing::Values(Make::Rclone, Make::Lighttpd),
                         [](const auto& make) { return make.param == Make::Rclone ? "Rclone" : "Lighttpd"; });

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

TEST_P(RealServer, KeepsFiles) {
    WebDavServer server(GetParam(), ScratchFolder() / "dav");
    const platform::CloudAccount account{server.Url() + "home/", WebDavServer::User, WebDavServer::Password};
    // The first folder on the way is there already, the others are not.
    fs::create_directories(server.Folder() / "home" / "duskhold");
    auto& storage = platform::CurrentCloudStorage();
    const platform::CloudStorage::Path path{"duskhold", "a b%@x", "PlayersData", "a_2f"};

    EXPECT_EQ(Finished(storage.CheckAccount(account))->Poll(), Status::Success);
    // A name reaches the server too where it leads to this computer: plain HTTP is checked at the socket.
    const platform::CloudAccount named{"http://localhost:" + std::to_string(server.Port()) + "/home/",
                                       WebDavServer::User, WebDavServer::Password};
    EXPECT_EQ(Finished(storage.CheckAccount(named))->Poll(), Status::Success);
    const auto none = Finished(storage.Download(account, path, 100));
    EXPECT_EQ(none->Poll(), Status::NotFound);
    EXPECT_THAT(none->detail, testing::HasSubstr("no such file"));
    EXPECT_EQ(Finished(storage.Upload(account, path, BytesOf("first")))->Poll(), Status::Success);
    EXPECT_EQ(Finished(storage.Upload(account, path, BytesOf("second copy")))->Poll(), Status::Success);
    const auto got = Finished(storage.Download(account, path, 100));
    EXPECT_EQ(got->Poll(), Status::Success);
    EXPECT_EQ(got->bytes, BytesOf("second copy"));
    // Nothing is left beside the file, and the names went as they are.
    const auto folder = server.Folder() / "home" / "duskhold" / "a b%@x" / "PlayersData";
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"a_2f"});

    const auto large = Finished(storage.Download(account, path, 5));
    EXPECT_EQ(large->Poll(), Status::Failed);
    EXPECT_TRUE(large->bytes.empty());

    const platform::CloudAccount wrong{account.server, account.user, "not-the-password"};
    EXPECT_EQ(Finished(storage.CheckAccount(wrong))->Poll(), Status::Refused);
    EXPECT_EQ(Finished(storage.Download(wrong, path, 100))->Poll(), Status::Refused);
    const auto refused = Finished(storage.Upload(wrong, path, BytesOf("intruder")));
    EXPECT_EQ(refused->Poll(), Status::Refused);
    EXPECT_THAT(refused->detail, testing::Not(testing::HasSubstr("not-the-password")));
    EXPECT_EQ(Finished(storage.Download(account, path, 100))->bytes, BytesOf("second copy"));
}

TEST_P(RealServer, ReplacesAFileOnlyWhileItIsTheVersionExpected) {
    WebDavServer server(GetParam(), ScratchFolder() / "dav");
    const platform::CloudAccount account{server.Url(), WebDavServer::User, WebDavServer::Password};
    auto& storage = platform::CurrentCloudStorage();
    const platform::CloudStorage::Path path{"duskhold", "PlayersData", "a"};
    const auto upload = [&](std::string_view text, std::optional<std::string> expected) {
        return Finished(storage.Upload(account, path, BytesOf(text), std::move(expected)));
    };

    EXPECT_EQ(Finished(storage.Download(account, path, 100))->version, "") << "no file";
    const auto first = upload("first", "");
    ASSERT_EQ(first->Poll(), Status::Success) << first->detail;
    ASSERT_TRUE(first->version && !first->version->empty()) << "each make names a version";
    EXPECT_EQ(Finished(storage.Download(account, path, 100))->version, first->version);

    // Another computer's upload meanwhile, unconditional as any of the past: what expects the version before it, or
    // no file, replaces nothing.
    const auto other = upload("the other computer's", std::nullopt);
    ASSERT_EQ(other->Poll(), Status::Success);
    EXPECT_NE(other->version, first->version);
    for (const std::optional<std::string>& stale : {first->version, std::optional<std::string>("")}) {
        const auto refused = upload("mine", stale);
        EXPECT_EQ(refused->Poll(), Status::Changed) << refused->detail;
        EXPECT_EQ(refused->version, other->version);
        EXPECT_EQ(Finished(storage.Download(account, path, 100))->bytes, BytesOf("the other computer's"));
    }
    EXPECT_EQ(NamesIn(server.Folder() / "duskhold" / "PlayersData"), std::vector<std::string>{"a"});

    // Uploads queued one behind the other all expect what was there before the first, and each finds what the one
    // before it left.
    std::vector<std::shared_ptr<const platform::CloudReply>> queued;
    for (const std::string_view text : {"one", "two", "three"})
        queued.push_back(storage.Upload(account, path, BytesOf(text), other->version));
    for (const auto& reply : queued)
        EXPECT_EQ(Finished(reply)->Poll(), Status::Success) << reply->detail;
    EXPECT_EQ(Finished(storage.Download(account, path, 100))->bytes, BytesOf("three"));
    // Only while what came after is all this computer's. The other computer reaches the server by another name.
    const platform::CloudAccount elsewhere{"http://localhost:" + std::to_string(server.Port()) + "/",
                                           WebDavServer::User, WebDavServer::Password};
    ASSERT_EQ(Finished(storage.Upload(elsewhere, path, BytesOf("again theirs")))->Poll(), Status::Success);
    for (const std::optional<std::string>& stale : {other->version, queued.back()->version})
        EXPECT_EQ(upload("four", stale)->Poll(), Status::Changed);
    EXPECT_EQ(Finished(storage.Download(account, path, 100))->bytes, BytesOf("again theirs"));
}

/// A server of the case's make, reached through a proxy that breaks it as the case says, and the file the case keeps.
struct Proxied {
    explicit Proxied(Make make) : server(make, ScratchFolder() / "dav"), proxy(server.Port()) {}

    WebDavServer server;
    FaultyProxy proxy;
    const platform::CloudAccount account{proxy.Url(), WebDavServer::User, WebDavServer::Password};
    const platform::CloudStorage::Path path{"duskhold", "a@x", "PlayersData", "a"};
    const fs::path folder = server.Folder() / "duskhold" / "a@x" / "PlayersData";
};

TEST_P(RealServer, ASlowUploadLeavesNothingBehindOnceOneSucceeds) {
    Proxied proxied(GetParam());
    auto& [server, proxy, account, path, folder] = proxied;
    auto& storage = platform::CurrentCloudStorage();
    platform::CurrentSettings().cloudTimeOut = 1;
    ASSERT_EQ(Finished(storage.Upload(account, path, BytesOf("first")))->Poll(), Status::Success);
    // Another computer's upload under way must stay.
    const std::string others = ".a.000000000000-0123456789abcdef.part";
    std::ofstream(folder / others) << "other";

    // The server writes the upload only after the game has given up on it, and after the game deleted what it could.
    proxy.putDelay = 2;
    const auto slow = Finished(storage.Upload(account, path, BytesOf(std::string(14'000, 's'))));
    EXPECT_EQ(slow->Poll(), Status::TimedOut);
    for (int wait = 0; wait < 500 && NamesIn(folder).size() < 3; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(NamesIn(folder).size(), 3u) << "the server kept the late upload";

    proxy.putDelay = 0;
    EXPECT_EQ(Finished(storage.Upload(account, path, BytesOf("third")))->Poll(), Status::Success);
    EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{others, "a"}));
    EXPECT_EQ(Finished(storage.Download(account, path, 100))->bytes, BytesOf("third"));
}

TEST_P(RealServer, MakesTheFoldersWhateverTheFirstUploadAnswered) {
    Proxied proxied(GetParam());
    // As a server that answers a file in a missing folder with an error of its own.
    proxied.proxy.answer = 500;
    proxied.proxy.answers = 1;
    EXPECT_EQ(Finished(platform::CurrentCloudStorage().Upload(proxied.account, proxied.path, BytesOf("first")))->Poll(),
              Status::Success);
    EXPECT_TRUE(fs::exists(proxied.folder / "a"));
    // Again with the folders there: making one that exists answers 405 on some servers, and the upload goes on.
    proxied.proxy.answers = 1;
    EXPECT_EQ(
        Finished(platform::CurrentCloudStorage().Upload(proxied.account, proxied.path, BytesOf("second")))->Poll(),
        Status::Success);
    EXPECT_EQ(Finished(platform::CurrentCloudStorage().Download(proxied.account, proxied.path, 100))->bytes,
              BytesOf("second"));
}

TEST(CloudStorage, ClosingWaitsAFewSecondsAtMostForAHungServer) {
    // A server that takes connections and never answers: the system accepts them for it.
    const int hung = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(hung, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(hung, 4), 0);
    getsockname(hung, reinterpret_cast<sockaddr*>(&address), &size);
    const std::string url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    const auto start = std::chrono::steady_clock::now();
    const pid_t game = fork();
    if (game == 0) {
        platform::CurrentSettings().cloudTimeOut = platform::Settings::MostCloudTimeOut;
        platform::CurrentCloudStorage().Upload({url, "u", "p"}, {"duskhold", "a"}, BytesOf("x"));
        // The game ends as it does when its window closes, with the upload under way.
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // It gives the upload its chance, and then goes.
    EXPECT_GE(took.count(), 4.5);
    EXPECT_LT(took.count(), 8);
    close(hung);
}

TEST_P(RealServer, MovesAFileAsideButNeverOverAnother) {
    WebDavServer server(GetParam(), ScratchFolder() / "dav");
    const platform::CloudAccount account{server.Url(), WebDavServer::User, WebDavServer::Password};
    auto& storage = platform::CurrentCloudStorage();
    const platform::CloudStorage::Path file{"duskhold", "PlayersData", "a"}, aside{"duskhold", "PlayersData", "a.old"};
    ASSERT_EQ(Finished(storage.Upload(account, file, BytesOf("broken")))->Poll(), Status::Success);

    EXPECT_EQ(Finished(storage.Move(account, file, aside))->Poll(), Status::Success);
    EXPECT_EQ(Finished(storage.Download(account, file, 100))->Poll(), Status::NotFound);
    EXPECT_EQ(Finished(storage.Download(account, aside, 100))->bytes, BytesOf("broken"));

    // Onto a name that is taken: both files stay as they were.
    ASSERT_EQ(Finished(storage.Upload(account, file, BytesOf("newer")))->Poll(), Status::Success);
    EXPECT_EQ(Finished(storage.Move(account, file, aside))->Poll(), Status::Changed);
    EXPECT_EQ(Finished(storage.Download(account, file, 100))->bytes, BytesOf("newer"));
    EXPECT_EQ(Finished(storage.Download(account, aside, 100))->bytes, BytesOf("broken"));

    const platform::CloudAccount wrong{account.server, account.user, "not-the-password"};
    EXPECT_EQ(Finished(storage.Move(wrong, file, {"duskhold", "PlayersData", "b"}))->Poll(), Status::Refused);
    EXPECT_EQ(Finished(storage.Download(account, file, 100))->bytes, BytesOf("newer"));
}

TEST(CloudStorage, RefusesAServerWhoseCertificateDoesNotHold) {
    const auto folder = ScratchFolder();
    const std::string make = fmt::format(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout {0}/key.pem -out {0}/cert.pem "
        ">/dev/null 2>&1",
        folder.string());
    ASSERT_EQ(std::system(make.c_str()), 0);
    WebDavServer server(folder / "dav", folder / "cert.pem", folder / "key.pem");
    const platform::CloudAccount account{server.Url(), WebDavServer::User, WebDavServer::Password};
    ASSERT_TRUE(account.server.starts_with("https://"));
    const auto reply = Finished(platform::CurrentCloudStorage().CheckAccount(account));
    EXPECT_EQ(reply->Poll(), Status::Untrusted);
    EXPECT_THAT(reply->detail, testing::HasSubstr("certificate"));
}

TEST(CloudStorage, TellsEachFailureApart) {
    auto& storage = platform::CurrentCloudStorage();
    const platform::CloudStorage::Path path{"duskhold", "PlayersData", "a"};
    const auto each = [&](const platform::CloudAccount& account) {
        return std::vector<Status>{Finished(storage.CheckAccount(account))->Poll(),
                                   Finished(storage.Download(account, path, 100))->Poll(),
                                   Finished(storage.Upload(account, path, BytesOf("x")))->Poll()};
    };
    // Nothing listens there.
    const platform::CloudAccount nobody{"http://127.0.0.1:" + std::to_string(FreePort()) + "/", "u", "p"};
    EXPECT_THAT(each(nobody), testing::Each(Status::Unreachable));
    // An address the game does not speak to is no server's fault.
    EXPECT_THAT(each({"http://dav.example.org/", "u", "p"}), testing::Each(Status::Failed));

    FaultyProxy proxy(FreePort());
    const platform::CloudAccount account{proxy.Url(), "u", "p"};
    const std::pair<int, Status> answers[] = {{507, Status::Full},        {500, Status::ServerError},
                                              {503, Status::ServerError}, {401, Status::Refused},
                                              {403, Status::Refused},     {418, Status::Failed}};
    for (const auto& [code, status] : answers) {
        proxy.answer = code;
        EXPECT_THAT(each(account), testing::Each(status)) << code;
    }
}

} // namespace
} // namespace test

namespace test {
namespace {

TEST(SecretStore, KeepsNothingWhereNoDesktopStoreRuns) {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", ScratchFolder().c_str(), 1);
    platform::SecretStore store;
    EXPECT_FALSE(store.Keep("https://dav.example.org/", "alice", "secret"));
    EXPECT_FALSE(store.Find("https://dav.example.org/", "alice"));
}

} // namespace
} // namespace test
