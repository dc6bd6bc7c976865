/*
 * Runs hit templates in a small arena and checks whom they strike, when and how often. A test
 * defines a template from JSON, spawns it through Start, lets game time pass with Wait and then
 * reads the ids that the trigger callback has gathered in struck. As struck keeps growing over a
 * whole test, cases that follow one another empty it with std::exchange. The Flights tests drive
 * the movers directly on a pooled missile instead and gather their callbacks in one string.
 */
#include "arena.h"
#include "battle/core/hits/hit_template.h"
#include "battle/core/hits/mechanics.h"
#include "battle/core/hits/movers.h"
#include "core/objects/pool_service.h"
#include "engine/data/assets.h"
#include "engine/draw/effect_view.h"

namespace test {
namespace {

using engine::Vec2;
using Ids = std::vector<int>;

class Hits : public ArenaTest {
protected:
    // The builder keeps its own copy of the parsed row, because it runs at spawn time, when this
    // function has long returned.
    static void Define(std::string path, std::string_view json) {
        const auto row = engine::FromJson<HitTemplate>(engine::Json::Parse(json), engine::Strictness::Strict, path);
        engine::Templates::Register(path, [row](engine::Object& object) { BuildHit(object, row); });
    }
    // The delivery comes by value so that its trigger callback can be replaced here; one set by
    // the caller is lost. The returned reference turns false once the hit has ended, which the
    // tests use to measure its life.
    engine::Ref<BattleComponent> Start(std::string_view path, BattleDelivery delivery = {}) {
        delivery.OnTriggerAction = [this](const UnitPtr& unit) { struck.push_back(unit->UniqueId()); };
        return BattleExtension::Spawn(path, {}, delivery);
    }
    static int EnemyAt(Vec2 position) { return Add({.position = position})->UniqueId(); }

