/*
 * Keeps a queue of resting instances for each template path, and instantiates a template only when
 * no queued instance is free. A component on each instance remembers the path and queues the
 * instance when it is switched off, so plain deactivation is enough to give it back. Every use has
 * a lifetime of its own, renewed on return and on reuse, which is what makes handles to an earlier
 * use go stale. The queues and the flag that allows returns are shared by the whole file. After a
 * clear, nothing is queued on return until returns are enabled again.
 */
#include "core/objects/pool_service.h"

#include <deque>
#include <map>

#include "core/data/paths.h"
#include "core/data/res_loader.h"
#include "engine/scene/scene.h"

namespace duskhold {
namespace {

using engine::Object;
using engine::Ref;

struct ScaleVfxConfig {
    int id = 0;
    float scale = 1;
};
BOOST_DESCRIBE_STRUCT(ScaleVfxConfig, (), (id, scale))

struct ScaleVfxCollection {
    static constexpr std::string_view file = "Collection/gameplay/scale_vfx/scale_vfx";

    std::vector<ScaleVfxConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(ScaleVfxCollection, (), (dataGroups))

/// Sits on every pooled instance, and queues it when it is deactivated.
class PoolingComponent final : public engine::Component {
public:
    explicit PoolingComponent(std::string_view path) : path(path) {}

    void Return();
    bool IsFree() const { return !Owner().ActiveSelf() && !Owner().IsDoomed(); }

    engine::Lifetime use;
    // Taken when the component is attached and put back at each reuse, since a use may change the
    // scale, as `SpawnEffect` does.
    engine::Vec2 templateScale;
    // True while a pool holds the instance. Without it, two returns in a row would queue the
    // instance twice.
    bool queued = false;

private:
    void OnAttach() override { templateScale = Owner().LocalScale(); }
    void OnDisable() override {
        // An instance that is only hidden along with its parent is still in use.
        if (!Owner().ActiveSelf())
            Return();
    }
    void OnDestroy() override { use.Renew(); }

