/// Restyling a text, and a label that keeps to the current language.
#pragma once

#include "core/text/localization.h"
#include "engine/ui/views.h"

namespace duskhold {

enum class StylizedStyle { Original = 0, Lower = 1, Upper = 3 };

/// By the rules of the current language.
inline std::string Stylized(std::string_view source, StylizedStyle style) {
    if (style == StylizedStyle::Lower)
        return engine::ToLower(source);
    return style == StylizedStyle::Upper ? engine::ToUpper(source) : std::string(source);
}

/// Looks its label's text up anew whenever it is shown: for the few labels that outlast a change of language. Without
/// a key, the label's own text is the key.
class LocalizeHelper final : public engine::Component {
public:
    explicit LocalizeHelper(std::string category, std::string key = {},
                            Localization::TextCase caseSelect = Localization::TextCase::None)
        : category(std::move(category)), key(std::move(key)), caseSelect(caseSelect) {}

private:
    void OnEnable() override {
        engine::Label& label = *Owner().Get<engine::Label>();
        if (key.empty())
            key = label.GetText();
        if (!key.empty())
            label.SetText(Localization::GetLabel(category, key, caseSelect));
    }

    std::string category;
    std::string key;
    Localization::TextCase caseSelect;
};

} // namespace duskhold
