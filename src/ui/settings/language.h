/// The choice of language. Picking one rebuilds the home scene, and with it every text.
#pragma once

#include <array>

#include "ui/screen.h"

namespace duskhold {

namespace LanguageService {

struct Language {
    /// A number of `Locale`.
    int number;
    /// Of its name, in the category "language".
    const char* key;
};

/// In the menu's order.
inline constexpr std::array<Language, 11> systemSupportList{{
    {10, "english"},
    {39, "vietnamese"},
    {34, "spanish"},
    {40, "chinesesimplified"},
    {23, "korean"},
    {14, "french"},
    {30, "russian"},
    {22, "japanese"},
    {36, "thai"},
    {20, "indonesian"},
    {15, "german"},
}};

/// One that the menu does not offer reads as English.
std::string NameOf(int language);

} // namespace LanguageService

/// Names the current language, and opens the choice.
Theme::TextButton& LanguageButton(Theme::Parent parent);

/// A row for each language, named "language_" and its key.
class LanguageScroller final : public ModalCommon {
    void OnAttach() override;
    void ChooseLanguage(int language);

    engine::Ref<engine::Widget> prevent;
};

} // namespace duskhold
