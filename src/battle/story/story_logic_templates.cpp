/*
 * Registers, for each land of the story table, the builders of the story objects: tower, troop
 * gate and one hazard for each usable row of the areas asset. Each builder fills the root object
 * it is given with child objects and adds the root's view component last, because that component
 * takes references to the children. The story table must be loaded before registration, since the
 * lands are read from it.
 */
#include "battle/story/story_logic_templates.h"

#include <set>

#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_templates.h"
#include "battle/buildings/on_map/building_level_view.h"
#include "battle/core/hits/hit_template.h"
#include "battle/core/units/unit.h"
#include "battle/story/on_map/story_gate_view.h"
#include "battle/story/story_logic.h"
#include "core/text/format.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/data/assets.h"
#include "engine/draw/effect_view.h"
#include "engine/draw/sprites.h"
#include "engine/draw/world/effect_document.h"
#include "engine/scene/scene.h"

namespace duskhold {
namespace {

using engine::Object;

constexpr char Areas[] = "GamePlay/Story/areas";
constexpr char TowerRest[] = "Graphics/Story/tower_rest";

void BuildTower(Object& root) {
    const engine::Ref<Object> building = engine::Templates::Instantiate(BuildingTemplate(BuildingId::StoryTower), root);
    Object& rest = root.AddChild("stop_attack");
    // The marker floats 0.6 above the top of the level 1 building: a top of 2.0 would put it at
    // 2.6.
    rest.SetLocalPosition({0, BuildingMeasures::Of(BuildingId::StoryTower, 1, 0).top + 0.6f});
    rest.Add<engine::Sprite>(TowerRest, engine::DrawLayer::Overlay).emissive = true;
    // If the building could not be instantiated the view gets an empty unit, which StoryTower
    // checks for before it registers anything.
    root.Add<StoryTower>(building ? building->Get<Unit>() : engine::Ref<Unit>(), rest);
}

void BuildGate(Object& root) {
    root.AddChild("ring").Add<engine::EffectView>("story_gathering", engine::TimeBase::Game);
    Object& countdown = root.AddChild("countdown");
    countdown.SetLocalPosition({0, 1.3f});
    auto& bar = countdown.Add<engine::Bar>(engine::Vec2{1.6f, 0.2f}, engine::Color::Rgb(0xffd45e));
    root.Add<StoryGateView>(bar);
}

/// The look of the ground grows with the area; a prop that stands on it, such as the burning cone, keeps its size.
void BuildArea(Object& root, const HitTemplate& row, const std::string& look, const std::string& prop) {
    BuildHit(root, row);
    Object& shown = root.AddChild("look");
    shown.Add<engine::EffectView>(look, engine::TimeBase::Game);
    if (engine::EffectDocument::Find(prop)) {
        Object& standing = shown.AddChild("prop");
        // Undoes the area's scale for the prop: a row scale of 2 gives 0.5, and 2 times 0.5 is 1
        // again. A scale of zero or less falls back to 1, which also avoids dividing by zero.
        standing.SetLocalScale(row.scale > 0 ? 1 / row.scale : 1);
        standing.Add<engine::EffectView>(prop, engine::TimeBase::Game);
    }
    root.Add<StoryArea>(shown);
}

} // namespace

void RegisterStoryLogicTemplates() {
    const auto areas = engine::Assets::Load<engine::OrderedMap<std::string, HitTemplate>>(Areas);
    // A set, so that a land with several entries in the table is registered once.
    std::set<int> lands;
    for (const StoryConfig& land : DataManager::Stories().dataGroups)
        lands.insert(land.theme);
    for (const int land : lands) {
        engine::Templates::Register(StoryBase::LogicTemplatePath(StoryPrefabLogic::tower, land), BuildTower);
        engine::Templates::Register(StoryBase::LogicTemplatePath(StoryPrefabLogic::troop_spawn, land), BuildGate);
        for (const auto& [kind, row] : areas) {
            const auto prefab = engine::ParseEnum<StoryPrefabLogic>(kind);
            if (!prefab) {
                engine::Log::Error(Format("{0}: {1} is no kind of story template", Areas, kind));
                continue;
            }
            const std::string look = Format("story_{0}_{1}", kind, land);
            const std::string prop = Format("story_{0}_prop_{1}", kind, land);
            // The row and both names are captured by value, because the loaded table and these
            // strings are gone once registration returns, while the builder is kept.
            engine::Templates::Register(StoryBase::LogicTemplatePath(*prefab, land),
                                        [row, look, prop](Object& root) { BuildArea(root, row, look, prop); });
        }
    }
}

} // namespace duskhold
