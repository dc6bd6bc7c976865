/*
 * Reads the battle, mode and economy services at the moment of the call, fills one record from
 * them and sends it as `battle_end`, keeping nothing itself.
 */
#include "battle/flow/stage/battle_report.h"

#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/util/ids.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/world_map_service.h"
#include "online/tracking_service.h"

namespace duskhold {
namespace {

// A loss is 0 without a look at the castle. Otherwise the castle's own fraction counts only at
// night; by day, or with no castle, the answer is 1.
float CastleHealth(BattleEnd how) {
    if (how == BattleEnd::Lost)
        return 0;
    const UnitPtr& castle = BattleManager::MainBuilding();
    return castle && BattleManager::IsNight() ? castle->HealthFraction() : 1;
}

} // namespace

void ReportBattleEnd(BattleEnd how) {
    const int stage = WorldMapService::StageDifficultyOriginId(ModeService::CurrentStage());
    AnalyticsEventConfig record;
    record.battle_id = BattleManager::BattleId();
    record.battle_type = ModeService::GetModeType() == ModeType::Adventure ? "ADVENTURE" : "CAMPAIGN";
    // Packs map, stage and wave into one decimal number: map 3, stage 7, wave 12 gives 30712. The
    // parts stay apart only while stage and wave are below 100.
    record.battle_info_id = U::GetMap(stage) * 10000 + U::GetStageId(stage) * 100 + ModeService::CurrentWave();
    record.mode = BattleManager::Mode();
    record.win = static_cast<int>(how);
    record.play_time = engine::Time::Now(engine::TimeBase::Game) - BattleManager::State().startTime;
    record.silver_spent = engine::Truncate(EconomyInGameService::CoinSpent());
    record.silver_remaining = engine::Truncate(EconomyInGameService::GetCoin());
    record.silver_earn = engine::Truncate(EconomyInGameService::CoinGainInGamePlay());
    record.boss_remaining_hp = CastleHealth(how);
    TrackingService::Send(AnalyticsEvent::battle_end, record);
}

} // namespace duskhold
