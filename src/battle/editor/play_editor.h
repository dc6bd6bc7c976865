/// The play-test: a battle on the map that the editor hands over, with the stage's own waves, which ends with the
/// normal result screens and goes back to the editor.
#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string_view>

namespace duskhold {

/// Lays the map out and runs the opening of the battle; decides the outcome.
class SetupBattleEditor final : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    engine::Task<> InitMap();
    void OnWinWave();
    void OnLoseInNight();

    engine::Ref<engine::Object> lurePoint;
    bool decided = false;
    bool started = false;
};

/// Puts the hero where the editor says, pays the test's silver and goes back to the editor on request.
class PlayEditorManager final : public engine::Component {
public:
    /// Silver for building everything one wants to try.
    static constexpr float TestSilver = 10000;

private:
    void OnFirstFrame() override;
    engine::Task<> PaySilver();
};

struct EnemyData;

/// The play-test's form for enemies by hand: an enemy id, the spawn point, how many and of which level.
namespace PlayTestSpawn {
/// The entry that the form's four fields make: a location of 0, a level of 2 and one enemy unless a field gives a
/// whole number (a level of 0 is 2); none without an enemy id.
std::optional<EnemyData> ReadForm(std::string_view enemyId, std::string_view location, std::string_view number,
                                  std::string_view level);
/// Hands the entry to every spawn point of the battle; the one it names sends the enemies out.
void SpawnPlayTest(const EnemyData& entry);
/// Reads the form and spawns, or says that the enemy id is missing.
void OnClickSpawn(std::string_view enemyId, std::string_view location, std::string_view number, std::string_view level);
} // namespace PlayTestSpawn

} // namespace duskhold
