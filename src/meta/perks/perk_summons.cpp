#include "meta/perks/perk_summons.h"

#include "battle/core/battle_manager.h"
#include "battle/core/hits/auto_disable.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "engine/scene/scene.h"
#include "meta/perks/perk_helpers.h"

namespace duskhold::PerkSummons {
namespace {

/// The summons of the present night, and the battle that they belong to.
struct Roll {
    UnitList troops;
    engine::Life battle;
};

Roll& Summoned() {
    static auto* roll = new Roll;
    return *roll;
}

void SeeAllOff() {
    for (const UnitPtr& troop : std::exchange(Summoned().troops, {}))
        if (PerkHelpers::IsAlive(troop) && troop->HasObject())
            SeeOff(*troop);
}

/// A new battle starts a new roll, and hears its own night end.
Roll& Current() {
    Roll& roll = Summoned();
    if (!roll.battle.Alive()) {
        roll.troops.clear();
        roll.battle = engine::Scene::Owner()->GetLife();
        BattleBus().Listen(Battle::FinishNight, engine::Scene::Owner(), SeeAllOff);
    }
    return roll;
}

} // namespace

std::shared_ptr<TroopsDataContainer> Summon(int unitId, engine::Vec2 point, std::string_view arrival) {
    const auto troop = PerkHelpers::AsTroop(BattleManager::SpawnAlly(unitId, point));
    if (!troop)
        return nullptr;
    if (!arrival.empty())
        ShowEffect(arrival, point);
    Current().troops.push_back(troop);
    return troop;
}

void SeeOff(const UnitBattleInterface& troop) {
    ShowEffect("perk_summon_leave", PerkHelpers::Feet(troop));
}

} // namespace duskhold::PerkSummons
