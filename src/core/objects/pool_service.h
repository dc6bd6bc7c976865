/// The pools of what is shown and hidden often: projectiles, effects, units, toasts.
///
/// An instance is spawned by its template's path and goes back by being deactivated. The pools hand out the instance
/// that has rested longest, placed as asked and with its template's scale, and they end with the scene.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace duskhold {

/// Where a pooled object appears.
struct SpawnPlace {
    /// In the world when there is no parent, else in the parent's frame.
    engine::Vec2 position;
    float rotation = 0;
    /// The scene's spawner when null.
    engine::Ref<engine::Object> parent;
    /// Runs on the placed object just before it wakes, whether it is new or reused.
    engine::Builder prepare;
};

namespace PoolService {

/// The present use of a pooled object, as the owner of routines and listeners that must end when it goes back:
/// `engine::Run(PoolService::UseOf(object), Fly())`. Of any other object, the object itself.
const engine::Tracked* UseOf(const engine::Object& object);

/// A handle to the present use of an object: it goes stale when the object goes back to its pool, and so never
/// reaches the object's next user. It equals no other kind of handle to the same thing.
template <class T>
engine::Ref<T> Hold(engine::Ref<T> spawned) {
    if (!spawned)
        return {};
    if constexpr (std::is_same_v<T, engine::Object>)
        return {spawned.Get(), UseOf(*spawned)->GetLife()};
    else
        return {spawned.Get(), UseOf(spawned->Owner())->GetLife()};
}

/// A handle to the object itself, which outlives its uses. Only what is known by identity from one use to the next
/// wants it, such as a unit; anything else keeps the handle that `Spawn` gives. A missing template is a fault and
/// answers null.
engine::Ref<engine::Object> SpawnLasting(std::string_view path, const SpawnPlace& place = {});

template <class T>
engine::Ref<T> SpawnLasting(std::string_view path, const SpawnPlace& place = {}) {
    const engine::Ref<engine::Object> object = SpawnLasting(path, place);
    return object ? object->Get<T>() : nullptr;
}

/// Spawns for one use: the handle goes stale when the object goes back to its pool (`Hold`). A missing template is
/// a fault and answers null.
inline engine::Ref<engine::Object> Spawn(std::string_view path, const SpawnPlace& place = {}) {
    return Hold(SpawnLasting(path, place));
}

template <class T>
engine::Ref<T> Spawn(std::string_view path, const SpawnPlace& place = {}) {
    return Hold(SpawnLasting<T>(path, place));
}

/// Spawns an effect for one use, at the size that suits the unit.
engine::Ref<engine::Object> SpawnEffect(std::string_view path, int unitId, const SpawnPlace& place = {});

template <class T>
engine::Ref<T> SpawnEffect(std::string_view path, int unitId, const SpawnPlace& place = {}) {
    const engine::Ref<engine::Object> object = SpawnEffect(path, unitId, place);
    return object ? Hold(object->Get<T>()) : nullptr;
}

/// Deactivates the object after `delay` seconds of game time, and never before the next frame; `isBackParent` also
/// moves it under the spawner. An object that has gone back meanwhile is left to its next user, and so is one whose
/// handle was to a use that has already ended. `callback` runs afterwards, unless the object is destroyed.
void Despawn(engine::Ref<engine::Object> object, float delay = 0, std::function<void()> callback = {},
             bool isBackParent = false);

/// Makes resting instances ahead of their need.
void PreInit(std::string_view path, int number);

/// For the scene loader: empties the pools, and takes nothing back until `EnableReturnPool`.
void ClearCache();
void EnableReturnPool();

/// Overlays for one use, from "Prefabs/" and their key. The caller moves them under their container.
namespace UI {
engine::Ref<engine::Object> Get(std::string_view key);
/// After `seconds` of real time.
void Return(engine::Ref<engine::Object> overlay, float seconds);
} // namespace UI

/// The views of tutorial steps for one use, from "Tutorial/tutorial_" and the step's name.
namespace Tutorial {
engine::Ref<engine::Object> Get(std::string_view stepName, engine::Ref<engine::Object> parent);
/// After `seconds` of game time.
void Return(engine::Ref<engine::Object> effect, float seconds);
} // namespace Tutorial

} // namespace PoolService

namespace ScaleVfxService {
/// How large the effects on a unit are drawn; 1 for a unit that is not listed.
float GetScale(int unitId);
} // namespace ScaleVfxService

} // namespace duskhold
