/// The analytics record of a battle's end.
#pragma once

namespace duskhold {

/// The numbers are those of the record's `win`.
enum class BattleEnd { Lost, Won, WentHome, QuitGame };

/// Call it before the wave counter moves on and the purse is emptied.
void ReportBattleEnd(BattleEnd how);

} // namespace duskhold
