/*
 * Builds a window with a title, a text and two buttons, and fills in the labels when Property is
 * set. Both buttons and the back key lead to Answer, with the action that belongs to them.
 */
#include "ui/windows/screen_confirm.h"

namespace duskhold {

void ScreenConfirm::OnAttach() {
    auto& window = Theme::Window(*this, {});
    container = window;
    title = window.title;
    contentLocalize = Theme::Text(window).Margin(Theme::Gap::Medium);

    auto& answers = Theme::Row(window, Theme::Gap::Large);
    buttonNo = Theme::Button(answers, "no_btn", Localization::Get("common", "no"), Theme::Tone::Blue);
    buttonNo->OnClick([this] { OnNo(); });
    buttonYes = Theme::Button(answers, "yes_btn", Localization::Get("common", "yes"));
    buttonYes->OnClick([this] { OnYes(); });
}

void ScreenConfirm::OnPropertySet() {
    if (title)
        title->SetText(Property.titleLocalize);
    if (contentLocalize)
        contentLocalize->SetText(Property.contentLocalize);
}

engine::Task<> ScreenConfirm::Answer(std::function<void()> action) {
    // When Close yields false the action is dropped. It is a copy, so it does not hang on Property
    // while the window closes.
    if (co_await Close() && action)
        action();
}

} // namespace duskhold
