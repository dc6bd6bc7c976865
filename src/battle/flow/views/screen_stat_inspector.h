/// The designers' stat inspector, "screen_toop_tip_test": every stat of one battle unit with its base and current
/// value, and for a stat that is pressed, every modifier on it with its kind, value and source. The battle is paused
/// while it is open.
#pragma once

#include "battle/core/stats/stat_type.h"
#include "engine/base/event.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

struct TooltipStatUnitProperty : IModalProperty {
    TooltipStatUnitProperty() = default;
    TooltipStatUnitProperty(int uniqueId, int unitId) : uniqueId(uniqueId), unitId(unitId) {}

    int uniqueId = 0;
    int unitId = 0;
};

namespace Inspector {
/// On the application's bus: a row of the inspector was pressed.
inline constexpr engine::Event<RPGStatType> ClickRpgStatTest = "ClickRpgStatTest";
} // namespace Inspector

/// The name of a modifier's kind as the inspector shows it, such as "RPGStatModBaseAdd".
std::string ModifierKindName(RPGStatModType kind);

/// Opens it for the battle's hero.
void ShowHeroStat();

void RegisterStatInspector();

} // namespace duskhold
