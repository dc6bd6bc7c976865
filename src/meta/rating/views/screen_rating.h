/// The rating prompt "screen_rating": five stars; five open the game's page, fewer ask the player to tell the
/// community instead.
#pragma once

#include "ui/screen.h"

namespace duskhold {

class StarRating;

class ScreenRating final : public ModalCommon {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPickStar(int stars);

    std::vector<engine::Ref<StarRating>> stars;
    engine::Ref<engine::Widget> panelStar;
    engine::Ref<engine::Widget> descRating;
    engine::Ref<engine::Widget> buttonDiscord;
    int number = 0;
};

void RegisterRatingScreens();

} // namespace duskhold
