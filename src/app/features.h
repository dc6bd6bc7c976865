/// The lists that wire the features into the game. A feature adds its lines here, one for each entry.
#pragma once

namespace duskhold {

/// Gives the core and the shared windows their ways of reaching the features above them.
void ConnectFeatures();
/// Fails on a link of the core or the shared windows that nothing has connected: a fault that names each, and in a
/// build with assertions an exception, so that the game does not start without it.
void CheckLinks();

/// Every screen, unit and effect that can be made by its resource path.
void RegisterTemplates();

void RegisterScenes();

} // namespace duskhold
