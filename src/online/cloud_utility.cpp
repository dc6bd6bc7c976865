#include "online/cloud_utility.h"

#include "core/base/game_constant.h"
#include "core/base/game_global_variable.h"
#include "core/events/events.h"
#include "core/text/format.h"
#include "engine/base/log.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/device.h"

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
    co_await Answer(reply);
    if (!Succeeded(*reply))
        co_return;
    engine::Log::Info(Format("Remote data loaded and ready (last fetch time {0}).", platform::Clock::UnixSeconds()));

    const bool isPremium = GameGlobalVariable::IsPremiumVersion() && !GameGlobalVariable::IsNormalVersion();
    const auto version = reply->values.find(isPremium ? "app_version_premium" : "app_version_normal");
    if (version == reply->values.end()) {
        engine::Log::Error("the remote configuration names no version for this build");
        co_return;
    }
    AppVersionRemote = version->second;
    remoteValues = reply->values;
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

engine::Task<> Answer(std::shared_ptr<const platform::BackendReply> reply) {
    do
        co_await engine::WaitFrames();
    while (reply->status == Status::Pending);
}

} // namespace duskhold::CloudUtility
