/*
 * Builds the settings window from cards that each pair a label with one control. The controls
 * start from the current value and pass changes straight to the service or the window, so there is
 * no step that applies or saves them together. The builders for volume and full screen take any
 * parent, which lets other screens reuse them.
 */
#include "ui/settings/screen_setting.h"

#include "core/player/setting_service.h"
#include "engine/application.h"
#include "platform/window.h"
#include "ui/links.h"
#include "ui/settings/language.h"
#include "ui/version/version_txt.h"
#include "ui/windows/screen_confirm.h"

namespace duskhold {
namespace {

/// The glyph and the text go by one name. Answers the card's other half, for the control.
engine::Widget& SettingCard(Theme::Parent parent, std::string_view subject, float controlShare = 1.7f) {
    // The caller puts its control into the row that is returned, not into the card. The share is
    // lowered for narrower controls: 0.4 for the toggle against 1.7 for a slider.
    auto& card = Theme::Card(parent).MinSize(0, Theme::IconSize::Cell);
    Theme::Emblem(card, Theme::Glyph(subject));
    Theme::Heading(card, Localization::Get("common", subject)).AlignLeft();
    return Theme::Row(card).FillX(controlShare);
}

void AskToQuit() {
    // `Quit` is handed over as a function and not called here; the dialog decides whether it runs.
    UILoader::ShowModal(ModalKey::Confirm,
                        ConfirmProperty{Localization::Get("common", "title_quit_game"),
                                        Localization::Get("common", "quit_game_des"), engine::Application::Quit});
}

} // namespace

engine::Slider& MusicButton(Theme::Parent parent) {
    auto& slider = Theme::Slider(SettingCard(parent, "music"), "music_slider");
    // The value is set before the listener is added, so placing the knob does not write the
    // setting back.
    return slider.SetValue(SettingService::GetMusicVolume()).OnChange(SettingService::SetMusicVolume);
}

engine::Slider& SoundButton(Theme::Parent parent) {
    auto& slider = Theme::Slider(SettingCard(parent, "sound"), "sound_slider");
    return slider.SetValue(SettingService::GetSoundVolume()).OnChange(SettingService::SetSoundVolume);
}

engine::Toggle& FullScreenButton(Theme::Parent parent) {
    // The starting state is asked of the window itself, not of a stored setting.
    auto& toggle =
        Theme::Toggle(SettingCard(parent, "full_screen", 0.4f), "full_screen_toggle", platform::Window::IsFullScreen());
    return toggle.OnChange(platform::Window::SetFullScreen);
}

void ScreenSetting::OnAttach() {
    auto& window = Theme::Window(*this, Localization::Get("common", "settings"), Theme::WindowWidth::Large);
    auto& well = Theme::Well(window);
    MusicButton(well);
    SoundButton(well);
    auto& pair = Theme::Row(well, Theme::Gap::Medium).FillX();
    LanguageButton(SettingCard(pair, "language", 1.2f)).FillX();
    FullScreenButton(pair);
    UiLinks::Account().cards(well);

    auto& footer = Theme::Row(window, Theme::Gap::Large).FillX();
    footer.AddChild<VersionTxt>("version_row");
    // Takes up the free width between the version and the quit button.
    Theme::Spacer(footer);
    Theme::Button(footer, "quit_btn", Localization::Get("common", "quit_game"), Theme::Tone::Red)
        .Small()
        .OnClick(AskToQuit);
}

} // namespace duskhold
