/// A component: one behaviour of a scene object, driven by the hooks that it overrides.
#pragma once

#include <array>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

/// Made by `Object::Add`. The constructor only stores its arguments: the object is there from `OnAttach` on.
/// An exception ends the hook that threw it, and no more.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& Owner() const { return *owner; }
    /// False in the constructor, before `Add` has put it on its object.
    bool IsAttached() const { return owner != nullptr; }
    Vec2 Position() const { return owner->Position(); }

    void SetEnabled(bool enabled);
    /// Whether it is enabled, on an active object.
    bool IsRunning() const { return running; }
    /// Takes this component alone off its object, at the end of the frame.
    void Remove();

    /// The routine ends with this component. It goes on while the component is disabled or hidden.
    template <class T>
    Routine Run(Task<T> task) {
        return engine::Run(this, std::move(task));
    }
    void StopRoutines() { Routines::StopAll(this); }

private:
    friend class Object;
    friend struct Tree;

    enum Tick { PhysicsStep, Update, LateUpdate, EndOfFrame, TickCount };

    /// Inside `Add`, active or not: the place to add the children and components that this one brings with it.
    virtual void OnAttach() {}
    /// Once, when its object first becomes active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnFirstFrame() {}
    // A component that does not override one of these four leaves that list at its first call.
    virtual void OnPhysicsStep() { Leave(PhysicsStep); }
    virtual void OnUpdate() { Leave(Update); }
    virtual void OnLateUpdate() { Leave(LateUpdate); }
    virtual void OnEndOfFrame() { Leave(EndOfFrame); }
    /// Also when an ancestor is hidden, and before destruction.
    virtual void OnDisable() {}
    /// Only if it was created. All that is destroyed along with it can still be used here.
    virtual void OnDestroy() {}
    /// A child was added, moved, shown or hidden. It must not change the tree.
    virtual void OnChildrenChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    void Leave(Tick tick);

    Object* owner = nullptr;
    /// Its place in each tick list, or -1.
    std::array<int, TickCount> slots{-1, -1, -1, -1};
    std::array<bool, TickCount> unwanted{};
    bool enabled = true;
    bool created = false;
    bool creating = false;
    bool running = false;
    bool started = false;
    bool destroyed = false;
};

} // namespace engine
