#include "online/cloud_file.h"

#include "core/util/string_record.h"
#include "driver/webdav_server.h"
#include "platform/cloud_storage.h"
#include "platform/crypto.h"
#include "platform/secret_store.h"
#include "support/scratch.h"

#include <cstdlib>
#include <fstream>
#include <thread>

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
    const Bytes cases[] = {
        {},
        Bytes(good.begin(), good.end() - 1),
        Bytes(good.begin(), good.begin() + good.size() / 2),
        garbled,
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

TEST(CloudStorage, KeepsFilesOnARealServer) {
    WebDavServer server(ScratchFolder() / "dav");
    const platform::CloudAccount account{server.Url() + "home/", WebDavServer::User, WebDavServer::Password};
    std::filesystem::create_directories(server.Folder() / "home");
    auto& storage = platform::CurrentCloudStorage();
    const platform::CloudStorage::Path path{"duskhold", "a b%@x", "PlayersData", "a_2f"};

    EXPECT_EQ(Finished(storage.CheckAccount(account))->Poll(), Status::Success);
    // A name reaches the server too where it leads to this computer: plain HTTP is checked at the socket.
    const platform::CloudAccount named{"http://localhost:" + std::to_string(server.Port()) + "/home/",
                                       WebDavServer::User, WebDavServer::Password};
    EXPECT_EQ(Finished(storage.CheckAccount(named))->Poll(), Status::Success);
    EXPECT_EQ(Finished(storage.Download(account, path, 100))->Poll(), Status::NotFound);
    EXPECT_EQ(Finished(storage.Upload(account, path, BytesOf("first")))->Poll(), Status::Success);
    EXPECT_EQ(Finished(storage.Upload(account, path, BytesOf("second copy")))->Poll(), Status::Success);
    const auto got = Finished(storage.Download(account, path, 100));
    EXPECT_EQ(got->Poll(), Status::Success);
    EXPECT_EQ(got->bytes, BytesOf("second copy"));
    // Nothing is left beside the file, and the names went as they are.
    const auto folder = server.Folder() / "home" / "duskhold" / "a b%@x" / "PlayersData";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "a_2f"));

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

TEST(CloudStorage, MovesAFileAsideButNeverOverAnother) {
    WebDavServer server(ScratchFolder() / "dav");
    const platform::CloudAccount account{server.Url(), WebDavServer::User, WebDavServer::Password};
    auto& storage = platform::CurrentCloudStorage();
    const platform::CloudStorage::Path file{"duskhold", "PlayersData", "a"}, aside{"duskhold", "PlayersData", "a.old"};
    ASSERT_EQ(Finished(storage.Upload(account, file, BytesOf("broken")))->Poll(), Status::Success);

    EXPECT_EQ(Finished(storage.Move(account, file, aside))->Poll(), Status::Success);
    EXPECT_EQ(Finished(storage.Download(account, file, 100))->Poll(), Status::NotFound);
    EXPECT_EQ(Finished(storage.Download(account, aside, 100))->bytes, BytesOf("broken"));

    // Onto a name that is taken: both files stay as they were.
    ASSERT_EQ(Finished(storage.Upload(account, file, BytesOf("newer")))->Poll(), Status::Success);
    EXPECT_NE(Finished(storage.Move(account, file, aside))->Poll(), Status::Success);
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
    EXPECT_EQ(reply->Poll(), Status::Failed);
    EXPECT_THAT(reply->detail, testing::HasSubstr("certificate"));
}

TEST(CloudStorage, TellsNoFileApartFromAServerThatIsNotThere) {
    const platform::CloudAccount account{"http://127.0.0.1:" + std::to_string(FreePort()) + "/", "u", "p"};
    const platform::CloudStorage::Path path{"duskhold", "PlayersData", "a"};
    EXPECT_EQ(Finished(platform::CurrentCloudStorage().Download(account, path, 100))->Poll(), Status::Failed);
    EXPECT_EQ(Finished(platform::CurrentCloudStorage().Upload(account, path, BytesOf("x")))->Poll(), Status::Failed);
    EXPECT_EQ(Finished(platform::CurrentCloudStorage().CheckAccount(account))->Poll(), Status::Failed);
    const platform::CloudAccount plain{"http://dav.example.org/", "u", "p"};
    EXPECT_EQ(Finished(platform::CurrentCloudStorage().Download(plain, path, 100))->Poll(), Status::Failed);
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