    Ids struck;
};

TEST_F(Hits, EveryShippedTemplateBuilds) {
    int built = 0;
    for (const std::string& file : engine::Assets::List("GamePlay/Hits")) {
        RegisterHitTemplates();
        for (const auto& [path, row] : engine::Assets::Load<engine::OrderedMap<std::string, HitTemplate>>(file)) {
            built += static_cast<bool>(PoolService::Spawn<BattleComponent>(path));
            // A row may leave either look empty, but a look that it names has to exist as an
            // effect asset.
            for (const std::string& look : {row.cast, row.impact})
                EXPECT_TRUE(look.empty() || engine::Assets::Exists("Graphics/Effects/" + look)) << path;
        }
    }
    // Without files or rows the loop would check nothing and still pass, so at least one hit must
    // have been built.
    EXPECT_GT(built, 0);
}

TEST_F(Hits, AnAreaReportsTheLivingOnItsLayersWithinItsRadius) {
    Define("area", R"({"hits": ["Enemy"], "timer": 1})");
    // With radius 2 the enemies at 1.5 and 1.8 are inside and the one at 2.5 is outside. The last
    // two units stand at the centre and are still left out: one is not on the enemy layer, the
    // other is dead.
    const int near = EnemyAt({1.5f, 0});
    const CharacterPtr tagged = Add({.position = {0, 1.8f}});
    tagged->GetUnit().Owner().SetTag("Tanker");
    EnemyAt({2.5f, 0});
    Add({.unitId = 21001});
    Add({})->HealthChange(-1000);

    Start("area", {.radius = 2});
    Wait(1.1f);
    EXPECT_EQ(std::exchange(struck, {}), (Ids{near, tagged->UniqueId()}));
    Start("area", {.radius = 2, .tagCollisionList = {"Tanker"}});
    Wait(1.1f);
    EXPECT_EQ(std::exchange(struck, {}), Ids{tagged->UniqueId()});
    // Without a radius in the delivery the area no longer reaches as far as 1.5, so neither living
    // enemy nearby is struck.
    Start("area");
    Wait(1.1f);
    EXPECT_EQ(struck, Ids{});
}

TEST_F(Hits, ItsTimingDecidesHowOftenItStrikes) {
    // Strikes are counted over 4.6 seconds with two enemies in reach. An interval of 1 strikes at
    // 0, 1, 2, 3 and 4 seconds, which makes 5 times 2; starting after 2 seconds leaves 3 times 2.
    // The two switches that end a hit on collision let just one of the two enemies be struck, and
    // a collider enabled after 9 seconds comes too late.
    const std::pair<const char*, std::size_t> cases[] = {
        {R"("intervalOnOffCollider": 1, "countIntervalOnOffCollider": 3)", 6},
        {R"("intervalOnOffCollider": 1)", 10},
        {R"("intervalOnOffCollider": 1, "startLogicAfterTime": 2)", 6},
        {R"("disableVfxAfterCollision": true)", 1},
        {R"("disableColliderIfCollision": true)", 1},
        {R"("enableColliderAfterTime": 9)", 0},
    };
    EnemyAt({});
    EnemyAt({0.5f, 0});
    for (const auto& [timing, strikes] : cases) {
        Define(timing, std::string(R"({"hits": ["Enemy"], )") + timing + "}");
        const auto hit = Start(timing);
        Wait(4.6f);
        EXPECT_EQ(std::exchange(struck, {}).size(), strikes) << timing;
        // These templates set no timer, so a hit that still runs is ended by hand; otherwise it
        // would go on striking during the next case.
        if (hit)
            hit->SwitchOff();
    }
}

TEST_F(Hits, ARunLeavesNothingToTheNextUseOfItsObject) {
    Define("area", R"({"hits": ["Enemy"], "timer": 2, "disableColliderAfterTime": 1})");
    // A longer existTime wins over the template's timer of 2: the hit is still there after 7.9
    // seconds and gone after 8.1.
    const auto longer = Start("area", {.existTime = 8});
    Wait(7.9f);
    EXPECT_TRUE(longer);
    Wait(0.2f);
    EXPECT_FALSE(longer);

    const auto cut = Start("area");
    Wait(0.7f);
    cut->SwitchOff();
    // The cut run was 0.7 seconds old. Were its timers still running, they would disable the
    // collider 0.3 seconds into this run, before the late enemy arrives at 0.5, and end the hit at
    // 1.3, before the check at 1.9. The existTime of 1 is shorter than the timer, so the full 2
    // seconds hold.
    const auto next = Start("area", {.existTime = 1});
    Wait(0.5f);
    const int late = EnemyAt({});
    Wait(1.4f);
    EXPECT_EQ(struck, Ids{late});
    EXPECT_TRUE(next);
    Wait(0.2f);
    EXPECT_FALSE(next);
}

TEST_F(Hits, AGrowingCircleReachesItsTargetRadiusOnTime) {
    Define("sweep", R"({"hits": ["Enemy"], "growth": {"initialRadius": 1, "targetRadius": 9, "duration": 2}})");
    EnemyAt({3.2f, 0});
    int completions = 0;
    // SetData replaces the template's target radius of 9 by 5. Growing evenly from 1 over 2
    // seconds, the circle is at 3 after one second and just misses the enemy at 3.2; with the old
    // target it would be at 5 and have struck.
    Start("sweep")->Owner().Get<CircleColliderLerp>()->SetData(5, [&] { ++completions; });
    Wait(1);
    EXPECT_EQ(struck.size() + completions, 0u);
    Wait(1.5f);
    EXPECT_EQ(struck.size(), 1u);
    EXPECT_EQ(completions, 1);
}

TEST_F(Hits, TheClosingLookShowsJustBeforeTheEnd) {
    Define("shield", R"({"look": "Shield", "endLook": "smoke", "timer": 2})");
    // The second round gets the same result only if the first one left the looks as they were at
    // the start.
    for (int use = 0; use < 2; ++use) {
        const auto shield = Start("shield");
        Wait(1.4f);
        EXPECT_FALSE(shield->Owner().Find("smoke")->IsActive());
        // With a timer of 2 the change of looks falls between 1.4 and 1.5 seconds, half a second
        // before the end.
        Wait(0.1f);
        EXPECT_TRUE(shield->Owner().Find("smoke")->IsActive() && !shield->Owner().Find("Shield")->IsActive());
        Wait(0.6f);
    }
}

TEST_F(Hits, OrbsCircleAndBurstUntilTheirEffectEnds) {
    Define("orb", R"({"hits": ["Enemy"], "radius": 0.3})");
    Define("orbs", R"({"timer": 5, "child": "orb", "childCount": 5, "mechanic": {"type": "SpinChild",
                       "spinChildProperty": {"spinCount": 2.9, "spinRadius": 2, "spinMove": true}}})");
    // The enemy stands on the spin circle of radius 2, so an orb that goes round has to pass
    // through it.
    const int inTheWay = EnemyAt({0, 2});
    const auto effect = Start("orbs");
    const auto orbs = effect->Owner().Find("views")->Children();
    Wait(2.9f);
    // A spinCount of 2.9 is cut to 2, so two of the five children are out, and each strikes the
    // enemy once.
    EXPECT_EQ(std::ranges::count(orbs, true, &engine::Object::IsActive), 2);
    EXPECT_EQ(struck, (Ids{inTheWay, inTheWay}));
    Wait(1.3f);
    EXPECT_NEAR(orbs[0]->LocalPosition().x, -6, 0.01f);
    // The second reading comes 10.2 seconds after the start, well past the timer of 5, and shows
    // that the orb is no longer moved.
    Wait(6);
    EXPECT_NEAR(orbs[0]->LocalPosition().x, -6, 0.01f);
}

