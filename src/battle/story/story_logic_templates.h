/// The logic templates of the stories, "GamePlay/Story/LogicPrefab/story_<kind>_theme_<land>", for every land of the
/// story table: a tower, the ring of the troop-spawn stories, and the four hazards, each in the colours of its land.
/// The hazards' reach and the layers that they hear are rows of "GamePlay/Story/areas".
#pragma once

namespace duskhold {

/// Once, at start-up.
void RegisterStoryLogicTemplates();

} // namespace duskhold
