/*
 * Drives components through their hooks and takes objects out of the tree. Sync matches a
 * component to its enabled flag and its owner's activity; a newly running one waits for
 * RunFirstFrames, which puts it in the tick lists that Run walks. Destruction is put off: Doom
 * only queues, and DestroyDoomed disables, tells, detaches and frees in that order. Hooks may call
 * back into nearly all of this, so state is set before a hook is called and queues allow for
 * growth.
 */
#include "engine/scene/tree.h"

#include "engine/base/log.h"

namespace engine {
namespace {

// A listed component's slots[tick] is its index here, and -1 means it is not listed.
struct TickList {
    /// In the order they were enabled. One that leaves is a null until the list is next walked.
    std::vector<Component*> components;
    bool hasGaps = false;
};

struct Lists {
    std::array<TickList, 4> ticks;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

Lists& TheLists() {
    static auto& lists = *new Lists;
    return lists;
}

} // namespace

/// Never destroyed: no hook may run from a static destructor.
Object& Tree::Root() {
    static Object& root = *[] {
        auto* object = new Object("");
        object->activeInTree = true;
        return object;
    }();
    return root;
}

template <class Hook>
void Tree::Call(Component& component, Hook hook) {
    // An exception ends only this hook; the walk that called it goes on to the next component.
    try {
        std::invoke(hook, component);
    } catch (...) {
        Log::CurrentException(component.owner->Path());
    }
}

void Tree::Sync(Component& component) {
    if (!component.created && !component.destroyed && component.owner->activeInTree) {
        // Set before the hook, so a Sync from inside it cannot call OnCreate again.
        component.created = true;
        // Whatever the hook switches, the enabled hook comes after it and not inside it.
        component.creating = true;
        Call(component, &Component::OnCreate);
        component.creating = false;
    }
    // Read after OnCreate: if that hook calls SetEnabled(false), this is false, equals `running`,
    // and OnEnable is not called.
    const bool shouldRun = component.enabled && component.owner->activeInTree && !component.destroyed;
    if (component.creating || shouldRun == component.running)
        return;
    // Set before the hook, so a SetEnabled inside OnEnable or OnDisable is seen as a new change
    // and does not repeat the same hook.
    component.running = shouldRun;
    if (!shouldRun) {
        for (int tick = 0; tick < Component::TickCount; ++tick)
            Delist(component, static_cast<Component::Tick>(tick));
    } else if (component.started) {
        Enlist(component);
    } else {
        // Switching off and on again before the first frame queues it twice; RunFirstFrames skips
        // the second entry because `started` is set by then.
        TheLists().awaitingFirstFrame.emplace_back(component);
    }
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Tree::Enlist(Component& component) {
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        if (component.unwanted[tick] || component.slots[tick] >= 0)
            continue;
        std::vector<Component*>& list = TheLists().ticks[tick].components;
        component.slots[tick] = static_cast<int>(list.size());
        list.push_back(&component);
    }
}

void Tree::Delist(Component& component, Component::Tick tick) {
    if (component.slots[tick] < 0)
        return;
    TickList& list = TheLists().ticks[tick];
    // Left as a null because Run may be walking this list and the other slots are indices into it.
    // If b leaves [a, b, c], c keeps slot 2 until the next Run closes the gap and gives it 1.
    list.components[std::exchange(component.slots[tick], -1)] = nullptr;
    list.hasGaps = true;
}

void Tree::RunFirstFrames() {
    std::vector<Ref<Component>>& waiting = TheLists().awaitingFirstFrame;
    // The size is read anew each time: components enabled by these hooks join the queue and get
    // their first frame in this same pass.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].Get();
        if (!component || !component->running || component->started)
            continue;
        // Marked and enlisted before the hook, so a Leave or SetEnabled(false) inside OnFirstFrame
        // finds slots to give up.
        component->started = true;
        Enlist(*component);
        Call(*component, &Component::OnFirstFrame);
    }
    waiting.clear();
}

void Tree::Run(Component::Tick tick, void (Component::*hook)()) {
    TickList& list = TheLists().ticks[tick];
    // The list is closed up only here, before the walk; a gap made during the walk sets the flag
    // again for the next pass.
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.components, nullptr);
        for (int slot = 0; Component * component : list.components)
            component->slots[tick] = slot++;
    }
    // Those enabled during the pass wait for the next.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i)
        if (Component* component = list.components[i])
            Call(*component, hook);
}

void Tree::Doom(Object& object) {
    if (!std::exchange(object.doomed, true))
        TheLists().doomedObjects.emplace_back(object);
}