TEST_F(Hits, VolleysSendTheirMissilesOut) {
    Define("missile", R"({"hits": ["Enemy"], "radius": 0.3, "timer": 2})");
    // Eight directions lie 45 degrees apart, so one points at (-5, -5) and one at (0, -5). Six
    // missiles leave two directions empty, and straight down is one of them, so that enemy is not
    // struck.
    Define("ring", R"({"timer": 2, "child": "missile", "childCount": 6,
                       "mechanic": {"type": "RingShot", "ringShotProperty": {"ringCount": 8, "ringSpeed": 2}}})");
    Define("swing", R"({"timer": 2, "child": "missile", "childCount": 3, "mechanic": {"type": "BezierMove"}})");
    const CharacterPtr target = Add({.position = {-5, -5}});
    EnemyAt({0, -5});
    Start("ring");
    Wait(2.1f);
    EXPECT_EQ(std::exchange(struck, {}), Ids{target->UniqueId()});
    Start("swing", {.target = target->UnitTransform()});
    Wait(2.1f);
    // Only strikes on the target are counted, since a missile may also meet the other enemy on its
    // curve.
    EXPECT_EQ(std::ranges::count(struck, target->UniqueId()), 3);
}

TEST_F(Hits, RicochetsHopToTheNearestNotYetStruck) {
    const CharacterPtr owner = Add({.unitId = 21001});
    const Ids row{EnemyAt({}), EnemyAt({2, 0}), EnemyAt({5, 0}), EnemyAt({8.5f, 0})};
    const int& ends = Count(owner->Observer(), UnitEventName::Mechanic::LastRicochet);
    // The enemies stand at 0, 2, 5 and 8.5. For Ricochet the count is the hops after the first
    // strike, so 2 gives 3 strikes; for RicochetLighting it is the strikes in total, so 3 gives 3.
    // A count of 9 ends early, when nobody is left who has not been struck.
    const struct {
        const char* type;
        float hops;
        int strikes;
        float end;
    } cases[] = {{"Ricochet", 2, 3, 5},
                 {"Ricochet", 9, 4, 8.5f},
                 {"RicochetLighting", 3, 3, 5},
                 {"RicochetLighting", 9, 4, 8.5f}};
    for (int chains = 0; const auto& each : cases) {
        Define(each.type, std::string(R"({"mechanic": {"type": ")") + each.type + "\"}}");
        const auto bullet = BattleExtension::Spawn(each.type, {}, {.unit = owner->GetUnit()});
        bullet->ModifyMechanicProperty({.bulletCount = each.hops, .success = [&](int id) { struck.push_back(id); }});
        Wait(2);
        EXPECT_EQ(std::exchange(struck, {}), Ids(row.begin(), row.begin() + each.strikes)) << each.type;
        // The counter is a live reference that is not reset between cases, so it has to rise by
        // exactly one per chain.
        EXPECT_EQ(ends, ++chains);
        EXPECT_NEAR(owner->Observer().Last(UnitEventName::Mechanic::LastRicochet)->x, each.end, 1e-3f);
        EXPECT_FALSE(bullet);
    }
}

TEST_F(Hits, ARicochetWhoseNextTargetLeavesInFlightFailsAndTellsNoEnd) {
    const CharacterPtr owner = Add({.unitId = 21001});
    const int first = EnemyAt({});
    const CharacterPtr leaving = Add({.position = {3.5f, 0}});
    const int& ends = Count(owner->Observer(), UnitEventName::Mechanic::LastRicochet);
    int fails = 0;
    Define("Ricochet", R"({"mechanic": {"type": "Ricochet"}})");
    const auto bullet = BattleExtension::Spawn("Ricochet", {}, {.unit = owner->GetUnit()});
    bullet->ModifyMechanicProperty(
        {.bulletCount = 3, .success = [&](int id) { struck.push_back(id); }, .fail = [&] { ++fails; }});
    Wait(0.1f);
    ASSERT_TRUE(bullet);
    // The bullet has struck the first enemy and is on its way to this one, so the loss happens in
    // mid-flight.
    leaving->GetUnit().Owner().SetActive(false);
    Wait(1);
    EXPECT_EQ(struck, Ids{first});
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(bullet);
}

