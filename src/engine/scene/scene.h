/// The scene: the tree of all objects, the templates they are made from, and the change from one scene to the next.
#pragma once

#include "engine/scene/component.h"

namespace engine {

namespace Scene {

/// The nameless object whose children are the top of the tree, persistent ones included.
Object& Root();
/// Makes an object at the top of the tree. It lasts until the next scene load.
Object& Create(std::string name, const Builder& build = {});

/// The first object of that name, in tree order.
Ref<Object> Find(std::string_view name, Search search = Search::ActiveOnly);
template <class T>
Ref<T> Find(Search search = Search::ActiveOnly) {
    return Root().GetInChildren<T>(search);
}
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    return Root().GetAllInChildren<T>(search);
}

/// The builder fills one object that bears the scene's name.
void Register(std::string name, Builder build);
bool Exists(std::string_view name);
/// At the end of the frame, destroys all but the persistent objects and builds the scene. Await the answer to go on in
/// the frame after that; of two requests in one frame the later wins.
Wait Load(std::string name);
/// Empty before the first load.
const std::string& ActiveName();
/// Ends with the scene: the owner for the listeners and routines of a service that lasts one scene.
const Tracked* Owner();

} // namespace Scene

template <class T>
Routine RunInScene(Task<T> task) {
    return Run(Scene::Owner(), std::move(task));
}

/// Builders of screens, units and effects, by resource path.
namespace Templates {

void Register(std::string path, Builder build);
/// The registrations of a whole kind whose builders are read from tables that the first screens have no need of. The
/// registrar runs when the templates are first asked after, or at `RegisterWaiting`, whichever comes first; what is
/// registered meanwhile is newer, and stays.
void RegisterLater(std::function<void()> registrar);
/// Runs the registrars still waiting, in the order they came. One that throws is not run again.
void RegisterWaiting();
bool Exists(std::string_view path);
/// In alphabetical order.
std::vector<std::string> Paths(std::string_view prefix = {});
/// The object is named after the last part of the path, unless its builder renames it. `prepare` runs after the builder
/// and before any hook. A missing template is a fault and answers null.
Ref<Object> Instantiate(std::string_view path, Ref<Object> parent = {}, const Builder& prepare = {});

} // namespace Templates
} // namespace engine
