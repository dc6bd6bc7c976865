/// A scene object: a named node of the scene's tree, with a place and the components that give it behaviour.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/name.h"
#include "engine/base/ref.h"

namespace engine {

class Component;
class Object;

/// Fills a new object with its components and children. None of their hooks runs before it has returned.
using Builder = std::function<void(Object&)>;

enum class Keep { WorldPlace, LocalPlace };
enum class Search { ActiveOnly, IncludeInactive };

/// A component that keeps something in step with its object's place or layer. It is told of the first change after the
/// place was last read, in the middle of that change, so it should only take a note.
class PlaceWatcher {
public:
    virtual void OnPlaceChanged() = 0;

protected:
    ~PlaceWatcher() = default;
};

/// A drawing reads the place and the parent of every object that a drawable is on or below, each frame and from cold
/// memory, so an object starts on a line of its own and keeps these on that first line.
class alignas(64) Object final : public Tracked {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& GetName() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the top of the tree down to this one, joined by slashes.
    std::string Path() const;
    Name Tag() const { return tag; }
    void SetTag(Name newTag) { tag = newTag; }
    /// From 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// Runs the hooks of the components below before it returns.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf; }
    /// Whether this object and all its ancestors are active.
    bool IsActive() const { return activeInTree; }
    /// Takes effect at the end of the frame, for the children too.
    void Destroy();
    bool IsDoomed() const { return doomed; }
    /// Moves it to the top of the tree, where it survives scene loads.
    void MakePersistent();

    Object& AddChild(std::string name, const Builder& build = {});
    /// Null at the top of the tree.
    Ref<Object> Parent() const;
    /// The parent as a plain pointer, for a walk up the tree that ends before anything can be destroyed: a drawing
    /// walks from every drawable to the top each frame, and a handle's check is a read of memory of its own. Unlike
    /// `Parent` it leads to the top of the tree itself, the one object without a parent, which a walk should stop at.
    const Object* ParentInTree() const { return parent; }
    /// It becomes the last child; a null parent is the top of the tree. Hooks run only if its activity changes.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPlace);
    /// In order. Walk a copy where a hook may add or move children.
    const std::vector<Object*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    /// True for the object itself, too.
    bool IsWithin(const Object& ancestor) const;
    /// The first descendant of that name, in tree order.
    Ref<Object> Find(std::string_view name, Search search = Search::IncludeInactive) const;
    /// Changes whenever the make-up of this object's subtree does: a child added, removed, reordered, switched on or
    /// off, or a component added or removed. No two objects share a number, so what a search below an object found
    /// is still what it would find while the object and its number are the same. Places are not counted.
    std::uint64_t TreeVersion() const { return treeVersion; }

    /// The place in the parent's frame. A rotation is in degrees, from the x axis towards the y axis.
    Vec2 LocalPosition() const { return position; }
    Vec2 LocalScale() const { return scale; }
    float LocalRotation() const { return rotation; }
    void SetLocalPosition(Vec2 value);
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale({value, value}); }
    void SetLocalRotation(float degrees);

    const Affine& WorldTransform() const {
        if (worldStale)
            RefreshWorld();
        return world;
    }
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 value);
    /// The product of the scales from the top of the tree, signs included.
    Vec2 Scale() const;
    void Watch(Ref<PlaceWatcher> watcher) { watchers.push_back(watcher); }

    /// On an active object the component's hooks run before this returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        Adopt(component);
        return *component;
    }
    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> Get() const {
        // A crowded night asks the same object for the same kind many times a frame, as every sensor that finds a
        // collider asks for the record that it hits, and a cast that fails walks the whole class tree. The layout
        // asks each widget for a few kinds in turn.
        for (const Lookup& lookup : lookups)
            if (lookup.type == &typeid(T))
                return lookup.part < parts.size() ? Ref<T>{static_cast<T*>(lookup.match), parts[lookup.part].life}
                                                  : Ref<T>{};
        Lookup& lookup = lookups[std::exchange(nextLookup, (nextLookup + 1) % lookups.size())];
        lookup = {&typeid(T), nullptr, parts.size()};
        for (std::size_t index = 0; index < parts.size(); ++index)
            if (T* match = dynamic_cast<T*>(parts[index].component)) {
                lookup.match = match;
                lookup.part = index;
                return {match, parts[index].life};
            }
        return {};
    }
    /// Searches this object, then its ancestors.
    template <class T>
    Ref<T> GetInParent() const {
        Ref<T> match = Get<T>();
        return match || !parent ? match : parent->GetInParent<T>();
    }
    /// Searches this object, then its descendants in tree order.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> match = Get<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child)
            if ((*child)->Takes(search))
                match = (*child)->GetInChildren<T>(search);
        return match;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        Collect(search, matches);
        return matches;
    }

private:
    friend class Component;
    friend class SortingGroup;
    friend struct Tree;
    friend struct WorldPass;

    struct Part {
        Component* component;
        Life life;
    };

    explicit Object(std::string name);

    void Adopt(Component* component);
    /// Gives this object and its ancestors new tree versions.
    void Reshaped();
    void RefreshActivity();
    void AnnounceChildren();
    void MarkMoved();
    void TellWatchers() const;
    void RefreshWorld() const;
    bool Takes(Search search) const { return activeSelf || search == Search::IncludeInactive; }
    template <class T>
    void Collect(Search search, std::vector<Ref<T>>& matches) const {
        for (const Part& part : parts)
            if (T* match = dynamic_cast<T*>(part.component))
                matches.emplace_back(match, part.life);
        for (const Object* child : children)
            if (child->Takes(search))
                child->Collect(search, matches);
    }

    // The first line: what finding the place in the world reads, and what a drawing's walk up the tree reads.
    mutable Affine world;
    Object* parent = nullptr;
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    mutable bool worldStale = true;
    /// The running sorting groups on it: a drawing's walk up the tree looks one up only where there is one.
    std::uint16_t sortingGroups = 0;
    bool activeSelf = true;
    bool activeInTree = false;
    bool building = false;
    bool doomed = false;
    bool dying = false;
    bool persistent = false;
    int layer = 0;
    std::uint64_t treeVersion;
    /// Both lists own what they hold.
    std::vector<Object*> children;
    std::vector<Part> parts;
    /// The answers of the last few `Get`s, good until the parts change: the kind asked for, and the part that is one,
    /// or the number of parts when none is.
    struct Lookup {
        const std::type_info* type = nullptr;
        void* match = nullptr;
        std::size_t part = 0;
    };
    void ForgetLookups() const { lookups = {}; }
    mutable std::array<Lookup, 4> lookups;
    mutable std::size_t nextLookup = 0;
    std::vector<Ref<PlaceWatcher>> watchers;
    Name tag;
    std::string name;
};

} // namespace engine
