// The stories that bring fighters to the player's side: a champion for some nights, and troops that come out of the
// storyteller's ring by night. Ids in a row are unit or item ids, stored as numbers and truncated.

#include <algorithm>

#include "battle/allies/troops/special_troops.h"
#include "battle/core/battle_manager.h"
#include "battle/core/hits/auto_disable.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/spawner.h"
#include "battle/story/story_lists.h"
#include "battle/story/story_logic.h"
#include "core/events/events.h"
#include "meta/campaign/mode_service.h"

namespace duskhold {
namespace {

/// The power of the champion where the level sets none.
constexpr float DefaultPower = 0.2f;
/// Real seconds between the champion's leaving at dawn and its return.
constexpr float ReturnDelay = 2;
/// A value of b or c names a second kind of troop only when it is a unit id.
constexpr int FirstUnitId = 1001;

int Id(float value) {
    return engine::Truncate(value);
}

/// A hero-like champion in the outfit of the row (weapon a, mount c, hero d), who fights the e nights after the pick
/// and comes back fresh, where it stood, two seconds into each day in between.
class Story21 final : public StoryBase {
    float WaveMax() const { return config.eStat; }

    std::string GetDescription() const override {
        constexpr float Own = GameConstant::NULL_NUMBER;
        return config.GetLocalizeStoryInTooltip(type, Own, Own, Own, Own,
                                                std::max(0.f, WaveMax() - static_cast<float>(count)));
    }
    void OnInit() override {
        count = 0;
        if (const UnitPtr& hero = BattleManager::MainHero())
            position = hero->Position();
        Spawn();
    }
    void OnStartNight() override {
        if (specialTroop)
            engine::Run(this, Join());
    }
    void OnStartDay() override { engine::Run(this, NewDay()); }
    void OnRemove() override { specialTroop = nullptr; }

    void Spawn() {
        const float rate = ModeService::GetCurrentWorldMapConfig().RatePower();
        const engine::Ref<Unit> unit = Spawner::SpawnUnit(SpecialTroopId, position);
        ally = unit ? unit->Owner().Get<TroopStory>() : nullptr;
        if (!ally)
            return;
        ally->uniqueBuildingSpawnId = GameConstant::NULL_NUMBER;
        ally->outfit = {.weapon = Id(config.aStat), .mount = Id(config.cStat), .hero = Id(config.dStat)};
        ally->ratePower = rate == 0 ? DefaultPower : rate;
        specialTroop = ally->CreateRecord();
        // One that comes after nightfall did not hear it, and would sit the night out.
        if (BattleManager::IsNight())
            engine::Run(this, Join());
    }
    /// Into the night's fight, fresh. The troop registers itself at nightfall; one that missed it is registered here.
    engine::Task<> Join() {
        const CharacterPtr troop = specialTroop;
        troop->ResetHealth();
        BattleManager::AddAlly(troop);
        BattleBus().Emit(Battle::TroopsSpawn, UnitPtr(troop));
        co_await engine::WaitFrames(1);
        if (troop == specialTroop && BattleManager::IsNight() &&
            BattleManager::GetUnitBattle(troop->UniqueId()) != troop)
            BattleManager::AddUnitBattle(troop);
    }
    engine::Task<> NewDay() {
        ++count;
        const CharacterPtr troop = std::exchange(specialTroop, nullptr);
        if (!troop)
            co_return;
        BattleManager::RemoveAlly(troop);
        // Its e-th night is its last: the text promises e nights, and the count of those left reaches 0 with it.
        if (static_cast<float>(count) >= WaveMax()) {
            troop->ResetAll();
            co_return;
        }
        if (troop->HasObject())
            position = troop->Position();
        troop->ResetAll();
        ShowEffect("display", position);
        co_await engine::WaitRealSeconds(ReturnDelay);
        Spawn();
    }

    CharacterPtr specialTroop;
    engine::Ref<TroopStory> ally;
    engine::Vec2 position;
    /// Day starts since the pick.
    int count = 0;
};

/// The ring sends a troop of a, and one of b when b is a unit id.
class TroopSpawnStory : public StoryBase {
public:
    TroopSpawnStory() : StoryBase(StoryPrefabLogic::troop_spawn) {}

protected:
    engine::Ref<StoryTroopGate> Gate() const {
        return view ? view->Owner().Get<StoryTroopGate>() : engine::Ref<StoryTroopGate>();
    }
    engine::Task<> SendOut(int first, int second) {
        Send(first);
        if (second < FirstUnitId)
            co_return;
        co_await engine::WaitFrames(1);
        Send(second);
    }

private:
    void Send(int idAlly) {
        if (!view || !unit)
            return;
        const engine::Vec2 at = view->Owner().Position();
        ShowEffect("story_arrival", at);
        BattleBus().Emit(Battle::SpawnUnitInBuilding,
                         SpawnUnitInBuildingDelivery{unit->uniqueId, unit->unitId, idAlly, 1, at});
    }
};

/// Troops at every nightfall and then every c seconds of the night.
class Story22 final : public TroopSpawnStory {
    void OnStartNight() override {
        SpawnStep();
        thread.Dispose();
        thread = ThreadService::IntervalInBattle(config.cStat, "Story22").Subscribe([this] { SpawnStep(); }).Start();
        if (const auto gate = Gate())
            gate->ShowCountdown(thread);
    }
    void OnFinishNight() override {
        thread.Dispose();
        if (const auto gate = Gate())
            gate->HideCountdown();
    }
    void OnRemove() override { thread.Dispose(); }
    void SpawnStep() { engine::Run(this, SendOut(Id(config.aStat), Id(config.bStat))); }

    ProgressThread thread;
};

/// a troops of b, and as many of c when c is a unit id, at every nightfall.
class Story23 final : public TroopSpawnStory {
    void OnStartNight() override { engine::Run(this, Band()); }
    engine::Task<> Band() {
        for (int i = 0; i < Id(config.aStat); ++i)
            co_await SendOut(Id(config.bStat), Id(config.cStat));
    }
};

} // namespace

std::vector<StoryLists::Member> StoryLists::Allies() {
    return {
        StoryLists::Stories::Of<Story21>(StoryType::Story21),
        StoryLists::Stories::Of<Story22>(StoryType::Story22),
        StoryLists::Stories::Of<Story23>(StoryType::Story23),
    };
}

} // namespace duskhold
