/*
 * Ties two static services to one component's lifetime: its creation hook initialises both and its
 * destruction hook ends both, shrines first each time.
 */
#include "meta/adventure/adventure_bonus_battle.h"

#include "meta/adventure/blessing_curse_service.h"
#include "meta/adventure/shrine_service.h"

namespace duskhold {

void AdventureBonusesInBattle::OnCreate() {
    ShrineAdventureModeService::Init();
    BlessingCurseAdventureService::Init();
}

void AdventureBonusesInBattle::OnDestroy() {
    ShrineAdventureModeService::OnDestroy();
    BlessingCurseAdventureService::OnDestroy();
}

} // namespace duskhold
