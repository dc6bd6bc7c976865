/// The pieces of the designers' panel: one entry (`CheatView`), the picker that the map editor and the effect scene
/// use (`CheatDropdownView`), the drop-down inside both, and `IsEnableCheat`, which shows an object only to designers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/text_field.h"
#include "engine/ui/widget.h"
#include "ui/theme/theme.h"

namespace duskhold {

/// What the panel shows for one of its texts, which the entries give in English ("All Currency"): its translation among
/// the designer's texts, under "cheat_" and the words in lower case with "_" between them ("cheat_all_currency").
std::string CheatWords(std::string_view english);

/// A row of names to pick one from; the first is picked until another is pressed.
class CheatDropdown final : public engine::WidgetOf<CheatDropdown> {
public:
    void AddOptions(const std::vector<std::string>& names);
    /// Picks as a press would.
    void Select(int index);
    int Selected() const { return selected; }
    engine::Signal<int> changed;

private:
    void OnAttach() override;
    void ShowPick();

    engine::Ref<engine::Widget> row;
    std::vector<engine::Ref<Theme::TextButton>> options;
    int selected = 0;
};

class CheatView final : public engine::WidgetOf<CheatView> {
public:
    /// Label and field pairs that a view holds.
    static constexpr std::size_t Pairs = 3;

    explicit CheatView(bool secret = false) : secret(secret) {}

    void SetInputFields(std::vector<std::string> inputFieldList,
                        std::function<void(std::vector<std::string>)> onSuccess);
    /// The names are shown as `shownAs` words them, or else as `CheatWords` does.
    void SetDropdown(std::function<void(std::string, std::string)> clickBtn, std::vector<std::string> stringList,
                     std::string fieldName, const std::function<std::string(const std::string&)>& shownAs = {});
    void SetButton(std::function<void()> btnAction) { setBtnAction = std::move(btnAction); }
    void SetTitle(std::string title);
    void DropDownMoneySelect(const CheatDropdown& dropDown) { id = dropDown.Selected(); }
    void SetDropdowns(std::vector<std::string> inputFieldList, std::function<void(std::vector<std::string>)> onSuccess);
    /// The press of `setBtn`.
    void Press();

    engine::Ref<engine::TextField> Field(std::size_t index) const { return inputFields.at(index); }
    engine::Ref<engine::TextField> DropdownField() const { return inputField; }
    engine::Ref<CheatDropdown> Dropdown() const { return dropDown; }

private:
    void OnAttach() override;
    void ShowPairs(std::size_t count);

    bool secret;
    engine::Ref<engine::Widget> inputContainer;
    engine::Ref<engine::Widget> dropDownContainer;
    engine::Ref<engine::Label> titleTxt;
    std::vector<engine::Ref<engine::Label>> inputFieldTexts;
    std::vector<engine::Ref<engine::TextField>> inputFields;
    std::vector<std::string> inputFieldList;
    std::function<void(std::vector<std::string>)> inputOnSuccess;
    int id = 0;
    std::vector<std::string> dropDownStringList;
    engine::Ref<engine::Label> inputTitleText;
    engine::Ref<CheatDropdown> dropDown;
    engine::Ref<engine::TextField> inputField;
    std::function<void(std::string, std::string)> clickBtn;
    engine::Ref<engine::Button> setBtn;
    std::function<void()> setBtnAction;
};

/// A picker with a field and a button, for the map editor and the effect test scene.
class CheatDropdownView final : public engine::WidgetOf<CheatDropdownView> {
public:
    void SetDropdown(std::function<void(std::string, std::string)> clickBtn, std::vector<std::string> stringList,
                     std::function<void(int)> dropDownAction, std::function<void(std::string)> clickWithInputField);
    void DropDownMoneySelect(const CheatDropdown& dropDown);
    void ClickBtn();

    engine::Ref<engine::TextField> Field() const { return inputField; }
    engine::Ref<CheatDropdown> Dropdown() const { return dropdownData; }

private:
    void OnAttach() override;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::TextField> inputField;
    engine::Ref<CheatDropdown> dropdownData;
    std::vector<std::string> stringList;
    int id = 0;
    std::function<void(std::string, std::string)> clickBtn;
    std::function<void(int)> dropDownAction;
    std::function<void(std::string)> clickWithInputField;
};

/// Shows its object, when it starts, only while a designer is logged in; it does not follow later changes.
class IsEnableCheat final : public engine::Component {
public:
    explicit IsEnableCheat(engine::Ref<engine::Object> isEnableCheat) : isEnableCheat(isEnableCheat) {}

private:
    void OnFirstFrame() override;

    engine::Ref<engine::Object> isEnableCheat;
};

} // namespace duskhold
