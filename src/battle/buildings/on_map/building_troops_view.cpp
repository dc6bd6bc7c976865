/*
 * Draws half transparent troops on the places an upgrade would fill, and a bar over the building
 * while a fallen troop is being replaced. The sprites and the bar are made once on attach;
 * previews then swap the pictures, and each late update switches and fills the bar.
 */
#include "battle/buildings/on_map/building_troops_view.h"

#include "battle/buildings/building_service.h"
#include "core/data/paths.h"

namespace duskhold {

void BuildingTroopsView::OnAttach() {
    BuildingBaseUnitView::OnAttach();
    for (int index = 0; index < Places; ++index) {
        engine::Object& place = Owner().AddChild("place");
        place.SetLocalPosition(LogicTroopsBuilding::PlaceInRanks(index));
        ghosts[index] = place.Add<engine::Sprite>();
        ghosts[index]->color.a = 0.5f;
    }
    progress = Owner().AddChild("respawn").Add<engine::Bar>(engine::Vec2{1.8f, 0.2f}, engine::Color::Rgb(0x58c1e6));
    progress->Owner().SetActive(false);
}

int BuildingTroopsView::PlacesInUse() const {
    const LogicTroopsBuilding* ranks = building ? TroopsLogicOf(*building) : nullptr;
    return ranks ? ranks->PlacesInUse() : 0;
}

void BuildingTroopsView::OnUpdateView() {
    progress->Owner().SetLocalPosition({0, Measure().top + 0.5f});
}

void BuildingTroopsView::OnLateUpdate() {
    const LogicTroopsBuilding* ranks = building ? TroopsLogicOf(*building) : nullptr;
    const std::optional<float> replacing = ranks ? ranks->Replacing() : std::nullopt;
    progress->Owner().SetActive(replacing.has_value());
    if (replacing)
        progress->fill = *replacing;
}

// With 2 places in use and 4 at the next level, indices 2 and 3 get a ghost. A null option makes
// the count 0, which empties every picture. An option may only come once a building is bound.
void BuildingTroopsView::OnPreview(const StraitInfo* option) {
    const int count = option ? BuildingService::GetNumberSpawn(*building, Level() + 1, option->indexStrait) : 0;
    const int inUse = PlacesInUse();
    for (int index = 0; index < Places; ++index)
        ghosts[index]->picture = index >= inUse && index < count
                                     ? engine::Picture(PathOf(PathResourceUtils::iconTroopPreview, option->spawnId))
                                     : engine::Picture();
}

} // namespace duskhold
