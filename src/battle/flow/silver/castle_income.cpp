/*
 * Pays the whole sum first and then plays it out as coins, so the purse never depends on the
 * animation.
 */
#include "battle/flow/silver/castle_income.h"

#include "battle/buildings/building_events.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"

namespace duskhold {

engine::Task<> PayCastleLevel(UnitPtr castle) {
    if (!castle)
        co_return;
    // Read once: a castle of level 3 pays 3 and sends three coins, even if its level changes
    // between them.
    const int income = castle->Level();
    EconomyInGameService::AddCoin(static_cast<float>(income));
    SoundManager::Play(SoundGamePlay::coin_generate);
    for (int left = income; left > 0; --left) {
        // The castle can lose its object during the waits, and a coin needs its position.
        if (castle->HasObject())
            BattleBus().Emit(Battle::Building::CastleIncome, CoinFlyDelivery{0, {castle->Position()}});
        co_await engine::WaitFrames(10);
    }
}

} // namespace duskhold
