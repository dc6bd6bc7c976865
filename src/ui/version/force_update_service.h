/// Stops a version of the game that is older than the one remote configuration asks for.
#pragma once

#include <string_view>

namespace duskhold::ForceUpdateService {

/// Whether the installed version is the lower. A version is two to four dotted numbers, and "1.0" is lower than
/// "1.0.0". When either is anything else, the answer is no: a typing mistake must not lock every player out.
bool CheckVersion(std::string_view remoteVersion);

/// Opens the notice if `CheckVersion` says so and it is not open yet. Answers as `CheckVersion` does.
bool ShowIfOutdated(std::string_view remoteVersion);

/// Opens the page that offers the newer version, or says that it cannot.
void OpenStore();

} // namespace duskhold::ForceUpdateService
