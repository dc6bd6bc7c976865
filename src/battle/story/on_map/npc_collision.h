/// The story character on the map. Each stage map has a few; they register with the story service and hide as the
/// map loads, and the service shows the one that offers stories in this battle. By day it says a line now and then
/// while the hero is on screen; when the hero rides into it the game pauses and the pick screen opens. Once its
/// offer is taken it stays hidden. While it stands on the map and out of view, an arrow at the screen's edge points
/// the way to it.
#pragma once

#include "battle/story/story_service.h"
#include "engine/base/event.h"
#include "engine/physics/collider.h"

namespace duskhold {

class ObjectIndicator;

class NpcCollision final : public engine::Component, public engine::TriggerListener {
public:
    /// Seconds between two lines at the least, and how long one stays.
    static constexpr float ChatInterval = 10, ChatSeconds = 6;

    /// `unit` is the character's own; `chattingPoint` is where its bubble shows.
    NpcCollision(engine::Ref<Unit> unit, engine::Ref<engine::Object> chattingPoint)
        : unit(unit), chattingPoint(chattingPoint) {}

    /// Stands the look of the offer's class at the character, and shows it.
    void SetEnable(const StoryPrepare& storyPrepare);

    int Index() const { return index; }

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OnShowCharacter(int npcIndex);
    void OnFinishNight();
    engine::Task<> ShowIfStillOffered();
    void Chat();

    int index = 0;
    engine::Ref<Unit> unit;
    /// Whether the next line may come.
    bool canShow = false;
    /// Touches since a body last left it; only the first opens the pick screen.
    int count = 0;
    /// Only in a battle: in any other scene it is a marker and does nothing.
    bool canRunLogic = false;
    bool isHeroPlaced = false;
    engine::Ref<engine::Object> chattingPoint;
    /// Seconds of game time towards the next line.
    float deltaTime = 0;
    engine::Ref<engine::Object> visual;
    /// On the battle screen's layer of markers, made when the character first shows.
    engine::Ref<ObjectIndicator> arrow;
};

} // namespace duskhold

namespace duskhold::StoryEvent {

/// The hero has ridden into a character, with the character's unit. The pick screen reads it when it opens, so the
/// payload stays.
inline constexpr engine::Event<engine::Ref<Unit>> PickStoryFromNpc = "PickStoryFromNpc";

} // namespace duskhold::StoryEvent
