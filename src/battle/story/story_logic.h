/// What the stories stand on the map: the hazards of the roads, the ring from which the storyteller's troops come, and
/// the towers that a story raises beside the castle. Each is the root of a logic template, registered under
/// "GamePlay/Story/LogicPrefab/story_<kind>_theme_<land>" (`battle/story/story_templates.h`).
#pragma once

#include "battle/story/story_base.h"
#include "core/time/thread_service.h"

namespace duskhold {

class BuildingTowerBasicAttack;
class Unit;

/// A hazard: its object carries the area component, whose collider reports who walks in and out, and its look, which
/// shows only once its story has started it, so that a copy that no story starts is neither seen nor felt.
class StoryArea final : public StoryBaseView {
public:
    explicit StoryArea(engine::Ref<engine::Object> look) : look(look) {}

    void Reveal() const;
    bool IsRevealed() const;

private:
    void OnAttach() override;

    const engine::Ref<engine::Object> look;
};

/// The ring of the troop-spawn stories. The troops come out at its position; its view shows the time to the next.
class StoryTroopGate : public StoryBaseView {
public:
    /// The countdown of the next arrival, until `HideCountdown`.
    virtual void ShowCountdown(const ProgressThread& timer) { (void)timer; }
    virtual void HideCountdown() {}
};

/// A tower that a story raises. It is a building of level 1 of its own kind for as long as it stands, and shoots at
/// night with the ordinary tower attack, unless its story has stopped it for the night.
class StoryTower final : public StoryBaseView {
public:
    StoryTower(engine::Ref<Unit> tower, engine::Ref<engine::Object> stopAttack)
        : tower(tower), stopAttack(stopAttack) {}

    /// Its attack rests until the next night, with the marker shown.
    void StopAttack();
    /// Stops the attack.
    void HideTower();
    void SetTowerBuild(int level);
    bool IsStopped() const;

    /// The building's unit.
    const engine::Ref<Unit> tower;
    engine::Ref<BuildingTowerBasicAttack> basicAtk;
    /// Shown while the tower rests.
    const engine::Ref<engine::Object> stopAttack;
    /// Kills of this night, for the story that counts them.
    int count = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StartNight();
};

} // namespace duskhold
