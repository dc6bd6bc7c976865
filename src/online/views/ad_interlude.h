/// What stands in for a network of advertisements: a few seconds' interlude in a window of the game's own, which pays
/// when it is watched to its end.
#pragma once

#include <memory>

#include "platform/ad_network.h"

namespace duskhold {

void RegisterAdInterlude();
std::unique_ptr<platform::AdNetwork> MakeInterludeNetwork();

} // namespace duskhold