void Tree::Doom(Component& component) {
    // May queue the same component twice. Retire tells it once, and its second handle is null
    // after EndLife, so it is freed once.
    TheLists().doomedComponents.emplace_back(component);
}

void Tree::Retire(Component& component) {
    if (std::exchange(component.destroyed, true))
        return;
    // With `destroyed` already set, this can only disable: a running component gets OnDisable
    // before OnDestroy, and one never created gets neither.
    Sync(component);
    if (component.created)
        Call(component, &Component::OnDestroy);
}

void Tree::Retire(Object& object) {
    // Hooks may add components and move children, so go on until none is left to tell.
    for (bool toldAny = true; std::exchange(toldAny, false);) {
        for (const Ref<Component>& component : object.GetAllInChildren<Component>(Search::IncludeInactive)) {
            // The list was taken before the hooks ran, so a component may since have been told, or
            // moved out with its object and be spared.
            if (!component->destroyed && component->owner->IsWithin(object)) {
                Retire(*component);
                toldAny = true;
            }
        }
    }
}

void Tree::EndLives(Object& object) {
    object.EndLife();
    for (const Object::Part& part : object.parts)
        part.component->EndLife();
    for (Object* child : object.children)
        EndLives(*child);
}

void Tree::DestroyDoomed() {
    Lists& lists = TheLists();
    // Hooks may doom more. Those go into the emptied queues and are handled in another round.
    while (!lists.doomedObjects.empty() || !lists.doomedComponents.empty()) {
        const auto objects = std::exchange(lists.doomedObjects, {});
        const auto components = std::exchange(lists.doomedComponents, {});

        // All are disabled before any is destroyed, and all are destroyed before any handle goes stale.
        for (const Ref<Object>& object : objects) {
            if (object) {
                object->dying = true;
                object->RefreshActivity();
            }
        }
        for (const Ref<Component>& component : components)
            if (component)
                Retire(*component);
        for (const Ref<Object>& object : objects)
            if (object)
                Retire(*object);

        // These own the dead until the round ends, which is after the sweep below.
        std::vector<std::unique_ptr<Component>> deadComponents;
        std::vector<std::unique_ptr<Object>> deadObjects;
        for (const Ref<Component>& handle : components) {
            if (Component* component = handle.Get()) {
                // Taken out of its owner's parts first, as deadComponents now owns it.
                std::erase_if(component->owner->parts, [&](const auto& part) { return part.component == component; });
                component->owner->ForgetLookups();
                component->owner->Reshaped();
                component->EndLife();
                deadComponents.emplace_back(component);
            }
        }
        for (const Ref<Object>& handle : objects) {
            // If a parent and its child are both doomed and the parent comes first, EndLives has
            // already reached the child. Its handle is null here, so it is not owned twice.
            if (Object* object = handle.Get()) {
                std::erase(object->parent->children, object);
                object->parent->Reshaped();
                EndLives(*object);
                deadObjects.emplace_back(object);
            }
        }
        // Their routines unwind while the memory is still there.
        Routines::Sweep();
    }
}

void Tree::DestroyAll(bool persistentToo) {
    // A dying object may make others, which belong to the scene that is ending.
    for (bool foundAny = true; std::exchange(foundAny, false); DestroyDoomed()) {
        // Doom only queues, so the children do not change under this walk; DestroyDoomed runs
        // after it, even when nothing was found.
        for (Object* object : Root().children) {
            if (persistentToo || !object->persistent) {
                Doom(*object);
                foundAny = true;
            }
        }
    }
}

void Tree::AnnouncePause(bool paused) {
    for (const Ref<Component>& component : Root().GetAllInChildren<Component>())
        if (component->created)
            Call(*component, [paused](Component& each) { each.OnApplicationPause(paused); });
}

void Tree::AnnounceQuit() {
    for (const Ref<Component>& component : Root().GetAllInChildren<Component>())
        if (component->created)
            Call(*component, &Component::OnApplicationQuit);
}

void Component::SetEnabled(bool value) {
    // Before OnCreate only the flag is kept, and the Sync that creates the component reads it.
    enabled = value;
    if (owner && created)
        Tree::Sync(*this);
}

void Component::Remove() {
    Tree::Doom(*this);
}

void Component::Leave(Tick tick) {
    // Enlist passes over marked ticks, so enabling the component again does not bring this one
    // back.
    unwanted[tick] = true;
    Tree::Delist(*this, tick);
}

} // namespace engine
