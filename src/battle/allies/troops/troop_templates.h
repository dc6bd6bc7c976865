/// The unit templates of the troops and the scarecrow, from the rows of "GamePlay/Allies/troops".
#pragma once

namespace duskhold {

void RegisterTroopTemplates();

} // namespace duskhold
