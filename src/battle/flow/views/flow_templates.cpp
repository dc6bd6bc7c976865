/*
 * Ties modal keys to the window classes that `UILoader` opens for them, and the damage text's
 * resource path to a function that adds its controller to the root object, so callers need only
 * the key or the path.
 */
#include "battle/flow/views/flow_templates.h"

#include "battle/flow/views/battle_lists.h"
#include "battle/flow/views/result_screens.h"
#include "battle/flow/views/screen_paused.h"
#include "battle/flow/views/screen_pre_battle.h"
#include "battle/flow/world/damage_text.h"
#include "core/data/paths.h"

namespace duskhold {

void RegisterFlowTemplates() {
    UILoader::Register<ScreenPreBattle>(ModalKey::PreBattle);
    UILoader::Register<ScreenPaused>(ModalKey::ScreenPaused);
    UILoader::Register<ScreenAllSourceOwn>(ModalKey::ScreenAllSourceOwn);
    UILoader::Register<ScreenVictory>(ModalKey::Victory);
    UILoader::Register<ScreenLose>(ModalKey::Lose);
    engine::Templates::Register(PathResourceUtils::dmgTxt, [](engine::Object& root) { root.Add<DmgTextController>(); });
}

} // namespace duskhold
