/*
 * Builds hit objects from the rows of the data files. Registration stores one builder for each
 * row, and BuildHit runs when such a builder is called. It works from the parts up: the collider
 * and the looks come first, because the component is constructed with them, and the helpers and
 * the mechanic are then attached to that component.
 */
#include "battle/core/hits/hit_template.h"

#include "engine/data/assets.h"
#include "engine/draw/effect_view.h"
#include "engine/scene/scene.h"

namespace duskhold {
namespace {

using engine::Object;
using engine::Ref;

Ref<Object> AddLook(Object& parent, const std::string& look, const HitTemplate& row) {
    if (look.empty())
        return nullptr;
    Object& object = parent.AddChild(look);
    object.SetLocalPosition(row.lookOffset);
    object.SetLocalScale(row.lookScale);
    object.Add<engine::EffectView>(look, engine::TimeBase::Game).color = row.tint;
    return object;
}

engine::LayerMask AddCollider(Object& object, const HitTemplate& row) {
    engine::LayerMask hits = 0;
    for (const GameLayers layer : row.hits)
        hits |= engine::MaskOf(layer);
    // Without layers the row's shape and growth go unused, and the mask of 0 is passed on to the
    // component.
    if (hits == 0)
        return 0;
    auto& collider =
        object.Add<engine::Collider>(row.box == engine::Vec2{} ? engine::Shape::Circle(row.radius, row.offset)
                                                               : engine::Shape::Box(row.box, row.offset));
    if (row.growth)
        object.Add<CircleColliderLerp>(collider, *row.growth);
    return hits;
}

} // namespace

BattleComponent& BuildHit(Object& object, const HitTemplate& row) {
    object.SetLayer(static_cast<int>(GameLayers::Attack));
    object.SetLocalScale(row.scale);
    const engine::LayerMask hits = AddCollider(object, row);

    // With a closing look, both looks hang under one child. The component can then show or hide
    // the pair as a whole, while HandleVfxMultiStatus switches between the two inside it.
    Object& live = row.endLook.empty() ? object : object.AddChild("live");
    const Ref<Object> look = AddLook(live, row.look, row);
    const Ref<Object> endLook = AddLook(live, row.endLook, row);
    const BattleComponent::Looks looks{AddLook(object, row.windUpLook, row), endLook ? Ref(&live) : look,
                                       AddLook(object, row.spentLook, row)};

    // The hops of this mechanic cast the component to LightingComponent by reference, which would
    // throw for a plain one, so it gets a default beam even when the row has none.
    const bool hasBeam = row.beam || row.mechanic.type == MechanicType::RicochetLighting;
    if (const BeamLook beam = row.beam.value_or(BeamLook{}); hasBeam)
        object.Add<engine::Beam>(beam.width, beam.color).jitter = beam.jitter;
    BattleComponent& component = hasBeam ? object.Add<LightingComponent>(row.timer, row, hits, looks)
                                         : object.Add<BattleComponent>(row.timer, row, hits, looks);
    component.castHelper.look = row.cast;
    component.impactHelper.look = row.impact;
    if (endLook)
        object.Add<HandleVfxMultiStatus>(component, look, endLook);
    if (row.glowSwitch > 0 && look)
        object.Add<SwitchActiveGlow>(*look->Get<engine::EffectView>(), row.glowSwitch);

    if (row.mechanic.type != MechanicType::None) {
        Object& views = object.AddChild("views");
        // The children must exist before the mechanic is made: a Formation lists them once, in its
        // constructor, and would miss later ones.
        for (int i = 0; i < row.childCount; ++i)
            engine::Templates::Instantiate(row.child, views, [](Object& view) { view.SetActive(false); });
        component.SetMechanic(MechanicFactory::Get(row.mechanic, views));
    }
    return component;
}

void RegisterHitTemplates() {
    for (const std::string& file : engine::Assets::List("GamePlay/Hits"))
        for (const auto& [path, row] : engine::Assets::Load<engine::OrderedMap<std::string, HitTemplate>>(file))
            engine::Templates::Register(path, [row](Object& object) { BuildHit(object, row); });
}

} // namespace duskhold
