#include "ui/settings/screen_setting.h"

#include "core/player/setting_service.h"
#include "ui/settings/language.h"
#include "ui/version/version_txt.h"

namespace duskhold {
namespace {

/// The glyph and the text go by one name. Answers the card's other half, for the control.
engine::Widget& SettingCard(Theme::Parent parent, std::string_view subject) {
    auto& card = Theme::Card(parent).MinSize(0, Theme::IconSize::Cell);
    Theme::Emblem(card, Theme::Glyph(subject));
    Theme::Heading(card, Localization::Get("common", subject)).AlignLeft();
    return Theme::Row(card).FillX(1.7f);
}

} // namespace

engine::Slider& MusicButton(Theme::Parent parent) {
    auto& slider = Theme::Slider(SettingCard(parent, "music"), "music_slider");
    return slider.SetValue(SettingService::GetMusicVolume()).OnChange(SettingService::SetMusicVolume);
}

engine::Slider& SoundButton(Theme::Parent parent) {
    auto& slider = Theme::Slider(SettingCard(parent, "sound"), "sound_slider");
    return slider.SetValue(SettingService::GetSoundVolume()).OnChange(SettingService::SetSoundVolume);
}

void ScreenSetting::OnAttach() {
    auto& window = Theme::Window(*this, Localization::Get("common", "settings"), Theme::WindowWidth::Medium);
    auto& well = Theme::Well(window);
    MusicButton(well);
    SoundButton(well);
    LanguageButton(SettingCard(well, "language")).FillX();
    window.AddChild<VersionTxt>("version_row");
}

} // namespace duskhold
