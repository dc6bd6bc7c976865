/*
 * Builds three forms of the update notice around a shared button: one driven by the property of a
 * confirm window, the other two wired straight to ForceUpdateService::OpenStore.
 */
#include "ui/version/screen_force_update.h"

#include "ui/version/force_update_service.h"

namespace duskhold {
namespace {

Theme::WindowFrame& Notice(Theme::Parent modal, std::string title) {
    // No close button, because it would do what the back key does, and both modals here ignore
    // that key.
    auto& window = Theme::Window(modal, std::move(title), Theme::WindowWidth::Small, {.closeButton = false});
    Theme::Icon(window, Theme::Glyph("upgrade"), Theme::IconSize::Large);
    return window;
}

Theme::TextButton& UpdateButton(Theme::Parent parent) {
    return Theme::Button(parent, "yes_btn", Localization::Get("common", "force_update_button"));
}

} // namespace

// Fills the inherited references with this layout's widgets; OnPropertySet uses buttonNo and so
// relies on this having run.
void ScreenForceUpdate::OnAttach() {
    auto& window = Notice(*this, {});
    container = window;
    title = window.title;
    contentLocalize = Theme::Text(window);

    auto& answers = Theme::Row(window, Theme::Gap::Large);
    buttonNo = Theme::Button(answers, "no_btn", Localization::Get("common", "no"), Theme::Tone::Blue);
    buttonNo->OnClick([this] { OnNo(); });
    buttonYes = UpdateButton(answers).OnClick([this] { OnYes(); });
}

void ScreenForceUpdate::OnPropertySet() {
    ScreenConfirm::OnPropertySet();
    // Without a noBtn callback there is nothing to decline with, so the button is hidden.
    buttonNo->Show(static_cast<bool>(Property.noBtn));
}

void ScreenForceUpdate::OnYes() {
    if (Property.yesBtn)
        Property.yesBtn();
}

void ScreenForceQuit::OnAttach() {
    auto& window = Notice(*this, Localization::Get("common", "force_update_title"));
    Theme::Text(window, Localization::Get("common", "force_quit_des"));
    UpdateButton(window).OnClick(ForceUpdateService::OpenStore);
}

void ForceUpdateWindow::OnAttach() {
    AsColumn(Theme::Gap::Medium).FillX();
    textVersion = Theme::Text(*this);
    UpdateButton(*this).OnClick(ForceUpdateService::OpenStore);
}

// textVersion is set in OnAttach, so the widget has to be attached before data arrives.
void ForceUpdateWindow::SetData(const ForceUpdateProperties& property) {
    textVersion->SetText(Localization::Get("common", "force_update_des", property.newVersion));
}

} // namespace duskhold
