/// The modules that make up the player's progress.
#pragma once

namespace duskhold {

/// Makes every module anew and loads it from the store.
void LoadPlayerModules();

} // namespace duskhold
