/*
 * Builds a panel for trying out effects in a battle, and runs the component behind it.
 * BuildVfxEditorControls lays out the picker and two spawn buttons on the battle's canvas, reads
 * the enemy positions from the test map, and hands both picker and positions to a VfxEditorManager
 * on the scene. The manager sets two cheat flags for as long as it lives, starts the night after a
 * few frames, then fills the picker. A pick in the list comes back by name and is matched to its
 * object through lists that share one index.
 */
#include "battle/editor/views/vfx_editor_scene.h"

#include "battle/allies/weapons/weapon.h"
#include "battle/allies/weapons/weapon_service_in_game.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/roster_events.h"
#include "battle/editor/vfx_editor.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/map_check.h"
#include "battle/flow/stage/stage_map.h"
#include "battle/flow/views/screen_stat_inspector.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "engine/data/assets.h"
#include "engine/scene/object.h"
#include "meta/cheat/cheat_service.h"
#include "meta/cheat/views/cheat_view.h"
#include "meta/perks/perk_service.h"
#include "ui/theme/theme.h"

namespace duskhold {

void VfxEditorManager::OnCreate() {
    // The flags are held by CheatService, not by this component, so each one set here needs its
    // reset in OnDestroy.
    CheatService::SetVfxEditor(true);
    CheatService::SetIgnoreTakeDamage(true);
    Run(StartNight());
}

void VfxEditorManager::OnFirstFrame() {
    Run(FillLists());
}

void VfxEditorManager::OnDestroy() {
    // Back in the game, the hero fights and everyone is hurt again.
    CheatService::SetVfxEditor(false);
    CheatService::SetIgnoreTakeDamage(false);
}

engine::Task<> VfxEditorManager::StartNight() {
    co_await engine::WaitFrames(5);
    // The night as the go-night button starts it: the night's units are given orders, and "StartNight" follows.
    BattleBus().Emit(Battle::FinishDay);
}

engine::Task<> VfxEditorManager::FillLists() {
    // A longer wait than StartNight's 5 frames, so the weapon and perks are read after FinishDay
    // has gone out.
    co_await engine::WaitFrames(10);
    // Each call appends to all three lists, which keeps them in step: the name at index 2 belongs
    // to the object at index 2. An entry added to one list alone would make a pick fire the wrong
    // effect.
    const auto add = [this]<class Part>(Part& test, std::string_view key) {
        iTestList.push_back(&test);
        perkNameList.push_back(VfxEditor::LastSegment(key));
        alive.emplace_back(&test);
    };
    // With no current weapon the list holds perk tiers only.
    if (WeaponBase* weapon = WeaponServiceInGame::CurrentWeapon()) {
        add(*weapon->active, weapon->active->TemplateKey());
        add(*weapon->passive, weapon->passive->TemplateKey());
    }
    for (const auto& [unit, managers] : PerkInGamePlayService::AllPerks())
        for (const auto& manager : managers)
            if (const auto* tiers = manager->PerkList())
                for (const auto& tier : *tiers)
                    add(*tier, tier->PrefabKey());
    // The picker is held by a reference that is checked here, since it may have gone during the
    // wait.
    if (view)
        view->SetDropdown([this](const std::string& input, const std::string& name) { ClickBtnDropDown(input, name); },
                          perkNameList, nullptr, nullptr);
}

void VfxEditorManager::ClickBtnDropDown(const std::string&, const std::string& namePerk) {
    const auto found = std::ranges::find(perkNameList, namePerk);
    if (found == perkNameList.end())
        return;
    // The position in the names also indexes alive and iTestList. The raw pointer may be used only
    // after alive at that index has been checked.
    const auto index = static_cast<std::size_t>(found - perkNameList.begin());
    // A tier that has gone since the list was made plays nothing.
    if (alive[index])
        iTestList[index]->PlayTest();
}

void VfxEditorManager::Spawn(engine::Vec2 at) const {
    // The event goes out only when an enemy was really made, so listeners never get a null unit
    // from here.
    if (const CharacterPtr enemy = EnemyService::SpawnEnemy(VfxEditor::EnemyId, 1, at))
        BattleBus().Emit(Battle::EnemySpawn, UnitPtr(enemy));
}

void VfxEditorManager::Gen1() {
    // The positions are empty when the test map does not exist, and front() needs at least one.
    if (!positionList.empty())
        Spawn(positionList.front());
}

void VfxEditorManager::Gen10() {
    for (const engine::Vec2 at : positionList)
        Spawn(at);
}

void BuildVfxEditorControls(engine::Object& scene, engine::Object& battleCanvas) {
    // The canvas object must carry a Widget, as the result is used unchecked.
    auto& canvas = *battleCanvas.Get<engine::Widget>();
    // Under the purse, beside the designers' buttons and clear of the joystick below.
    auto& panel = Theme::Panel(canvas).At(engine::Anchor::TopLeft, {84, 80}).Width(450);
    panel.Owner().SetName("vfx_editor_panel");
    Theme::Heading(panel, Localization::Get("designer", "effect_test"));
    Theme::Caption(panel, Localization::Get("designer", "effect_test_hint")).AlignLeft().FillX();
    auto& view = panel.AddChild<CheatDropdownView>("vfx_picker");
    auto& buttons = Theme::Row(panel, Theme::Gap::Small);
    auto& gen1 = Theme::Button(buttons, "gen_1_btn", Localization::Get("designer", "one_enemy"), Theme::Tone::Red);
    auto& gen10 = Theme::Button(buttons, "gen_10_btn", Localization::Get("designer", "ten_enemies"), Theme::Tone::Red);
    // Under the game's controls, and clear of the skills below.
    AddHeroStatPanel(canvas).At(engine::Anchor::TopRight, {-12, 76});

    const std::string path = std::string(PathResourceUtils::pathMap) + VfxEditor::MapName;
    std::vector<engine::Vec2> points;
    // Without the map file the points stay empty: the panel still appears, but both spawn buttons
    // do nothing.
    if (engine::Assets::Exists(path))
        points = VfxEditor::TestPoints(engine::Assets::Load<MapTemplate>(path), MapCheck::GridOf(VfxEditor::MapName));
    auto& manager =
        scene.AddChild("vfx_editor").Add<VfxEditorManager>(std::move(points), engine::Ref<CheatDropdownView>(&view));
    // The buttons sit on the battle's canvas and the manager on the scene, so each click checks
    // that the manager is still there.
    const engine::Ref<VfxEditorManager> ref(&manager);
    gen1.Small().OnClick([ref] {
        if (ref)
            ref->Gen1();
    });
    gen10.Small().OnClick([ref] {
        if (ref)
            ref->Gen10();
    });
}

} // namespace duskhold
