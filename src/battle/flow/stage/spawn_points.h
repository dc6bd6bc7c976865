/// Where the enemies come from. By day each point announces its share of the coming wave; at night it sends them out,
/// every entry of the wave on timers of its own.
#pragma once

#include "core/time/thread_service.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "meta/campaign/level_config.h"

#include <list>

namespace duskhold {

/// The payload of "IndicatorShow".
struct IndicatorDelivery {
    int id = 0;
    /// Empty when nothing comes from that point.
    std::vector<EnemyData> enemyDatas;
    engine::Vec2 flagPosition;
};

namespace Battle {
/// By day, what a spawn point will send out at night.
inline constexpr engine::Event<IndicatorDelivery> IndicatorShow = "IndicatorShow";
/// The spawn point's id, once its enemies have come.
inline constexpr engine::Event<int> IndicatorFinish = "IndicatorFinish";
} // namespace Battle

class SpawnPoint final : public engine::Component {
public:
    explicit SpawnPoint(int id) : id(id) {}

    /// `onEntryDone` runs whenever an entry has sent out its last enemy.
    void SetData(std::function<void()> onEntryDone) { callback = std::move(onEntryDone); }
    void StartDay();
    void StartNight();
    /// Drops the enemies that have not come yet.
    void DisposeAllThread();
    bool IsSpawnSuccess() const;
    /// Sends out an entry's enemies at once, when the entry names this point: the play-test's own enemies.
    void SpawnTest(const EnemyData& entry);

    /// The wave's entries name it as their `spawnLocation`.
    const int id;

private:
    /// One entry of the wave, for one night.
    struct SpawnPointThread {
        EnemyData spawnData;
        ProgressThread indicatorThread;
        ProgressThread spawnThread;
        int count = 0;
        bool isSpawnSuccess = false;
    };

    void OnDisable() override { DisposeAllThread(); }
    void Indicator(SpawnPointThread& thread);
    void Spawn(SpawnPointThread& thread);

    std::function<void()> callback;
    /// A list, because the timers point at its members.
    std::list<SpawnPointThread> spawnPointThreads;
};

/// Drives the points below it, and tells the registry when all of a night's enemies have come.
class SpawnPointManager final : public engine::Component {
private:
    void OnCreate() override;
    void StartDay();
    void StartNight();
    void FinishNight();
    void StopFight();
    void UpdateSpawnCondition();

    std::vector<engine::Ref<SpawnPoint>> spawnPoints;
};

} // namespace duskhold
