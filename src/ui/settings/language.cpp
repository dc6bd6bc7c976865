/*
 * Offers the languages as a grid of cards and applies the one picked. A pick stores the setting
 * first and then starts a routine that closes the open windows and loads the home scene again,
 * where the texts are looked up anew.
 */
#include "ui/settings/language.h"

#include "core/player/setting_service.h"
#include "core/scenes/scene_constant.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/widgets/button_helpers.h"

namespace duskhold {
namespace {

engine::Task<> RebuildHome() {
    // The windows are gone before the load begins. The routine runs in the application, because
    // the modal that started it is among them.
    co_await UILoader::RemoveAll();
    co_await SceneLoadAsync::LoadAndShowLoading(SceneConstant::HomeScene, {.isFade = false});
}

} // namespace

std::string LanguageService::NameOf(int language) {
    // An unknown number ends the search at `end`, which must not be read, so the first entry
    // stands in: 39 finds "vietnamese", 99 falls back to "english".
    const auto found = std::ranges::find(systemSupportList, language, &Language::number);
    return Localization::Get("language", (found != systemSupportList.end() ? *found : systemSupportList.front()).key);
}

Theme::TextButton& LanguageButton(Theme::Parent parent) {
    const std::string name = LanguageService::NameOf(SettingService::GetLanguage());
    return Theme::Button(parent, "language_btn", name, Theme::Tone::Blue)
        .OnClick(ButtonShowScreenHelper(ModalKey::Language));
}

void LanguageScroller::OnAttach() {
    auto& window = Theme::Window(*this, Localization::Get("common", "language"), Theme::WindowWidth::Large);
    auto& anchor = Theme::ScrollList(window).AsGrid(3, 10);
    for (const auto& [number, key] : LanguageService::systemSupportList) {
        const bool chosen = number == SettingService::GetLanguage();
        auto& row = Theme::CardButton(anchor, std::string("language_") + key,
                                      chosen ? Theme::CardKind::Gold : Theme::CardKind::Plain);
        row.MinSize(0, Theme::IconSize::Large).OnClick([this, number] { ChooseLanguage(number); });
        Theme::Heading(row, LanguageService::NameOf(number)).AlignLeft();
        Theme::Icon(row, Theme::Glyph("check"), Theme::IconSize::Small).Named("choose").Show(chosen);
    }
    prevent = AddChild("prevent").Cover().BlockPresses().Hidden();
}

void LanguageScroller::ChooseLanguage(int language) {
    // Picking the current language costs no reload.
    if (language == SettingService::GetLanguage())
        return UILoader::ShowNotification(Localization::Get("common", "picked"));
    // Blocks presses from here on, so that a second pick cannot start another rebuild.
    prevent->Show();
    SettingService::SetLanguage(language);
    engine::RunInApp(RebuildHome());
}

} // namespace duskhold
