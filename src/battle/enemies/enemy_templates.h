/// The kinds of enemy. Each is a row of "GamePlay/Unit/enemies", which names its look and the classes and rules of its
/// parts; its numbers are in the stat and ability tables.
#pragma once

#include <vector>

namespace duskhold {

/// Throws a `DataError` for a row that names something unknown.
void RegisterEnemyTemplates();
/// In the order of the rows.
std::vector<int> EnemyKinds();

} // namespace duskhold