class Flights : public Hits {
protected:
    void SetUp() override {
        Hits::SetUp();
        Define("missile", "{}");
        missile = PoolService::SpawnLasting("missile");
        target = Add({.position = {10, 0}});
    }
    // The trailing space in each note keeps the calls apart in the string, so one comparison
    // checks their number and their order.
    FlightCallback Note(const char* what) {
        return [this, what] { outcome += what; };
    }

    engine::Ref<engine::Object> missile;
    CharacterPtr target;
    std::string outcome;
};

TEST_F(Flights, AnArcFollowsItsTargetAndFailsWhereThatDied) {
    BezierAttack::Run(target, missile, 5, Note("hit "), Note("miss "));
    Wait(1);
    // Ten units at speed 5 take 2 seconds. The control point is raised by 10 / 3.5, and a
    // quadratic curve reaches half of that in its middle.
    EXPECT_LT(Distance(missile->Position(), {5, 10 / 3.5f / 2}), 0.1f);
    target->GetUnit().Owner().SetPosition({10, 4});
    // The flight keeps the duration set at launch, so the missile still arrives at 2 seconds
    // although the target moved further away.
    Wait(1.05f);
    EXPECT_LT(Distance(missile->Position(), {10, 4}), 0.1f);

    missile->SetPosition({0, 4});
    BezierAttack::Run(target, missile, 5, Note("hit "), Note("miss "));
    Wait(1);
    target->HealthChange(-1000);
    // The body is moved after its death to show that the missile heads for the place of death and
    // no longer follows.
    target->GetUnit().Owner().SetPosition({});
    Wait(1.05f);
    EXPECT_LT(Distance(missile->Position(), {10, 4}), 0.1f);
    EXPECT_EQ(outcome, "hit miss ");
}

TEST_F(Flights, AStraightOneArrivesOrFailsOnce) {
    MoveToTarget::Execute(missile, target->UnitTransform(), 5, Note("hit "), Note("miss "));
    Wait(1.95f);
    EXPECT_EQ(outcome, "");
    Wait(0.1f);
    missile->SetPosition({});
    MoveToTarget::Execute(missile, target->UnitTransform(), 5, Note("hit "), Note("miss "));
    Wait(1);
    target->GetUnit().Owner().SetActive(false);
    // The wait runs past the 2 seconds that the flight would have taken, so a second callback on
    // arrival would show up too.
    Wait(2);
    EXPECT_EQ(outcome, "hit miss ");
}

TEST_F(Flights, LetGoOfAMissileThatThePoolHasHandedOn) {
    MoveToPosition::Execute(missile, {10, 0}, 5, Note("hit "), Note("miss "));
    Wait(0.5f);
    missile->SetActive(false);
    // Should the pool hand out another object, the checks below would prove nothing, so the test
    // stops here.
    ASSERT_EQ(PoolService::Spawn("missile").Get(), missile.Get());
    Wait(3);
    EXPECT_EQ(missile->Position(), Vec2{});
    EXPECT_EQ(outcome, "");
}

/// With a glow switch, the look's particles follow the object at first and stay behind it from the delay on, for as
/// long as the object is out; each use starts over.
TEST_F(Hits, AGlowStaysBehindFromItsDelayOn) {
    Define("aura", R"({"look": "perk_3005_rare", "glowSwitch": 0.3})");
    const engine::Ref<BattleComponent> aura = Start("aura");
    ASSERT_TRUE(aura);
    const engine::Ref<engine::EffectView> look = aura->Owner().GetInChildren<engine::EffectView>();
    ASSERT_TRUE(look);
    Wait(0.2f);
    EXPECT_FALSE(look->IsWorldSpace());
    Wait(0.2f);
    EXPECT_TRUE(look->IsWorldSpace());
    // Switching off has to restore the look at once, because the pool may hand the same object to
    // the next use.
    aura->SwitchOff();
    EXPECT_FALSE(look->IsWorldSpace());
    const engine::Ref<BattleComponent> again = Start("aura");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->Owner().GetInChildren<engine::EffectView>()->IsWorldSpace());
}

} // namespace
} // namespace test
