// The stories that raise towers beside the castle, at the places that the stage's map marks: towers that rest after
// so many kills a night, towers for some nights, towers every other night, and towers with a toll of silver.

#include <algorithm>

#include "battle/core/damage.h"
#include "battle/core/units/unit.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/story/story_lists.h"
#include "battle/story/story_logic.h"
#include "battle/story/story_places.h"
#include "core/base/game_constant.h"

namespace duskhold {
namespace {

/// The scene object whose children are the towers' places.
constexpr char TowerPlaces[] = "point_towers";

class TowerStory : public StoryBase {
public:
    TowerStory() : StoryBase(StoryPrefabLogic::tower) {}

protected:
    /// The towers stand at their own places, not at the storyteller.
    void OnGenPrefab(int) override {}
    void OnInit() override {
        storyTowerList.clear();
        for (const engine::Ref<StoryBaseView>& placed :
             StoryPlaces::StandAt(TowerPlaces, LogicTemplatePath(prefabName, theme), unit, config))
            if (const auto tower = placed->Owner().Get<StoryTower>())
                storyTowerList.push_back(tower);
        OnPlaced();
    }
    virtual void OnPlaced() {}

    /// Those still in the scene.
    std::vector<engine::Ref<StoryTower>> Towers() const {
        std::vector<engine::Ref<StoryTower>> standing;
        std::ranges::copy_if(storyTowerList, std::back_inserter(standing),
                             [](const engine::Ref<StoryTower>& tower) { return static_cast<bool>(tower); });
        return standing;
    }

    std::vector<engine::Ref<StoryTower>> storyTowerList;
};

/// Each tower rests for the rest of the night after its a-th kill of it.
class Story24 final : public TowerStory {
    void OnPlaced() override {
        for (const engine::Ref<StoryTower>& tower : Towers())
            if (tower->tower)
                tower->tower->Observer().Listen(UnitEventName::Common::AttackTarget, this,
                                                [this, tower](const DamagePtr& hit) { Counted(tower, hit); });
    }
    void Counted(const engine::Ref<StoryTower>& tower, const DamagePtr& hit) {
        if (!tower || !hit || !hit->defender || !hit->DefenderIsDie())
            return;
        if (static_cast<float>(++tower->count) >= config.aStat)
            tower->StopAttack();
    }
};

/// The towers fight the a nights after the pick, and are gone from the dawn after the last.
class Story25 final : public TowerStory {
    std::string GetDescription() const override {
        constexpr float Own = GameConstant::NULL_NUMBER;
        return config.GetLocalizeStoryInTooltip(type, std::max(0.f, config.aStat - static_cast<float>(count)), Own, Own,
                                                Own, Own);
    }
    void OnStartNight() override { ++count; }
    void OnStartDay() override {
        if (static_cast<float>(count) >= config.aStat)
            for (const engine::Ref<StoryTower>& tower : Towers())
                tower->Owner().SetActive(false);
    }

    /// Nights begun since the pick.
    int count = 0;
};

/// The towers fight the first night after the pick and every second night from then.
class Story26 final : public TowerStory {
    void OnFinishNight() override { ++count; }
    void OnStartDay() override {
        for (const engine::Ref<StoryTower>& tower : Towers())
            tower->Owner().SetActive(count % 2 == 0);
    }

    /// Nights finished since the pick.
    int count = 0;
};

/// The towers stay, and every dawn pays b silver.
class Story27 final : public TowerStory {
    void OnStartDay() override { EconomyInGameService::AddCoin(config.bStat); }
};

} // namespace

std::vector<StoryLists::Member> StoryLists::Towers() {
    return {
        StoryLists::Stories::Of<Story24>(StoryType::Story24),
        StoryLists::Stories::Of<Story25>(StoryType::Story25),
        StoryLists::Stories::Of<Story26>(StoryType::Story26),
        StoryLists::Stories::Of<Story27>(StoryType::Story27),
    };
}

} // namespace duskhold
