/*
 * Turns each row of the troop table into a template that the spawner can build by unit id.
 * Registration only stores a builder for each row, and the objects are made when the template is
 * used. A builder sets up the frame and then adds the unit, animator, view, physics, legs, sensors
 * and ability. The row's family chooses between the classes, while its other fields are handed on
 * as data.
 */
#include "battle/allies/troops/troop_templates.h"

#include "battle/allies/troops/scarecrow.h"
#include "battle/allies/troops/special_troops.h"
#include "battle/allies/troops/troop_abilities.h"
#include "battle/allies/troops/troop_move.h"
#include "battle/allies/troops/troop_targeting.h"
#include "battle/core/characters/character_base_view.h"
#include "battle/core/hits/auto_disable.h"
#include "battle/core/units/spawner.h"
#include "core/data/res_loader.h"
#include "engine/anim/rig_view.h"
#include "engine/path/agent.h"
#include "engine/scene/scene.h"

namespace duskhold {
namespace {

using engine::Object;

// Special and Copy are the hero-like ones, and a Scarecrow has no legs. Soldier takes the default
// branch in every choice below.
BOOST_DEFINE_ENUM_CLASS(TroopFamily, Soldier, Spider, Special, Copy, Scarecrow)

struct TroopTemplate {
    int id = 0;
    TroopFamily family = TroopFamily::Soldier;
    /// The hero-like families have the rider's.
    CharacterLook look;
    engine::Color tint;
    // Also chooses the unit's tag: RangedDamage gives "Ranged", and any other type "Melee".
    DamageType damageType = DamageType::MeleeDamage;
    std::vector<UnitAttributeType> unitAttributeType;
    TroopPreference preference = TroopPreference::Nearest;
    // Widens the mask of both sensors from the Enemy layer to all of Masks::Enemies.
    bool reachesFlyers = false;
    TroopAbilitySetup ability;
};
// Boost.Describe knows only the members listed here, so a new field must be added to the list
// before reflecting code can see it.
BOOST_DESCRIBE_STRUCT(TroopTemplate, (),
                      (id, family, look, tint, damageType, unitAttributeType, preference, reachesFlyers, ability))

struct TroopTemplates {
    static constexpr std::string_view file = "GamePlay/Allies/troops";

    std::vector<TroopTemplate> troops;
};
BOOST_DESCRIBE_STRUCT(TroopTemplates, (), (troops))

class TroopView final : public MortalView {
    void OnInit() override {
        MortalView::OnInit();
        ShowEffect("spawn_ally", Position());
    }
};

bool IsRider(const TroopTemplate& row) {
    return row.family == TroopFamily::Special || row.family == TroopFamily::Copy;
}

void AddAnimator(Object& body, TroopFamily family) {
    if (family == TroopFamily::Special)
        body.Add<SpecialTroopAnimator>();
    else if (family == TroopFamily::Copy)
        body.Add<TroopCopyAnimator>();
    else
        body.Add<CharacterAnimator>();
}

void AddSensors(Object& root, const TroopTemplate& row) {
    // One mask serves both sensors, so a troop looks for foes to walk to on the same layers as
    // those it can hit.
    const engine::LayerMask layers = row.reachesFlyers ? Masks::Enemies : engine::MaskOf(GameLayers::Enemy);
    if (row.family == TroopFamily::Spider)
        root.Add<TroopSpiderDetectTarget>(layers, row.preference);
    else
        root.Add<TroopDetectTarget>(layers, row.preference);
    // A rider's range changes with its weapon, so it gets the sensor that rereads the range.
    // Spiders differ from soldiers only in the sensor above.
    if (IsRider(row))
        root.Add<TroopSpecialDetectToAttack>(layers, row.preference);
    else
        root.Add<TroopDetectToAttack>(layers, row.preference);
}

// A Copy has the rider's look and its own animator, but as a unit it is a plain Troop.
void AddUnit(Object& root, const TroopTemplate& row) {
    if (row.family == TroopFamily::Special)
        root.Add<TroopStory>(row.id, row.damageType, row.unitAttributeType);
    else if (row.family == TroopFamily::Scarecrow)
        root.Add<ScareRow>(row.id, row.damageType, row.unitAttributeType);
    else
        root.Add<Troop>(row.id, row.damageType, row.unitAttributeType);
}

void BuildTroop(Object& root, const TroopTemplate& row) {
    // A rider's own look in the row is ignored, and the avoidance radius below comes from the look
    // chosen here.
    const CharacterLook& look = IsRider(row) ? RiderLooks::Get().rider : row.look;
    // Hand to hand or from afar, as the areas that reach only one kind of troop tell them apart.
    const engine::Name tag =
        row.damageType == DamageType::RangedDamage ? engine::Name("Ranged") : engine::Name("Melee");
    Object& body = BuildCharacterFrame(root, look, GameLayers::Ally, tag);
    body.Get<engine::RigView>()->color = row.tint;
    AddUnit(root, row);
    AddAnimator(body, row.family);
    root.Add<TroopView>();
    root.Add<ICharacterPhysic>();
    root.Add<engine::Avoidance>(look.radius);
    // A scarecrow stays where it is put, so it needs neither a path agent nor the component that
    // steers one. It still gets sensors and an ability.
    if (row.family != TroopFamily::Scarecrow) {
        root.Add<engine::PathAgent>();
        root.Add<TroopMove>();
    }
    AddSensors(root, row);
    AddTroopAbility(root, row.ability);
}

} // namespace

void RegisterTroopTemplates() {
    // The builder keeps a reference to its row and not a copy, so the loaded table must stay in
    // place, unmoved, for as long as troops can be spawned.
    for (const TroopTemplate& row : ResLoader::Load<TroopTemplates>().troops)
        engine::Templates::Register(Spawner::UnitTemplate(row.id), [&row](Object& root) { BuildTroop(root, row); });
}

} // namespace duskhold
