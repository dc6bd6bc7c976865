/*
 * Keeps the view on the hero by handing the engine camera a follow target every frame, and moves
 * it straight to him when his position is set. The camera created last is held in one file-level
 * reference, so that the static zoom query can answer callers that have no camera at hand.
 */
#include "battle/flow/world/battle_camera.h"

#include "battle/flow/battle_world.h"

#include "battle/buildings/building_container.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "engine/draw/camera.h"

namespace duskhold {
namespace {

/// From the hero's feet to the saddle.
constexpr engine::Vec2 Offset{0, 1};
constexpr float SmoothTime = 0.25f;

engine::Ref<CameraStory> instance;

// Null while there is no hero or he has no object, so callers must be ready for null.
engine::Ref<engine::Object> HeroTransform() {
    const UnitPtr& hero = BattleManager::MainHero();
    return hero && hero->HasObject() ? &hero->UnitTransform() : nullptr;
}

} // namespace

bool CameraStory::IsZoom() {
    return instance && instance->isZoom;
}

bool BattleWorld::IsCameraAway() {
    return CameraStory::IsZoom();
}

void CameraStory::OnAttach() {
    cameraMain = Owner().Add<engine::Camera>();
}

void CameraStory::OnCreate() {
    instance = this;
    BattleBus().Listen(Battle::SetHeroPositionDone, this, &CameraStory::JumpToHero);
}

void CameraStory::OnUpdate() {
    cameraMain->Follow(isZoom ? nullptr : HeroTransform(), Offset, SmoothTime);
}

void CameraStory::JumpToHero() {
    if (const auto hero = HeroTransform())
        Owner().SetPosition(hero->Position() + Offset);
}

} // namespace duskhold
