/// The workings of the scene's tree, for the scene's own files and the frame loop.
#pragma once

#include "engine/scene/component.h"

namespace engine {

struct Tree {
    static Object& Root();
    /// Runs whichever of the created, enabled and disabled hooks are due.
    static void Sync(Component& component);
    static void Doom(Object& object);
    static void Doom(Component& component);
    static void Delist(Component& component, Component::Tick tick);

    static void RunFirstFrames();
    static void RunPhysicsSteps() { Run(Component::PhysicsStep, &Component::OnPhysicsStep); }
    static void RunUpdates() { Run(Component::Update, &Component::OnUpdate); }
    static void RunLateUpdates() { Run(Component::LateUpdate, &Component::OnLateUpdate); }
    static void RunEndsOfFrame() { Run(Component::EndOfFrame, &Component::OnEndOfFrame); }
    static void DestroyDoomed();
    /// Destroys the objects of the scene, and the persistent ones too if asked.
    static void DestroyAll(bool persistentToo);
    static void LoadRequestedScene();
    static void AnnouncePause(bool paused);
    static void AnnounceQuit();

private:
    static void Run(Component::Tick tick, void (Component::*hook)());
    static void Enlist(Component& component);
    static void Retire(Component& component);
    static void Retire(Object& object);
    static void EndLives(Object& object);
    template <class Hook>
    static void Call(Component& component, Hook hook);
};

} // namespace engine
