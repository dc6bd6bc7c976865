/// The tutorial's part of the first battle: the scripts that the tutorial map carries. The manager holds the battle
/// buttons that the steps show and hide and asks for the next step at every dawn; the others place the hero, wait for
/// him on the road, hold him back from the village until he has fought, stage the first fight, and lead him to the
/// buildings that each step is about.
///
/// They live with the battle scene, under the object "tutorial_campaign_manager".
#pragma once

#include "battle/core/stats/stat.h"
#include "engine/scene/component.h"

#include <optional>

namespace duskhold {

class BuildSlot;
class ObjectIndicator;
class Unit;

/// The places of the tutorial map, beyond those of the stage's own map.
struct TutorialMapData {
    engine::Vec2 heroStart;
    engine::Vec2 zone;
    float zoneRadius = 1;
    engine::Vec2 barrierFrom;
    engine::Vec2 barrierTo;
    std::vector<engine::Vec2> enemySpawns;
};

/// The first fight: goblins that stand still, a hero made stronger, and an arrow to them.
class TutorialTryNormalAttack final : public engine::Component {
public:
    explicit TutorialTryNormalAttack(std::vector<engine::Vec2> enemySpawns) : enemySpawns(std::move(enemySpawns)) {}

    void Execute();
    void Step3HideTutorialNormalAttack();

private:
    void OnUpdate() override;
    void OnDestroy() override;

    std::vector<engine::Vec2> enemySpawns;
    engine::Ref<ObjectIndicator> objectIndicator;
    bool isStart = false;
    ModifierPtr statModifier;
    ModifierPtr rangeStatModifier;
};

/// Leads the hero to the castle, first to build it and later to raise it.
class TutorialGotoUpgradeCastle final : public engine::Component {
public:
    /// The second time round, only the castle's slots are left to use.
    explicit TutorialGotoUpgradeCastle(bool isSecond) : isSecond(isSecond) {}

    void Execute();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowInfo();

    const bool isSecond;
    engine::Ref<ObjectIndicator> arrow;
    std::vector<engine::Ref<BuildSlot>> buildSlots;
    bool isChecked = false;
};

/// Leads the hero from house to house, or to a tower, until enough are built or the silver runs short.
class TutorialBuildGuide final : public engine::Component {
public:
    /// `limit` builds of `unitId` end the step.
    TutorialBuildGuide(int unitId, int limit) : unitId(unitId), limit(limit) {}

    void Execute();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBuilt();
    engine::Task<> AfterBuilt(bool wanted);
    engine::Task<> SetDoneTut();
    bool PointAtNext();
    engine::Ref<Unit> FindNext() const;

    const int unitId;
    const int limit;
    engine::Ref<ObjectIndicator> arrow;
    std::vector<engine::Ref<engine::Object>> cache;
    std::vector<engine::Ref<BuildSlot>> buildSlots;
    int count = 0;
    bool isDone = true;
};

/// Leads the hero to an unbuilt barrack, and sees that he can pay for it.
class TutorialGotoBarrack final : public engine::Component {
public:
    void Execute(engine::Ref<Unit> barrack);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBuilt();
    engine::Task<> AfterBuilt(bool wanted);
    engine::Task<> SetDoneTut();

    engine::Ref<ObjectIndicator> arrow;
    engine::Ref<Unit> target;
    std::vector<engine::Ref<BuildSlot>> buildSlots;
    bool isDone = true;
};

class TutorialCampaignManager final : public engine::Component {
public:
    /// Null outside a tutorial battle.
    static engine::Ref<TutorialCampaignManager> Instance();

    void UpdateTutorial();
    void UpdateTutorial2();
    /// Passes the barrack steps when one of them is open.
    void SetDoneTut2();

    engine::Ref<engine::Object> lureBtn;
    engine::Ref<engine::Object> holdBtn;
    engine::Ref<engine::Object> startNightBtn;

    engine::Ref<TutorialTryNormalAttack> step3;
    engine::Ref<TutorialGotoUpgradeCastle> step4;
    engine::Ref<TutorialBuildGuide> step7;
    engine::Ref<TutorialBuildGuide> step9;
    engine::Ref<TutorialGotoUpgradeCastle> step11;
    engine::Ref<TutorialGotoBarrack> step13;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    engine::Task<> UpdateView();
    /// The first step shows as soon as the battle can be seen.
    engine::Task<> AskOnceVisible();
    void OnBuilt();
    engine::Task<> AskLater();
    /// Gives back what the steps held back, when the player skips them all.
    void RestoreAll();

    bool isInstance = false;
};

/// Until the field can be seen and played, past the overlay that led to it.
engine::Task<> WaitUntilFieldShows();

/// Whether this battle is the tutorial's: the first stage in the campaign, while a step of the first battle before the
/// houses, or one of the barrack's, is open. Once the first stage is won the barrack steps are passed instead.
bool IsTutorialBattle();

/// Builds the object "tutorial_campaign_manager" and the tutorial's places on the map.
void BuildTutorialMap(engine::Object& root);

/// Registers the scripts of the first battle's steps and of the barrack's.
void RegisterBattleSteps();

/// Where the tutorial's arrow on the field points now, if it is shown.
std::optional<engine::Vec2> TutorialArrowTarget();

/// Switches the colliders of the castle, so that the hero can stand by it without opening its slots.
void SetCastleColliders(bool on);

} // namespace duskhold
