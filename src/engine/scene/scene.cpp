/*
 * Keeps builders by name for scenes and templates, and makes objects of them in the tree. A load
 * only notes the name; Tree::LoadRequestedScene later ends the old scene and builds the new one.
 * Template lookups first run the registrars that were put off.
 */
#include "engine/scene/scene.h"

#include <map>
#include <set>

#include "engine/base/log.h"
#include "engine/scene/tree.h"

namespace engine {
namespace {

using Builders = std::map<std::string, Builder, std::less<>>;

Builders scenes;
Builders templates;

/// The registrars that wait, and the paths registered while they do, which theirs must not replace.
struct Waiting {
    std::vector<std::function<void()>> registrars;
    std::set<std::string, std::less<>> newer;
    int running = 0;
} waiting;
std::string activeScene;
std::optional<std::string> requestedScene;

Lifetime& SceneLifetime() {
    static Lifetime lifetime;
    return lifetime;
}

} // namespace

Object& Scene::Root() {
    return Tree::Root();
}

Object& Scene::Create(std::string name, const Builder& build) {
    return Root().AddChild(std::move(name), build);
}

Ref<Object> Scene::Find(std::string_view name, Search search) {
    return Root().Find(name, search);
}

void Scene::Register(std::string name, Builder build) {
    scenes[std::move(name)] = std::move(build);
}

bool Scene::Exists(std::string_view name) {
    return scenes.contains(name);
}

Wait Scene::Load(std::string name) {
    if (Exists(name))
        requestedScene = std::move(name);
    else
        Log::Fault("there is no scene " + name);
    // Holds once LoadRequestedScene has taken the request; after an unknown name with nothing else
    // pending it is ready at once.
    return WaitUntil([] { return !requestedScene; });
}

const std::string& Scene::ActiveName() {
    return activeScene;
}

const Tracked* Scene::Owner() {
    return &SceneLifetime();
}

void Tree::LoadRequestedScene() {
    if (!requestedScene)
        return;
    // Taken out first, so a Load called by a hook or builder below stays for the next call.
    const std::string name = *std::exchange(requestedScene, std::nullopt);
    DestroyAll(false);
    // Renewed after the destroy hooks, so routines they start on Scene::Owner() still belong to
    // the old scene and end in the sweep.
    SceneLifetime().Renew();
    Routines::Sweep();
    activeScene = name;
    Log::Guarded(name, [&] { Scene::Create(name, scenes.at(name)); });
}

void Templates::Register(std::string path, Builder build) {
    // If "ui/a" is registered directly while a registrar waits, that registrar's own "ui/a" finds
    // `running` at 1 and the path in `newer`, and is dropped.
    if (waiting.running > 0 && waiting.newer.contains(path))
        return;
    if (waiting.running == 0 && !waiting.registrars.empty())
        waiting.newer.insert(path);
    templates[std::move(path)] = std::move(build);
}

void Templates::RegisterLater(std::function<void()> registrar) {
    waiting.registrars.push_back(std::move(registrar));
}

void Templates::RegisterWaiting() {
    while (!waiting.registrars.empty()) {
        // Removed before it runs, so a registrar that looks up a template, and so re-enters here,
        // gets the next one and not itself.
        const std::function<void()> registrar = std::move(waiting.registrars.front());
        waiting.registrars.erase(waiting.registrars.begin());
        struct Running {
            Running() { ++waiting.running; }
            Running(const Running&) = delete;
            ~Running() { --waiting.running; }
        } running;
        registrar();
    }
    // In a nested call the outer registrar still counts, and needs `newer` for what it has yet to
    // register.
    if (waiting.running == 0)
        waiting.newer.clear();
}

bool Templates::Exists(std::string_view path) {
    RegisterWaiting();
    return templates.contains(path);
}

std::vector<std::string> Templates::Paths(std::string_view prefix) {
    RegisterWaiting();
    std::vector<std::string> paths;
    for (const auto& [path, build] : templates)
        if (path.starts_with(prefix))
            paths.push_back(path);
    return paths;
}

Ref<Object> Templates::Instantiate(std::string_view path, Ref<Object> parent, const Builder& prepare) {
    RegisterWaiting();
    const auto found = templates.find(path);
    if (found == templates.end()) {
        Log::Fault("there is no template " + std::string(path));
        return {};
    }
    // "units/tank" gives "tank"; without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    const std::string name(path.substr(path.rfind('/') + 1));
    return (parent ? *parent : Scene::Root()).AddChild(name, [&](Object& object) {
        found->second(object);
        if (prepare)
            prepare(object);
    });
}

} // namespace engine
