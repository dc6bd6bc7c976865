/// The designers' stat inspector, "screen_toop_tip_test": every stat of one battle unit with its base and current
/// value, and for a stat that is pressed, every modifier on it with its kind, value and source. The battle is paused
/// while it is open.
#pragma once

#include "battle/core/stats/stat_type.h"
#include "engine/base/event.h"
#include "engine/ui/widget.h"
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

/// The same for the hero, standing in a scene under `parent`: it shows itself a second after it is made and from then
/// on follows him every frame, leaving out the stats that are 0 just now. It does not pause the battle.
engine::Widget& AddHeroStatPanel(engine::Widget& parent);

void RegisterStatInspector();

} // namespace duskhold
