#include "app/battle_services.h"

#include "battle/buildings/building_service.h"
#include "battle/buildings/building_templates.h"
#include "battle/core/battle_manager.h"
#include "battle/core/effects/effect_manager.h"
#include "battle/core/hits/hit_template.h"
#include "battle/core/statistic_service.h"
#include "battle/core/vfx/auto_disable.h"
#include "battle/enemies/enemy_templates.h"
#include "battle/flow/silver/income_service.h"
#include "core/base/source.h"

namespace duskhold {

void ConnectBattleServices() {
    RegisterEffectTemplates();
    RegisterHitTemplates();
    RegisterBuildingTemplates();
    RegisterEnemyTemplates();

    BattleWiring wiring;
    wiring.prepare = {IncomeService::Reset};
    wiring.start = {
        EffectInGameService::InitEffect,
        StatisticInGameService::Reset,
    };
    wiring.stop = {
        SourceService::OnDestroy,
        StatisticInGameService::Reset,
        IncomeService::Reset,
        EffectInGameService::ResetAll,
    };
    wiring.buildings = BuildingService::GetOpenBuildings;
    BattleManager::Connect(std::move(wiring));
}

} // namespace duskhold
