/// Answers what the shared windows and widgets ask of the features.
#pragma once

namespace duskhold {

void ConnectUiLinks();

} // namespace duskhold
