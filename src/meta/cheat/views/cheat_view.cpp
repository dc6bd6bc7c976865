/*
 * Builds the panel's widgets and passes what the designer typed or picked to the callbacks given
 * by the owner. Each view creates its children when attached, and the setters then fill and show
 * them, so a view must be attached before its setters are called. A pick travels from the
 * drop-down through its `changed` signal into the view's `id`, and a press of the button combines
 * that index with the stored names and the field's text.
 */
#include "meta/cheat/views/cheat_view.h"

#include <fmt/format.h>

#include <cctype>

#include "core/text/localization.h"
#include "meta/cheat/cheat_service.h"
#include "ui/theme/theme.h"

namespace duskhold {

// Any run of other characters becomes one "_" between words: "Card & Item" gives "cheat_card_item"
// and "1-Win 0-Lose" gives "cheat_1_win_0_lose". Changing an English text therefore changes the
// key that the translation must be stored under.
std::string CheatWords(std::string_view english) {
    std::string key = "cheat_";
    bool gap = false;
    for (const char letter : english) {
        // `isalnum` and `tolower` are undefined for negative values, which a plain char can have
        // for bytes outside ASCII.
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte)) {
            // The separator is written only when another word follows, so a trailing sign leaves
            // no "_". The prefix already ends in one, so a leading sign adds no second.
            if (gap && key.back() != '_')
                key += '_';
            key += static_cast<char>(std::tolower(byte));
            gap = false;
        } else {
            gap = true;
        }
    }
    return Localization::Get("designer", key);
}

void CheatDropdown::OnAttach() {
    AsColumn(Theme::Gap::Small).FillX();
    row = Theme::ScrollRow(*this).FillX();
}

// An option's index is its place in `options`, and the click handler keeps its own copy of it. The
// first option is highlighted through `ShowPick` without sending `changed`; the views agree with
// it because their `id` also starts at 0.
void CheatDropdown::AddOptions(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const int index = static_cast<int>(options.size());
        auto& option = Theme::Button(*row, fmt::format("option_{}", index), name, Theme::Tone::Blue).Small();
        option.OnClick([this, index] { Select(index); });
        options.emplace_back(&option);
    }
    ShowPick();
}

void CheatDropdown::Select(int index) {
    if (index < 0 || index >= static_cast<int>(options.size()))
        return;
    // Stored before the signal goes out, because the views' listeners read `Selected()` and ignore
    // the argument. Pressing the current option again sends the signal again.
    selected = index;
    ShowPick();
    changed(index);
}

void CheatDropdown::ShowPick() {
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i]->SetTone(static_cast<int>(i) == selected ? Theme::Tone::Gold : Theme::Tone::Blue);
}

void CheatView::OnAttach() {
    auto& card = Theme::Card(*this).AsColumn(Theme::Gap::Small).FillX().Padding(Theme::Gap::Medium);
    FillX();
    auto& head = Theme::Row(card, Theme::Gap::Medium).FillX();
    titleTxt = Theme::Heading(head).AlignLeft().FillX();
    setBtn = Theme::Button(head, "set_btn", CheatWords("Set"), Theme::Tone::Green).Small().OnClick([this] { Press(); });
    inputContainer = Theme::Column(card, Theme::Gap::Small).FillX();
    // All the pairs are made up front; `ShowPairs` later shows as many as the entry needs. Only
    // these fields honour `secret`, not the one under the drop-down.
    for (std::size_t i = 0; i < Pairs; ++i) {
        auto& pair = Theme::Row(*inputContainer, Theme::Gap::Small).FillX();
        inputFieldTexts.emplace_back(&Theme::Caption(pair).AlignLeft().Width(220));
        inputFields.emplace_back(&Theme::Field(pair, fmt::format("input_{}", i), {}, secret).FillX());
    }
    // Both containers start hidden, so an entry that is a mere button shows just its title and
    // "Set".
    inputContainer->Hide();
    dropDownContainer = Theme::Column(card, Theme::Gap::Small).FillX();
    dropDown = dropDownContainer->AddChild<CheatDropdown>("drop_down");
    auto& single = Theme::Row(*dropDownContainer, Theme::Gap::Small).FillX();
    inputTitleText = Theme::Caption(single).AlignLeft().Width(220);
    inputField = Theme::Field(single, "drop_down_input", {}).FillX();
    dropDownContainer->Hide();
}

void CheatView::ShowPairs(std::size_t count) {
    for (std::size_t i = 0; i < Pairs; ++i) {
        // The label's parent is the row, so label and field appear and vanish together. With more
        // than `Pairs` labels, only the first three have a row.
        inputFieldTexts[i]->Owner().Parent()->SetActive(i < count);
        if (i < count)
            inputFieldTexts[i]->SetText(inputFieldList.size() > i ? CheatWords(inputFieldList[i]) : std::string());
    }
}

