/// The foes of a stage before its battle: a row of icons in the pre-battle window, marked "New" until the player has
/// fought them, and the window that tells of one.
#pragma once

#include "ui/screen.h"

namespace duskhold {

/// One foe's icon; a tap opens its window.
class EnemyShowView final : public engine::WidgetOf<EnemyShowView> {
public:
    EnemyShowView(int id, float size) : id(id), size(size) {}

private:
    void OnAttach() override;

    int id;
    float size;
};

/// The foes of the current stage, in the order in which they first come. It follows the pick of a difficulty.
class EnemyShowPreBattle final : public engine::WidgetOf<EnemyShowPreBattle> {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();

    engine::Ref<engine::Widget> gridLayout;
};

/// Offers the first foe of the current stage that the player has not met, a second after it is shown.
class NewEnemyInfoButton final : public engine::WidgetOf<NewEnemyInfoButton> {
private:
    void OnAttach() override;
    void OnEnable() override;
    engine::Task<> Appear();
    void UpdateView();

    int enemyIdShow = -1;
    engine::Ref<engine::Widget> btn;
};

struct EnemyInfoProperty {
    int id = 0;
};

/// The window "screen_enemy_info": the foe's name, picture and what it does.
class ScreenEnemyInfo final : public ModalGeneric<EnemyInfoProperty> {
private:
    void OnAttach() override;
    void OnPropertySet() override;

    engine::Ref<engine::Widget> isNewEnemy;
    engine::Ref<engine::Label> des;
};

std::string EnemyIconPath(int id);

void RegisterEnemyScreens();

} // namespace duskhold
