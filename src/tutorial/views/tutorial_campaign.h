/// The tutorial's part of the first battle: the scripts that the tutorial map carries. The manager holds the battle
/// buttons that the steps show and hide and asks for the next step at every dawn; the others place the hero, wait for
/// him on the road and hold him back from the village until he has fought. The first fight and the guides to the
/// buildings have files of their own.
///
/// They live with the battle scene, under the object "tutorial_campaign_manager".
#pragma once

#include "tutorial/views/tutorial_first_fight.h"
#include "tutorial/views/tutorial_guides.h"

#include "engine/base/event.h"
#include <optional>

namespace duskhold {

/// The places of the tutorial map, beyond those of the stage's own map.
struct TutorialMapData {
    engine::Vec2 heroStart;
    engine::Vec2 zone;
    float zoneRadius = 1;
    engine::Vec2 barrierFrom;
    engine::Vec2 barrierTo;
    std::vector<engine::Vec2> enemySpawns;
};

/// Holds the battle buttons that the steps show and hide, and asks for the next step at every dawn.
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
    void OnBuilt(const UnitPtr& built);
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

namespace duskhold::BattleTutorial {

/// The hero has walked up to the mark of the joystick step.
inline constexpr engine::Event<> TutorialSeekHero = "TutorialSeekHero";

} // namespace duskhold::BattleTutorial