void CheatView::SetInputFields(std::vector<std::string> labels,
                               std::function<void(std::vector<std::string>)> onSuccess) {
    // The labels have to be stored before `ShowPairs`, which takes its captions from this list.
    inputFieldList = std::move(labels);
    inputOnSuccess = std::move(onSuccess);
    inputContainer->Show();
    ShowPairs(inputFieldList.size());
}

void CheatView::SetDropdowns(std::vector<std::string> labels, std::function<void(std::vector<std::string>)> onSuccess) {
    inputOnSuccess = std::move(onSuccess);
    ShowPairs(labels.size());
}

void CheatView::SetDropdown(std::function<void(std::string, std::string)> action, std::vector<std::string> names,
                            std::string fieldName, const std::function<std::string(const std::string&)>& shownAs) {
    clickBtn = std::move(action);
    dropDownStringList = std::move(names);
    dropDownContainer->Show();
    inputTitleText->SetText(CheatWords(fieldName));
    if (dropDownStringList.empty()) {
        dropDownContainer->Hide();
        return;
    }
    // Copies the index of each pick into `id`, which `Press` uses to find the name.
    dropDown->changed.Add([this](int) { DropDownMoneySelect(*dropDown); });
    // The names stay what the action is given; the designer reads them in their own words.
    std::vector<std::string> shown;
    // `shown` keeps the order and length of `dropDownStringList`, so one index fits both: the
    // second button may read as a translation, yet the action gets the second original name.
    for (const std::string& name : dropDownStringList)
        shown.push_back(shownAs ? shownAs(name) : CheatWords(name));
    dropDown->AddOptions(shown);
}

void CheatView::SetTitle(std::string title) {
    titleTxt->SetText(CheatWords(title));
}

// Runs each part that has been set up, in this order: the input fields, the drop-down, the plain
// button action. They do not exclude each other, so an entry given more than one gets them all
// from a single press.
void CheatView::Press() {
    if (!inputFieldList.empty() && inputOnSuccess) {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < inputFieldList.size() && i < inputFields.size(); ++i)
            texts.push_back(inputFields[i]->GetText());
        inputOnSuccess(std::move(texts));
    }
    if (!dropDownStringList.empty() && clickBtn) {
        // An index outside the list sends an empty name instead of reading past the end, and the
        // action is still called.
        const bool inList = id >= 0 && id < static_cast<int>(dropDownStringList.size());
        clickBtn(inputField->GetText(), inList ? dropDownStringList[id] : std::string());
    }
    if (setBtnAction)
        setBtnAction();
}

void CheatDropdownView::OnAttach() {
    // The names over the whole width, the field and the button under them.
    AsColumn(Theme::Gap::Small).FillX();
    dropdownData = AddChild<CheatDropdown>("drop_down");
    auto& row = Theme::Row(*this, Theme::Gap::Small).FillX();
    inputField = Theme::Field(row, "input", {}).FillX();
    btn =
        Theme::Button(row, "play_btn", CheatWords("Play"), Theme::Tone::Green).Small().OnClick([this] { ClickBtn(); });
}

void CheatDropdownView::SetDropdown(std::function<void(std::string, std::string)> action,
                                    std::vector<std::string> names, std::function<void(int)> onPick,
                                    std::function<void(std::string)> withInputField) {
    clickBtn = std::move(action);
    stringList = std::move(names);
    dropDownAction = std::move(onPick);
    clickWithInputField = std::move(withInputField);
    // Without names the view is just a field and a button: the picker is hidden, and `ClickBtn`
    // sends the text to `clickWithInputField` instead.
    if (stringList.empty()) {
        dropdownData->Hide();
        return;
    }
    dropdownData->changed.Add([this](int) { DropDownMoneySelect(*dropdownData); });
    // The names are shown exactly as given, not passed through `CheatWords` as in `CheatView`.
    dropdownData->AddOptions(stringList);
}

// `dropDownAction` hears only of actual picks. The option highlighted at the start is not
// reported, so an owner that needs it must handle index 0 itself.
void CheatDropdownView::DropDownMoneySelect(const CheatDropdown& dropDown) {
    id = dropDown.Selected();
    if (dropDownAction)
        dropDownAction(id);
}

// With names, the action gets the field's text first and the picked name second; an index outside
// the list does nothing.
void CheatDropdownView::ClickBtn() {
    if (!inputField)
        return;
    if (stringList.empty()) {
        if (clickWithInputField)
            clickWithInputField(inputField->GetText());
        return;
    }
    if (id < 0 || id >= static_cast<int>(stringList.size()))
        return;
    if (clickBtn)
        clickBtn(inputField->GetText(), stringList[id]);
}

void IsEnableCheat::OnFirstFrame() {
    // The object is set either way, so one that was built visible is hidden when no designer is
    // logged in.
    if (isEnableCheat)
        isEnableCheat->SetActive(CheatService::IsCheat());
}

} // namespace duskhold
