/*
 * Turns each row of the enemy table into a builder and registers it as the template for that id.
 * The names in a row are resolved while registering, so an unknown one throws then and not in the
 * middle of a battle. A builder makes the frame first, then adds the physics part, the unit, its
 * view and the two sensors, and last the animator, mover and ability that the row chose.
 */
#include "battle/enemies/enemy_templates.h"

#include "battle/core/characters/character_base_view.h"
#include "battle/core/characters/character_frame.h"
#include "battle/core/units/spawner.h"
#include "battle/enemies/abilities/attackers.h"
#include "battle/enemies/abilities/spawners.h"
#include "battle/enemies/abilities/supporters.h"
#include "battle/enemies/enemy_animators.h"
#include "battle/enemies/enemy_move.h"
#include "battle/enemies/targets/enemy_sensors.h"
#include "engine/data/assets.h"
#include "engine/path/agent.h"
#include "engine/scene/scene.h"

namespace duskhold {

BOOST_DESCRIBE_STRUCT(AbilityTemplates, (), (attack, effect, smoke))

namespace {

using engine::Object;

// One row of the table. The defaults describe a melee walker with the plain animator.
struct EnemyKind {
    CharacterLook look;
    DamageType damageType = DamageType::MeleeDamage;
    /// With `Fly` it is out of reach of melee troops.
    std::vector<UnitAttributeType> attributes;
    /// For the towers that pick their targets: "Tanker" or "BuildingDestroyer".
    engine::Name aimTag;

    // These two name target rules, not classes: every enemy has the same two sensor classes, and
    // the rule passed to each makes the difference.
    std::string detector = "EnemyMeleeDetectTarget";
    std::string selector = "EnemyMeleeDetectToAttack";
    // This and the next two name classes, which must be listed in `PartClasses`.
    std::string mover = "EnemyMove";
    std::string animator = "CharacterAnimator";
    std::string ability = "EnemyMeleeAbility";
    AbilityTemplates templates{.attack = "GamePlay/Enemy/slash", .smoke = "GamePlay/Enemy/smoke"};
};
BOOST_DESCRIBE_STRUCT(EnemyKind, (),
                      (look, damageType, attributes, aimTag, detector, selector, mover, animator, ability, templates))

using EnemyKindTable = engine::OrderedMap<int, EnemyKind>;
constexpr char KindsPath[] = "GamePlay/Unit/enemies";

// Gives each class the constructor arguments it needs, chosen at compile time by its base, so that
// all parts fit one function pointer type.
template <class Part>
void AddPart(Object& object, const EnemyKind& kind) {
    // A mover derived from `EnemyMove` brings its avoidance, sized by the look's radius, and its
    // path agent. Both are on the object before the mover is.
    if constexpr (std::is_base_of_v<EnemyMove, Part>) {
        object.Add<engine::Avoidance>(kind.look.radius);
        object.Add<engine::PathAgent>();
    }
    if constexpr (std::is_base_of_v<EnemyAbility, Part>)
        object.Add<Part>(kind.templates);
    else
        object.Add<Part>();
}

struct PartClass {
    std::string_view name;
    void (*add)(Object&, const EnemyKind&);
};

// Makes the text and the function from one class name, so the name in a row is exactly the
// class's.
#define PART(Class)                                                                                                    \
    PartClass {                                                                                                        \
        #Class, AddPart<Class>                                                                                         \
    }
// A new mover, animator or ability must be added here before a row can name it. The three kinds
// share the list, so the lookup tells whether a name exists, not whether it stands in the right
// field.
constexpr PartClass PartClasses[] = {
    PART(EnemyMove),          PART(EnemyFlyMove),       PART(Enemy11009Move),     PART(Enemy11012Move),
    PART(CharacterAnimator),  PART(Enemy11009Animator), PART(Enemy11012Animator), PART(Enemy12003Animator),
    PART(Enemy12005Animator), PART(EnemyMeleeAbility),  PART(EnemyRangeAbility),  PART(EnemyExploderAbility),
    PART(Enemy11004Ability),  PART(Enemy11005Ability),  PART(Enemy11006Ability),  PART(Enemy11008Ability),
    PART(Enemy11010Ability),  PART(Enemy11103Ability),  PART(Enemy12002Ability),  PART(Enemy12003Ability),
    PART(Enemy12004Ability),  PART(Enemy12005Ability),  PART(Enemy13002Ability),  PART(Enemy13004Ability),
    PART(Enemy14101Ability),  PART(Enemy17002Ability),  PART(Enemy17003Ability),  PART(Enemy18003Ability),
    PART(Enemy18004Ability),  PART(Enemy19001Ability),  PART(Enemy19002Ability),  PART(Enemy19003Ability),
};
#undef PART

// Returns a copy. Its name views a string literal and its function is static, so a builder can
// keep it for as long as it likes.
PartClass ClassNamed(const std::string& name) {
    const auto* found = std::ranges::find(PartClasses, name, &PartClass::name);
    return found != std::end(PartClasses) ? *found : throw engine::DataError("an enemy has no part " + name);
}

// Takes the row by value because it changes it, and because the builder keeps its own copy for
// later spawns.
engine::Builder BuilderOf(int enemyId, EnemyKind kind) {
    // The rig follows from the id, whatever the row says: 11006 gets "unit_11006".
    kind.look.rig = "unit_" + std::to_string(enemyId);
    const bool flies = std::ranges::count(kind.attributes, UnitAttributeType::Fly) > 0;
    // The captures are worked out now, once per kind, and this is where unknown names throw. The
    // two rule pointers lead into constant tables, so they outlive the builder.
    return [enemyId, kind, layer = flies ? GameLayers::Fly : GameLayers::Enemy, detector = &DetectRule(kind.detector),
            selector = &AttackRule(kind.selector), mover = ClassNamed(kind.mover), animator = ClassNamed(kind.animator),
            ability = ClassNamed(kind.ability)](Object& root) {
        Object& body = BuildCharacterFrame(root, kind.look, layer, "Enemy", kind.aimTag);
        // First, because every query that finds the enemy looks for it.
        root.Add<ICharacterPhysic>();
        root.Add<Unit>(enemyId, kind.damageType, kind.attributes);
        root.Add<MortalView>();
        root.Add<EnemyDetectTarget>(*detector);
        root.Add<EnemyDetectToAttackBase>(*selector);
        // The animator goes on the body that the frame returned, the other parts on the root.
        animator.add(body, kind);
        mover.add(root, kind);
        ability.add(root, kind);
    };
}

} // namespace

void RegisterEnemyTemplates() {
    // Rows are registered one by one, so when one throws, those before it are already in place.
    for (const auto& [enemyId, kind] : engine::Assets::Load<EnemyKindTable>(KindsPath))
        engine::Templates::Register(Spawner::UnitTemplate(enemyId), BuilderOf(enemyId, kind));
}

std::vector<int> EnemyKinds() {
    std::vector<int> ids;
    for (const auto& [enemyId, kind] : engine::Assets::Load<EnemyKindTable>(KindsPath))
        ids.push_back(enemyId);
    return ids;
}

} // namespace duskhold
