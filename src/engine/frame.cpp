#include "engine/frame.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/path/paths.h"
#include "engine/physics/physics.h"
#include "engine/scene/tree.h"
#include "engine/ui/input.h"

namespace engine::Frame {

void Step() {
    Time::Advance();
    Input::Step();
    Tree::RunFirstFrames();

    Tree::RunPhysicsSteps();
    Physics::Step();

    Tree::RunUpdates();
    Routines::Step();
    Paths::Step();
    Animator::StepAll();
    Tweens::Step();

    // What was made in this frame starts now, so that it is never drawn half set up.
    Tree::RunFirstFrames();
    Tree::RunLateUpdates();

    Tree::RunEndsOfFrame();
    Tree::DestroyDoomed();
    Tree::LoadRequestedScene();
}

void Pause(bool paused) {
    Tree::AnnouncePause(paused);
}

void Quit() {
    Tree::AnnounceQuit();
    Tree::DestroyAll(true);
    Routines::Clear();
    Tweens::Clear();
}

} // namespace engine::Frame
