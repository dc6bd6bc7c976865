/// The game's one yes-or-no question. It closes first and acts afterwards; back counts as no.
#pragma once

#include "ui/screen.h"

namespace duskhold {

struct ConfirmProperty {
    std::string titleLocalize = "Error";
    std::string contentLocalize = "Error";
    /// Either may be empty. They outlive the modal, and may open another.
    std::function<void()> yesBtn;
    std::function<void()> noBtn;
};

class ScreenConfirm : public ModalGeneric<ConfirmProperty> {
public:
    engine::Task<> OnPressPop() override { return Answer(Property.noBtn); }
    virtual void OnYes() { Run(Answer(Property.yesBtn)); }
    void OnNo() { Run(Answer(Property.noBtn)); }

protected:
    /// A question with a look of its own overrides this, and sets whichever labels it has.
    void OnAttach() override;
    void OnPropertySet() override;

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> contentLocalize;
    engine::Ref<Theme::TextButton> buttonYes;
    engine::Ref<Theme::TextButton> buttonNo;

private:
    engine::Task<> Answer(std::function<void()> action);
};

} // namespace duskhold
