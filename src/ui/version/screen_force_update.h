/// The notices that send the player to the store. Nothing lies behind them, so the back key leaves them open.
#pragma once

#include "ui/windows/screen_confirm.h"

namespace duskhold {

class ScreenForceUpdate final : public ScreenConfirm {
public:
    engine::Task<> OnPressPop() override { return {}; }
    /// The notice stays open.
    void OnYes() override;

private:
    void OnAttach() override;
    void OnPropertySet() override;
};

/// For a version that can no longer be played at all.
class ScreenForceQuit final : public ModalCommon {
public:
    engine::Task<> OnPressPop() override { return {}; }

private:
    void OnAttach() override;
};

struct ForceUpdateProperties {
    std::string newVersion;
};

/// The same invitation, as a part of some other window.
class ForceUpdateWindow final : public engine::WidgetOf<ForceUpdateWindow> {
public:
    void SetData(const ForceUpdateProperties& property);

private:
    void OnAttach() override;

    engine::Ref<engine::Label> textVersion;
};

} // namespace duskhold