    std::string path;
};

std::map<std::string, std::deque<Ref<PoolingComponent>>, std::less<>> pools;
bool allowReturnPool = true;

// The use ends even when the instance is not queued, so old handles go stale in any case. Only an
// existing pool takes it: after a clear, a path has no pool until `PoolOf` is asked for it again.
void PoolingComponent::Return() {
    use.Renew();
    const auto pool = pools.find(path);
    if (allowReturnPool && !queued && pool != pools.end()) {
        pool->second.emplace_back(this);
        queued = true;
    }
}

// Makes a missing pool, so the first spawn of a path also prepares the place its instance returns
// to. A string is built only in that case.
std::deque<Ref<PoolingComponent>>& PoolOf(std::string_view path) {
    const auto pool = pools.find(path);
    return pool != pools.end() ? pool->second : pools[std::string(path)];
}

/// Passes over the instances that were destroyed, or switched on again by their last user, while they were queued.
Ref<PoolingComponent> TakeFree(std::string_view path) {
    auto& pool = PoolOf(path);
    while (!pool.empty()) {
        const Ref<PoolingComponent> instance = pool.front();
        pool.pop_front();
        if (!instance)
            continue;
        // Cleared before the check, so that an instance passed over here because it is active can
        // be queued again when it is next switched off.
        instance->queued = false;
        if (instance->IsFree())
            return instance;
    }
    return {};
}

Object& Spawner() {
    // The handle goes null when the object is destroyed, and the next call then makes a new one.
    static Ref<Object> spawner;
    if (!spawner)
        spawner = engine::Scene::Create("SpawnerManager");
    return *spawner;
}

void Place(Object& object, const SpawnPlace& place) {
    object.SetLocalPosition(place.position);
    object.SetLocalRotation(place.rotation);
    if (place.prepare)
        place.prepare(object);
}

/// `handle` was good when the despawn was asked for, and may be one to that use only.
engine::Task<> DespawnLater(Ref<Object> handle, engine::Wait wait, std::function<void()> callback, bool isBackParent) {
    // Two handles with different ends: `use` dies when the object goes back, `object` only when it
    // is destroyed. If a projectile returns by itself after 1 second and is respawned, a despawn
    // due after 2 seconds finds `use` null and leaves the new user alone, yet still runs the
    // callback.
    const Ref<Object> use = PoolService::Hold(handle);
    const Ref<Object> object(handle.Get());
    co_await wait;
    if (!object)
        co_return;
    if (use) {
        Object& leaving = *object;
        // Below a hidden parent no hook would tell the pool.
        const bool hidden = !leaving.IsActive();
        // `hidden` has to be read before this, because afterwards `IsActive` is false in either
        // case.
        leaving.SetActive(false);
        if (const auto pooled = leaving.Get<PoolingComponent>(); pooled && hidden)
            pooled->Return();
        // An object that is already on again, as when a hook of the deactivation respawned it,
        // keeps the parent of its new use.
        if (isBackParent && !leaving.ActiveSelf())
            leaving.SetParent(Spawner());
    }
    if (callback)
        callback();
}

} // namespace

Ref<Object> PoolService::SpawnLasting(std::string_view path, const SpawnPlace& place) {
    const Ref<Object> parent = place.parent ? place.parent : Ref<Object>(Spawner());
    if (const Ref<PoolingComponent> instance = TakeFree(path)) {
        Object& object = instance->Owner();
        // Handles that were taken while the instance rested go stale here too.
        instance->use.Renew();
        if (object.Parent() != parent)
            object.SetParent(parent, engine::Keep::LocalPlace);
        // Set before `Place`, so that `prepare` may still change the scale.
        object.SetLocalScale(instance->templateScale);
        Place(object, place);
        object.SetActive(true);
        return object;
    }
    return engine::Templates::Instantiate(path, parent, [&](Object& object) {
        // Added before `Place`, so that a `prepare` that asks for `UseOf` gets the present use and
        // not the object itself.
        object.Add<PoolingComponent>(path);
        Place(object, place);
        object.SetActive(true);
    });
}

// The unit's scale replaces the template's and does not multiply it. It is set after the spawn, so
// it also overrides a scale set by `prepare`.
Ref<Object> PoolService::SpawnEffect(std::string_view path, int unitId, const SpawnPlace& place) {
    const Ref<Object> effect = Spawn(path, place);
    if (effect)
        effect->SetLocalScale(ScaleVfxService::GetScale(unitId));
    return effect;
}

void PoolService::Despawn(Ref<Object> object, float delay, std::function<void()> callback, bool isBackParent) {
    if (object)
        engine::RunInScene(DespawnLater(object, delay > 0 ? engine::WaitGameSeconds(delay) : engine::WaitFrames(),
                                        std::move(callback), isBackParent));
}

const engine::Tracked* PoolService::UseOf(const Object& object) {
    const Ref<PoolingComponent> pooled = object.Get<PoolingComponent>();
    // An object that no pool made has no component, and its own life then counts as its use. The
    // cast gives both branches one type.
    return pooled ? static_cast<const engine::Tracked*>(&pooled->use) : &object;
}

void PoolService::PreInit(std::string_view path, int number) {
    for (int made = 0; made < number; ++made)
        engine::Templates::Instantiate(path, Spawner(), [&](Object& object) {
            // Queued and marked before it is switched off, so that a return set off by the
            // deactivation does not queue it a second time.
            PoolOf(path).emplace_back(object.Add<PoolingComponent>(path))->queued = true;
            object.SetActive(false);
        });
}

void PoolService::ClearCache() {
    allowReturnPool = false;
    for (const auto& [path, pool] : pools)
        for (const Ref<PoolingComponent>& instance : pool)
            if (instance)
                instance->queued = false;
    pools.clear();
}

void PoolService::EnableReturnPool() {
    allowReturnPool = true;
}

Ref<Object> PoolService::UI::Get(std::string_view key) {
    return Spawn(PathOf(PathResourceUtils::prefabPath, key));
}

void PoolService::UI::Return(Ref<Object> overlay, float seconds) {
    // An overlay may sit in a container that outlives the scene, and must still go when its time is up.
    if (overlay)
        engine::RunInApp(DespawnLater(overlay, engine::WaitRealSeconds(seconds), {}, false));
}

Ref<Object> PoolService::Tutorial::Get(std::string_view stepName, Ref<Object> parent) {
    return Spawn(PathOf("Tutorial/tutorial_", stepName), {.parent = parent});
}

void PoolService::Tutorial::Return(Ref<Object> effect, float seconds) {
    if (effect)
        engine::RunInApp(DespawnLater(effect, engine::WaitGameSeconds(seconds), {}, false));
}

// The first row with the id wins. Without the collection the answer is 1 as well.
float ScaleVfxService::GetScale(int unitId) {
    if (const auto* collection = ResLoader::Find<ScaleVfxCollection>())
        for (const ScaleVfxConfig& row : collection->dataGroups)
            if (row.id == unitId)
                return row.scale;
    return 1;
}

} // namespace duskhold
