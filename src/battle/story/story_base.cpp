/*
 * Carries one picked story from its start to its removal. InitData stores the pick, registers the
 * story as a source, stands its map template, subscribes to events and then calls the kind's own
 * hooks. Remove withdraws the source and the subscriptions before it calls OnRemove. The row
 * copied into config feeds the description, the rarity and the template's view.
 */
#include "battle/story/story_base.h"

#include "battle/core/units/unit.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "core/text/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace duskhold {
namespace {

constexpr char LogicTemplate[] = "GamePlay/Story/LogicPrefab/story_{0}_theme_{1}";

} // namespace

void StoryBaseView::SetUnit(engine::Ref<Unit> anchor, const StorySubSubConfig& row) {
    unit = std::move(anchor);
    config = row;
    storyType = row.GetStoryType();
    // Runs last, so that an override can already read the unit, the row and the kind.
    OnSetUnit();
}

std::string StoryBase::GetIconPath() const {
    return StoryText::IconPath(type);
}

std::string StoryBase::GetLocalizeName() const {
    return StoryText::Name(type);
}

std::string StoryBase::GetLocalizeDes() const {
    return GetDescription();
}

int StoryBase::GetRarity() const {
    return config.Rarity();
}

std::string StoryBase::GetDescription() const {
    return config.GetLocalizeStory();
}

std::string StoryBase::LogicTemplatePath(StoryPrefabLogic prefab, int mapTheme) {
    return Format(LogicTemplate, engine::EnumName(prefab), mapTheme);
}

void StoryBase::InitData(const StorySubSubConfig& row, engine::Ref<Unit> anchor, int mapTheme, int storyGroup,
                         int storyClass) {
    // The fields come before the calls because the template and the hooks read them. By the time
    // OnInit and OnExecute run, the view is placed and the events are connected.
    unit = std::move(anchor);
    theme = mapTheme;
    group = storyGroup;
    classId = storyClass;
    config = row;
    AddSource();
    OnGenPrefab(theme);
    StartListener();
    OnInit();
    OnExecute();
}

void StoryBase::OnGenPrefab(int mapTheme) {
    // No land has a template for a kind without one.
    if (prefabName == StoryPrefabLogic::none)
        return;
    std::string path = LogicTemplatePath(prefabName, mapTheme);
    if (!engine::Templates::Exists(path)) {
        engine::Log::Error(Format("Story {0} không có prefab theme này", static_cast<int>(type)));
        // For tower on land 3, story_tower_theme_3 is tried first, then story_tower_theme_0; with
        // neither, view stays null and the story runs on.
        path = LogicTemplatePath(prefabName, 0);
        if (!engine::Templates::Exists(path))
            return;
    }
    const engine::Vec2 place = unit ? unit->Position() : engine::Vec2{};
    const engine::Ref<engine::Object> placed =
        engine::Templates::Instantiate(path, {}, [place](engine::Object& object) { object.SetPosition(place); });
    if (!placed)
        return;
    view = placed->Get<StoryBaseView>();
    if (view)
        view->SetUnit(unit, config);
}

void StoryBase::StartListener() {
    InitEvent();
    OnStartListening();
}

void StoryBase::StopListening() {
    RemoveEvent();
    OnStopListening();
}

void StoryBase::Remove() {
    RemoveSource();
    StopListening();
    OnRemove();
}

} // namespace duskhold
