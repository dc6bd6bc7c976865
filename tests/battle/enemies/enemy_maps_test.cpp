/*
 * Walks a crowd of enemies over real campaign maps and fails if one gets stuck. Each case builds
 * the ground from the map's grid and the buildings from its layout, spawns the same mix at each
 * spawn point, then looks at every living enemy once a second.
 */
#include <map>

#include <fmt/format.h>

#include "engine/data/assets.h"
#include "engine/physics/terrain.h"
#include "siege.h"

namespace test {
namespace {

using engine::Json;
using engine::Vec2;

template <class T>
T Read(const Json& json, std::string_view member) {
    // The member has to be there: the result of Find is dereferenced unchecked.
    return engine::FromJson<T>(*json.Find(member), engine::Strictness::Lenient, member);
}

class EnemiesOnMapsSlow : public SiegeTest, public testing::WithParamInterface<int> {};

// The map's last stage with everything built, and nobody to fight back.
TEST_P(EnemiesOnMapsSlow, NoneStaysStuckOnItsWayToTheCastle) {
    // Twelve maps to a world. Case 0 gives stage 101005, case 13 gives 202005 and case 23 gives
    // 212005.
    const int stage = (1 + GetParam() / 12) * 100000 + (1 + GetParam() % 12) * 1000 + 5;
    const Json grid = *engine::Assets::ReadJson(fmt::format("GamePlay/Maps/map_astar/map_{}_astar", stage));
    const Json layout = *engine::Assets::ReadJson(fmt::format("GamePlay/Maps/map_loader/map_{}", stage));
    engine::Scene::Create("ground").Add<engine::Terrain>(Read<Vec2>(grid, "origin"),
                                                         Read<std::vector<std::string>>(grid, "rows"));

    for (const Json& plot : Read<std::vector<Json>>(layout, "dataList")) {
        const int unitId = Read<int>(plot, "unitId");
        const CharacterPtr building = Put(unitId, Read<engine::Vec3>(plot, "pos").XY(), unitId == Castle ? 1e9f : 400);
        engine::Object& object = ObjectOf(building);
        object.SetLocalScale(Read<engine::Vec3>(plot, "localScale").XY());
        // A fallen building is switched off.
        building->Observer().Listen(UnitEventName::Common::Die, &listening, [&object] { object.SetActive(false); });
    }
    // The broadest of each way of walking and choosing, and a crowd about them. Flyers go straight.
    for (const Json& point : Read<std::vector<Json>>(layout, "spawnPoints"))
        for (const int id : {11001, 11001, 11004, 11006, 11007, 11009, 12004, 12005, 13003, 14101, 15001, 15002, 16001,
                             17002, 17003, 18003, 18004, 19004})
            EnemyService::SpawnEnemy(id, 1, Read<Vec2>(point, "pos"));

    // Whoever is not fighting must be getting somewhere: by battle id, where it last did either, and when.
    std::map<int, std::pair<Vec2, int>> progress;
    for (int second = 0; second < 200; ++second) {
        Wait(1);
        for (const CharacterPtr& enemy : BattleManager::EnemyList()) {
            // A newcomer is entered with its present place and time; for one already known, the
            // earlier entry stays.
            auto& [place, time] = progress.try_emplace(enemy->UniqueId(), enemy->Position(), second).first->second;
            if (enemy->Status() == UnitStatus::Attack || enemy->UnitId() == 11012 ||
                Distance(place, enemy->Position()) > 3)
                std::tie(place, time) = std::pair{enemy->Position(), second};
            // An enemy that last got somewhere in second 40 fails in second 60. Attacking counts
            // as progress, and so does being over 3 from the noted place. Legionnaires are
            // excused.
            ASSERT_LT(second - time, 20) << enemy->UnitId() << " at " << place.x << ", " << place.y;
        }
    }
    EXPECT_GT(Lost(BattleManager::MainBuilding()), 0);
}

INSTANTIATE_TEST_SUITE_P(, EnemiesOnMapsSlow, testing::Range(0, 24));

} // namespace
} // namespace test
