/*
 * Finds a unit's stat row by id, and within it the row for a level. Every lookup goes through
 * `FirstOrLast`, so an unknown id or level gets the last row instead of an error. The collections
 * come from `ResLoader`, and the references handed out point into them.
 */
#include "battle/enemies/enemy_stat_config.h"

#include "core/data/res_loader.h"

namespace duskhold {
namespace {

template <class Row, class Test>
const Row& FirstOrLast(const std::vector<Row>& rows, Test test) {
    if (rows.empty())
        throw engine::DataError("a table of unit stats has no rows");
    const auto row = std::ranges::find_if(rows, test);
    return row != rows.end() ? *row : rows.back();
}

// The whole text must be a number: "1 " leaves a space unread and throws, and so does an empty
// text.
int LevelOf(std::string_view text) {
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc{} || end != text.data() + text.size())
        throw engine::DataError("\"" + std::string(text) + "\" is no level");
    return level;
}

} // namespace

const EnemyLevelStatConfig& UnitStatConfig::GetLevelData(int level) const {
    return FirstOrLast(statLevelConfigs, [level](const EnemyLevelStatConfig& row) {
        // Rows are tried in order and the first match wins. "1~20" holds 1 and 20 but not 21; "7"
        // has no tilde, so 7 is both bounds.
        const std::string_view range = row.levelRange;
        const std::size_t tilde = range.find('~');
        return LevelOf(range.substr(0, tilde)) <= level &&
               level <= LevelOf(tilde == range.npos ? range : range.substr(tilde + 1));
    });
}

const EnemyStatConfig& EnemyStatCollection::GetData(int enemyId) const {
    return FirstOrLast(dataGroups, [enemyId](const auto& row) { return row.enemyId == enemyId; });
}

const AllyStatConfig& AllyStatCollection::GetData(int allyId) const {
    return FirstOrLast(dataGroups, [allyId](const auto& row) { return row.allyId == allyId; });
}

const EnemyTargetPriorityConfig& EnemyTargetPriorityCollection::GetById(int enemyId) const {
    return FirstOrLast(dataGroups, [enemyId](const auto& row) { return row.enemyId == enemyId; });
}

const EnemyStatCollection& DataManager::EnemyStatCollection() {
    // The type needs its namespace here, because inside `DataManager` the bare name means the
    // function.
    return ResLoader::Load<duskhold::EnemyStatCollection>();
}

const AllyStatCollection& DataManager::AllyStatCollection() {
    return ResLoader::Load<duskhold::AllyStatCollection>();
}

const EnemyTargetPriorityCollection& DataManager::EnemyTargetPriorityCollection() {
    return ResLoader::Load<duskhold::EnemyTargetPriorityCollection>();
}

} // namespace duskhold
