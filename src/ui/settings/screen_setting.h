/// The settings: the two volumes, the language, full screen, the cloud save's account, the players' community, the
/// version and a way out of the game.
#pragma once

#include "ui/screen.h"

namespace duskhold {

class ScreenSetting final : public ModalCommon {
    void OnAttach() override;
};

/// Cards with a slider that applies and saves its volume as it moves. The pause screen has them too.
engine::Slider& MusicButton(Theme::Parent parent);
engine::Slider& SoundButton(Theme::Parent parent);
/// Applies and keeps the choice at once.
engine::Toggle& FullScreenButton(Theme::Parent parent);

} // namespace duskhold
