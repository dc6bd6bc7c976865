/*
 * Checks both ends of the path from an animation clip's marked moments to a unit's listeners.
 * ClipsOf refuses a look whose clip marks a moment that may not be sent, and EmitClipEvent turns
 * an accepted name into the declared event on the unit's bus. Both guard against events that need
 * an argument, since a clip has just a name to give.
 */
#include <gtest/gtest.h>

#include "battle/core/characters/character_frame.h"
#include "battle/core/units/unit_observer.h"
#include "engine/data/json.h"

namespace test {
namespace {

using namespace duskhold;
using namespace duskhold::UnitEventName;

// The mark sits halfway through a clip of length 1, so the event's name is all that varies between
// cases.
CharacterLook LookMarking(engine::Name event) {
    CharacterLook look;
    look.clips.push_back({.state = "Volley", .motion = "attack", .length = 1, .events = {{event, 0.5f}}});
    return look;
}

TEST(ClipEvents, AClipMarksOnlyTheMomentsThatAClipMaySend) {
    EXPECT_NO_THROW(ClipsOf(LookMarking(CharacterEvent::DoAttack2.GetName())));
    // An order carries its target, and a misspelt moment would never be heard.
    for (const char* name : {"Attack", "HealthChange", "DoAtack"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(ClipsOf(LookMarking(engine::Name::Intern(name))), engine::DataError);
    }
}

TEST(ClipEvents, AMomentReachesTheUnitsListenersAsItsDeclaredEvent) {
    UnitObserver bus;
    const engine::Lifetime owner;
    int strikes = 0;
    bool attacked = false;
    bus.Listen(CharacterEvent::DoAttack, &owner, [&] { ++strikes; });
    bus.Listen(CharacterEvent::Attack, &owner, [&](const UnitPtr&) { attacked = true; });

    bus.EmitClipEvent(engine::Name::Intern("DoAttack"));
    EXPECT_EQ(strikes, 1);
    // Attack has a listener here, yet its name alone must throw rather than call it without a
    // unit.
    EXPECT_THROW(bus.EmitClipEvent(CharacterEvent::Attack.GetName()), std::logic_error);
    EXPECT_FALSE(attacked) << "an order without its target reaches no one";
}

} // namespace
} // namespace test
