/*
 * Keeps the signed-in user and the account's credentials in variables of this file, which live for
 * one run. Start restores them from the remembered file and the secret store without asking the
 * server; SignIn sets them only after the server has taken the account. The address and user name
 * go to the file, the password to the secret store. GoogleLogout clears all three places.
 */
#include "online/login_manager.h"

#include <fstream>
#include <sstream>

#include "core/events/events.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/secret_store.h"

namespace duskhold::LoginManager {
namespace {

using Status = platform::CloudReply::Status;

bool started = false;
bool authentication = false;
std::optional<BackendUser> backendUser;
platform::CloudAccount account;
// Written only when the server's check fails; a bad address or a success leaves it alone.
Status lastFailure = Status::Failed;

std::filesystem::path RememberedFile() {
    return platform::Paths::DataFolder() / "account.json";
}

// Hashes the server and user, parted by a line break so that "ab" with "c" and "a" with "bc"
// differ, into 32 hex digits: a byte of 0xA7 adds "a7". The password plays no part, so changing it
// keeps the id.
std::string UserId(const platform::CloudAccount& of) {
    const std::string key = of.server + '\n' + of.user;
    const auto digest = platform::Crypto::Md5({reinterpret_cast<const std::uint8_t*>(key.data()), key.size()});
    std::string id;
    for (const std::uint8_t byte : digest.value_or(std::array<std::uint8_t, 16>{}))
        id += "0123456789abcdef"[byte >> 4], id += "0123456789abcdef"[byte & 15];
    return id;
}

void Remember(const platform::CloudAccount& of) {
    engine::Json json;
    json.Set("server", engine::Json(of.server));
    json.Set("user", engine::Json(of.user));
    // Written whole beside the old one first, so that a crash leaves one or the other.
    const auto file = RememberedFile();
    const auto next = std::filesystem::path(file) += ".new";
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the rename.
    std::ofstream(next) << json.Dump(2) << '\n';
    std::error_code error;
    std::filesystem::rename(next, file, error);
    if (error)
        engine::Log::Warning("the signed-in account cannot be remembered: " + error.message());
}

void SignInAs(const platform::CloudAccount& with) {
    account = with;
    backendUser =
        BackendUser{.userId = UserId(with), .email = EmailOf(with.user, with.server), .displayName = with.user};
}

} // namespace

std::string EmailOf(const std::string& user, const std::string& server) {
    if (user.find('@') != std::string::npos)
        return user;
    return user + '@' + platform::ServerHost(server);
}

// A missing file is the plain case and gives none without a warning. The password of the result is
// always empty; the caller has to look it up.
std::optional<platform::CloudAccount> Remembered() {
    std::ifstream stream(RememberedFile());
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        const engine::Json json = engine::Json::Parse(text.str());
        const engine::Json* server = json.Find("server");
        const engine::Json* user = json.Find("user");
        if (server && user && server->If<std::string>() && user->If<std::string>())
            return platform::CloudAccount{*server->If<std::string>(), *user->If<std::string>(), {}};
    } catch (const engine::DataError&) {
    }
    engine::Log::Warning("the remembered account cannot be read, and is forgotten");
    return std::nullopt;
}

void Start() {
    if (started)
        return;
    // Set before the network is checked, so a later call does not try again.
    started = true;
    if (!platform::CurrentDevice().IsNetworkReachable()) {
        AppBus().Emit(LoginEvent::InternetNotReach);
        return;
    }
    authentication = true;
    // When the password is not found nobody is signed in, but the file stays, and the sign-in
    // window can still be filled from it.
    if (std::optional<platform::CloudAccount> remembered = Remembered()) {
        if (std::optional<std::string> password =
                platform::CurrentSecretStore().Find(remembered->server, remembered->user)) {
            remembered->password = std::move(*password);
            SignInAs(*remembered);
        }
    }
}

bool HasAuthentication() {
    return authentication;
}

const std::optional<BackendUser>& BackendUserOf() {
    return backendUser;
}

const platform::CloudAccount& Account() {
    return account;
}

engine::Task<SignInResult> SignIn(platform::CloudAccount with) {
    if (!platform::RefusedServer(with.server).empty() || with.user.empty())
        co_return SignInResult::BadAddress;
    const auto reply = platform::CurrentCloudStorage().CheckAccount(with);
    // The lambda holds its own share of the reply while the routine waits.
    co_await engine::WaitUntil([reply] { return reply->Poll() != Status::Pending; });
    if (reply->Poll() != Status::Success) {
        engine::Log::Warning(reply->detail);
        lastFailure = reply->Poll();
        co_return reply->Poll() == Status::Refused ? SignInResult::Refused : SignInResult::Failed;
    }
    // A store that cannot keep the password does not fail the sign-in; the account in memory
    // serves this run.
    if (!platform::CurrentSecretStore().Keep(with.server, with.user, with.password))
        engine::Log::Info("no store of secrets runs on this desktop: the password is kept for this run only");
    Remember(with);
    SignInAs(with);
    co_return SignInResult::Success;
}

Status LastFailure() {
    return lastFailure;
}

void GoogleLogout() {
    // Has to run before the account is cleared, since its server and user are the key to the
    // stored password.
    if (backendUser)
        platform::CurrentSecretStore().Forget(account.server, account.user);
    backendUser.reset();
    account = {};
    std::error_code error;
    std::filesystem::remove(RememberedFile(), error);
}

} // namespace duskhold::LoginManager
