/*
 * Draws the foes of the current stage as icons that can be tapped, and fills one info window for
 * the foe that was picked. The grid and the new-foe button both ask WorldMapService for the
 * current stage at each refresh, so neither keeps a list of foes. What travels to the window is
 * the foe's id, from which it looks up name, picture and text.
 */
#include "meta/campaign/views/enemy_show.h"

#include "battle/flow/views/screen_pre_battle.h"
#include "core/events/events.h"
#include "core/time/delay_service.h"
#include "meta/campaign/world_map_service.h"
#include "tutorial/tutorial_container.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

/// Beyond this many foes the icons wrap into a second line.
constexpr int IconsInLine = 5;

std::string EnemyName(int id) {
    return Localization::Get("unit", fmt::format("unit_{}", id));
}

// The picture is 12 smaller than its plate and centred, so a size of 64 gives a picture of 52 with
// a rim of 6 on each side. The "new" tag is decided when the face is built and does not change
// until it is built again.
void AddEnemyFace(Theme::Parent parent, int id, float size) {
    Image& plate = Theme::Icon(parent, Theme::PartPath("card"), size);
    Theme::Icon(plate, EnemyIconPath(id), size - 12).At(Anchor::Centre);
    if (!WorldMapService::IsMetEnemy(id))
        Theme::Tag(plate, Localization::Get("common", "new"), Theme::Tone::Red).At(Anchor::TopRight, {8, -8});
}

} // namespace

std::string EnemyIconPath(int id) {
    return fmt::format("Graphics/IconEnemy/unit_{}", id);
}

void EnemyShowView::OnAttach() {
    auto& button = Theme::Audible(AddChild<Button>(fmt::format("enemy_{}", id)));
    // The handler holds its own copy of the id, so it does not reach back into the view.
    button.SetSquash(0.95f).OnClick([id = id] { UILoader::ShowModal(ModalKey::EnemyInfo, EnemyInfoProperty{id}); });
    AddEnemyFace(button, id, size);
}

void EnemyShowPreBattle::OnAttach() {
    AsRow(Theme::Gap::Medium).FillX();
    Theme::Heading(*this, Localization::Get("battle", "foes"));
    gridLayout = AddChild("grid").FillX();
}

void EnemyShowPreBattle::OnEnable() {
    AppBus().Listen(PreBattle::PickDifficulty, this, &EnemyShowPreBattle::UpdateView);
    // Catches a difficulty picked while the view was disabled and not listening.
    UpdateView();
}

void EnemyShowPreBattle::OnDisable() {
    AppBus().StopAll(this);
}

void EnemyShowPreBattle::UpdateView() {
    const std::vector<int> ids = WorldMapService::GetEnemyIdShowList(WorldMapService::CurrentStage());
    // The old icons go first, or each pick of a difficulty would add another set to the grid.
    gridLayout->RemoveChildren();
    gridLayout->AsGrid(IconsInLine, Theme::Gap::Small).Align(Anchor::Left);
    // Five foes fit one line at 64; a sixth wraps, and then all icons take the Medium size.
    const float size = ids.size() > IconsInLine ? Theme::IconSize::Medium : 64;
    for (const int id : ids)
        gridLayout->AddChild<EnemyShowView>("enemy", id, size);
}

void NewEnemyInfoButton::OnAttach() {
    btn = Theme::Button(*this, "new_enemy_btn", Localization::Get("battle", "new_foe"), Theme::Tone::Violet)
              .SetIcon(Theme::Glyph("enemy"))
              .Small()
              .OnClick([this] {
                  // The id is read at the press, so the window opens on the foe that the latest
                  // UpdateView found.
                  UILoader::ShowModal(ModalKey::EnemyInfo, EnemyInfoProperty{enemyIdShow});
                  btn->Hide();
              });
}

void NewEnemyInfoButton::OnEnable() {
    // Hidden at once, so that the button is not seen during the second that Appear waits.
    btn->Hide();
    Run(Appear());
}

Task<> NewEnemyInfoButton::Appear() {
    co_await WaitRealSeconds(1);
    // The first battle's tutorial introduces the foes itself.
    if (TutorialContainer::GetTutorial(Location::Campaign1))
        co_return;
    UpdateView();
}

void NewEnemyInfoButton::UpdateView() {
    // -1 stands for no new foe. It is reset first so that an earlier find cannot linger, and it
    // also hides the button when the stage has no list.
    enemyIdShow = -1;
    if (const WorldMapEnemyList* list = WorldMapService::GetWorldMapEnemyList(WorldMapService::CurrentStage()))
        for (const int id : list->enemyList)
            if (!WorldMapService::IsMetEnemy(id)) {
                enemyIdShow = id;
                break;
            }
    btn->Show(enemyIdShow != -1);
}

void ScreenEnemyInfo::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Small);
    container = window;
    isNewEnemy = Theme::Row(window);
    des = Theme::Text(window);
}

void ScreenEnemyInfo::OnPropertySet() {
    static_cast<Theme::WindowFrame&>(*container).title->SetText(EnemyName(Property.id));
    isNewEnemy->RemoveChildren();
    AddEnemyFace(*isNewEnemy, Property.id, Theme::IconSize::Huge);
    des->SetText(Localization::Get("unit", fmt::format("unit_{}_des", Property.id)));
}

void RegisterEnemyScreens() {
    UILoader::Register<ScreenEnemyInfo>(ModalKey::EnemyInfo);
}

} // namespace duskhold
