/// The pause: go on or go home, with the battle's figures and the volumes a tap away.
#pragma once

#include "ui/windows/screen_confirm.h"

namespace duskhold {

class ScreenPaused final : public ScreenConfirm {
public:
    void OnYes() override;

private:
    void OnAttach() override;
    void AddTab(Theme::Parent tabs, std::string name, std::string_view glyph, std::string text, engine::Widget& page);
    /// One of `pages`.
    void ShowPage(const engine::Widget& page);

    /// The first is the question itself.
    std::vector<engine::Ref<engine::Widget>> pages;
    engine::Ref<engine::Button> backBtn;
};

} // namespace duskhold
