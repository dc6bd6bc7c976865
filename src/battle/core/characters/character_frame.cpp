/*
 * Assembles the object tree that a character's template starts from: hit box and sorting on the
 * root, animator and rig on a body below it, named points, and a health bar. ClipsOf merges the
 * standard clips with the look's own before the animator is made. BindPoints later finds the
 * points by the same names that AddPoint gave them, so PointNames ties building and binding
 * together.
 */
#include "battle/core/characters/character_frame.h"

#include "battle/core/units/hp_bar.h"
#include "engine/anim/rig_view.h"
#include "engine/data/json.h"
#include "engine/draw/sprites.h"
#include "engine/physics/collider.h"

namespace duskhold {
namespace {

/// By `UnitView`.
constexpr const char* PointNames[] = {"passive_point", "active_point",   "cast_point", "torso",   "effect_head",
                                      "effect_body",   "chatting_point", "effect_leg", "b_hp_bar"};

/// Troops stand on a blue ring, so that they stand out from the foes in a crowd.
constexpr engine::Color TroopMarkColor = engine::Color::Rgb(0x5cb8ff);
/// Of a troop's ring, by the radius of its hit box.
constexpr engine::Vec2 TroopMarkSpread{2.3f, 1.15f};
/// Of a troop or a foe standing in front of a building and hiding it. The hero, whom the player steers, stays whole;
/// rings and health bars are not faded, so the faded still count.
constexpr float CoverOpacity = 0.5f;
/// World units.
constexpr float MarkLine = 0.12f;
// Wider than MarkLine, so that the dark shows past the coloured line drawn over it at the same
// radii.
constexpr float MarkBand = 0.26f;
constexpr engine::Color MarkBandColor = engine::Color::Rgb(0x2b2440, 0.55f);

engine::Object& AddPoint(engine::Object& parent, UnitView point, engine::Vec2 position) {
    engine::Object& object = parent.AddChild(PointNames[static_cast<int>(point)]);
    object.SetLocalPosition(position);
    return object;
}

} // namespace

std::vector<engine::Clip> ClipsOf(const CharacterLook& look) {
    const float attack = look.attackLength;
    // With an attackLength of 1 and a strikeAt of 0.5, the attack events fall at 0, 0.5 and 1
    // second. Die does not loop and marks DieEnd at its very end, which is what MortalView waits
    // for before its puff.
    std::vector<engine::Clip> clips = {
        {.state = "Idle", .motion = "idle", .length = 1.4f},
        {.state = "Move", .motion = "move", .length = look.stride},
        {.state = "Attack",
         .motion = "attack",
         .length = attack,
         .events = {{UnitEventName::CharacterEvent::StartAttack.GetName(), 0},
                    {UnitEventName::CharacterEvent::DoAttack.GetName(), attack * look.strikeAt},
                    {UnitEventName::CharacterEvent::EndAttack.GetName(), attack}}},
        {.state = "Die",
         .motion = "die",
         .length = look.dieLength,
         .loop = false,
         .events = {{UnitEventName::CharacterEvent::DieEnd.GetName(), look.dieLength}}},
        {.state = "Skill", .motion = "cast", .length = look.skillLength},
    };
    // An own clip replaces a standard one whole, events included: an "Attack" that does not mark
    // DoAttack sends none. A state that is not among the standard ones is added at the end.
    for (const engine::Clip& own : look.clips) {
        for (const engine::ClipEvent& event : own.events)
            if (!UnitEventName::ClipEvent(event.name))
                throw engine::DataError("the clip " + std::string(own.state.Text()) + " marks " +
                                        std::string(event.name.Text()) + ", which no clip may send");
        const auto standard = std::ranges::find(clips, own.state, &engine::Clip::state);
        (standard != clips.end() ? *standard : clips.emplace_back()) = own;
    }
    return clips;
}

engine::Object& BuildCharacterFrame(engine::Object& root, const CharacterLook& look, GameLayers layer, engine::Name tag,
                                    engine::Name aimTag) {
    root.SetLayer(static_cast<int>(layer));
    root.SetTag(tag);
    root.Add<engine::Collider>(engine::Shape::Circle(look.radius));
    root.Add<engine::SortingGroup>().coverOpacity = layer == GameLayers::Hero ? 1 : CoverOpacity;

    engine::Object& body = root.AddChild("body");
    body.SetLocalScale(look.scale);
    auto& animator = body.Add<engine::Animator>(ClipsOf(look), engine::TimeBase::Game);
    const auto& rig = body.Add<engine::RigView>(look.rig.empty() ? "" : "Graphics/Rigs/" + look.rig, animator);
    // A height given in the look is used as it is, while the rig's own is scaled: a rig of 1.5 at
    // scale 2 stands 3 high.
    const float height = look.height > 0 ? look.height : rig.Height() * look.scale;

    // The hands turn with the body; what effects ride on does not, or they would flip at every turn.
    const engine::Vec2 hand = look.hand * (height / look.scale);
    // The body's scale multiplies its children, so the hand is divided by it beforehand. At height
    // 3 and scale 2, a hand of 0.35 and 0.5 becomes 0.525 and 0.75 here, and 1.05 and 1.5 in the
    // world.
    AddPoint(body, UnitView::PassivePoint, hand);
    AddPoint(body, UnitView::CastPoint, hand);
    AddPoint(root, UnitView::ActivePoint, {}).SetTag(aimTag);
    AddPoint(root, UnitView::EffectLeg, {});
    AddPoint(root, UnitView::Torso, {0, height * 0.55f});
    AddPoint(root, UnitView::EffectBody, {0, height * 0.55f});
    AddPoint(root, UnitView::EffectHead, {0, height});
    AddPoint(root, UnitView::ChattingPoint, {0, height + 0.5f});

    if (layer == GameLayers::Ally)
        AddGroundMark(root, "troop_mark", TroopMarkSpread * look.radius, TroopMarkColor);
    const bool isFoe = layer == GameLayers::Enemy || layer == GameLayers::Fly;
    // A radius of 0.35 gives 0.91, which is raised to 1.2; a radius of 1 gives 2.6, which is cut
    // to 2.
    BuildHpBar(AddPoint(root, UnitView::HpBarPoint, {0, height + 0.2f}), std::clamp(look.radius * 2.6f, 1.2f, 2.0f),
               isFoe);
    return body;
}

engine::Object& AddGroundMark(engine::Object& root, std::string name, engine::Vec2 radii, engine::Color color) {
    engine::Object& mark = root.AddChild(std::move(name));
    auto& band = mark.Add<engine::Ellipse>(radii, engine::Color{0, 0, 0, 0}, MarkBandColor);
    band.lineWidth = MarkBand;
    band.order = 10;
    engine::Color fill = color;
    // The area inside keeps a quarter of the ring's opacity.
    fill.a *= 0.25f;
    auto& ring = mark.AddChild("ring").Add<engine::Ellipse>(radii, fill, color);
    ring.lineWidth = MarkLine;
    ring.order = 11;
    return mark;
}

void BindPoints(Unit& unit, std::initializer_list<UnitView> points) {
    for (const UnitView point : points)
        if (const auto object = unit.Owner().Find(PointNames[static_cast<int>(point)]))
            unit.View().BindingView(point, object);
}

} // namespace duskhold
