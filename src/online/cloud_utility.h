/// The game's side of its backend: whether it is ready, and what its remote configuration said.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace platform {
struct BackendReply;
}

namespace duskhold::RemoteConfig {
/// On the application's bus once the remote configuration is in.
inline constexpr engine::Event<> InitRemoteConfig = "InitRemoteConfig";
} // namespace duskhold::RemoteConfig

namespace duskhold::CloudUtility {

/// Set once in a run, some frames after `TrackingService::Init`.
inline bool IsBackendInited = false;
/// The newest version of the game that is known of.
inline std::string AppVersionRemote = "1.0.1";

/// Fetches the remote configuration, once. When that succeeds, and names the newest version, it is announced as
/// `RemoteConfig::InitRemoteConfig`.
void InitRemoteConfig();
/// Nothing before the announcement, and for a key that the configuration lacks.
std::optional<std::string> GetRemoteValue(const std::string& key);

/// Waits for the backend's reply, for one frame at least.
engine::Task<> Answer(std::shared_ptr<const platform::BackendReply> reply);

} // namespace duskhold::CloudUtility
