/*
 * Keeps the tree of objects and what is derived from it: activity, world transforms and tree
 * versions. Changes to the tree first update the lists and flags, then give new versions up to the
 * top, and only then let components react. Moves merely mark the world transforms below as stale,
 * and the next read works them out again. An object owns its children and components and deletes
 * both with itself.
 */
#include "engine/scene/object.h"

#include "engine/scene/tree.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Shared by all objects and only ever raised, so a changed subtree never gets an old number back.
std::uint64_t lastTreeVersion = 0;

} // namespace

Object::Object(std::string name) : treeVersion(++lastTreeVersion), name(std::move(name)) {}

Object::~Object() {
    for (const Object* child : children)
        delete child;
    for (const Part& part : parts)
        delete part.component;
}

std::string Object::Path() const {
    // The top of the tree is left out: "Tower" in "Map" below it gives "Map/Tower".
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void Object::SetLayer(int newLayer) {
    if (std::exchange(layer, newLayer) != newLayer)
        TellWatchers();
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) == active)
        return;
    // Needed even if an inactive ancestor hides the object anyway, because searches for active
    // objects go by `activeSelf`.
    Reshaped();
    RefreshActivity();
}

void Object::RefreshActivity() {
    // Reads the parent, so it is not for the top of the tree.
    const auto shouldBeActive = [](const Object& object) {
        return object.activeSelf && !object.building && !object.dying && object.parent->activeInTree;
    };
    if (shouldBeActive(*this) == activeInTree)
        return;

    // The whole subtree changes before the first hook runs, so every hook sees the finished state.
    std::vector<Component*> affected;
    const auto change = [&](const auto& self, Object& object) -> void {
        // Must come before the children are tested, since their test reads this flag. A child that
        // is switched off itself already matches and is skipped with all below it.
        object.activeInTree = !object.activeInTree;
        for (const Part& part : object.parts)
            affected.push_back(part.component);
        for (Object* child : object.children)
            if (shouldBeActive(*child) != child->activeInTree)
                self(self, *child);
    };
    change(change, *this);
    parent->AnnounceChildren();
    for (Component* component : affected)
        Tree::Sync(*component);
}

void Object::Destroy() {
    Tree::Doom(*this);
}

void Object::MakePersistent() {
    SetParent(nullptr);
    // Set after the move, because `SetParent` clears it.
    persistent = true;
}

Object& Object::AddChild(std::string childName, const Builder& build) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    Reshaped();
    if (build) {
        // Holds the child, and so all that is built below it, inactive until the builder returns.
        // If the builder throws, the flag stays set, so the half-built child never becomes active
        // while it waits for its destruction.
        child.building = true;
        try {
            build(child);
        } catch (...) {
            child.Destroy();
            throw;
        }
        child.building = false;
    }
    child.RefreshActivity();
    return child;
}

Ref<Object> Object::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    Object& target = newParent ? *newParent : Tree::Root();
    if (&target == parent)
        return;
    if (target.IsWithin(*this))
        throw std::logic_error(Path() + " cannot become its own descendant");

    // Worked out while `parent` is still the old one, as the world values are read through it. A
    // world scale of 2 under a target of scale 4 becomes 0.5, and a turn of 90 degrees under one
    // of 30 becomes 60. Where the target's scale is 0 nothing can be divided, and the local scale
    // stays.
    if (keep == Keep::WorldPlace) {
        const auto turnOf = [](const Object* object) {
            float degrees = 0;
            for (; object; object = object->parent)
                degrees += object->rotation;
            return degrees;
        };
        const Vec2 own = Scale();
        const Vec2 outer = target.Scale();
        position = target.WorldTransform().ToLocal(Position());
        scale = {outer.x == 0 ? scale.x : own.x / outer.x, outer.y == 0 ? scale.y : own.y / outer.y};
        rotation = turnOf(this) - turnOf(&target);
    }
    // A pool keeps a long row of children, and what leaves it has often joined it lately: search from the end.
    std::vector<Object*>& siblings = parent->children;
    // The base of a reverse iterator is one place further on: for B in A, B, C it points to C,
    // hence the step back.
    siblings.erase(std::prev(std::ranges::find(siblings.rbegin(), siblings.rend(), this).base()));
    target.children.push_back(this);
    parent->Reshaped();
    target.Reshaped();
    parent->AnnounceChildren();
    target.AnnounceChildren();
    parent = &target;
    persistent = false;
    MarkMoved();
    // The new parent may differ from the old one in activity.
    RefreshActivity();
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. The
    // clamp also lets `BringToFront` pass the full count.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent->Reshaped();
    parent->AnnounceChildren();
}

void Object::BringToFront() {
    SetSiblingIndex(static_cast<int>(parent->children.size()));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Object> Object::Find(std::string_view wanted, Search search) const {
    for (Object* child : children) {
        if (!child->Takes(search))
            continue;
        if (child->name == wanted)
            return child;
        // A child's whole subtree is searched before its next sibling.
        if (const Ref<Object> match = child->Find(wanted, search))
            return match;
    }
    return {};
}

void Object::SetLocalPosition(Vec2 value) {
    if (std::exchange(position, value) != value)
        MarkMoved();
}

void Object::SetLocalScale(Vec2 value) {
    if (std::exchange(scale, value) != value)
        MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees)
        MarkMoved();
}

void Object::SetPosition(Vec2 value) {
    SetLocalPosition(parent->WorldTransform().ToLocal(value));
}

Vec2 Object::Scale() const {
    return parent ? parent->Scale() * scale : scale;
}

void Object::AnnounceChildren() {
    // Walks the live list, so a hook must not add a component to this object.
    for (const Part& part : parts)
        part.component->OnChildrenChanged();
}

void Object::Reshaped() {
    const std::uint64_t version = ++lastTreeVersion;
    for (Object* object = this; object; object = object->parent)
        object->treeVersion = version;
}

// Until the place is read again, further moves stop at the stale flag, so many moves in a row cost
// one walk and tell the watchers once.
void Object::MarkMoved() {
    // The descendants of a stale object are stale already.
    if (std::exchange(worldStale, true))
        return;
    TellWatchers();
    for (Object* child : children)
        child->MarkMoved();
}

void Object::TellWatchers() const {
    for (const Ref<PlaceWatcher>& watcher : watchers)
        if (PlaceWatcher* alive = watcher.Get())
            alive->OnPlaceChanged();
}

void Object::RefreshWorld() const {
    const Affine local = Affine::From(position, rotation, scale);
    // Refreshes stale ancestors first, so an object that is up to date has no stale ancestor.
    // `MarkMoved` relies on this when it stops early.
    world = parent ? parent->WorldTransform() * local : local;
    worldStale = false;
}

void Object::Adopt(Component* component) {
    component->owner = this;
    parts.push_back({component, component->GetLife()});
    // A remembered "none" would hide the new component. This comes before `OnAttach`, so that the
    // hook can already find its own component with `Get`.
    ForgetLookups();
    Reshaped();
    component->OnAttach();
    Tree::Sync(*component);
}

} // namespace engine
